// The built-in Word backend driven through the automation seam: the document
// model it records, the .docx it writes, where it saves and how it fails.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <pugixml.hpp>

#include "DocxTestKit.h"
#include "DocxWriter.h"
#include "WordBackend.h"

using namespace platform;
using namespace platform::docx;
using docxkit::TWordDriver;

namespace {

std::u16string TextOf(const TParagraph& p) {
  std::u16string t;
  for (const auto& r : p.Runs) t += r.Picture ? std::u16string(u"\uFFFC") : r.Text;
  return t;
}

const TParagraph& Para(const TStory& story, std::size_t i) {
  return std::get<TParagraph>(story.at(i));
}

const TTable& TableAt(const TStory& story, std::size_t i) {
  return *std::get<std::shared_ptr<TTable>>(story.at(i));
}

std::u16string CellText(const TTable& t, std::size_t r, std::size_t c) {
  return TextOf(Para(t.Rows.at(r).Cells.at(c).Blocks, 0));
}

class WordBackend : public docxkit::TPrivateFolderTest {
 protected:
  std::string Picture() {
    const std::string path = Root() + "/norvik.bmp";
    docxkit::WriteFile(path, docxkit::TinyBmp(62, 52));
    return path;
  }
};

TEST_F(WordBackend, SmallReportBuildsTheDocumentModel) {
  TWordDriver w;
  docxkit::WriteSmallReport(w, Picture());
  const TDocument& doc = DocumentModel(*w.Doc);

  EXPECT_EQ(doc.PageSetup.TopMargin, 57);
  EXPECT_EQ(doc.PageSetup.BottomMargin, 57);
  EXPECT_EQ(doc.PageSetup.LeftMargin, 62);
  EXPECT_EQ(doc.PageSetup.RightMargin, 51);
  EXPECT_EQ(EffectiveStyle(doc, TStyleId::Normal).Font.Size, 10);
  EXPECT_EQ(EffectiveStyle(doc, TStyleId::Normal).Paragraph.SpaceAfter, 3);

  // Blocks in order; a table's following paragraph takes the next line.
  const TStory& body = doc.Body;
  ASSERT_EQ(body.size(), 15u);
  struct {
    std::size_t block;
    TStyleId style;
    std::u16string text;
  } paragraphs[] = {{0, TStyleId::Heading1, u"PRORAČUN NORVIK"},
                    {1, TStyleId::Heading2, u"1. Ulazni podaci"},
                    {2, TStyleId::Normal, u"Projekt: Novi projekt"},
                    {4, TStyleId::Normal, u""},
                    {5, TStyleId::Heading3, u"4.1 Uzdužna sila"},
                    {6, TStyleId::Normal, u"Npl,Rd = A·fy/γM0 = 1261,9 kN"},
                    {9, TStyleId::Normal, u"Napomena: λ̄ prema 6.3.1.2"},
                    {11, TStyleId::Normal, u""},
                    {12, TStyleId::Normal, u"\uFFFC"},
                    {13, TStyleId::Normal, u"Zaključak: presjek NE ZADOVOLJAVA"},
                    {14, TStyleId::Normal, u""}};
  for (const auto& p : paragraphs) {
    SCOPED_TRACE(p.block);
    EXPECT_EQ(Para(body, p.block).Style, p.style);
    EXPECT_EQ(TextOf(Para(body, p.block)), p.text);
  }

  // The formula: Cambria Math at 28 pt, seven runs alternating with subscripts.
  const TParagraph& formula = Para(body, 6);
  EXPECT_EQ(formula.Props.LeftIndent, 28);
  ASSERT_EQ(formula.Runs.size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(formula.Runs[i].Props.FontName, u"Cambria Math");
    EXPECT_EQ(formula.Runs[i].Props.Subscript, i % 2 == 1) << i;
    EXPECT_EQ(formula.Runs[i].Props.Superscript, false);
  }
  EXPECT_EQ(formula.Runs[1].Text, u"pl,Rd");

  const TParagraph& pass = Para(body, 7);
  EXPECT_EQ(pass.Runs.back().Props.Color, TWordDriver::kGreen);
  EXPECT_EQ(pass.Runs.back().Props.Bold, true);
  EXPECT_EQ(Para(body, 8).Runs.back().Props.Color, TWordDriver::kRed);
  EXPECT_EQ(Para(body, 9).Runs.front().Props.Italic, true);
  EXPECT_EQ(Para(body, 9).Runs.front().Props.Color, TWordDriver::kGray50);

  const TTable& input = TableAt(body, 3);
  ASSERT_EQ(input.Rows.size(), 2u);
  EXPECT_EQ(input.Columns, 4u);
  EXPECT_TRUE(input.Borders);
  EXPECT_EQ(input.AutoFit, TAutoFit::Window);
  EXPECT_EQ(input.Rows[0].Shading, TWordDriver::kGray15);
  EXPECT_EQ(input.Rows[1].Shading, std::nullopt);
  EXPECT_EQ(CellText(input, 0, 0), u"Veličina");
  EXPECT_EQ(Para(input.Rows[0].Cells[0].Blocks, 0).Runs[0].Props.Bold, true);
  const TParagraph& unit = Para(input.Rows[1].Cells[3].Blocks, 0);
  ASSERT_EQ(unit.Runs.size(), 2u);
  EXPECT_EQ(unit.Runs[1].Text, u"4");
  EXPECT_EQ(unit.Runs[1].Props.Superscript, true);

  const TTable& summary = TableAt(body, 10);
  EXPECT_EQ(CellText(summary, 2, 3), u"NE ZADOVOLJAVA");
  EXPECT_EQ(Para(summary.Rows[1].Cells[3].Blocks, 0).Runs[0].Props.Color, TWordDriver::kGreen);
  EXPECT_EQ(Para(summary.Rows[2].Cells[3].Blocks, 0).Runs[0].Props.Color, TWordDriver::kRed);

  // The picture: centred, embedded from the BMP at 96 dpi (9525 EMU a pixel);
  // the next paragraph is left-aligned again.
  EXPECT_EQ(Para(body, 12).Props.Alignment, TAlignment::Center);
  EXPECT_EQ(Para(body, 13).Props.Alignment, TAlignment::Left);
  ASSERT_EQ(doc.Images.size(), 1u);
  EXPECT_EQ(doc.Images[0].Format, TImageFormat::Bmp);
  EXPECT_EQ(doc.Images[0].WidthEmu, 62 * 9525);
  EXPECT_EQ(doc.Images[0].HeightEmu, 52 * 9525);
}

TEST_F(WordBackend, DocumentXmlCarriesTheFormatting) {
  TWordDriver w;
  docxkit::WriteSmallReport(w, Picture());
  const std::string xml = DocumentXml(DocumentModel(*w.Doc));
  const std::string styles = StylesXml(DocumentModel(*w.Doc));
  for (const char* expected :
       {"<w:pStyle w:val=\"Heading1\"/>", "<w:pStyle w:val=\"Heading3\"/>",
        "<w:vertAlign w:val=\"subscript\"/>", "<w:vertAlign w:val=\"superscript\"/>",
        "<w:rFonts w:ascii=\"Cambria Math\" w:hAnsi=\"Cambria Math\"",
        "<w:color w:val=\"008000\"/>", "<w:color w:val=\"C00000\"/>", "<w:color w:val=\"808080\"/>",
        "<w:i w:val=\"1\"/>", "<w:ind w:left=\"560\"/>", "<w:jc w:val=\"center\"/>",
        "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"D9D9D9\"/>",
        "<w:tblW w:w=\"5000\" w:type=\"pct\"/>", "<w:insideV w:val=\"single\"",
        "<a:blip r:embed=\"rIdImg1\"/>", "<wp:extent cx=\"590550\" cy=\"495300\"/>",
        "<w:pgMar w:top=\"1140\" w:right=\"1020\" w:bottom=\"1140\" w:left=\"1240\""})
    EXPECT_NE(xml.find(expected), std::string::npos) << expected;
  EXPECT_NE(styles.find("<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
                        "<w:name w:val=\"Normal\"/><w:qFormat/><w:pPr><w:spacing w:before=\"0\" "
                        "w:after=\"60\"/>"),
            std::string::npos);
  EXPECT_NE(styles.find("<w:sz w:val=\"20\"/>"), std::string::npos);
  EXPECT_NE(styles.find("<w:name w:val=\"heading 1\"/>"), std::string::npos);
  // Text typed with the style's own formatting carries no direct formatting.
  EXPECT_NE(xml.find("<w:r><w:t xml:space=\"preserve\">Projekt: Novi projekt</w:t></w:r>"),
            std::string::npos);
}

TEST_F(WordBackend, TableNestedInANarrowCellKeepsPositiveWidths) {
  TWordDriver w;
  auto outer =
      AsObject(w.Obj(w.Doc, "Tables")->Call("Add", {w.Obj(w.Sel, "Range"), 1, 63}), "outer");
  AsObject(outer->Call("Cell", {1, 1}), "cell")->Call("Select");
  w.Obj(w.Doc, "Tables")->Call("Add", {w.Obj(w.Sel, "Range"), 1, 2});
  pugi::xml_document parsed;
  ASSERT_TRUE(parsed.load_string(DocumentXml(DocumentModel(*w.Doc)).c_str()));
  const pugi::xpath_node_set widths = parsed.select_nodes("//w:gridCol | //w:tcW");
  ASSERT_EQ(widths.size(), 2u * (63 + 2));
  for (const auto& n : widths) EXPECT_GT(n.node().attribute("w:w").as_llong(), 0);
}

TEST_F(WordBackend, ReleaseSavesPrivatelyAndTheSameReportGivesTheSameBytes) {
  const std::string picture = Picture();
  for (int i = 0; i < 2; ++i) {
    TWordDriver w;
    docxkit::WriteSmallReport(w, picture);
    w.Finish();
  }
  ASSERT_EQ(Opened.size(), 2u);
  EXPECT_NE(Opened[0], Opened[1]);
  const std::string first = docxkit::ReadFile(Opened[0]);
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, docxkit::ReadFile(Opened[1]));

