/*
 * Draws the section with FreeType instead of Qt, in two stages. The canvas calls turn lines,
 * polygons, rectangles and glyphs into filled outlines in device 26.6 coordinates and append them
 * to a recording. TRasterPainter later renders that recording into any band of rows of a
 * 0x00RRGGBB pixel buffer. Pen, brush, font and current point live in TState and only shape what
 * gets recorded. Shapes are painted in recording order, so later ones cover earlier ones, and each
 * keeps its row range so a band can skip the shapes it cannot reach.
 */
#include "RasterCanvas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_ADVANCES_H

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <new>

#include "AtomicFile.h"
#include "Cp1250.h"
#include "FontsFolder.h"
#include "MappedMemory.h"
#include "PictureFiles.h"

namespace udraw {

// A filled outline: its points, tags and contour ends in the recording's
// arrays, the rows it reaches, and how it is filled.
struct TRasterCanvas::TShape {
  // Offsets into the shared arrays of TRecording; a shape owns no storage of its own.
  std::size_t FirstPoint = 0, PointCount = 0, FirstContour = 0, ContourCount = 0;
  int Top = 0, Bottom = 0;  // rows, bottom excluded
  std::uint32_t Color = 0;
  bool EvenOdd = false;
};

struct TRasterCanvas::TRecording {
  // The points, tags and contour ends of all shapes, back to back; Record appends and Paint only
  // reads.
  std::vector<FT_Vector> Points;
  std::vector<char> Tags;
  std::vector<short> Contours;
  std::vector<TShape> Shapes;
};

namespace {

// Packs a colour as 0x00RRGGBB, the same layout the pixel buffer uses.
std::uint32_t Word(TColor c) {
  return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
}

// Points to pixels at 96 dpi, rounded as Windows does it.
int PointsToPixels(int sizePt) { return (sizePt * 96 + 36) / 72; }

// Qt's dash-dot pattern, in pen widths: dash, gap, dot, gap.
constexpr double kDashDot[] = {4, 2, 1, 2};

// Far outside any picture, yet within what FreeType's rasterizer takes.
constexpr double kMaxPixel = 1.0e5;

FT_Pos To26Dot6(double pixels) {
  // Clamping first keeps far-off points inside the rasterizer's range; 1.5 px becomes 96.
  return static_cast<FT_Pos>(std::lround(std::clamp(pixels, -kMaxPixel, kMaxPixel) * 64));
}

struct TSpanTarget {
  std::uint32_t* Pixels;
  int Width, Top, Rows;
  std::uint32_t Color;
};

// Blends each of the three channels separately. The ±127 rounds the scaled difference to nearest
// in either direction: under 0, over 255, coverage 128 gives (32640 + 127) / 255 = 128.
std::uint32_t Blend(std::uint32_t under, std::uint32_t over, unsigned coverage) {
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int d = static_cast<int>((under >> shift) & 0xFF);
    const int s = static_cast<int>((over >> shift) & 0xFF);
    const int c = d + ((s - d) * static_cast<int>(coverage) + (s >= d ? 127 : -127)) / 255;
    out |= static_cast<std::uint32_t>(c) << shift;
  }
  return out;
}

void PaintSpans(int y, int count, const FT_Span* spans, void* user) {
  const auto& t = *static_cast<const TSpanTarget*>(user);
  // Spans arrive in picture rows; the band holds only rows Top to Top + Rows - 1.
  const int row = y - t.Top;
  if (row < 0 || row >= t.Rows) return;
  std::uint32_t* line =
      t.Pixels + static_cast<std::size_t>(row) * static_cast<std::size_t>(t.Width);
  for (int i = 0; i < count; ++i) {
    // The span is clipped to the row's width. For full coverage, max(from, to) keeps the fill
    // range from running backwards.
    const int from = std::max(0, static_cast<int>(spans[i].x));
    const int to = std::min(t.Width, spans[i].x + static_cast<int>(spans[i].len));
    const unsigned coverage = spans[i].coverage;
    if (coverage == 255)
      std::fill(line + from, line + std::max(from, to), t.Color);
    else
      for (int x = from; x < to; ++x) line[x] = Blend(line[x], t.Color, coverage);
  }
}

[[noreturn]] void FontFailure(const std::filesystem::path& file) {
  throw EPictureError("Font \"" + platform::PathText(file) +
                      "\" za sliku presjeka nije moguće pročitati.");
}

}  // namespace

