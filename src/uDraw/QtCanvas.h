#pragma once
// The canvas seam over QPainter, and the screen-sized picture file.
// Separate target (uDrawQt) so that the drawing itself stays free of Qt.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <optional>
#include <string>

#include "Canvas.h"
#include "PictureFiles.h"
#include "Records.h"

namespace udraw {

// Paints on a QPainter. Fonts are sized as on a 96 dpi screen (9 pt = 12 px),
// whatever the device's resolution, so the drawing looks the same everywhere.
class TQtCanvas : public TCanvas {
 public:
  // Paints on the image through a painter of its own, ended by the destructor;
  // the image must outlive the canvas.
  explicit TQtCanvas(QImage& image);
  // Paints through the caller's active painter.
  explicit TQtCanvas(QPainter& painter);
  TQtCanvas(const TQtCanvas&) = delete;
  TQtCanvas& operator=(const TQtCanvas&) = delete;
  ~TQtCanvas() override = default;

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

 private:
  std::optional<QPainter> own_;
  QPainter& p_;
  QPen pen_;
  QColor fontColor_;
  QPoint pos_;
};

// Draws the section of in on a 620 x 520 bitmap and writes it to path (UTF-8)
// as a 24-bit Windows BMP, replacing any file there. Throws EPictureError when
// the bitmap cannot be made or the file cannot be written (the Qt drawing
// the tests hold the Word picture's to).
void SavePicture(const std::string& path, const usteel::TInput& in);
}  // namespace udraw
