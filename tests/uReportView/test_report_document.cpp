#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTextTable>
#include <memory>

#include "ReportTestKit.h"
#include "uReportView.h"

namespace ureportview::test {
namespace {

std::unique_ptr<QTextDocument> Build(const std::vector<std::string>& lines,
                                     std::optional<usteel::TInput> section = std::nullopt,
                                     bool link = false) {
  TReportViewOptions options;
  options.section = std::move(section);
  options.summaryLink = link;
  return BuildReportDocument(lines, options);
}

std::vector<QTextTable*> Tables(QTextDocument& doc) {
  std::vector<QTextTable*> tables;
  for (QTextFrame* f : doc.rootFrame()->childFrames())
    if (auto* t = qobject_cast<QTextTable*>(f)) tables.push_back(t);
  return tables;
}

QTextBlock BlockWithText(const QTextDocument& doc, const QString& text) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    if (b.text() == text) return b;
  return {};
}

TEST(ReportDocument, DefaultReportHasRealSubscriptsSuperscriptsAndGreekLetters) {
  const auto doc = Build(ReportOf(fixtures::DefaultInput()));
  int sub = 0, super = 0;
  for (const TFragment& f : Fragments(*doc)) {
    sub += f.format.verticalAlignment() == QTextCharFormat::AlignSubScript;
    super += f.format.verticalAlignment() == QTextCharFormat::AlignSuperScript;
  }
  EXPECT_GT(sub, 100);
  EXPECT_GT(super, 10);
  const QString text = doc->toPlainText();
  for (const char* greek : {"χ", "γ", "λ̄", "ε", "≤", "·"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(greek))) << greek;
  // No mark-up is left over as text.
  EXPECT_FALSE(text.contains(QStringLiteral("_{")));
  EXPECT_FALSE(text.contains(QStringLiteral("^{")));
  EXPECT_FALSE(text.contains(QLatin1Char('\\')));
}

QTextCharFormat ConclusionFormat(const QTextDocument& doc) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    if (b.blockFormat().boolProperty(kConclusionProperty)) return b.begin().fragment().charFormat();
  return {};
}

