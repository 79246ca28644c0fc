// The default full report exported as the export command does it, through
// the Word writer into the built-in backend with the page furniture and the
// print picture, and the .docx read back: its XML, python-docx, LibreOffice.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <numeric>
#include <pugixml.hpp>

#include "CheckFrame.h"
#include "Cp1250.h"
#include "DocxReaders.h"
#include "DocxTestKit.h"
#include "DrawSection.h"
#include "Fixtures.h"
#include "QtCanvas.h"
#include "QtTestEnvironment.h"
#include "UnitSpaces.h"
#include "WordFurniture.h"
#include "WordWriter.h"
#include "builtinword.h"

namespace {

[[maybe_unused]] const auto* const kQt =
    ::testing::AddGlobalTestEnvironment(new udraw::test::TQtEnvironment);

class DefaultReportDocx : public docxkit::TPrivateFolderTest {
 protected:
  void SetUp() override {
    docxkit::TPrivateFolderTest::SetUp();
    Export(fixtures::DefaultInput());
  }

  void Export(const usteel::TInput& in) {
    Opened.clear();
    usteel::TCheckResult result;
    usteel::RunCheck(in, result, report_);
    const std::string picture = Root() + "/norvik" + ureportview::WordPictureExtension();
    ureportview::SaveWordPicture(picture, in);
    const builtinword::TFurnitureScope furniture(ureportview::WordFurnitureOf(in));
    uwordrep::WriteReportToWord(report_, picture);
    ASSERT_EQ(Opened.size(), 1u);
    docx_ = Opened[0];
  }

  pugi::xml_document Part(const std::string& name) const {
    pugi::xml_document xml;
    EXPECT_TRUE(xml.load_string(docxkit::ReadPart(docx_, name).c_str())) << name;
    return xml;
  }

  // The conclusion line: the last verdict line that opens with it.
  const std::string& ConclusionLine() const {
    for (auto it = report_.rbegin(); it != report_.rend(); ++it)
      if ((it->starts_with('+') || it->starts_with('-') || it->starts_with('?')) &&
          it->substr(1).starts_with("ZAKLJUČAK"_cp))
        return *it;
    static const std::string none = "-";
    ADD_FAILURE() << "the report has no conclusion";
    return none;
  }
  // Its text as Word shows it (a number kept with its unit), and its colour:
  // green when it passes, red when not.
  std::string Conclusion() const {
    return platform::Cp1250ToUtf8(uwordrep::KeepNumbersWithUnits(ConclusionLine().substr(1)));
  }
  std::string ConclusionColour() const {
    return ConclusionLine().starts_with('+') ? "008000" : "C00000";
  }

  std::size_t TableCount() const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < report_.size(); ++i)
      if (report_[i].starts_with('|') && (i == 0 || !report_[i - 1].starts_with('|'))) ++n;
    return n;
  }

  docxkit::TBuiltinWordFactory factory_;
  std::vector<std::string> report_;
  std::string docx_;
};

TEST_F(DefaultReportDocx, PythonDocxSeesTheReport) {
  if (!docxreaders::HavePythonDocx()) GTEST_SKIP() << "python3-docx is not installed";
  const std::vector<std::string> lines = docxreaders::PythonDocxDump(docx_);
  auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  auto count = [&](const std::string& prefix) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.starts_with(prefix); });
  };
  const std::string conclusion = Conclusion();
  ASSERT_EQ(conclusion.find_first_of("\\^_{}"), std::string::npos) << conclusion;
  const std::string expected[] = {
      "S|57.0|57.0|62.0|51.0",
      "N|10.0|3.0",
      "P|Heading 1|PRORAČUN NORVIK",
      "P|Heading 2|1. Ulazni podaci",
      "P|Heading 3|1.1 Poprečni presjek",
      // h_{w} = ... and r^{2}: lowered and raised runs in Cambria Math
      "R|w|Cambria Math|-|-|-|sub",
      "R|2|Cambria Math|-|-|-|sup",
      // status cells of the summary (the default member fails 6.62)
      "C|ZADOVOLJAVA|-|008000",
      "C|NE ZADOVOLJAVA|-|C00000",
      // the conclusion: indented, bold, coloured by its verdict
      "P|Normal|" + conclusion + "|28.0",
      "R|" + conclusion + "|Cambria Math|1|-|" + ConclusionColour() + "|",
      // the drawing at 300 dpi, printed as the 620 x 520 picture at 96 dpi
      "I|image/png|5907024|4953000",
  };
  for (const auto& line : expected) EXPECT_TRUE(has(line)) << line;
  // Every table has four columns and a shaded header.
  EXPECT_GT(TableCount(), 0u);
  EXPECT_EQ(count("T|"), static_cast<std::ptrdiff_t>(TableCount()));
  for (const auto& l : lines) {
    if (l.starts_with("T|")) {
      EXPECT_TRUE(l.ends_with("|4|D9D9D9 D9D9D9 D9D9D9 D9D9D9")) << l;
    }
  }
  if (HasFailure()) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    ADD_FAILURE() << all;
  }
}

