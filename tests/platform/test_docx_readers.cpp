// The .docx of the built-in Word backend read by independent readers:
// python-docx (structure and formatting) and LibreOffice (renders it to PDF).
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "DocxReaders.h"
#include "DocxTestKit.h"

namespace {

class DocxReaders : public docxkit::TPrivateFolderTest {
 protected:
  // The small report, saved by the backend; returns the .docx path.
  std::string SmallReportDocx() {
    const std::string picture = Root() + "/norvik.bmp";
    docxkit::WriteFile(picture, docxkit::TinyBmp(62, 52));
    docxkit::TWordDriver w;
    docxkit::WriteSmallReport(w, picture);
    w.Finish();
    EXPECT_EQ(Opened.size(), 1u);
    return Opened.empty() ? std::string() : Opened.back();
  }
};

TEST_F(DocxReaders, PythonDocxSeesStylesRunsTablesAndThePicture) {
  if (!docxreaders::HavePythonDocx()) GTEST_SKIP() << "python3-docx is not installed";
  const std::vector<std::string> lines = docxreaders::PythonDocxDump(SmallReportDocx());
  auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  const char* expected[] = {
      // page set-up and the Normal style
      "S|57.0|57.0|62.0|51.0", "N|10.0|3.0",
      // headings
      "P|Heading 1|PRORAČUN NORVIK", "P|Heading 2|1. Ulazni podaci", "P|Heading 3|4.1 Uzdužna sila",
      // the formula: Cambria Math, lowered indices, 28 pt indent
      "P|Normal|Npl,Rd = A·fy/γM0 = 1261,9 kN|28.0", "R|pl,Rd|Cambria Math|-|-|-|sub",
      "R| = A·f|Cambria Math|-|-|-|",
      // verdict lines: bold, green and red
      "R| → ZADOVOLJAVA|Cambria Math|1|-|008000|", "R| → NE ZADOVOLJAVA|Cambria Math|1|-|C00000|",
      "R|Napomena: λ̄ prema 6.3.1.2|-|-|1|808080|",
      // tables: four columns, shaded bold header, coloured status cells, a raised unit
      "T|2|4|D9D9D9 D9D9D9 D9D9D9 D9D9D9", "T|3|4|D9D9D9 D9D9D9 D9D9D9 D9D9D9", "C|Veličina|1",
      "C|cm4|-", "CR|4|-|-|-|-|sup", "CR|y|-|-|-|-|sub", "C|ZADOVOLJAVA|-|008000",
      "C|NE ZADOVOLJAVA|-|C00000",
      // the picture, at 62 x 52 pixels of 96 dpi
      "I|image/bmp|590550|495300", "P|Normal|Zaključak: presjek NE ZADOVOLJAVA|28.0"};
  for (const char* line : expected) EXPECT_TRUE(has(line)) << line;
  if (HasFailure()) {
    std::ostringstream all;
    for (const auto& l : lines) all << l << "\n";
    ADD_FAILURE() << all.str();
  }
}

TEST_F(DocxReaders, LibreOfficeRendersItToPdf) {
  if (!docxreaders::HaveLibreOffice()) GTEST_SKIP() << "LibreOffice or pdftotext is missing";
  const std::string text = docxreaders::PdfText(SmallReportDocx(), Root());
  EXPECT_TRUE(docxreaders::HasLine(text, "Zaključak: presjek NE ZADOVOLJAVA")) << text;
  EXPECT_TRUE(docxreaders::HasLine(text, "PRORAČUN NORVIK")) << text;
}

}  // namespace
