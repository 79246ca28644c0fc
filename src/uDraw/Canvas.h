#pragma once
// The bitmap canvas seam: exactly the operations the section drawing needs.
// Texts are Windows-1250.
#include <cstdint>
#include <string>
#include <vector>

namespace udraw {

struct TColor {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const TColor&, const TColor&) = default;
};

struct TPoint {
  int x = 0, y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

enum class TPenStyle { Solid, DashDot };
enum class TBrushStyle { Solid, Clear };

class TCanvas {
 public:
  virtual ~TCanvas() = default;
  virtual void SetPen(TColor color, int width, TPenStyle style) = 0;
  virtual void SetBrush(TColor color, TBrushStyle style) = 0;
  virtual void SetFont(const std::string& family, int sizePt, TColor color, bool bold) = 0;
  // Fills (x1, y1)-(x2, y2), right and bottom edges excluded, with the brush.
  virtual void FillRect(int x1, int y1, int x2, int y2) = 0;
  // Closed polygon filled with the brush and outlined with the pen.
  virtual void Polygon(const std::vector<TPoint>& points) = 0;
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  // Text with its top-left corner at (x, y), transparent background.
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  virtual int TextWidth(const std::string& text) = 0;
  virtual int TextHeight(const std::string& text) = 0;
};

}  // namespace udraw
