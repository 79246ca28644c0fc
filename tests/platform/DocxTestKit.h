#pragma once
// Helpers for the built-in Word backend tests: a private folder per test, an
// opener that records paths, reading parts of a .docx, running a reader.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <zip.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Automation.h"
#include "DocumentOpener.h"

namespace docxkit {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::string data(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(data.data(), static_cast<std::streamsize>(data.size()));
  return data;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// One part of a .docx package; fails the test when it is missing.
inline std::string ReadPart(const std::string& docx, const std::string& name) {
  int error = 0;
  std::unique_ptr<zip_t, decltype(&zip_discard)> z(zip_open(docx.c_str(), ZIP_RDONLY, &error),
                                                   &zip_discard);
  if (!z) {
    ADD_FAILURE() << "not a zip: " << docx;
    return {};
  }
  zip_stat_t st;
  if (zip_stat(z.get(), name.c_str(), 0, &st) != 0) {
    ADD_FAILURE() << "no part " << name;
    return {};
  }
  std::string data(st.size, '\0');
  zip_file_t* f = zip_fopen(z.get(), name.c_str(), 0);
  const zip_int64_t got = zip_fread(f, data.data(), data.size());
  zip_fclose(f);
  EXPECT_EQ(got, static_cast<zip_int64_t>(data.size()));
  return data;
}

// Entry names and modification times of a package, in stored order.
struct TEntry {
  std::string Name;
  std::time_t Time;
};
inline std::vector<TEntry> Entries(const std::string& docx) {
  int error = 0;
  std::unique_ptr<zip_t, decltype(&zip_discard)> z(zip_open(docx.c_str(), ZIP_RDONLY, &error),
                                                   &zip_discard);
  std::vector<TEntry> out;
  if (!z) return out;
  for (zip_int64_t i = 0; i < zip_get_num_entries(z.get(), 0); ++i) {
    zip_stat_t st;
    zip_stat_index(z.get(), static_cast<zip_uint64_t>(i), 0, &st);
    out.push_back({st.name, st.mtime});
  }
  return out;
}

// Output and exit status of a shell command.
struct TRun {
  int Status = -1;
  std::string Output;
};
inline TRun RunCommand(const std::string& command) {
  TRun r;
  FILE* p = ::popen((command + " 2>&1").c_str(), "r");
  if (!p) return r;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.Output.append(buf, n);
  r.Status = ::pclose(p);
  return r;
}

inline std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// A small 24-bit BMP: white with a black diagonal, 96 dpi.
inline std::string TinyBmp(int w, int h) {
  const int stride = (w * 3 + 3) / 4 * 4;
  const std::uint32_t size = 54 + static_cast<std::uint32_t>(stride * h);
  std::string b(size, '\0');
  auto put = [&](std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
      b[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put(2, size, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(w), 4);
  put(22, static_cast<std::uint32_t>(h), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  put(38, 3780, 4);
  put(42, 3780, 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const char v = x == y * w / h ? '\0' : '\xff';
      for (int c = 0; c < 3; ++c) b[static_cast<std::size_t>(54 + y * stride + x * 3 + c)] = v;
    }
  return b;
}

// Every test gets its own temporary folder as $XDG_RUNTIME_DIR, so the
// backend's private folder lies inside it, and an opener that records paths.
class TPrivateFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "norvik-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    ::setenv("XDG_RUNTIME_DIR", root_.c_str(), 1);
    previous_ = platform::SetDocumentOpener([this](const std::string& p) { Opened.push_back(p); });
  }
  void TearDown() override {
    platform::SetDocumentOpener(previous_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  const std::string& Root() const { return root_; }

  std::vector<std::string> Opened;

 private:
  std::string root_;
  platform::TDocumentOpener previous_;
};

}  // namespace docxkit

namespace docxkit {

// Drives Word's object model as the report writer does, so a test can build
// a small report without the writer.
class TWordDriver {
 public:
  using TArgs = std::vector<platform::TVariant>;
  enum TPos { kNormal, kSub, kSup };

  TWordDriver() {
    App = platform::CreateAutomationObject("Word.Application");
    App->Put("Visible", true);
    Doc = platform::AsObject(Obj(App, "Documents")->Call("Add", {}), "Add");
    const std::pair<const char*, std::int32_t> margins[] = {
        {"TopMargin", 57}, {"BottomMargin", 57}, {"LeftMargin", 62}, {"RightMargin", 51}};
    for (const auto& [name, value] : margins) Obj(Doc, "PageSetup")->Put(name, value);
    Obj(Item(Obj(Doc, "Styles"), -1), "Font")->Put("Size", std::int32_t{10});
    Obj(Item(Obj(Doc, "Styles"), -1), "ParagraphFormat")->Put("SpaceAfter", std::int32_t{3});
    Sel = Obj(App, "Selection");
  }

  static platform::TAutomationRef Obj(const platform::TAutomationRef& o, const char* name,
                                      const TArgs& args = {}) {
    return platform::AsObject(o->Get(name, args), name);
  }
  static platform::TAutomationRef Item(const platform::TAutomationRef& o, std::int32_t i) {
    return platform::AsObject(o->Call("Item", {i}), "Item");
  }

  void Style(std::int32_t style, std::int32_t indent, std::u16string font, bool bold, bool italic,
             std::int32_t color) {
    Sel->Put("Style", style);
    Obj(Sel, "Font")->Call("Reset", {});
    Obj(Sel, "ParagraphFormat")->Put("LeftIndent", indent);
    Obj(Sel, "ParagraphFormat")->Put("Alignment", std::int32_t{0});
    if (!font.empty()) Obj(Sel, "Font")->Put("Name", font);
    if (style == -1) {
      Obj(Sel, "Font")->Put("Bold", bold);
      Obj(Sel, "Font")->Put("Italic", italic);
    }
    Obj(Sel, "Font")->Put("Color", color);
  }

  void Runs(const std::vector<std::pair<TPos, std::u16string>>& runs) {
    for (const auto& [pos, text] : runs) {
      Obj(Sel, "Font")->Put("Subscript", pos == kSub);
      Obj(Sel, "Font")->Put("Superscript", pos == kSup);
      Sel->Call("TypeText", {text});
    }
    Obj(Sel, "Font")->Put("Subscript", false);
    Obj(Sel, "Font")->Put("Superscript", false);
  }

  void Line(std::int32_t style, std::int32_t indent, std::u16string font, bool bold, bool italic,
            std::int32_t color, const std::vector<std::pair<TPos, std::u16string>>& runs) {
    Style(style, indent, std::move(font), bold, italic, color);
    Runs(runs);
    Sel->Call("TypeParagraph", {});
  }

  void Plain(const std::u16string& text) {
    Line(-1, 0, u"", false, false, kAuto, {{kNormal, text}});
  }
  void Empty() {
    Style(-1, 0, u"", false, false, kAuto);
    Sel->Call("TypeParagraph", {});
  }

  // Rows of cells; each cell's runs. The first row is the header.
  void Table(const std::vector<std::vector<std::vector<std::pair<TPos, std::u16string>>>>& rows,
             const std::vector<std::vector<std::u16string>>& plainCells) {
    std::size_t cols = 0;
    for (const auto& r : rows) cols = std::max(cols, r.size());
    Style(-1, 0, u"", false, false, kAuto);
    auto tables = Obj(Doc, "Tables");
    auto range = Obj(Sel, "Range");
    auto table =
        platform::AsObject(tables->Call("Add", {range, static_cast<std::int32_t>(rows.size()),
                                                static_cast<std::int32_t>(cols)}),
                           "Add");
    Obj(table, "Borders")->Put("Enable", true);
    Obj(Item(Obj(table, "Rows"), 1), "Shading")->Put("BackgroundPatternColor", kGray15);
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c) {
        auto cell = platform::AsObject(table->Call("Cell", {static_cast<std::int32_t>(r + 1),
                                                            static_cast<std::int32_t>(c + 1)}),
                                       "Cell");
        cell->Call("Select", {});
        Obj(Sel, "Font")->Put("Bold", r == 0);
        Obj(Sel, "Font")->Put("Color", kAuto);
        const std::u16string& plain = plainCells[r][c];
        if (r > 0 && plain.find(u"NE ZADOVOLJAVA") != std::u16string::npos)
          Obj(Sel, "Font")->Put("Color", kRed);
        else if (r > 0 && plain == u"ZADOVOLJAVA")
          Obj(Sel, "Font")->Put("Color", kGreen);
        Runs(rows[r][c]);
      }
    table->Call("AutoFitBehavior", {std::int32_t{2}});
    Sel->Call("EndKey", {std::int32_t{6}});
  }

  // A table of plain cells.
  void Table(const std::vector<std::vector<std::u16string>>& cells) {
    std::vector<std::vector<std::vector<std::pair<TPos, std::u16string>>>> rows;
    for (const auto& r : cells) {
      rows.emplace_back();
      for (const auto& c : r) rows.back().push_back({{kNormal, c}});
    }
    Table(rows, cells);
  }

  void Picture(const std::string& path) {
    Style(-1, 0, u"", false, false, kAuto);
    Obj(Sel, "ParagraphFormat")->Put("Alignment", std::int32_t{1});
    Obj(Sel, "InlineShapes")
        ->Call("AddPicture", {std::u16string(path.begin(), path.end()), false, true});
    Sel->Call("TypeParagraph", {});
    Obj(Sel, "ParagraphFormat")->Put("Alignment", std::int32_t{0});
  }

  // Back to the top, and hand the document over (the backend saves it).
  void Finish() {
    Sel->Call("HomeKey", {std::int32_t{6}});
    Sel.reset();
    App->Release();
  }

  static constexpr std::int32_t kAuto = -16777216;
  static constexpr std::int32_t kGreen = 32768;
  static constexpr std::int32_t kRed = 192;
  static constexpr std::int32_t kGray50 = 8421504;
  static constexpr std::int32_t kGray15 = 14277081;

  platform::TAutomationRef App, Doc, Sel;
};

// A small report in the shape of a real one: headings, an input table with a
// subscript and a superscript, formula, pass, fail and note lines, a summary
// table, the picture and a conclusion.
inline void WriteSmallReport(TWordDriver& w, const std::string& picture) {
  using D = TWordDriver;
  w.Line(-2, 0, u"", false, false, D::kAuto, {{D::kNormal, u"PRORAČUN NORVIK"}});
  w.Line(-3, 0, u"", false, false, D::kAuto, {{D::kNormal, u"1. Ulazni podaci"}});
  w.Plain(u"Projekt: Novi projekt");
  w.Table({{{{D::kNormal, u"Veličina"}},
            {{D::kNormal, u"Oznaka"}},
            {{D::kNormal, u"Vrijednost"}},
            {{D::kNormal, u"Jedinica"}}},
           {{{D::kNormal, u"Moment tromosti"}},
            {{D::kNormal, u"I"}, {D::kSub, u"y"}},
            {{D::kNormal, u"8356"}},
            {{D::kNormal, u"cm"}, {D::kSup, u"4"}}}},
          {{u"Veličina", u"Oznaka", u"Vrijednost", u"Jedinica"},
           {u"Moment tromosti", u"Iy", u"8356", u"cm4"}});
  w.Empty();
  w.Line(-4, 0, u"", false, false, D::kAuto, {{D::kNormal, u"4.1 Uzdužna sila"}});
  w.Line(-1, 28, u"Cambria Math", false, false, D::kAuto,
         {{D::kNormal, u"N"},
          {D::kSub, u"pl,Rd"},
          {D::kNormal, u" = A·f"},
          {D::kSub, u"y"},
          {D::kNormal, u"/γ"},
          {D::kSub, u"M0"},
          {D::kNormal, u" = 1261,9 kN"}});
  w.Line(-1, 28, u"Cambria Math", true, false, D::kGreen,
         {{D::kNormal, u"N"},
          {D::kSub, u"Ed"},
          {D::kNormal, u" ≤ N"},
          {D::kSub, u"pl,Rd"},
          {D::kNormal, u" → ZADOVOLJAVA"}});
  w.Line(-1, 28, u"Cambria Math", true, false, D::kRed,
         {{D::kNormal, u"M"},
          {D::kSub, u"y,Ed"},
          {D::kNormal, u" > M"},
          {D::kSub, u"c,Rd"},
          {D::kNormal, u" → NE ZADOVOLJAVA"}});
  w.Line(-1, 0, u"", false, true, D::kGray50, {{D::kNormal, u"Napomena: λ̄ prema 6.3.1.2"}});
  w.Table({{u"Provjera", u"Iskorištenost", u"%", u"Status"},
           {u"Uzdužna sila", u"0,08", u"8", u"ZADOVOLJAVA"},
           {u"Savijanje", u"1,20", u"120", u"NE ZADOVOLJAVA"}});
  w.Empty();
  w.Picture(picture);
  w.Line(-1, 28, u"Cambria Math", true, false, D::kRed,
         {{D::kNormal, u"Zaključak: presjek NE ZADOVOLJAVA"}});
}

}  // namespace docxkit
