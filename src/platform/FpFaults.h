#pragma once
// Floating-point fault policy: a division by zero, an invalid operation or an
// overflow inside a calculation becomes a C++ exception, never an inf or NaN in
// a report line. The calculation clears the flags when it starts and checks
// them before each result leaves it (every report line goes through a check).
#include <stdexcept>
#include <string>

namespace platform {

// Errors carry their text in UTF-8.
class EMathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void ClearFpFaults();
// Throws EMathError naming the first fault raised since the last clear.
void CheckFpFaults();

// Clears the flags on entry and on exit, so a calculation neither inherits
// faults raised elsewhere nor leaks its own.
class TFpFaultScope {
 public:
  TFpFaultScope();
  ~TFpFaultScope();
  TFpFaultScope(const TFpFaultScope&) = delete;
  TFpFaultScope& operator=(const TFpFaultScope&) = delete;
};

}  // namespace platform
