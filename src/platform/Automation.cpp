#include "Automation.h"

#include "AutomationBackend.h"

namespace platform {

namespace {
TAutomationFactory gFactory = &CreatePlatformAutomationObject;
}

TAutomationRef AsObject(const TVariant& value, std::string_view what) {
  if (const auto* obj = std::get_if<TAutomationRef>(&value); obj && *obj) return *obj;
  throw EAutomationError("Automatizacija: '" + std::string(what) + "' nije vratio objekt.");
}

TAutomationRef CreateAutomationObject(std::string_view progId) { return gFactory(progId); }

TAutomationFactory SetAutomationFactory(TAutomationFactory factory) {
  TAutomationFactory previous = gFactory;
  gFactory = factory ? factory : &CreatePlatformAutomationObject;
  return previous;
}

#ifndef _WIN32
// Only COM needs a per-thread start; the Windows backend defines these.
TAutomationScope::TAutomationScope() = default;
TAutomationScope::~TAutomationScope() = default;
#endif

}  // namespace platform
