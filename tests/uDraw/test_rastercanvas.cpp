// The canvas over FreeType on a few pixels: what is inside a shape takes its
// colour whole, its edges are blended, nothing spills outside, and bands of
// any height paint the same picture. Letters are measured as FreeType's
// unhinted advances and kerning add up.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "DrawSection.h"
#include "Fixtures.h"
#include "FontFiles.h"
#include "PictureFiles.h"
#include "RasterCanvas.h"

using namespace udraw;
namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRedWord = 0xFF0000;
constexpr std::uint32_t kFillWord = 0xC8D6E8;

class RasterCanvasTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 90, kHeight = 40;

  // The recording painted on a white picture, bandRows rows at a time.
  std::vector<std::uint32_t> Paint(const TRasterCanvas& canvas, int bandRows = kHeight) const {
    std::vector<std::uint32_t> pixels(kWidth * kHeight, kWhite);
    const TRasterPainter painter;
    for (int top = 0; top < kHeight; top += bandRows)
      painter.Paint(canvas.Recording(), pixels.data() + top * kWidth, kWidth, top,
                    std::min(bandRows, kHeight - top));
    return pixels;
  }
  static std::uint32_t At(const std::vector<std::uint32_t>& p, int x, int y) {
    return p[static_cast<std::size_t>(y * kWidth + x)];
  }
  const TFontFiles fonts_ = FindFontFiles(FontFolders());
};

// A triangle with a vertical, a horizontal and a sloping edge, outlined with
// a pen one pixel wide at scale 1, or two at scale 2.
TEST_F(RasterCanvasTest, PolygonFillsSolidlyWithBlendedEdgesAndNothingOutside) {
  for (const double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    TRasterCanvas canvas(fonts_, scale);
    canvas.SetPen({255, 0, 0}, 1, TPenStyle::Solid);
    canvas.SetBrush({200, 214, 232}, TBrushStyle::Solid);
    const int s = static_cast<int>(scale);
    canvas.Polygon({{4, 4}, {4, 4 + 30 / s}, {4 + 60 / s, 4 + 30 / s}});
    const std::vector<std::uint32_t> p = Paint(canvas);
    // Well inside: the brush; on the vertical edge: the pen, over half a
    // pixel either side of it at scale 1.
    EXPECT_EQ(At(p, 4 * s + 6, 4 * s + 24), kFillWord);
    for (const int x : {4 * s - 1, 4 * s}) {
      const std::uint32_t edge = At(p, x, 4 * s + 15);
      EXPECT_GT(edge >> 16, ((edge >> 8) & 0xFF) + 50) << x;
      if (s == 2) {
        EXPECT_EQ(edge, kRedWord) << x;
      }
    }
    // Far from it: untouched.
    EXPECT_EQ(At(p, 80, 5), kWhite);
    EXPECT_EQ(At(p, 1, 38), kWhite);
    // Nothing beyond the pen's reach around the corners.
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (x < 3 * s || y < 3 * s || x > 4 * s + 60 + s || y > 4 * s + 30 + s) {
          EXPECT_EQ(At(p, x, y), kWhite) << x << ", " << y;
        }
    // The sloping edge's pixels: partly covered, between the colours.
    for (int x = 4 * s + 10; x < 4 * s + 40; ++x) {
      int blended = 0;
      for (int y = 0; y < kHeight; ++y) {
        const std::uint32_t c = At(p, x, y);
        blended += c != kWhite && c != kRedWord && c != kFillWord;
      }
      EXPECT_GE(blended, 1) << x;
    }
  }
}

TEST_F(RasterCanvasTest, BandsOfAnyHeightPaintTheSamePicture) {
  TRasterCanvas canvas(fonts_, 1.5);
  canvas.SetPen({0, 0, 0}, 2, TPenStyle::Solid);
  canvas.SetBrush({200, 214, 232}, TBrushStyle::Solid);
  canvas.Polygon({{3, 2}, {50, 5}, {40, 24}, {6, 20}});
  canvas.SetFont("Arial", 9, {255, 0, 0}, true);
  canvas.TextOut(10, 8, "Hg");
  const std::vector<std::uint32_t> whole = Paint(canvas);
  for (const int rows : {1, 3, 7, 16}) EXPECT_EQ(Paint(canvas, rows), whole) << rows;
}

