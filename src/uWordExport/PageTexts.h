#pragma once
// The texts around every report page, the same in the PDF and the Word
// document; free of Qt, so the checker writes its Word document without it.
#include <string>
#include <string_view>

#include "Records.h"

namespace ureportview {

struct TReportPageInfo {
  std::string project;         // Windows-1250
  std::string element;         // Windows-1250
  std::string date;            // Windows-1250, as printed in the footer
  usteel::TReportData report;  // company and revision go into the header
};

// Project, element and report data of in, today's date.
TReportPageInfo PageInfoOf(const usteel::TInput& in);

// The program and its version as the footer names them, e.g. "Norvik EC3 0.1".
std::string ProgramVersionText();

// Header "[company · ]Projekt: …" at the left, "Element: …[ · Revizija: …]"
// at the right; footer program, version and date at the left.
struct TPageFurnitureTexts {
  std::u16string headerLeft, headerRight, footerLeft;
};
TPageFurnitureTexts PageFurnitureTextsOf(const TReportPageInfo& info);
// "Stranica page od pages", the footer's right text.
std::u16string PageNumberText(std::u16string_view page, std::u16string_view pages);

}  // namespace ureportview
