#pragma once
// Expected call sequences, in the fake's log format, for the recurring steps
// of the Word writer: a typed run, a paragraph format, a table cell.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace wordcalls {

using Calls = std::vector<std::string>;

enum class Pos { Normal, Lowered, Raised };

inline void Append(Calls& out, const Calls& more) {
  out.insert(out.end(), more.begin(), more.end());
}

inline Calls Cat(std::initializer_list<Calls> parts) {
  Calls out;
  for (const Calls& part : parts) Append(out, part);
  return out;
}

inline Calls Font(const std::string& assignment) {
  return {"Selection Get Font", "Selection.Font Put " + assignment};
}

inline Calls Paragraph(const std::string& assignment) {
  return {"Selection Get ParagraphFormat", "Selection.ParagraphFormat Put " + assignment};
}

// TypeMarkup: each run (text in UTF-8) with its attributes, then the two resets.
inline Calls Typed(std::initializer_list<std::pair<Pos, std::string>> runs) {
  Calls out;
  for (const auto& [pos, text] : runs) {
    Append(out, Font(std::string("Subscript=") + (pos == Pos::Lowered ? "true" : "false")));
    Append(out, Font(std::string("Superscript=") + (pos == Pos::Raised ? "true" : "false")));
    out.push_back("Selection Call TypeText('" + text + "')");
  }
  Append(out, Font("Subscript=false"));
  Append(out, Font("Superscript=false"));
  return out;
}

inline Calls TypedNormal(const std::string& text) {
  return text.empty() ? Typed({}) : Typed({{Pos::Normal, text}});
}

inline const std::string kAuto = "-16777216";
inline const std::string kMath = "'Cambria Math'";

// SetParagraphStyle; an empty font means none.
inline Calls Style(int style, int indent, const std::string& font, bool bold, bool italic,
                   const std::string& colour) {
  Calls out = {"Selection Put Style=" + std::to_string(style), "Selection Get Font",
               "Selection.Font Call Reset"};
  Append(out, Paragraph("LeftIndent=" + std::to_string(indent)));
  Append(out, Paragraph("Alignment=0"));
  if (!font.empty()) Append(out, Font("Name=" + font));
  if (style == -1) {
    Append(out, Font(std::string("Bold=") + (bold ? "true" : "false")));
    Append(out, Font(std::string("Italic=") + (italic ? "true" : "false")));
  }
  Append(out, Font("Color=" + colour));
  return out;
}

inline Calls NormalStyle() { return Style(-1, 0, "", false, false, kAuto); }

inline const Calls kTypeParagraph = {"Selection Call TypeParagraph"};

}  // namespace wordcalls
