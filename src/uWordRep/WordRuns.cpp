#include "WordRuns.h"

#include "Cp1250.h"
#include "MarkupScan.h"

namespace uwordrep {

using platform::AsObject;
using platform::TAutomationObject;

std::u16string AnsiToWide(std::string_view text) { return platform::Cp1250ToUtf16(text); }

std::u16string EscapeToUnicode(char code) {
  switch (code) {
    case '.':
      return u"\u00B7";
    case '<':
      return u"\u2264";
    case '>':
      return u"\u2265";
    case 'R':
      return u"\u2192";
    case 'S':
      return u"\u03A3";
    case 'L':
      return u"\u03BB\u0304";
    case 'l':
      return u"\u03BB";
    case 'a':
      return u"\u03B1";
    case 'b':
      return u"\u03B2";
    case 'c':
      return u"\u03C7";
    case 'e':
      return u"\u03B5";
    case 'f':
      return u"\u03A6";
    case 'g':
      return u"\u03B3";
    case 'h':
      return u"\u03B7";
    case 'p':
      return u"\u03C0";
    case 'r':
      return u"\u03C1";
    case 's':
      return u"\u03C3";
    case 't':
      return u"\u03C4";
    case 'v':
      return u"\u221A";
    case 'x':
      return u"\u00D7";
    case 'y':
      return u"\u03C8";
    default:
      return AnsiToWide(std::string_view(&code, 1));
  }
}

namespace {

// The font object is read anew for every assignment: Word hands out a fresh
// view of the selection's font each time.
void PutFont(TAutomationObject& selection, std::string_view name, bool value) {
  AsObject(selection.Get("Font"), "Selection.Font")->Put(name, value);
}

class TRunTyper {
 public:
  explicit TRunTyper(TAutomationObject& selection) : selection_(selection) {}

  void OnGroupOpen(TGroup group) {
    FlushRun();
    state_ = group;
  }
  void OnGroupClose() {
    FlushRun();
    state_ = TGroup::Normal;
  }
  void OnCode(char code) { run_ += EscapeToUnicode(code); }
  void OnLiteral(char c) { run_ += AnsiToWide(std::string_view(&c, 1)); }

  void FlushRun() {
    if (run_.empty()) return;
    PutFont(selection_, "Subscript", state_ == TGroup::Subscript);
    PutFont(selection_, "Superscript", state_ == TGroup::Superscript);
    selection_.Call("TypeText", {run_});
    run_.clear();
  }

 private:
  TAutomationObject& selection_;
  TGroup state_ = TGroup::Normal;
  std::u16string run_;
};

}  // namespace

void TypeMarkup(TAutomationObject& selection, std::string_view text) {
  TRunTyper typer(selection);
  ScanMarkup(text, typer);
  typer.FlushRun();
  PutFont(selection, "Subscript", false);
  PutFont(selection, "Superscript", false);
}

}  // namespace uwordrep
