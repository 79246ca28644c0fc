// Placeholder backend until the built-in document backend is registered:
// no automation server is available.
#include "AutomationBackend.h"

namespace platform {

TAutomationRef CreatePlatformAutomationObject(std::string_view progId) {
  throw EAutomationError("Automatizacijski poslužitelj '" + std::string(progId) +
                         "' nije dostupan.");
}

}  // namespace platform
