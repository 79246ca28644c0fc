#pragma once
// A canvas that keeps every drawing operation with the pen, brush and font in
// force when it was made. Text metrics are fixed so positions can be checked.
#include <ostream>
#include <string>
#include <vector>

#include "Canvas.h"

namespace udraw {
inline void PrintTo(const TPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
}  // namespace udraw

namespace udraw::test {

struct TPen {
  TColor color;
  int width = 1;
  TPenStyle style = TPenStyle::Solid;
};
struct TBrush {
  TColor color{255, 255, 255};
  TBrushStyle style = TBrushStyle::Solid;
};
struct TFont {
  std::string family;
  int size = 0;
  TColor color;
  bool bold = false;
};

struct TOp {
  enum TKind { Fill, Poly, Line, Text } kind;
  std::vector<TPoint> points;  // Fill and Line: two corners; Poly: the corners
  std::string text;
  TPen pen;
  TBrush brush;
  TFont font;
};

class TRecordingCanvas : public TCanvas {
 public:
  static constexpr int kCharWidth = 6;
  static constexpr int kTextHeight = 14;

  std::vector<TOp> ops;

  void SetPen(TColor color, int width, TPenStyle style) override { pen_ = {color, width, style}; }
  void SetBrush(TColor color, TBrushStyle style) override { brush_ = {color, style}; }
  void SetFont(const std::string& family, int sizePt, TColor color, bool bold) override {
    font_ = {family, sizePt, color, bold};
  }
  void FillRect(int x1, int y1, int x2, int y2) override { Add(TOp::Fill, {{x1, y1}, {x2, y2}}); }
  void Polygon(const std::vector<TPoint>& points) override { Add(TOp::Poly, points); }
  void MoveTo(int x, int y) override { pos_ = {x, y}; }
  void LineTo(int x, int y) override {
    Add(TOp::Line, {pos_, {x, y}});
    pos_ = {x, y};
  }
  void TextOut(int x, int y, const std::string& text) override { Add(TOp::Text, {{x, y}}, text); }
  int TextWidth(const std::string& text) override {
    return kCharWidth * static_cast<int>(text.size());
  }
  int TextHeight(const std::string&) override { return kTextHeight; }

  std::vector<const TOp*> OfKind(TOp::TKind kind) const {
    std::vector<const TOp*> out;
    for (const auto& op : ops)
      if (op.kind == kind) out.push_back(&op);
    return out;
  }
  // The first text that starts with prefix, or null.
  const TOp* TextStarting(const std::string& prefix) const {
    for (const auto& op : ops)
      if (op.kind == TOp::Text && op.text.rfind(prefix, 0) == 0) return &op;
    return nullptr;
  }
  // The first line between the two points, in either direction, or null.
  const TOp* LineBetween(TPoint a, TPoint b) const {
    for (const auto& op : ops)
      if (op.kind == TOp::Line &&
          ((op.points[0] == a && op.points[1] == b) || (op.points[0] == b && op.points[1] == a)))
        return &op;
    return nullptr;
  }

 private:
  void Add(TOp::TKind kind, std::vector<TPoint> points, std::string text = {}) {
    ops.push_back({kind, std::move(points), std::move(text), pen_, brush_, font_});
  }
  TPen pen_;
  TBrush brush_;
  TFont font_;
  TPoint pos_;
};

}  // namespace udraw::test
