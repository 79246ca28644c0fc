#include "FpFaults.h"

#include <cfenv>

namespace platform {

void ClearFpFaults() { std::feclearexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW); }

void CheckFpFaults() {
  const int raised = std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
  if (raised == 0) return;
  ClearFpFaults();
  if (raised & FE_DIVBYZERO)
    throw EMathError("Dijeljenje s nulom u proračunu (floating point division by zero).");
  if (raised & FE_INVALID)
    throw EMathError(
        "Nedopuštena operacija s realnim brojem u proračunu (invalid floating point operation).");
  throw EMathError("Preljev realnog broja u proračunu (floating point overflow).");
}

TFpFaultScope::TFpFaultScope() { ClearFpFaults(); }
TFpFaultScope::~TFpFaultScope() { ClearFpFaults(); }

}  // namespace platform
