#include "PlainText.h"

#include "MarkupScan.h"

namespace uwordrep {

std::string EscapeToPlain(char code) {
  switch (code) {
    case '.':
      return "*";
    case '<':
      return "<=";
    case '>':
      return ">=";
    case 'R':
      return "->";
    case 'S':
      return "Suma";
    case 'L':
      return "lambda";
    case 'l':
      return "lambda";
    case 'a':
      return "alfa";
    case 'b':
      return "beta";
    case 'c':
      return "hi";
    case 'e':
      return "eps";
    case 'f':
      return "Fi";
    case 'g':
      return "gama";
    case 'h':
      return "eta";
    case 'p':
      return "pi";
    case 'r':
      return "rho";
    case 's':
      return "sigma";
    case 't':
      return "tau";
    case 'v':
      return "sqrt";
    case 'x':
      return "x";
    case 'y':
      return "psi";
    default:
      return std::string(1, code);
  }
}

namespace {

struct TPlainVisitor {
  std::string out;
  void OnGroupOpen(TGroup group) {
    if (group == TGroup::Superscript) out.push_back('^');
  }
  void OnGroupClose() {}
  void OnCode(char code) { out += EscapeToPlain(code); }
  void OnLiteral(char c) { out.push_back(c); }
};

}  // namespace

std::string MarkupToPlain(std::string_view text) {
  TPlainVisitor visitor;
  visitor.out.reserve(text.size());
  ScanMarkup(text, visitor);
  return std::move(visitor.out);
}

}  // namespace uwordrep