// Round caps reach half the pen's width past the ends; DashDot is Qt's dash
// of four pen widths, gap of two, dot of one, gap of two.
TEST_F(RasterCanvasTest, PenLinesWithRoundCapsAndQtsDashDotPattern) {
  {
    TRasterCanvas canvas(fonts_, 2);
    canvas.SetPen({255, 0, 0}, 1, TPenStyle::Solid);
    canvas.MoveTo(3, 5);
    canvas.LineTo(30, 5);
    const std::vector<std::uint32_t> p = Paint(canvas);
    for (const int x : {6, 30, 59}) {
      EXPECT_EQ(At(p, x, 9), kRedWord) << x;
      EXPECT_EQ(At(p, x, 10), kRedWord) << x;
      EXPECT_EQ(At(p, x, 8), kWhite) << x;
      EXPECT_EQ(At(p, x, 11), kWhite) << x;
    }
    EXPECT_NE(At(p, 5, 9), kWhite) << "the cap before the start";
    EXPECT_EQ(At(p, 4, 9), kWhite);
    EXPECT_EQ(At(p, 61, 9), kWhite);
  }
  TRasterCanvas canvas(fonts_, 4);
  canvas.SetPen({255, 0, 0}, 1, TPenStyle::DashDot);
  canvas.MoveTo(0, 5);
  canvas.LineTo(22, 5);
  const std::vector<std::uint32_t> p = Paint(canvas);
  // Pen 4 px: dash 0-16, gap 16-24, dot 24-28, gap 28-36, dash 36-52, ...
  for (const auto& [x, ink] : {std::pair{8, true},
                               {20, false},
                               {26, true},
                               {32, false},
                               {44, true},
                               {56, false},
                               {62, true},
                               {68, false},
                               {80, true}})
    EXPECT_EQ(At(p, x, 20) != kWhite, ink) << x;
}

// Text hangs from its top-left corner in the font's colour, within the box
// TextWidth and TextHeight give.
TEST_F(RasterCanvasTest, TextInItsBoxInTheFontColour) {
  TRasterCanvas canvas(fonts_, 1);
  canvas.SetFont("Arial", 11, {255, 0, 0}, true);
  canvas.TextOut(30, 10, "Hy");
  const int w = canvas.TextWidth("Hy"), h = canvas.TextHeight("Hy");
  const std::vector<std::uint32_t> p = Paint(canvas);
  int top = kHeight, bottom = -1, left = kWidth, right = -1, solid = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const std::uint32_t c = At(p, x, y);
      if (c == kWhite) continue;
      top = std::min(top, y), bottom = std::max(bottom, y);
      left = std::min(left, x), right = std::max(right, x);
      solid += c == kRedWord;
      EXPECT_EQ(c >> 16, 0xFFu) << "red blended with white only";
      EXPECT_EQ((c >> 8) & 0xFF, c & 0xFF);
    }
  ASSERT_GE(bottom, 0) << "nothing drawn";
  EXPECT_GT(solid, 10);
  EXPECT_GE(top, 10);
  EXPECT_LE(top, 10 + h / 3) << "the capital starts near the top of the text box";
  EXPECT_LE(bottom, 10 + h);
  EXPECT_GE(left, 30);
  EXPECT_LE(right, 30 + w);
}

// TextWidth is FreeType's own sum of linear advances (in 26.6) and kerning
// at the font's pixel size (9 pt = 12 px, 11 pt bold = 15 px), rounded once.
TEST_F(RasterCanvasTest, TextWidthIsFreeTypesAdvanceSum) {
  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  for (const auto& [pt, px, bold] : {std::tuple{9, 12, false}, {11, 15, true}, {8, 11, false}}) {
    FT_Face face = nullptr;
    const fs::path& file = bold ? fonts_.Bold : fonts_.Regular;
    ASSERT_EQ(FT_New_Face(library, file.string().c_str(), 0, &face), 0);
    ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px)), 0);
    TRasterCanvas canvas(fonts_, 3.125);
    canvas.SetFont("Arial", pt, {0, 0, 0}, bold);
    for (const std::string text : {"NEd = 1200.0 kN   My,Ed = 150.0 kNm", "AVAVA Ty", "y", ""}) {
      FT_Pos sum = 0;
      FT_UInt previous = 0;
      for (const char ch : text) {
        const FT_UInt glyph = FT_Get_Char_Index(face, static_cast<unsigned char>(ch));
        FT_Vector kern{};
        if (previous != 0) FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNFITTED, &kern);
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING);
        sum += kern.x + (face->glyph->linearHoriAdvance >> 10);
        previous = glyph;
      }
      EXPECT_NEAR(canvas.TextWidth(text), static_cast<double>(sum) / 64, 0.55)
          << pt << " pt: " << text;
    }
    const int height = canvas.TextHeight("");
    EXPECT_NEAR(height, (face->ascender - face->descender) * px / double(face->units_per_EM), 1.0);
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
}