struct TRasterCanvas::TState {
  double Scale = 1;
  FT_Library Library = nullptr;
  // The faces' files, mapped: FreeType reads them in place (FT_New_Face would
  // open a narrow name, which Windows reads in the ANSI code page).
  std::unique_ptr<platform::TMappedFile> Files[2];
  FT_Face Faces[2] = {nullptr, nullptr};  // regular, bold
  FT_Stroker Stroker = nullptr;
  // The pen, brush and font as set.
  std::uint32_t PenColor = 0, BrushColor = 0, FontColor = 0;
  double PenWidth = 1;  // device pixels
  bool DashDot = false, BrushSolid = true, Bold = false;
  int FontPixels = 12;
  TPoint Pos;

  // The body runs before the members are destroyed, so stroker, faces and library are closed while
  // the mapped files they read are still there.
  ~TState() {
    if (Stroker) FT_Stroker_Done(Stroker);
    for (FT_Face face : Faces)
      if (face) FT_Done_Face(face);
    if (Library) FT_Done_FreeType(Library);
  }
  // Index 0 holds the regular face and index 1 the bold face; the current Bold flag picks one.
  FT_Face Face() const { return Faces[Bold ? 1 : 0]; }
  // Turns logical coordinates into device 26.6 by the canvas scale.
  FT_Vector Device(double x, double y) const { return {To26Dot6(x * Scale), To26Dot6(y * Scale)}; }
};

TRasterCanvas::TRasterCanvas(const TFontFiles& fonts, double scale)
    : state_(std::make_unique<TState>()), recording_(std::make_unique<TRecording>()) {
  TState& s = *state_;
  s.Scale = scale;
  // If construction throws later, state_ is already built and its destructor frees whatever was
  // opened.
  if (FT_Init_FreeType(&s.Library) != 0) throw std::bad_alloc();
  const std::filesystem::path* files[2] = {&fonts.Regular, &fonts.Bold};
  // A font fails if its file cannot be mapped, FreeType cannot parse it, or it has no scalable
  // outlines.
  for (int i = 0; i < 2; ++i)
    if (s.Files[i] = std::make_unique<platform::TMappedFile>(*files[i]);
        !s.Files[i]->Data() ||
        FT_New_Memory_Face(s.Library, s.Files[i]->Data(), static_cast<FT_Long>(s.Files[i]->Size()),
                           0, &s.Faces[i]) != 0 ||
        !FT_IS_SCALABLE(s.Faces[i]))
      FontFailure(*files[i]);
  if (FT_Stroker_New(s.Library, &s.Stroker) != 0) throw std::bad_alloc();
}

TRasterCanvas::~TRasterCanvas() = default;

namespace {

// Appends outline to the recording as a shape of the colour.
void Record(TRasterCanvas::TRecording& r, const FT_Outline& outline, std::uint32_t color) {
  // Empty outlines record nothing, so Paint never sees a shape with no points.
  if (outline.n_points <= 0 || outline.n_contours <= 0) return;
  TRasterCanvas::TShape shape;
  shape.FirstPoint = r.Points.size();
  shape.PointCount = static_cast<std::size_t>(outline.n_points);
  shape.FirstContour = r.Contours.size();
  shape.ContourCount = static_cast<std::size_t>(outline.n_contours);
  shape.Color = color;
  shape.EvenOdd = (outline.flags & FT_OUTLINE_EVEN_ODD_FILL) != 0;
  r.Points.insert(r.Points.end(), outline.points, outline.points + outline.n_points);
  r.Tags.insert(r.Tags.end(), outline.tags, outline.tags + outline.n_points);
  r.Contours.insert(r.Contours.end(), outline.contours, outline.contours + outline.n_contours);
  FT_Pos top = std::numeric_limits<FT_Pos>::max(), bottom = std::numeric_limits<FT_Pos>::min();
  for (short i = 0; i < outline.n_points; ++i) {
    top = std::min(top, outline.points[i].y);
    bottom = std::max(bottom, outline.points[i].y);
  }
  // Top is floored to whole rows, and Bottom is rounded up with one extra row. Points spanning 640
  // to 1000 in 26.6 give rows 10 to 17, bottom excluded.
  shape.Top = static_cast<int>(top >> 6);
  shape.Bottom = static_cast<int>((bottom + 63) >> 6) + 1;
  r.Shapes.push_back(shape);
}

// Paths of device points, closed or open, as one outline; consecutive equal
// points dropped, paths of fewer than two points left out.
struct TPaths {
  std::vector<FT_Vector> Points;
  std::vector<char> Tags;
  std::vector<short> Contours;

