#pragma once
// Windows only: the COM side of the automation seam.
#include "Automation.h"

struct IDispatch;

namespace platform {

// An automation object over an IDispatch that the caller already holds; the
// object takes a reference of its own and releases it when it goes.
TAutomationRef WrapDispatch(IDispatch* dispatch);

}  // namespace platform
