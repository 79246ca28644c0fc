#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Cp1250.h"
#include "FakeWord.h"
#include "WordCalls.h"
#include "WordWriter.h"

using namespace uwordrep;
using namespace wordcalls;

namespace {

const Calls kStart = {
    "Create Word.Application",
    "Word Put Visible=true",
    "Word Get Documents",
    "Word.Documents Call Add",
    "Document Get PageSetup",
    "Document.PageSetup Put TopMargin=57",
    "Document Get PageSetup",
    "Document.PageSetup Put BottomMargin=57",
    "Document Get PageSetup",
    "Document.PageSetup Put LeftMargin=62",
    "Document Get PageSetup",
    "Document.PageSetup Put RightMargin=51",
    "Document Get Styles",
    "Document.Styles Call Item(-1)",
    "Document.Styles.Item(-1) Get Font",
    "Document.Styles.Item(-1).Font Put Size=10",
    "Document Get Styles",
    "Document.Styles Call Item(-1)",
    "Document.Styles.Item(-1) Get ParagraphFormat",
    "Document.Styles.Item(-1).ParagraphFormat Put SpaceAfter=3",
    "Word Get Selection",
};
const Calls kFinish = {"Selection Call HomeKey(6)", "Word Release"};

Calls Document(const Calls& body) { return Cat({kStart, body, kFinish}); }

struct TRecorded {
  Calls log;
  int live = 0;
};

TRecorded Write(const std::vector<std::string>& report, const std::string& picture = "") {
  fakeword::TFakeWord word;
  WriteReportToWord(report, picture);
  return {word.Log(), word.Live()};
}

Calls Line(const Calls& style, const std::string& typed) {
  return Cat({style, TypedNormal(typed), kTypeParagraph});
}

// Select a cell, then bold for the header row, automatic colour and the status colour.
Calls Cell(int r, int c, const std::string& status = "") {
  const std::string cell = "Table.Cell(" + std::to_string(r) + "," + std::to_string(c) + ")";
  Calls out = {"Table Call " + cell.substr(6), cell + " Call Select"};
  Append(out, Font(std::string("Bold=") + (r == 1 ? "true" : "false")));
  Append(out, Font("Color=" + kAuto));
  if (!status.empty()) Append(out, Font("Color=" + status));
  return out;
}

Calls TableStart(int rows, int columns) {
  return Cat({NormalStyle(),
              {"Document Get Tables", "Selection Get Range",
               "Document.Tables Call Add(Selection.Range," + std::to_string(rows) + "," +
                   std::to_string(columns) + ")",
               "Table Get Borders", "Table.Borders Put Enable=true", "Table Get Rows",
               "Table.Rows Call Item(1)", "Table.Rows.Item(1) Get Shading",
               "Table.Rows.Item(1).Shading Put BackgroundPatternColor=14277081"}});
}

const Calls kTableEnd = {"Table Call AutoFitBehavior(2)", "Selection Call EndKey(6)"};

}  // namespace

TEST(WordWriter, EmptyReportSetsUpThePageAndReleasesWord) {
  const TRecorded r = Write({});
  EXPECT_EQ(r.log, Document({}));
  EXPECT_EQ(r.live, 0);
}

TEST(WordWriter, EveryLineKindGetsItsParagraphFormat) {
  const struct {
    std::string line;
    Calls expected;
  } cases[] = {
      {"#1PRORAČUN NORVIK"_cp, Line(Style(-2, 0, "", false, false, kAuto), "PRORAČUN NORVIK")},
      {"#1", Line(Style(-2, 0, "", false, false, kAuto), "")},
      {"#21. Ulazni podaci", Line(Style(-3, 0, "", false, false, kAuto), "1. Ulazni podaci")},
      {"#31.1 Presjek", Line(Style(-4, 0, "", false, false, kAuto), "1.1 Presjek")},
      {"#9x", Line(Style(-4, 0, "", false, false, kAuto), "x")},
      {"==", Line(Style(-1, 28, kMath, false, false, kAuto), "=")},
      {"~Napomena", Line(Style(-1, 0, "", false, true, "8421504"), "Napomena")},
      {"+ZADOVOLJAVA", Line(Style(-1, 28, kMath, true, false, "32768"), "ZADOVOLJAVA")},
      {"-NE ZADOVOLJAVA", Line(Style(-1, 28, kMath, true, false, "192"), "NE ZADOVOLJAVA")},
      {"!Klasa 1", Line(Style(-1, 0, "", true, false, kAuto), "Klasa 1")},
      {"Projekt: X", Line(NormalStyle(), "Projekt: X")},
      {"@img", Line(NormalStyle(), "@img")},
      {" @IMG", Line(NormalStyle(), " @IMG")},
      {"", Cat({NormalStyle(), kTypeParagraph})},
  };
  for (const auto& c : cases) {
    const TRecorded r = Write({c.line});
    EXPECT_EQ(r.log, Document(c.expected)) << c.line;
    EXPECT_EQ(r.live, 0) << c.line;
  }
}