  // Every point is an on-curve corner, so each contour is a polygon of straight edges. Its end
  // index is the position of its last point.
  void Add(const std::vector<FT_Vector>& path) {
    // An outline counts its points in a short; a path past that is not drawn.
    if (Points.size() + path.size() > static_cast<std::size_t>(SHRT_MAX)) return;
    const std::size_t start = Points.size();
    for (const FT_Vector& p : path)
      if (Points.size() == start || Points.back().x != p.x || Points.back().y != p.y)
        Points.push_back(p);
    // A path that collapses to one point, such as a zero-length line, is dropped.
    if (Points.size() - start < 2) {
      Points.resize(start);
      return;
    }
    Tags.resize(Points.size(), FT_CURVE_TAG_ON);
    Contours.push_back(static_cast<short>(Points.size() - 1));
  }
  // The outline points into this object's vectors, so it is valid only while the TPaths lives and
  // is not added to.
  FT_Outline Outline() {
    FT_Outline o{};
    o.n_contours = static_cast<short>(Contours.size());
    o.n_points = static_cast<short>(Points.size());
    o.points = Points.data();
    o.tags = Tags.data();
    o.contours = Contours.data();
    return o;
  }
};

}  // namespace

void TRasterCanvas::SetPen(TColor color, int width, TPenStyle style) {
  TState& s = *state_;
  s.PenColor = Word(color);
  // Qt's width 0 is one device pixel, whatever the scale.
  s.PenWidth = width > 0 ? width * s.Scale : 1.0;
  s.DashDot = style == TPenStyle::DashDot;
}

void TRasterCanvas::SetBrush(TColor color, TBrushStyle style) {
  state_->BrushColor = Word(color);
  state_->BrushSolid = style == TBrushStyle::Solid;
}

// There is one font, the one found; the family is Arial's stand-in.
void TRasterCanvas::SetFont(const std::string&, int sizePt, TColor color, bool bold) {
  state_->FontPixels = PointsToPixels(sizePt);
  state_->FontColor = Word(color);
  state_->Bold = bold;
}