// LibreOffice lays the document out as Word would: the conclusion, and page
// numbers the fields count from 1 to the last page.
TEST_F(DefaultReportDocx, LibreOfficeShowsTheConclusionAndNumbersThePages) {
  if (!docxreaders::HaveLibreOffice()) GTEST_SKIP() << "LibreOffice or pdftotext is missing";
  std::string pdf;
  const std::string text = docxreaders::PdfText(docx_, Root(), &pdf);
  EXPECT_TRUE(docxreaders::HasWords(text, Conclusion())) << text;
  EXPECT_TRUE(docxreaders::HasLine(text, "PRORAČUN NORVIK")) << text;
  const std::string info = docxkit::RunCommand("pdfinfo " + docxkit::Quote(pdf)).Output;
  const std::size_t at = info.find("Pages:");
  ASSERT_NE(at, std::string::npos) << info;
  const int pages = std::stoi(info.substr(at + 6));
  EXPECT_GE(pages, 3);
  for (int page : {1, pages})
    EXPECT_TRUE(docxreaders::HasWords(
        text, "Stranica " + std::to_string(page) + " od " + std::to_string(pages)))
        << page << "\n"
        << text;
  EXPECT_TRUE(docxreaders::HasWords(text, "Projekt: Novi projekt")) << text;
}

// The footer numbers the pages with Word's fields; the header names project
// and element, as the PDF's does.
TEST_F(DefaultReportDocx, HeaderAndFooterWithPageFields) {
  const pugi::xml_document footer = Part("word/footer1.xml");
  std::vector<std::string> fields;
  for (const auto& x : footer.select_nodes("//w:instrText"))
    fields.push_back(x.node().text().get());
  EXPECT_EQ(fields, (std::vector<std::string>{" PAGE ", " NUMPAGES "}));
  std::string footerText;
  for (const auto& x : footer.select_nodes("//w:t")) footerText += x.node().text().get();
  EXPECT_TRUE(footerText.starts_with("Norvik EC3 " NORVIK_VERSION " · ")) << footerText;
  EXPECT_TRUE(footerText.ends_with("Stranica 1 od 1")) << footerText;  // the fields' last values

  std::string header;
  const pugi::xml_document headerPart = Part("word/header1.xml");
  for (const auto& x : headerPart.select_nodes("//w:t"))
    header += std::string(x.node().text().get()) + "|";
  EXPECT_EQ(header, "Projekt: Novi projekt|Element: Greda G1|");
}

// The columns are as wide as their content, not a grid of equal widths, and
// fill the text width; below the header row a number is right-aligned, a
// text is not.
TEST_F(DefaultReportDocx, TableColumnsFollowTheirContentAndNumbersAlignRight) {
  const pugi::xml_document document = Part("word/document.xml");
  const auto tables = document.select_nodes("/w:document/w:body/w:tbl");
  ASSERT_GT(tables.size(), 0u);
  for (const auto& t : tables) {
    std::vector<long> grid;
    for (const auto& col : t.node().select_nodes("w:tblGrid/w:gridCol"))
      grid.push_back(col.node().attribute("w:w").as_int());
    ASSERT_EQ(grid.size(), 4u);
    EXPECT_EQ(std::accumulate(grid.begin(), grid.end(), 0L), 9646);  // A4 less the margins
    EXPECT_GT(grid[0], grid[1]);  // the names are longer than the symbols or numbers
  }
  const pugi::xml_node summary = tables[tables.size() - 1].node();
  int rows = 0;
  for (const auto& tr : summary.select_nodes("w:tr")) {
    std::vector<std::string> align;
    for (const auto& tc : tr.node().select_nodes("w:tc"))
      align.push_back(tc.node().select_node("w:p/w:pPr/w:jc").node().attribute("w:val").value());
    const std::vector<std::string> expected =
        rows++ == 0 ? std::vector<std::string>{"", "", "", ""}
                    : std::vector<std::string>{"", "right", "right", ""};
    EXPECT_EQ(align, expected) << rows;
  }
  EXPECT_GT(rows, 5);
}