// The default report fails (6.61) and (6.62): it holds both colours.
TEST(ReportDocument, VerdictsAreGreenOrRedAsTheStatusLine) {
  const auto failing = Build(ReportOf(fixtures::DefaultInput()));
  int red = 0, green = 0;
  for (const TFragment& f : Fragments(*failing)) {
    red += f.format.foreground().color() == QColor(255, 0, 0);
    green += f.format.foreground().color() == QColor(0, 128, 0);
  }
  EXPECT_GE(red, 5);  // two fail lines, two status cells, the conclusion
  EXPECT_GT(green, 10);
  EXPECT_EQ(ConclusionFormat(*failing).foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(ConclusionFormat(*failing).fontWeight(), QFont::Bold);

  usteel::TInput light = fixtures::DefaultInput();
  light.MyEd = 20;
  EXPECT_EQ(ConclusionFormat(*Build(ReportOf(light))).foreground().color(), QColor(0, 128, 0));
  // Nothing fails, the wholly compressed web's 7.1 interaction is not covered:
  // the status line's orange.
  usteel::TInput girder = fixtures::WeldedInput();
  girder.SectionName = "Zavareni I 1200x300x8x20";
  girder.h = 1200;
  girder.b = 300;
  girder.tw = 8;
  girder.tf = 20;
  girder.MzEd = girder.VyEd = 0;
  girder.NEd = 3000;
  girder.MyEd = 100;
  girder.VzEd = 500;
  girder.MemberChecks = false;
  const auto uncovered = Build(ReportOf(girder));
  EXPECT_EQ(ConclusionFormat(*uncovered).foreground().color(), QColor(204, 102, 0));
  EXPECT_EQ(ConclusionFormat(*uncovered).fontWeight(), QFont::Bold);
}

TEST(ReportDocument, LineKindsAreSetAsTheWordWriterSetsThem) {
  const std::vector<std::string> lines = {"#1Naslov",  "#2Poglavlje", "#3Odjeljak", "=N_{Ed} = 1",
                                          "~napomena", "!Klasa 1",    "Obicno",     "",
                                          "@IMG",      "#9x"};
  const auto doc = Build(lines, fixtures::DefaultInput());
  const auto at = [&](const char* text) { return BlockWithText(*doc, QString::fromUtf8(text)); };

  EXPECT_EQ(at("Naslov").blockFormat().headingLevel(), 1);
  EXPECT_EQ(at("Poglavlje").blockFormat().headingLevel(), 2);
  EXPECT_EQ(at("Odjeljak").blockFormat().headingLevel(), 3);
  EXPECT_EQ(at("x").blockFormat().headingLevel(), 3);
  for (const char* heading : {"Naslov", "Poglavlje", "Odjeljak"})
    EXPECT_EQ(at(heading).begin().fragment().charFormat().fontWeight(), QFont::Bold);

  const QTextBlock formula = at("NEd = 1");
  EXPECT_GT(formula.blockFormat().leftMargin(), 0);
  EXPECT_TRUE(formula.charFormat().fontFamilies().toStringList().contains("Cambria Math"));
  const QTextCharFormat note = at("napomena").begin().fragment().charFormat();
  EXPECT_TRUE(note.fontItalic());
  EXPECT_EQ(note.foreground().color(), QColor(128, 128, 128));
  EXPECT_EQ(at("Klasa 1").begin().fragment().charFormat().fontWeight(), QFont::Bold);
  const QTextCharFormat plain = at("Obicno").begin().fragment().charFormat();
  EXPECT_NE(plain.fontWeight(), QFont::Bold);
  EXPECT_EQ(at("Obicno").blockFormat().leftMargin(), 0);

  // The picture marker holds the drawing, centred; without a section it is empty.
  const QTextBlock picture = at("\xEF\xBF\xBC");
  ASSERT_TRUE(picture.isValid());
  EXPECT_EQ(picture.begin().fragment().charFormat().objectType(), kSectionObjectType);
  EXPECT_EQ(picture.blockFormat().alignment(), Qt::AlignHCenter);
  const auto bare = Build(lines);
  EXPECT_FALSE(bare->toPlainText().contains(QChar::ObjectReplacementCharacter));
}

TEST(ReportDocument, InlineMarkupFollowsTheOneScan) {
  const struct {
    const char* line;
    const char* text;
    const char* lowered;
  } cases[] = {
      {"=M_{y,Ed", "My,Ed", "y,Ed"},  // unclosed group runs to the end
      {"=^{a_{b}c}", "abc}", "b"},    // groups do not nest
      {"=\\q a\\", "q a\\", ""},      // unknown code is itself; trailing backslash stays
      {"=\\L_{y}", "λ̄y", "y"},        // lambda with a bar, then a subscript
  };
  for (const auto& c : cases) {
    const auto doc = Build({c.line});
    QString lowered;
    for (const TFragment& f : Fragments(*doc))
      if (f.format.verticalAlignment() == QTextCharFormat::AlignSubScript) lowered += f.text;
    EXPECT_EQ(doc->toPlainText(), QString::fromUtf8(c.text)) << c.line;
    EXPECT_EQ(lowered, QString::fromUtf8(c.lowered)) << c.line;
  }
}

TEST(ReportDocument, TablesHaveABoldShadedRepeatingHeaderRow) {
  const std::vector<std::string> lines = {"|Provjera|Iskorištenost|%|Status",
                                          "|a|0,5|50|ZADOVOLJAVA",
                                          "|b|1,2|120|NE ZADOVOLJAVA",
                                          "|c|x",
                                          "",
                                          "|Provjera|ZADOVOLJAVA",
                                          "|d|ZADOVOLJAVA.",
                                          "Poslije"};
  std::vector<std::string> cp;
  for (const std::string& l : lines) cp.push_back(Cp(l.c_str()));
  const auto doc = Build(cp);
  const std::vector<QTextTable*> tables = Tables(*doc);
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0]->rows(), 4);
  EXPECT_EQ(tables[0]->columns(), 4);
  EXPECT_EQ(tables[1]->rows(), 2);
  EXPECT_EQ(tables[1]->columns(), 2);
  for (QTextTable* t : tables) {
    EXPECT_EQ(t->format().headerRowCount(), 1);
    const QTextTableCell head = t->cellAt(0, 1);
    EXPECT_EQ(head.format().background().color(), QColor(217, 217, 217));
    EXPECT_EQ(head.firstCursorPosition().charFormat().fontWeight(), QFont::Bold);
  }
  const auto colour = [](QTextTable* t, int r, int c) {
    QTextCursor cell = t->cellAt(r, c).firstCursorPosition();
    cell.movePosition(QTextCursor::NextCharacter);
    const QTextCharFormat f = cell.charFormat();
    return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor();
  };
  EXPECT_EQ(colour(tables[0], 1, 3), QColor(0, 128, 0));
  EXPECT_EQ(colour(tables[0], 2, 3), QColor(255, 0, 0));
  EXPECT_FALSE(colour(tables[1], 0, 1).isValid());  // the header row is never coloured
  EXPECT_FALSE(colour(tables[1], 1, 1).isValid());  // only the whole word is a verdict
  EXPECT_TRUE(tables[0]->cellAt(3, 2).firstCursorPosition().block().text().isEmpty());
  // The line after a table goes into the paragraph that follows it.
  EXPECT_EQ(doc->lastBlock().text(), "Poslije");
}

