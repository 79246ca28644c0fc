#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "ReportTestKit.h"
#include "uReportView.h"

namespace ureportview::test {
namespace {

// Output of a shell command (poppler's tools), "" when it fails.
std::string Shell(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  return pclose(pipe) == 0 ? out : std::string();
}

class ReportPdf : public testing::Test {
 protected:
  std::string Write(const std::vector<std::string>& lines, const usteel::TInput& in) {
    const std::string path = dir_.filePath(QStringLiteral("report.pdf")).toStdString();
    WriteReportPdf(path, lines, in, PageInfoOf(in));
    return path;
  }
  QTemporaryDir dir_;
};

// The window's export too: a disk that fills up mid-write (a file-size limit
// here) leaves the previous PDF whole and nothing beside it, and says why.
TEST_F(ReportPdf, AFullDiskLeavesThePreviousPdf) {
  const usteel::TInput in = fixtures::DefaultInput();
  const std::string path = dir_.filePath(QStringLiteral("report.pdf")).toStdString();
  { std::ofstream(path, std::ios::binary) << "old contents"; }
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string message;
  try {
    WriteReportPdf(path, ReportOf(in), in, PageInfoOf(in));
  } catch (const EReportPdfError& e) {
    message = e.what();
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, handler);
  EXPECT_EQ(message, "Datoteku \"" + path + "\" nije moguće spremiti: File too large");
  std::ifstream old(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, "old contents");
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList(QStringLiteral("report.pdf")));
}

TEST_F(ReportPdf, DefaultReportReadsBackWithFurnitureEmbeddedFontsAndAVectorDrawing) {
  const usteel::TInput in = fixtures::DefaultInput();
  const std::string pdf = Write(ReportOf(in), in);

  const std::string text = Shell("pdftotext -layout '" + pdf + "' -");
  ASSERT_FALSE(text.empty());
  for (const char* expected : {"ZAKLJUČAK: Presjek IPE 300 (S235) NE ZADOVOLJAVA", "Stranica 1 od",
                               "Projekt: Novi projekt", "Element: Greda G1", "Norvik EC3 0.1",
                               "6. Sažetak provjera", "N", "γ"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;

  const std::string info = Shell("pdfinfo '" + pdf + "'");
  EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
  const std::size_t pagesAt = info.find("Pages:");
  ASSERT_NE(pagesAt, std::string::npos);
  const int pages = std::stoi(info.substr(pagesAt + 6));
  EXPECT_GE(pages, 3);
  EXPECT_NE(text.find("Stranica " + std::to_string(pages) + " od " + std::to_string(pages)),
            std::string::npos);

  // pdffonts: two header lines, then one line per font with "emb" in the 5th-from-last column.
  const std::string fonts = Shell("pdffonts '" + pdf + "'");
  int fontLines = 0;
  std::size_t at = 0;
  for (int line = 0; (at = fonts.find('\n', at)) != std::string::npos; ++line, ++at) {
    const std::size_t end = fonts.find('\n', at + 1);
    const std::string row = fonts.substr(at + 1, end == std::string::npos ? end : end - at - 1);
    if (line < 1 || row.empty()) continue;
    ++fontLines;
    EXPECT_NE(row.find(" yes "), std::string::npos) << row;  // emb yes
  }
  EXPECT_GT(fontLines, 0) << fonts;
  // The drawing went in as paths, not as a picture.
  const std::string images = Shell("pdfimages -list '" + pdf + "'");
  EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2) << images;
}

// Report data: the title block's lines on the first page, company and
// revision in the header of every page; without them the header is as it was.
TEST_F(ReportPdf, ReportDataInTheTitleBlockAndTheHeader) {
  const TPageFurnitureTexts plain = PageFurnitureTextsOf({"P", "E", "17.12.2026.", {}});
  EXPECT_EQ(plain.headerLeft, u"Projekt: P");
  EXPECT_EQ(plain.headerRight, u"Element: E");
  EXPECT_EQ(plain.footerLeft, u"Norvik EC3 0.1 \u00B7 17.12.2026.");
  EXPECT_EQ(PageNumberText(u"2", u"9"), u"Stranica 2 od 9");

  usteel::TInput in = fixtures::DefaultInput();
  in.Report = {.Company = "Ured d.o.o.", .Author = "I. Horvat", .Checker = "", .Revision = "B\t2"};
  const TPageFurnitureTexts texts = PageFurnitureTextsOf(PageInfoOf(in));
  EXPECT_EQ(texts.headerLeft, u"Ured d.o.o. \u00B7 Projekt: Novi projekt");
  EXPECT_EQ(texts.headerRight, u"Element: Greda G1 \u00B7 Revizija: B 2");

  const std::string pdf = Write(ReportOf(in), in);
  const std::string first = Shell("pdftotext -f 1 -l 1 '" + pdf + "' -");
  for (const char* expected :
       {"Element: Greda G1\nTvrtka: Ured d.o.o.\nIzradio: I. Horvat\nRevizija: B 2\nDatum",
        "Ured d.o.o. · Projekt: Novi projekt", "Element: Greda G1 · Revizija: B 2"})
    EXPECT_NE(first.find(expected), std::string::npos) << expected << "\n" << first;
  const std::string last = Shell("pdftotext -f 3 '" + pdf + "' -");
  EXPECT_NE(last.find("Element: Greda G1 · Revizija: B 2"), std::string::npos) << last;
}

TEST_F(ReportPdf, TableHeaderRowRepeatsOnEveryPage) {
  std::vector<std::string> lines = {Cp("|Provjera|Iskorištenost|%|Status")};
  for (int i = 0; i < 120; ++i)
    lines.push_back("|red " + std::to_string(i) + "|0,5|50|ZADOVOLJAVA");
  const std::string pdf = Write(lines, fixtures::DefaultInput());
  const std::string second = Shell("pdftotext -f 2 -l 2 '" + pdf + "' -");
  EXPECT_NE(second.find("Iskorištenost"), std::string::npos) << second;
  EXPECT_EQ(second.find("red 0\n"), std::string::npos);
}

// However much comes before the summary, the conclusion shares its page with
// the end of the summary table.
TEST(ReportPages, ConclusionIsNeverAloneOnAPage) {
  const std::vector<std::string> report = ReportOf(fixtures::DefaultInput());
  const std::vector<std::string> summary =
      fixtures::Slice(report, Cp("#26. Sažetak provjera"), "#");
  ASSERT_GT(summary.size(), 4u);
  int moved = 0;
  // Headings and lines differ in height, so together they step finely.
  for (int filler = 0; filler < 90; ++filler) {
    std::vector<std::string> lines(static_cast<std::size_t>(24 + filler / 3), "Redak teksta");
    lines.insert(lines.end(), static_cast<std::size_t>(filler % 3), "#3Odjeljak");
    lines.insert(lines.end(), summary.begin(), summary.end());
    TReportPages pages(lines, fixtures::DefaultInput());
    QTextDocument& doc = pages.Document();
    QTextBlock conclusion, summaryHeading;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
      if (b.blockFormat().boolProperty(kConclusionProperty)) conclusion = b;
      if (b.blockFormat().boolProperty(kSummaryHeadingProperty)) summaryHeading = b;
    }
    ASSERT_TRUE(conclusion.isValid() && summaryHeading.isValid());
    EXPECT_EQ(pages.SummaryTableEndPage(), pages.PageOf(conclusion)) << filler;
    moved += summaryHeading.blockFormat().pageBreakPolicy() == QTextFormat::PageBreak_AlwaysBefore;
  }
  EXPECT_GT(moved, 0);  // some filler put the page break between table and conclusion
}

// Wherever the page ends, a heading shares its page with the first line of
// what it heads (a chapter heading with its section heading too).
TEST(ReportPages, AHeadingNeverStandsAloneAtTheFootOfAPage) {
  int moved = 0;
  for (int filler = 0; filler < 60; ++filler) {
    std::vector<std::string> lines(static_cast<std::size_t>(30 + filler / 2), "Redak teksta");
    if (filler % 2) lines.push_back("~Napomena");
    for (int chapter = 0; chapter < 3; ++chapter) {
      lines.push_back("#2" + std::to_string(chapter) + ". Poglavlje");
      lines.push_back("#3Odjeljak");
      lines.push_back("=f_{y} = 235 N/mm^{2}");
      lines.push_back(Cp("|Veličina|Oznaka|Vrijednost|Jedinica"));
      lines.push_back("|Visina presjeka|h|300,0|mm");
      lines.insert(lines.end(), 12, "Redak teksta");
    }
    TReportPages pages(lines, fixtures::DefaultInput());
    QTextDocument& doc = pages.Document();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
      if (b.blockFormat().headingLevel() == 0) continue;
      moved += b.blockFormat().pageBreakPolicy() == QTextFormat::PageBreak_AlwaysBefore;
      QTextBlock body = b.next();
      while (body.text().isEmpty() || body.blockFormat().headingLevel() > 0) body = body.next();
      EXPECT_EQ(pages.PageOf(b), pages.PageOf(body))
          << filler << ": " << b.text().toStdString() << " / " << body.text().toStdString();
    }
  }
  EXPECT_GT(moved, 0);  // some filler put a page's end right below a heading
}