  const std::string folder = Root() + "/norvik-" + std::to_string(::geteuid());
  EXPECT_EQ(std::filesystem::path(Opened[0]).parent_path(), folder);
  struct stat st {};
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(Opened[0].c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // Parts in a fixed order, every one stamped with the same fixed time.
  const auto entries = docxkit::Entries(Opened[0]);
  const char* names[] = {"[Content_Types].xml",  "_rels/.rels",
                         "word/document.xml",    "word/styles.xml",
                         "word/settings.xml",    "word/_rels/document.xml.rels",
                         "word/media/image1.bmp"};
  ASSERT_EQ(entries.size(), std::size(names));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].Name, names[i]);
    std::tm local{};
    localtime_r(&entries[i].Time, &local);
    EXPECT_EQ(local.tm_year, 80) << entries[i].Name;
  }
  EXPECT_EQ(docxkit::ReadPart(Opened[0], "word/media/image1.bmp"), docxkit::ReadFile(picture));
}

TEST_F(WordBackend, NothingIsSavedUnlessWordWasMadeVisible) {
  auto app = CreateAutomationObject("Word.Application");
  TWordDriver::Obj(app, "Documents")->Call("Add", {});
  app->Release();
  EXPECT_TRUE(Opened.empty());
}

TEST_F(WordBackend, DroppedWithoutReleaseTheDocumentIsStillHandedOver) {
  // The writer's error path drops its references; Word would keep the
  // document open, so the backend still saves it.
  {
    TWordDriver w;
    w.Plain(u"Djelomično");
  }
  ASSERT_EQ(Opened.size(), 1u);
  EXPECT_NE(docxkit::ReadPart(Opened[0], "word/document.xml").find("Djelomično"),
            std::string::npos);
}