// A long last table's rows held back and appended later make the same
// document as rows typed at once: text, formats of runs, blocks and cells,
// inks, a table set smaller to fit its columns, empty cells. Formats are
// compared by their properties: Qt's == also weighs the order they were set in.
TEST(ReportDocument, RowsHeldBackMakeTheSameDocument) {
  struct TCase {
    const char* name;
    std::string header;
    std::string row;  // "%" stands for the row's number
    bool smaller;
  };
  const std::vector<TCase> cases = {
      {"load cases", "|Kombinacija|N_{Ed} [kN]|Iskorištenost|Status", "|GSN %|1,5|0,9|ZADOVOLJAVA",
       false},
      {"verdicts and empty cells", "|A|B|C", "|%||NE ZADOVOLJAVA", false},
      {"set smaller",
       "|Kolonajedan|Kolonadvaaa|Kolonatriii|Kolonačetri|Kolonapetaa|Kolonašesta|"
       "Kolonasedam|Kolonaosmaa",
       "|%|Dugojedan|Dugodva|Dugotri|Dugočetiri|Dugopet|Dugošest|Dugosedam", true},
  };
  for (const TCase& c : cases) {
    std::vector<std::string> lines = {"#2Pregled", Cp(c.header.c_str())};
    for (int r = 1; r <= 100; ++r) {
      std::string row = Cp(c.row.c_str());
      row.replace(row.find('%'), 1, std::to_string(r));
      lines.push_back(row);
    }
    lines.push_back("");
    TReportViewOptions options;
    options.pageSize = QSizeF(600, 800);
    const std::unique_ptr<QTextDocument> whole = BuildReportDocument(lines, options);
    TDeferredRows deferred;
    const std::unique_ptr<QTextDocument> held = BuildReportDocument(lines, options, &deferred);
    ASSERT_NE(deferred.table, nullptr) << c.name;
    EXPECT_EQ(deferred.pointSize > 0, c.smaller) << c.name;
    AppendDeferredRows(deferred);

    EXPECT_EQ(held->toRawText(), whole->toRawText()) << c.name;
    const std::vector<TFragment> a = Fragments(*whole), b = Fragments(*held);
    ASSERT_EQ(a.size(), b.size()) << c.name;
    for (std::size_t k = 0; k < a.size(); ++k)
      EXPECT_TRUE(a[k].text == b[k].text && a[k].format.properties() == b[k].format.properties())
          << c.name << ": " << a[k].text.toStdString();
    for (QTextBlock x = whole->begin(), y = held->begin(); x.isValid() && y.isValid();
         x = x.next(), y = y.next())
      EXPECT_TRUE(x.blockFormat().properties() == y.blockFormat().properties() &&
                  x.charFormat().properties() == y.charFormat().properties())
          << c.name << ": " << x.text().toStdString();
    QTextTable* t = Tables(*whole).at(0);
    QTextTable* u = Tables(*held).at(0);
    ASSERT_EQ(t->rows(), u->rows()) << c.name;
    EXPECT_TRUE(t->format() == u->format()) << c.name;
    for (int r = 0; r < t->rows(); ++r)
      for (int k = 0; k < t->columns(); ++k)
        EXPECT_TRUE(t->cellAt(r, k).format().properties() == u->cellAt(r, k).format().properties())
            << c.name << " " << r;
  }
}

TEST(ReportDocument, SummaryLinkLeadsToTheSummaryChapter) {
  const auto doc = Build(ReportOf(fixtures::DefaultInput()), std::nullopt, true);
  const QTextFragment link = doc->begin().begin().fragment();
  EXPECT_EQ(link.charFormat().anchorHref(), "#sazetak");
  const QTextBlock summary = BlockWithText(*doc, QString::fromUtf8("6. Sažetak provjera"));
  ASSERT_TRUE(summary.isValid());
  EXPECT_TRUE(summary.begin().fragment().charFormat().anchorNames().contains("sazetak"));
  EXPECT_TRUE(summary.blockFormat().boolProperty(kSummaryHeadingProperty));
  const auto plain = Build(ReportOf(fixtures::DefaultInput()));
  EXPECT_TRUE(plain->begin().begin().fragment().charFormat().anchorHref().isEmpty());
}

TEST(ReportDocument, DrawsTheSectionAtThePictureMarker) {
  const auto doc = Build({"@IMG"}, fixtures::DefaultInput());
  doc->setTextWidth(700);
  QImage image(700, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    doc->drawContents(&p);
  }
  int fill = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) fill += image.pixelColor(x, y) == QColor(200, 214, 232);
  EXPECT_GT(fill, 5000);
}

}  // namespace
}  // namespace ureportview::test