// The section drawing itself, also of sections no check would accept (a web
// wider than the flanges, a fillet far larger than the section, slivers):
// painted in bands without fault, with the fill where the default section
// has it.
TEST(RasterCanvas, SectionDrawingOfOddSectionsPaints) {
  const TFontFiles fonts = FindFontFiles(FontFolders());
  std::vector<usteel::TInput> inputs(5, fixtures::DefaultInput());
  inputs[1].tw = inputs[1].b * 3;
  inputs[2].r = 1e6;
  inputs[3].b = 1e-6;
  inputs[4].h = 1e9, inputs[4].tf = 1e-9;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    TRasterCanvas canvas(fonts, 1);
    DrawSection(canvas, kPictureWidth, kPictureHeight, inputs[i]);
    std::vector<std::uint32_t> pixels(kPictureWidth * kPictureHeight, kWhite);
    const TRasterPainter painter;
    for (int top = 0; top < kPictureHeight; top += 50)
      painter.Paint(canvas.Recording(), pixels.data() + top * kPictureWidth, kPictureWidth, top,
                    std::min(50, kPictureHeight - top));
    EXPECT_NE(std::count(pixels.begin(), pixels.end(), kWhite), 0) << i;
    EXPECT_NE(std::count(pixels.begin(), pixels.end(), kWhite), std::ssize(pixels)) << i;
    if (i == 0) {
      EXPECT_EQ(pixels[87 * kPictureWidth + 260], kFillWord) << "inside the top flange";
    }
  }
}

// Without Arial, Liberation Sans or DejaVu Sans the picture is refused with
// the fonts and folders named, never drawn blank; a folder with the regular
// face alone lends it to bold text too.
TEST(FontFiles, MissingFontsAreNamedAndALoneRegularFaceServesBold) {
  const fs::path root = fs::temp_directory_path() / ("norvik-fonts-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "empty");
  fs::create_directories(root / "regular-only");
  fs::create_directories(root / "both");
  for (const char* name :
       {"regular-only/DejaVuSans.ttf", "both/arial.ttf", "both/arialbd.ttf", "both/DejaVuSans.ttf"})
    std::ofstream(root / name) << "font";

  try {
    FindFontFiles({root / "empty", root / "missing"});
    ADD_FAILURE() << "no error without fonts";
  } catch (const EPictureError& e) {
    const std::string what = e.what();
    for (const std::string& part :
         std::vector<std::string>{"Liberation Sans", "DejaVu Sans", "Arial",
                                  (root / "empty").string(), (root / "missing").string()})
      EXPECT_NE(what.find(part), std::string::npos) << part << " in " << what;
  }
  const TFontFiles lone = FindFontFiles({root / "empty", root / "regular-only"});
  EXPECT_EQ(lone.Regular, root / "regular-only/DejaVuSans.ttf");
  EXPECT_EQ(lone.Bold, lone.Regular);
  // Arial in a later folder (Windows' own) wins over DejaVu Sans in an earlier one.
  EXPECT_EQ(FindFontFiles({root / "regular-only", root / "both"}).Regular, root / "both/arial.ttf");
  const TFontFiles both = FindFontFiles({root / "both"});
  EXPECT_EQ(both.Regular, root / "both/arial.ttf") << "Arial before DejaVu Sans";
  EXPECT_EQ(both.Bold, root / "both/arialbd.ttf");
  // A file that is no font is named when the canvas opens it.
  try {
    TRasterCanvas canvas(both, 1);
    ADD_FAILURE() << "no error for a file that is no font";
  } catch (const EPictureError& e) {
    EXPECT_NE(std::string(e.what()).find("arial.ttf"), std::string::npos) << e.what();
  }
  fs::remove_all(root);
}

}  // namespace