namespace {

void Stroke(TRasterCanvas::TState& s, TRasterCanvas::TRecording& r, TPaths& paths, bool open) {
  if (paths.Contours.empty()) return;
  // The stroker's radius is half the pen width, so the stroked band is exactly one pen width
  // across.
  FT_Stroker_Set(s.Stroker, To26Dot6(s.PenWidth / 2), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Outline source = paths.Outline();
  // open is true for lines, so their ends get caps, and false for polygons, which close. Failures
  // simply draw nothing.
  if (FT_Stroker_ParseOutline(s.Stroker, &source, open) != 0) return;
  FT_UInt points = 0, contours = 0;
  // FT_Outline counts points and contours in shorts, so a bigger stroke is not recorded.
  if (FT_Stroker_GetCounts(s.Stroker, &points, &contours) != 0 || points > SHRT_MAX ||
      contours > SHRT_MAX)
    return;
  std::vector<FT_Vector> p(points);
  std::vector<char> t(points);
  std::vector<short> c(contours);
  FT_Outline stroked{};
  stroked.points = p.data();
  stroked.tags = t.data();
  stroked.contours = c.data();
  // Export appends at n_points, which is 0 here, so it fills the arrays sized by GetCounts
  // exactly.
  FT_Stroker_Export(s.Stroker, &stroked);
  Record(r, stroked, s.PenColor);
}

}  // namespace

void TRasterCanvas::FillRect(int x1, int y1, int x2, int y2) {
  // No pen outline is drawn around the rectangle, and an empty brush draws nothing at all.
  if (!state_->BrushSolid) return;
  const TState& s = *state_;
  TPaths paths;
  paths.Add({s.Device(x1, y1), s.Device(x2, y1), s.Device(x2, y2), s.Device(x1, y2)});
  Record(*recording_, paths.Outline(), s.BrushColor);
}

void TRasterCanvas::Polygon(const std::vector<TPoint>& points) {
  TState& s = *state_;
  std::vector<FT_Vector> path;
  path.reserve(points.size());
  for (const TPoint& p : points) path.push_back(s.Device(p.x, p.y));
  TPaths paths;
  paths.Add(path);
  // The fill is recorded before the stroke, so the outline paints over the fill's edge.
  if (s.BrushSolid) {
    // Qt fills a polygon by the odd-even rule.
    FT_Outline fill = paths.Outline();
    fill.flags = FT_OUTLINE_EVEN_ODD_FILL;
    Record(*recording_, fill, s.BrushColor);
  }
  Stroke(s, *recording_, paths, false);
}

void TRasterCanvas::MoveTo(int x, int y) { state_->Pos = {x, y}; }

void TRasterCanvas::LineTo(int x, int y) {
  TState& s = *state_;
  const double x0 = s.Pos.x * s.Scale, y0 = s.Pos.y * s.Scale;
  const double x1 = x * s.Scale, y1 = y * s.Scale;
  // Pos stays in logical units, so the next LineTo scales from the unscaled end point.
  s.Pos = {x, y};
  TPaths paths;
  if (!s.DashDot) {
    paths.Add({{To26Dot6(x0), To26Dot6(y0)}, {To26Dot6(x1), To26Dot6(y1)}});
  } else {
    // The pattern from the line's start, each dash with its own caps.
    const double length = std::hypot(x1 - x0, y1 - y0);
    const double dx = length > 0 ? (x1 - x0) / length : 0, dy = length > 0 ? (y1 - y0) / length : 0;
    double at = 0;
    // Even steps are drawn and odd steps skipped. With a pen of 2 px and a 30 px line: dash 0–8,
    // dot 12–14, dash 18–26, then the gap reaches 30 and the loop stops. A zero-length line draws
    // nothing.
    for (int i = 0; at < length; i = (i + 1) % 4) {
      const double step = kDashDot[i] * s.PenWidth;
      if (i % 2 == 0) {
        const double end = std::min(length, at + step);
        paths.Add({{To26Dot6(x0 + dx * at), To26Dot6(y0 + dy * at)},
                   {To26Dot6(x0 + dx * end), To26Dot6(y0 + dy * end)}});
      }
      at += step;
    }
  }
  Stroke(s, *recording_, paths, true);
}

namespace {

// A line laid out as Qt lays it out: unhinted advances and kerning.
struct TLayout {
  std::vector<FT_UInt> Glyphs;
  std::vector<FT_Pos> Pen;  // 26.6 pixels from the start, before each glyph
  FT_Pos Width = 0;
};

TLayout Layout(FT_Face face, int pixels, const std::string& cp1250) {
  const std::u16string text = platform::Cp1250ToUtf16(cp1250);
  // The scale is 16.16 and turns font units into 26.6 pixels. 12 px at 2048 units per em gives
  // 24576.
  const FT_Fixed scale = FT_DivFix(pixels * 64, face->units_per_EM);
  TLayout l;
  FT_UInt previous = 0;
  for (const char16_t ch : text) {
    const FT_UInt glyph = FT_Get_Char_Index(face, ch);
    if (previous != 0 && FT_HAS_KERNING(face)) {
      FT_Vector kern{};
      if (FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNSCALED, &kern) == 0)
        l.Width += FT_MulFix(kern.x, scale);
    }
    l.Glyphs.push_back(glyph);
    l.Pen.push_back(l.Width);
    // FreeType's linear advance (16.16) cut to 26.6, as Qt takes it.
    FT_Fixed advance = 0;
    if (FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance) == 0)
      l.Width += FT_MulDiv(advance, scale, 64) >> 10;
    previous = glyph;
  }
  return l;
}

int Ascent(FT_Face face, int pixels) {
  return static_cast<int>(
      std::lround(static_cast<double>(face->ascender) * pixels / face->units_per_EM));
}