TEST_F(WordBackend, RefusesASymbolicLinkAsItsPrivateFolder) {
  const std::string elsewhere = Root() + "/elsewhere";
  std::filesystem::create_directory(elsewhere);
  std::filesystem::create_directory_symlink(elsewhere,
                                            Root() + "/norvik-" + std::to_string(::geteuid()));
  TWordDriver w;
  w.Plain(u"x");
  try {
    w.App->Release();
    FAIL() << "saved through a symbolic link";
  } catch (const EAutomationError& e) {
    EXPECT_NE(std::string(e.what()).find("simbolička veza"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(Opened.empty());
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
}

TEST_F(WordBackend, TextIsEscapedAndWhatXmlCannotHoldIsDropped) {
  struct {
    std::u16string typed;
    std::string read;  // UTF-8 text of the paragraph as an XML reader sees it
  } cases[] = {
      {u"a<b>&c\"d'e", "a<b>&c\"d'e"},
      {u"x\u0001\u001Fy\uFFFEz", "xyz"},
      {std::u16string(u"p") + char16_t(0xD800) + u"q", "pq"},  // unpaired surrogate
      {u"\U0001D70E \u2264 \u03BB\u0304", "\xF0\x9D\x9C\x8E \xE2\x89\xA4 \xCE\xBB\xCC\x84"},
      {u"  lead and trail  ", "  lead and trail  "},
  };
  for (const auto& c : cases) {
    TWordDriver w;
    w.Sel->Call("TypeText", {c.typed});
    const std::string xml = DocumentXml(DocumentModel(*w.Doc));
    pugi::xml_document parsed;
    ASSERT_TRUE(parsed.load_string(xml.c_str())) << xml;
    const pugi::xml_node t = parsed.select_node("//w:t").node();
    EXPECT_EQ(std::string(t.text().get()), c.read) << xml;
  }
  TWordDriver w;
  w.Sel->Call("TypeText", {std::u16string(u"<&>")});
  EXPECT_NE(DocumentXml(DocumentModel(*w.Doc)).find(">&lt;&amp;&gt;</w:t>"), std::string::npos);
}

TEST_F(WordBackend, SelectionMovesLikeWordsInsertionPoint) {
  TWordDriver w;
  const TStory& body = DocumentModel(*w.Doc).Body;
  // Typing at the start goes before existing text; a paragraph mark splits.
  w.Sel->Call("TypeText", {std::u16string(u"world")});
  w.Sel->Call("HomeKey", {std::int32_t{6}});
  w.Sel->Call("TypeText", {std::u16string(u"hello ")});
  EXPECT_EQ(TextOf(Para(body, 0)), u"hello world");
  w.Sel->Call("TypeParagraph", {});
  ASSERT_EQ(body.size(), 2u);
  EXPECT_EQ(TextOf(Para(body, 0)), u"hello ");
  EXPECT_EQ(TextOf(Para(body, 1)), u"world");

  // A table inserted inside a paragraph splits it; typing after the end key
  // continues in the paragraph that follows the table.
  w.Sel->Call("TypeText", {std::u16string(u"wide ")});  // "wide |world"
  w.Obj(w.Doc, "Tables")->Call("Add", {w.Obj(w.Sel, "Range"), 1, 1});
  ASSERT_EQ(body.size(), 4u);
  EXPECT_EQ(TextOf(Para(body, 1)), u"wide ");
  EXPECT_EQ(TableAt(body, 2).Rows.size(), 1u);
  EXPECT_EQ(TextOf(Para(body, 3)), u"world");
  w.Sel->Call("TypeText", {std::u16string(u"in cell")});  // the selection is in the new table
  EXPECT_EQ(CellText(TableAt(body, 2), 0, 0), u"in cell");
  w.Sel->Call("EndKey", {std::int32_t{6}});
  w.Sel->Call("TypeText", {std::u16string(u"!")});
  EXPECT_EQ(TextOf(Para(body, 3)), u"world!");

  // After a heading the next paragraph is Normal, as Word's "style for the
  // following paragraph" makes it.
  w.Sel->Put("Style", std::int32_t{-2});
  w.Sel->Call("TypeParagraph", {});
  EXPECT_EQ(Para(body, 3).Style, TStyleId::Heading1);
  EXPECT_EQ(Para(body, 4).Style, TStyleId::Normal);
}

TEST_F(WordBackend, NamesAreTakenInAnyCaseAndValuesAsComConvertsThem) {
  auto app = CreateAutomationObject("word.application");
  app->Put("VISIBLE", 1);
  EXPECT_EQ(std::get<bool>(app->Get("visible")), true);
  auto doc = TWordDriver::Obj(app, "documents")->Call("ADD", {});
  auto sel = TWordDriver::Obj(app, "selection");
  TWordDriver::Obj(sel, "font")->Put("bold", std::int32_t{-1});
  TWordDriver::Obj(sel, "FONT")->Put("size", 12.5);
  sel->Put("style", std::u16string(u"heading 2"));
  sel->Call("typetext", {std::u16string(u"x")});
  const TParagraph& p = Para(DocumentModel(*AsObject(doc, "doc")).Body, 0);
  EXPECT_EQ(p.Style, TStyleId::Heading2);
  EXPECT_EQ(p.Runs[0].Props.Bold, true);
  EXPECT_EQ(p.Runs[0].Props.Size, 12.5);
  EXPECT_EQ(std::get<double>(TWordDriver::Obj(sel, "Font")->Get("Size")), 12.5);
  app.reset();  // visible: saved
  EXPECT_EQ(Opened.size(), 1u);
}

TEST_F(WordBackend, FailuresRaiseAutomationErrorsThatSayWhat) {
  TWordDriver w;
  auto font = w.Obj(w.Sel, "Font");
  auto table = AsObject(w.Obj(w.Doc, "Tables")->Call("Add", {w.Obj(w.Sel, "Range"), 2, 3}), "t");
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[&] { w.Sel->Get("Fnot", {}); }, "Selection nema svojstvo ni metodu 'Fnot'"},
      {[&] { font->Put("Blink", true); }, "Font nema svojstvo 'Blink'"},
      {[&] { w.Sel->Call("TypeText", {}); }, "Selection.TypeText očekuje 1 argumenata"},
      {[&] { w.Sel->Call("TypeText", {std::int32_t{3}}); }, "mora biti tekst"},
      {[&] { font->Put("Color", std::int32_t{-738131969}); }, "boja -738131969 nije podržana"},
      {[&] {
         table->Call("Cell", {3, 1});
       },
       "član 3 ne postoji (ima ih 2)"},
      {[&] { w.Sel->Call("EndKey", {std::int32_t{5}}); }, "jedinica 5 nije podržana"},
      {[&] { w.Sel->Put("Style", std::int32_t{-10}); }, "taj stil nije dostupan"},
      {[&] {
         w.Obj(w.Sel, "InlineShapes")
             ->Call("AddPicture", {std::u16string(u"/nema/takve.bmp"), false, true});
       },
       "'/nema/takve.bmp' nije upotrebljiva"},
      {[&] { CreateAutomationObject("Excel.Application"); }, "'Excel.Application' nije dostupan"},
  };
  for (const auto& [call, message] : cases) {
    try {
      call();
      ADD_FAILURE() << "no error for: " << message;
    } catch (const EAutomationError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
