#pragma once
#include <string>
#include <string_view>

namespace uwordrep {

// Plain-text word of one backslash code ("\." -> "*", "\a" -> "alfa" ...);
// any other character stands for itself.
std::string EscapeToPlain(char code);
// Inline mark-up to readable plain text (Windows-1250 in and out).
std::string MarkupToPlain(std::string_view text);

}  // namespace uwordrep
