#pragma once
// The inline mark-up scan of the report: superscript "^{", subscript "_{",
// both closed by "}", backslash codes "\x", and literal text. Groups do not
// nest: a new opening replaces the open group, the first "}" closes it.
// Every reader walks text with this one scan and differs only in its visitor.
#include <string_view>

namespace uwordrep {

enum class TGroup { Normal, Subscript, Superscript };

// Visitor: void OnGroupOpen(TGroup), void OnGroupClose(), void OnCode(char),
// void OnLiteral(char).
template <class TVisitor>
void ScanMarkup(std::string_view text, TVisitor& visitor) {
  bool groupOpen = false;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    const char c = text[i];
    if ((c == '^' || c == '_') && i + 1 < n && text[i + 1] == '{') {
      visitor.OnGroupOpen(c == '^' ? TGroup::Superscript : TGroup::Subscript);
      groupOpen = true;
      i += 2;
    } else if (c == '}' && groupOpen) {
      visitor.OnGroupClose();
      groupOpen = false;
      i += 1;
    } else if (c == '\\' && i + 1 < n) {
      visitor.OnCode(text[i + 1]);
      i += 2;
    } else {
      visitor.OnLiteral(c);
      i += 1;
    }
  }
}

}  // namespace uwordrep
