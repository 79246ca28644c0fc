#include <gtest/gtest.h>

#include <cmath>

#include "FpFaults.h"

using namespace platform;

namespace {
// volatile keeps the compiler from folding the faulting operations away.
volatile double gZero = 0.0;
volatile double gHuge = 1e308;
volatile double gMinusOne = -1.0;
}  // namespace

TEST(FpFaults, EachFaultRaisesItsOwnError) {
  struct {
    double (*op)();
    const char* words;
  } cases[] = {
      {[] { return 1.0 / gZero; }, "division by zero"},
      {[] { return std::sqrt(gMinusOne); }, "invalid"},
      {[] { return gHuge * gHuge; }, "overflow"},
  };
  for (const auto& c : cases) {
    TFpFaultScope scope;
    volatile double sink = c.op();
    (void)sink;
    try {
      CheckFpFaults();
      ADD_FAILURE() << "no error for " << c.words;
    } catch (const EMathError& e) {
      EXPECT_NE(std::string(e.what()).find(c.words), std::string::npos) << e.what();
    }
  }
}

TEST(FpFaults, ScopeStartsClean) {
  volatile double sink = 1.0 / gZero;
  (void)sink;
  TFpFaultScope scope;
  EXPECT_NO_THROW(CheckFpFaults());
}
