#pragma once
// Internal: the automation backend of this platform (COM on Windows, the
// built-in document backend elsewhere). Exactly one source file defines it.
#include "Automation.h"

namespace platform {

TAutomationRef CreatePlatformAutomationObject(std::string_view progId);

}  // namespace platform
