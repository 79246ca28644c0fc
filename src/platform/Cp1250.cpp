#include "Cp1250.h"

#include <array>
#include <cstdint>

namespace platform {

char16_t Cp1250CharToUtf16(unsigned char c) {
  return c < 0x80 ? static_cast<char16_t>(c) : detail::kCp1250High[c - 0x80];
}

std::u16string Cp1250ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char c : text) out.push_back(Cp1250CharToUtf16(static_cast<unsigned char>(c)));
  return out;
}

namespace {

// Reverse of detail::kCp1250High: every character the code page holds lies below U+2200.
constexpr char32_t kReverseSize = 0x2200;

std::array<unsigned char, kReverseSize> MakeReverse() {
  std::array<unsigned char, kReverseSize> table{};
  for (std::size_t i = 0; i < detail::kCp1250High.size(); ++i)
    table[detail::kCp1250High[i]] = static_cast<unsigned char>(0x80 + i);
  return table;
}

char FromCodePoint(char32_t cp) {
  if (cp < 0x80) return static_cast<char>(cp);
  static const auto reverse = MakeReverse();
  if (cp < kReverseSize && reverse[cp] != 0) return static_cast<char>(reverse[cp]);
  return '?';
}

}  // namespace

std::string Utf16ToCp1250(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t u = text[i];
    if (u >= 0xD800 && u <= 0xDFFF) {
      // A surrogate pair (or a lone surrogate) has no place in the code page.
      if (u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) ++i;
      out.push_back('?');
      continue;
    }
    out.push_back(FromCodePoint(u));
  }
  return out;
}

std::string Utf8ToCp1250(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  detail::DecodeUtf8(utf8, [&out](char32_t cp) { out.push_back(FromCodePoint(cp)); });
  return out;
}

std::string Cp1250ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    char16_t u = Cp1250CharToUtf16(static_cast<unsigned char>(c));
    if (u < 0x80) {
      out.push_back(static_cast<char>(u));
    } else if (u < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (u >> 6)));
      out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (u >> 12)));
      out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    }
  }
  return out;
}

}  // namespace platform
