#pragma once
// The canvas seam without Qt: FreeType turns every fill, pen stroke and
// letter into an outline, recorded in device pixels; the recording is painted
// afterwards a band of rows at a time, so a large picture never has to be in
// memory whole and its halves can be painted side by side.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"
#include "FontFiles.h"

namespace udraw {

// Draws as the Qt canvas does on a painter scaled by scale with smooth edges:
// fonts sized as on a 96 dpi screen (9 pt = 12 px) and measured, like Qt,
// from the font's unhinted advances and kerning; pens scaled with the
// drawing, round caps and joins, DashDot as Qt's pattern. Throws
// EPictureError when a font file cannot be read.
class TRasterCanvas : public TCanvas {
 public:
  TRasterCanvas(const TFontFiles& fonts, double scale);
  ~TRasterCanvas() override;
  TRasterCanvas(const TRasterCanvas&) = delete;
  TRasterCanvas& operator=(const TRasterCanvas&) = delete;

  void SetPen(TColor color, int width, TPenStyle style) override;
  void SetBrush(TColor color, TBrushStyle style) override;
  void SetFont(const std::string& family, int sizePt, TColor color, bool bold) override;
  void FillRect(int x1, int y1, int x2, int y2) override;
  void Polygon(const std::vector<TPoint>& points) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;

  struct TShape;
  struct TRecording;
  struct TState;
  const TRecording& Recording() const { return *recording_; }

 private:
  std::unique_ptr<TState> state_;
  std::unique_ptr<TRecording> recording_;
};

// Paints recordings; one per thread.
class TRasterPainter {
 public:
  TRasterPainter();
  ~TRasterPainter();
  TRasterPainter(const TRasterPainter&) = delete;
  TRasterPainter& operator=(const TRasterPainter&) = delete;

  // Paints the rows top to top + rows of the recording over pixels, rows of
  // width 0x00RRGGBB words one after the other, blending the edges.
  void Paint(const TRasterCanvas::TRecording& recording, std::uint32_t* pixels, int width, int top,
             int rows) const;

 private:
  void* library_ = nullptr;
};

}  // namespace udraw