int Descent(FT_Face face, int pixels) {
  return static_cast<int>(
      std::lround(-static_cast<double>(face->descender) * pixels / face->units_per_EM));
}

}  // namespace

void TRasterCanvas::TextOut(int x, int y, const std::string& text) {
  TState& s = *state_;
  FT_Face face = s.Face();
  const TLayout l = Layout(face, s.FontPixels, text);
  // Layout used unscaled metrics, but the outlines are loaded at the device size. At 72 dpi a
  // point equals a pixel, so the char size is FontPixels × Scale.
  if (FT_Set_Char_Size(face, 0, To26Dot6(s.FontPixels * s.Scale), 72, 72) != 0) return;
  // The baseline follows the same rule as Qt: the caller's y is the top, and the ascent is added
  // before scaling.
  const double baseline = (y + Ascent(face, s.FontPixels)) * s.Scale;
  std::vector<FT_Vector> points;
  for (std::size_t i = 0; i < l.Glyphs.size(); ++i) {
    if (FT_Load_Glyph(face, l.Glyphs[i], FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
      continue;
    FT_Outline glyph = face->glyph->outline;
    const FT_Pos left = To26Dot6((x + static_cast<double>(l.Pen[i]) / 64) * s.Scale);
    const FT_Pos top = To26Dot6(baseline);
    // The font's y runs up, the picture's down.
    points.assign(glyph.points, glyph.points + glyph.n_points);
    for (FT_Vector& p : points) p = {left + p.x, top - p.y};
    glyph.points = points.data();
    // Only the even-odd bit of the glyph's flags is kept.
    glyph.flags &= FT_OUTLINE_EVEN_ODD_FILL;
    Record(*recording_, glyph, s.FontColor);
  }
}

int TRasterCanvas::TextWidth(const std::string& text) {
  // Adding 32 rounds 26.6 to the nearest pixel: 375 gives 6.
  return static_cast<int>((Layout(state_->Face(), state_->FontPixels, text).Width + 32) >> 6);
}

int TRasterCanvas::TextHeight(const std::string&) {
  FT_Face face = state_->Face();
  // The descender is negative in the font, so Descent negates it; both parts are rounded
  // separately.
  return Ascent(face, state_->FontPixels) + Descent(face, state_->FontPixels);
}

TRasterPainter::TRasterPainter() {
  FT_Library library = nullptr;
  // The painter has its own FreeType library, apart from any canvas, so Paint touches no canvas
  // state.
  if (FT_Init_FreeType(&library) != 0) throw std::bad_alloc();
  library_ = library;
}

TRasterPainter::~TRasterPainter() { FT_Done_FreeType(static_cast<FT_Library>(library_)); }

void TRasterPainter::Paint(const TRasterCanvas::TRecording& r, std::uint32_t* pixels, int width,
                           int top, int rows) const {
  TSpanTarget target{pixels, width, top, rows, 0};
  FT_Raster_Params params{};
  // Direct rendering hands coverage spans to PaintSpans instead of a bitmap. The clip box limits
  // them to the band's rows and the picture's width.
  params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
  params.gray_spans = &PaintSpans;
  params.user = &target;
  params.clip_box = {0, top, width, top + rows};
  for (const TRasterCanvas::TShape& shape : r.Shapes) {
    // Shapes whose recorded rows miss the band are skipped without being rasterized.
    if (shape.Bottom <= top || shape.Top >= top + rows) continue;
    FT_Outline outline{};
    outline.n_points = static_cast<short>(shape.PointCount);
    outline.n_contours = static_cast<short>(shape.ContourCount);
    // FreeType reads the arrays only.
    outline.points = const_cast<FT_Vector*>(r.Points.data() + shape.FirstPoint);
    outline.tags = const_cast<char*>(r.Tags.data() + shape.FirstPoint);
    outline.contours = const_cast<short*>(r.Contours.data() + shape.FirstContour);
    // Only the even-odd flag is carried over; every other shape fills by FreeType's default
    // non-zero rule.
    outline.flags = shape.EvenOdd ? FT_OUTLINE_EVEN_ODD_FILL : FT_OUTLINE_NONE;
    target.Color = shape.Color;
    FT_Outline_Render(static_cast<FT_Library>(library_), &outline, &params);
  }
}

}  // namespace udraw