// Every table's first row repeats on each page it runs onto; the summary
// table, and the empty line after it, keep with the conclusion.
TEST_F(DefaultReportDocx, TableHeadersRepeatAndTheSummaryKeepsWithTheConclusion) {
  const pugi::xml_document document = Part("word/document.xml");
  const auto tables = document.select_nodes("/w:document/w:body/w:tbl");
  ASSERT_EQ(tables.size(), TableCount());
  for (const auto& t : tables) {
    const auto rows = t.node().select_nodes("w:tr");
    ASSERT_GE(rows.size(), 2u);
    EXPECT_TRUE(rows.first().node().select_node("w:trPr/w:tblHeader"));
    EXPECT_EQ(t.node().select_nodes(".//w:tblHeader").size(), 1u);
  }
  const pugi::xml_node summary = tables[tables.size() - 1].node();
  EXPECT_EQ(summary.select_nodes(".//w:p").size(),
            summary.select_nodes(".//w:p[w:pPr/w:keepNext]").size());
  EXPECT_EQ(summary.select_nodes(".//w:tc").size(), summary.select_nodes(".//w:p").size());
  const pugi::xml_node gap = summary.next_sibling("w:p");
  EXPECT_TRUE(gap.select_node("w:pPr/w:keepNext"));
  EXPECT_FALSE(gap.select_node(".//w:t"));
  const pugi::xml_node conclusion = gap.next_sibling("w:p");
  EXPECT_EQ(std::string(conclusion.select_node(".//w:t").node().text().get()), Conclusion());
  EXPECT_FALSE(conclusion.select_node("w:pPr/w:keepNext"));
  // The other tables do not hold on to what follows them.
  EXPECT_FALSE(tables[0].node().select_node(".//w:keepNext"));
}

// The picture has at least 300 dots per inch where it is printed, at the size
// the 620 x 520 picture prints at 96 dpi.
TEST_F(DefaultReportDocx, PictureIsSharpInPrintAtTheSameSize) {
  const pugi::xml_document document = Part("word/document.xml");
  const pugi::xml_node extent = document.select_node("//wp:extent").node();
  const double inchesWide = extent.attribute("cx").as_double() / 914400;
  const double inchesHigh = extent.attribute("cy").as_double() / 914400;
  EXPECT_NEAR(inchesWide, 620 / 96.0, 0.01);
  EXPECT_NEAR(inchesHigh, 520 / 96.0, 0.01);
  // A compressed PNG, not the 9 MB bitmap Word through COM is given.
  const std::string png = docxkit::ReadPart(docx_, "word/media/image1.png");
  EXPECT_LT(png.size(), 300'000u);
  QImage image;
  ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                                 static_cast<int>(png.size()), "PNG"));
  EXPECT_GE(image.width() / inchesWide, 300);
  EXPECT_GE(image.height() / inchesHigh, 300);
}

// The PNG is drawn and compressed in stripes side by side: it holds, pixel
// for pixel and with the resolution, what the bitmap drawn whole holds.
TEST_F(DefaultReportDocx, PngStripesMakeTheWholePicture) {
  usteel::TInput in = fixtures::DefaultInput();
  for (const bool welded : {false, true}) {
    if (welded) in = fixtures::WeldedInput();
    const std::string png = Root() + "/whole.png";
    const std::string bmp = Root() + "/whole.bmp";
    ureportview::SaveWordPicture(png, in);
    ureportview::SaveWordPicture(bmp, in);
    const QImage striped(QString::fromStdString(png));
    const QImage whole(QString::fromStdString(bmp));
    ASSERT_EQ(striped.size(), QSize(1938, 1625));
    EXPECT_EQ(striped.dotsPerMeterX(), whole.dotsPerMeterX());
    EXPECT_EQ(striped.dotsPerMeterY(), whole.dotsPerMeterY());
    EXPECT_EQ(striped.convertToFormat(QImage::Format_RGB32),
              whole.convertToFormat(QImage::Format_RGB32))
        << (welded ? "welded" : "rolled");
  }
}

// The print picture is the 620 x 520 drawing, scaled: brought down to that
// size again, it differs only along the edges its smoothing softens.
TEST_F(DefaultReportDocx, PictureIsTheScreenDrawingScaled) {
  const usteel::TInput in = fixtures::DefaultInput();
  const std::string screenPath = Root() + "/screen.bmp";
  const std::string printPath = Root() + "/print.bmp";
  udraw::SavePicture(screenPath, in);
  ureportview::SaveWordPicture(printPath, in);
  const QImage screen =
      QImage(QString::fromStdString(screenPath)).convertToFormat(QImage::Format_RGB32);
  const QImage print = QImage(QString::fromStdString(printPath));
  ASSERT_EQ(print.size(), QSize(1938, 1625));
  const QImage down = print.scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32);
  // Pixels of the screen picture with ink, and those the other picture has
  // far from them (more than half the scale in the sum of the channels).
  auto farPixels = [&](const QImage& other, int shift, int& inked) {
    int far = 0;
    inked = 0;
    for (int y = 0; y < screen.height(); ++y)
      for (int x = 0; x + shift < screen.width(); ++x) {
        const QRgb a = screen.pixel(x, y);
        const QRgb b = other.pixel(x + shift, y);
        inked += a != qRgb(255, 255, 255);
        far += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b)) >
               3 * 128;
      }
    return far;
  };
  int inked = 0;
  const int far = farPixels(down, 0, inked);
  EXPECT_GT(inked, 10000);
  EXPECT_LT(far, inked / 8) << far << " of " << inked;
  // The measure sees a drawing moved by two pixels as a different one.
  EXPECT_GT(farPixels(screen, 2, inked), inked / 4);
}

