#pragma once
// Typing report mark-up into Word: runs with subscript and superscript, Greek
// letters and signs as UTF-16 characters, everything through the selection.
#include <string>
#include <string_view>

#include "Automation.h"

namespace uwordrep {

// Windows-1250 to UTF-16 by the code page itself, whatever the system's own is.
std::u16string AnsiToWide(std::string_view text);
// Word character of one backslash code ("\L" is lambda with a combining macron);
// any other character is itself, converted from Windows-1250.
std::u16string EscapeToUnicode(char code);
// Types one text of inline mark-up at the selection, a run at a time, and
// leaves the selection's font in normal position.
void TypeMarkup(platform::TAutomationObject& selection, std::string_view text);

}  // namespace uwordrep
