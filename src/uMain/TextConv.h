#pragma once
// The window's edge between Qt's UTF-16 text and the program's Windows-1250 strings.
#include <QString>
#include <string>
#include <string_view>

#include "Cp1250.h"

namespace umain {

inline std::string ToCp1250(const QString& text) {
  return platform::Utf16ToCp1250(std::u16string_view(
      reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

inline QString FromCp1250(std::string_view text) {
  return QString::fromStdU16String(platform::Cp1250ToUtf16(text));
}

}  // namespace umain