// The picture drawn without Qt is the one Qt draws at that scale with smooth
// edges: the same shapes and letters in the same places, only the edges'
// smoothing and the letters' hinting differ a little. A lost shape, a wrong
// scale or text moved by a few pixels does not pass.
TEST_F(DefaultReportDocx, PictureMatchesQtsDrawingOfIt) {
  const usteel::TInput in = fixtures::DefaultInput();
  const std::string path = Root() + "/print.png";
  ureportview::SaveWordPicture(path, in);
  const QImage drawn = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(drawn.size(), QSize(1938, 1625));
  EXPECT_EQ(drawn.dotsPerMeterX(), 11811);
  QImage qt(drawn.size(), QImage::Format_RGB32);
  qt.fill(Qt::white);
  {
    QPainter painter(&qt);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.scale(300 / 96.0, 300 / 96.0);
    udraw::TQtCanvas canvas(painter);
    udraw::DrawSection(canvas, udraw::kPictureWidth, udraw::kPictureHeight, in);
  }
  // Mean difference of a channel, and the pixels far apart (more than half
  // the scale in the sum of the channels) against those with ink.
  const auto compare = [&](int shift, double& mean, int& far, int& inked) {
    double sum = 0;
    far = inked = 0;
    for (int y = 0; y < qt.height(); ++y)
      for (int x = 0; x + shift < qt.width(); ++x) {
        const QRgb a = qt.pixel(x, y), b = drawn.pixel(x + shift, y);
        const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                      std::abs(qBlue(a) - qBlue(b));
        sum += d / 3.0;
        far += d > 3 * 128;
        inked += a != qRgb(255, 255, 255);
      }
    mean = sum / (qt.width() * qt.height());
  };
  double mean = 0;
  int far = 0, inked = 0;
  compare(0, mean, far, inked);
  EXPECT_GT(inked, 100000);
  EXPECT_LT(mean, 0.5);
  EXPECT_LT(far, inked / 100) << far << " of " << inked;
  compare(4, mean, far, inked);
  EXPECT_GT(far, inked / 10) << "the measure sees a drawing moved by four pixels";
  // The section's fill at the web's centre; the title's ink at the top.
  EXPECT_EQ(drawn.pixel(969, 833), qRgb(200, 214, 232));
  int title = 0;
  for (int y = 15; y < 70; ++y)
    for (int x = 700; x < 1240; ++x) title += qGray(drawn.pixel(x, y)) < 64;
  EXPECT_GT(title, 2000);
}

// The report data in the title block of the body and in the header.
TEST_F(DefaultReportDocx, ReportDataInTheTitleBlockAndTheHeader) {
  usteel::TInput in = fixtures::DefaultInput();
  in.Report = {.Company = "Ured d.o.o.", .Author = "", .Checker = "M. Babi\xE6", .Revision = "B"};
  Export(in);
  std::string header;
  const pugi::xml_document headerPart = Part("word/header1.xml");
  for (const auto& x : headerPart.select_nodes("//w:t"))
    header += std::string(x.node().text().get()) + "|";
  EXPECT_EQ(header, "Ured d.o.o. · Projekt: Novi projekt|Element: Greda G1 · Revizija: B|");
  std::vector<std::string> paragraphs;
  const pugi::xml_document document = Part("word/document.xml");
  for (const auto& p : document.select_nodes("/w:document/w:body/w:p")) {
    std::string text;
    for (const auto& t : p.node().select_nodes(".//w:t")) text += t.node().text().get();
    paragraphs.push_back(text);
  }
  const auto element = std::find(paragraphs.begin(), paragraphs.end(), "Element: Greda G1");
  ASSERT_NE(element, paragraphs.end());
  const std::vector<std::string> block(element + 1, element + 4);
  EXPECT_EQ(block, (std::vector<std::string>{"Tvrtka: Ured d.o.o.", "Provjerio: M. Babić",
                                             "Revizija: B"}));
}

}  // namespace