TEST(WordWriter, RaggedTableWithStatusColours) {
  const TRecorded r = Write({
      "|ZADOVOLJAVA|NE ZADOVOLJAVA",
      "|ZADOVOLJAVA|ZADOVOLJAVA.|Provjera: NE ZADOVOLJAVA (6.2)",
      "|NIJE OBUHVAĆENO"_cp,
      "|",
      "",
      "kraj",
  });
  const Calls expected = Document(Cat({
      TableStart(4, 3),
      Cell(1, 1),
      TypedNormal("ZADOVOLJAVA"),  // the header row is never coloured
      Cell(1, 2),
      TypedNormal("NE ZADOVOLJAVA"),
      Cell(2, 1, "32768"),
      TypedNormal("ZADOVOLJAVA"),
      Cell(2, 2),
      TypedNormal("ZADOVOLJAVA."),
      Cell(2, 3, "192"),
      TypedNormal("Provjera: NE ZADOVOLJAVA (6.2)"),
      Cell(3, 1),
      TypedNormal("NIJE OBUHVAĆENO"),
      Cell(4, 1),
      TypedNormal(""),
      kTableEnd,
      NormalStyle(),
      kTypeParagraph,
      Line(NormalStyle(), "kraj"),
  }));
  EXPECT_EQ(r.log, expected);
  EXPECT_EQ(r.live, 0);
}

TEST(WordWriter, ReportEndingInTablesGetsNoExtraParagraph) {
  const TRecorded r = Write({"|a^{2}", "", "|b|c"});
  const Calls expected = Document(Cat({
      TableStart(1, 1),
      Cell(1, 1),
      Typed({{Pos::Normal, "a"}, {Pos::Raised, "2"}}),
      kTableEnd,
      NormalStyle(),
      kTypeParagraph,
      TableStart(1, 2),
      Cell(1, 1),
      TypedNormal("b"),
      Cell(1, 2),
      TypedNormal("c"),
      kTableEnd,
  }));
  EXPECT_EQ(r.log, expected);
}

TEST(WordWriter, PictureMarkerEmbedsAnExistingFileOnly) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "norvik_word_writer_test";
  fs::create_directories(dir);
  const fs::path file = dir / u"slika_\u010D.bmp";  // a Croatian letter in the name
  std::ofstream(file) << "BM";
  const std::string dirText = platform::Utf8ToCp1250(dir.string());
  const std::string fileText = dirText + "/slika_\xE8.bmp";

  const Calls empty =
      Cat({NormalStyle(), Paragraph("Alignment=1"), kTypeParagraph, Paragraph("Alignment=0")});
  const Calls inserted =
      Cat({NormalStyle(),
           Paragraph("Alignment=1"),
           {"Selection Get InlineShapes", "Selection.InlineShapes Call AddPicture('" +
                                              dir.string() + "/slika_č.bmp',false,true)"},
           kTypeParagraph,
           Paragraph("Alignment=0")});
  EXPECT_EQ(Write({"@IMG"}, fileText).log, Document(inserted));
  EXPECT_EQ(Write({"@IMG"}, dirText + "/nema.bmp").log, Document(empty));
  EXPECT_EQ(Write({"@IMG"}, dirText).log, Document(empty));  // a folder is no picture
  EXPECT_EQ(Write({"@IMG"}, "").log, Document(empty));
  fs::remove_all(dir);
}

TEST(WordWriter, WordThatCannotStartGivesTheUserMessage) {
  for (const bool returnsNothing : {false, true}) {
    fakeword::TFakeWord word;
    word.State().failCreate = !returnsNothing;
    word.State().createNull = returnsNothing;
    try {
      WriteReportToWord({"#1Naslov"}, "");
      ADD_FAILURE() << "no error raised";
    } catch (const EWordNotAvailable& e) {
      EXPECT_STREQ(e.what(),
                   "Nije moguće pokrenuti Microsoft Word. Provjerite je li Word instaliran.");
    }
    EXPECT_EQ(word.Log(), Calls{"Create Word.Application"});
  }
}

TEST(WordWriter, RejectedCallReachesTheCallerAndEverythingIsReleased) {
  const std::vector<std::string> report = {"#1Naslov", "tekst", "|a|b", "|c", "", "@IMG"};
  for (const char* failing :
       {"Word Put Visible=true", "Document.PageSetup Put LeftMargin=62",
        "Selection Call TypeText('tekst')", "Table.Cell(1,2) Call Select",
        "Selection Call EndKey(6)", "Selection Call HomeKey(6)", "Word Release"}) {
    fakeword::TFakeWord word;
    word.State().failOn = failing;
    try {
      WriteReportToWord(report, "");
      ADD_FAILURE() << "no error raised for " << failing;
    } catch (const platform::EAutomationError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Word je odbio poziv: ") + failing);
    }
    EXPECT_EQ(word.Log().back(), failing) << "nothing more is called after the failure";
    EXPECT_EQ(word.Live(), 0) << failing;
  }
}

TEST(WordWriter, FailureToFinishTheDocumentReachesTheCaller) {
  fakeword::TFakeWord word;
  word.State().failRelease = true;
  EXPECT_THROW(WriteReportToWord({"tekst"}, ""), platform::EAutomationError);
  EXPECT_EQ(word.Log().back(), "Word Release");
  EXPECT_EQ(word.Live(), 0);
}

TEST(WordWriter, SplitCells) {
  const struct {
    std::string row;
    std::vector<std::string> cells;
  } cases[] = {
      {"|a|b|c", {"a", "b", "c"}},
      {"|a||b|", {"a", "", "b", ""}},
      {"|", {""}},
      {"||", {"", ""}},
      {"xa|b", {"a", "b"}},  // the first character is skipped whatever it is
      {"", {""}},
  };
  std::vector<std::string> cells = {"old"};
  for (const auto& c : cases) {
    SplitCells(c.row, cells);
    EXPECT_EQ(cells, c.cells) << c.row;
  }
}
