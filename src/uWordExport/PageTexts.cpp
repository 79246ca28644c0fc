#include "PageTexts.h"

#include "Cp1250.h"
#include "NumFormat.h"
#include "ReportMarkup.h"

namespace ureportview {
namespace {

// A user's text on one line: control characters become spaces.
std::u16string UserText(const std::string& cp1250) {
  return platform::Cp1250ToUtf16(usteel::OneLineText(cp1250));
}

}  // namespace

TReportPageInfo PageInfoOf(const usteel::TInput& in) {
  return {in.Project, in.Element, platform::LocalDateText(), in.Report};
}

std::string ProgramVersionText() { return std::string("Norvik EC3 ") + NORVIK_VERSION; }

TPageFurnitureTexts PageFurnitureTextsOf(const TReportPageInfo& info) {
  const std::u16string dot = u" \u00B7 ";
  TPageFurnitureTexts t;
  if (!info.report.Company.empty()) t.headerLeft = UserText(info.report.Company) + dot;
  t.headerLeft += u"Projekt: " + UserText(info.project);
  t.headerRight = u"Element: " + UserText(info.element);
  if (!info.report.Revision.empty())
    t.headerRight += dot + (u"Revizija: " + UserText(info.report.Revision));
  t.footerLeft =
      platform::Cp1250ToUtf16(ProgramVersionText()) + dot + platform::Cp1250ToUtf16(info.date);
  return t;
}

std::u16string PageNumberText(std::u16string_view page, std::u16string_view pages) {
  return u"Stranica " + std::u16string(page) + u" od " + std::u16string(pages);
}

}  // namespace ureportview
