#pragma once
// Windows-1250 text: report lines and record texts are 8-bit strings in this
// code page on every platform; conversion happens only at the edges.
#include <string>
#include <string_view>

namespace platform {

std::u16string Cp1250ToUtf16(std::string_view text);
// Characters that the code page cannot hold become '?'.
std::string Utf16ToCp1250(std::u16string_view text);
std::string Utf8ToCp1250(std::string_view utf8);
std::string Cp1250ToUtf8(std::string_view text);
char16_t Cp1250CharToUtf16(unsigned char c);

}  // namespace platform

// Croatian texts are written readably in UTF-8 source and converted once:
// "Čelik "_cp is the Windows-1250 string.
inline std::string operator""_cp(const char* s, std::size_t n) {
  return platform::Utf8ToCp1250(std::string_view(s, n));
}