// Moving a heading or the summary to a new page leaves the pages as a layout
// of the finished document from scratch gives them: nothing after the change
// keeps a place (or a table row its page break) from before it.
TEST(ReportPages, PageBreaksMadeForHeadingsLeaveNoStaleLayout) {
  const std::vector<std::string> report = ReportOf(fixtures::DefaultInput());
  int moved = 0;
  for (int filler = 0; filler < 12; ++filler) {
    std::vector<std::string> lines(static_cast<std::size_t>(filler * 3), "Redak teksta");
    lines.insert(lines.end(), report.begin(), report.end());
    lines.push_back("#3Pregled");
    lines.push_back(Cp("|Kombinacija|Iskorištenost|Status"));
    for (int row = 0; row < 150; ++row)
      lines.push_back("|GSN " + std::to_string(row + 1) + "|0,5|ZADOVOLJAVA");
    // Every row in the document, so that its layout covers the long table too.
    TReportPages pages(lines, fixtures::DefaultInput(), TLongTableRows::Qt);
    QTextDocument& doc = pages.Document();
    std::vector<qreal> tops;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
      tops.push_back(doc.documentLayout()->blockBoundingRect(b).top());
      moved += b.blockFormat().pageBreakPolicy() == QTextFormat::PageBreak_AlwaysBefore;
    }
    const int pageCount = pages.PageCount();
    doc.setPageSize(doc.pageSize());  // laid out again from the top
    EXPECT_EQ(doc.pageCount(), pageCount) << filler;
    std::size_t k = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next(), ++k)
      ASSERT_NEAR(doc.documentLayout()->blockBoundingRect(b).top(), tops[k], 0.01)
          << filler << ": " << b.text().toStdString();
  }
  EXPECT_GT(moved, 0);
}

// The load-case table's nine columns: within the page and no word broken inside, however many
// columns a table has ("ZADOVO|LJAVA"); a number keeps its unit.
TEST(ReportPages, TableColumnsTakeTheirWordsWhole) {
  std::vector<std::string> lines = {
      Cp("|Kombinacija|N_{Ed} [kN]|M_{y,Ed} [kNm]|M_{z,Ed} [kNm]|V_{y,Ed} [kN]|V_{z,Ed} "
         "[kN]|Iskorištenost|Mjerodavna provjera|Status"),
      Cp("|GSN 1 stalno + uporabno|100,00|20,00|5,00|5,00|60,00|0,696|Interakcija "
         "(6.62)|ZADOVOLJAVA"),
      Cp("|GSN 2 snijeg|-150,00|35,00|5,00|5,00|60,00|1,005|Interakcija (6.62)|NE ZADOVOLJAVA"),
      "",
      Cp("+ZAKLJUČAK: Presjek IPE 300 (S235) ZADOVOLJAVA. Najveća iskorištenost: 92,9 %"),
      Cp("|Provjera|Iskorištenost|%|Status"),
      Cp("|Interakcija (6.62)|0,929|92,9 %|ZADOVOLJAVA"),
  };
  TReportPages pages(lines, fixtures::DefaultInput());
  QTextDocument& doc = pages.Document();
  EXPECT_EQ(pages.PageCount(), 1);
  int cells = 0;
  for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    ASSERT_NE(table, nullptr);
    // The whole table within the text width: the page clips what is beyond it
    // (the right border and the ends of "ZADOVOLJAVA" were cut off).
    EXPECT_LE(doc.documentLayout()->frameBoundingRect(table).width(), doc.pageSize().width())
        << table->columns() << " columns";
    for (int r = 0; r < table->rows(); ++r)
      for (int c = 0; c < table->columns(); ++c, ++cells) {
        const QTextBlock block = table->cellAt(r, c).firstCursorPosition().block();
        const QTextLayout* layout = block.layout();
        ASSERT_NE(layout, nullptr);
        // Every line but the last ends where a blank was.
        for (int l = 0; l + 1 < layout->lineCount(); ++l) {
          const QTextLine line = layout->lineAt(l);
          const int end = line.textStart() + line.textLength();
          EXPECT_EQ(block.text().at(end - 1), QLatin1Char(' '))
              << block.text().toStdString() << " breaks after " << end;
        }
      }
  }
  EXPECT_EQ(cells, 9 * 3 + 4 * 2);
  // The header wraps first: with short case names "Mjerodavna provjera" takes
  // two lines so that "Interakcija (6.62)" below it keeps one (a long table of
  // rows of one line each is shorter, and laid out by our own code).
  TReportPages shortNames({lines[0], Cp("|GSN 1|100,00|20,00|5,00|5,00|60,00|0,696|Interakcija "
                                        "(6.62)|ZADOVOLJAVA")},
                          fixtures::DefaultInput());
  auto* cases = qobject_cast<QTextTable*>(shortNames.Document().rootFrame()->childFrames().front());
  ASSERT_NE(cases, nullptr);
  EXPECT_EQ(cases->cellAt(0, 7).firstCursorPosition().block().layout()->lineCount(), 2);
  for (int c = 0; c < cases->columns(); ++c)
    EXPECT_EQ(cases->cellAt(1, c).firstCursorPosition().block().layout()->lineCount(), 1) << c;
  EXPECT_TRUE(doc.toRawText().contains(QString::fromUtf8("92,9\u00A0%")));
}

// A header too long for one line wraps to two and keeps every word of the
// revision; nothing is cut while two lines hold it.
TEST_F(ReportPdf, ALongHeaderWrapsAndKeepsTheRevisionWhole) {
  usteel::TInput in = fixtures::DefaultInput();
  in.Project = Cp("Zgrada Sesvete, faza 2 – nadogradnja krova");
  in.Element = Cp("Stup S3, os B/4 – glavni okvir");
  in.Report.Company = Cp("Ured Čelik i partneri d.o.o.");
  in.Report.Revision = Cp("R2 – 14. 12. 2026. izmjena prema primjedbama revidenta");
  const std::string pdf = Write(ReportOf(in), in);
  std::string header = Shell("pdftotext -f 2 -l 2 -y 0 -H 90 -W 1000 -r 72 '" + pdf + "' -");
  std::replace(header.begin(), header.end(), '\n', ' ');
  for (const char* word : {"izmjena", "prema", "primjedbama", "revidenta", "R2", "nadogradnja",
                           "krova", "okvir", "partneri"})
    EXPECT_NE(header.find(word), std::string::npos) << word << "\n" << header;
  EXPECT_EQ(header.find("…"), std::string::npos) << header;
}

// A long last table's later rows painted by TLongTable break into pages as
// Qt's layout of the whole table breaks them, and read back the same: every
// page's text, and so its rows. Tables of one-line and wrapped rows, a report
// in front that moves where the table's first page ends; a row broken over
// two pages or a cell with a subscript leaves the rows to Qt.
TEST_F(ReportPdf, ALongTablePaintedByItsOwnCodeReadsAsQtsLayoutOfIt) {
  struct TCase {
    const char* name;
    int filler;   // lines of text before the table
    int columns;  // 3: short cells; 9: the load-case table, its cells wrapping
    bool mixed;   // every seventh row three lines high
    bool subscript;
    bool own;  // painted by TLongTable
  };
  const TCase cases[] = {
      {"short cells", 0, 3, false, false, true},
      {"short cells, page ends elsewhere", 23, 3, false, false, true},
      {"wrapped cells", 5, 9, false, false, true},
      {"wrapped cells, page ends elsewhere", 41, 9, false, false, true},
      {"rows of mixed heights, one broken over two pages: Qt's", 6, 9, true, false, false},
      {"a subscript in a later row", 5, 9, false, true, false},
  };
  const usteel::TInput in = fixtures::DefaultInput();
  for (const TCase& c : cases) {
    std::vector<std::string> lines(static_cast<std::size_t>(c.filler), "Redak teksta");
    lines.push_back("#3Pregled kombinacija");
    if (c.columns == 3)
      lines.push_back(Cp("|Kombinacija|Iskorištenost|Status"));
    else
      lines.push_back(
          Cp("|Kombinacija|N_{Ed} [kN]|M_{y,Ed} [kNm]|M_{z,Ed} [kNm]|V_{y,Ed} [kN]|V_{z,Ed} "
             "[kN]|Iskorištenost|Mjerodavna provjera|Status"));
    for (int row = 1; row <= 260; ++row) {
      const std::string name = "GSN " + std::to_string(row);
      const std::string verdict = row % 5 ? "ZADOVOLJAVA" : "NE ZADOVOLJAVA";
      if (c.columns == 3) {
        lines.push_back("|" + name + "|0," + std::to_string(100 + row) + "|" + verdict);
        continue;
      }
      std::string check =
          c.mixed && row % 7 == 0 ? "Interakcija (6.62) i (6.61) zajedno" : "Interakcija (6.62)";
      if (c.subscript && row == 200) check = "M_{y,Ed}";
      lines.push_back("|" + name + "|" + std::to_string(50 + row % 100) + ",00|" +
                      std::to_string(20 + row % 40) + ",00|2,00|2,00|40,00|0," +
                      std::to_string(400 + row) + "|" + check + "|" + verdict);
    }
    lines.push_back("");

    const auto text = [&](TLongTableRows who, const char* file) {
      TReportPages pages(lines, in, who);
      EXPECT_EQ(pages.LongTable() != nullptr, who == TLongTableRows::Own && c.own) << c.name;
      const std::string path = dir_.filePath(QString::fromLatin1(file)).toStdString();
      {
        QPdfWriter writer(QString::fromStdString(path));
        writer.setResolution(600);
        pages.Paint(writer, PageInfoOf(in));
      }
      return Shell("pdftotext -layout '" + path + "' -");
    };
    const std::string ours = text(TLongTableRows::Own, "own.pdf");
    const std::string qts = text(TLongTableRows::Qt, "qt.pdf");
    ASSERT_FALSE(qts.empty()) << c.name;
    // Page by page (pdftotext ends each with a form feed): the rows on it.
    std::vector<std::string> ourPages, qtPages;
    std::stringstream a(ours), q(qts);
    for (std::string page; std::getline(a, page, '\f');) ourPages.push_back(page);
    for (std::string page; std::getline(q, page, '\f');) qtPages.push_back(page);
    ASSERT_EQ(ourPages.size(), qtPages.size()) << c.name;
    const auto rows = [](const std::string& page) {
      std::size_t n = 0;
      for (std::size_t at = 0; (at = page.find("GSN ", at)) != std::string::npos; ++at) ++n;
      return n;
    };
    for (std::size_t p = 0; p < qtPages.size(); ++p) {
      EXPECT_EQ(rows(ourPages[p]), rows(qtPages[p])) << c.name << ", page " << p + 1;
      EXPECT_EQ(ourPages[p], qtPages[p]) << c.name << ", page " << p + 1;
    }
  }
}

}  // namespace
}  // namespace ureportview::test
