/*
 * Puts the section's TCanvas calls onto a QPainter and saves the result as a bitmap file. A canvas
 * either opens a painter of its own on a QImage or borrows one that is already active; every call
 * goes through p_ either way. The pen is kept in pen_ because TextOut switches the painter to the
 * font colour and back. MoveTo and LineTo share the current point in pos_. SavePicture paints a
 * picture-sized RGB32 image, ends the painter, then passes the pixel words to BmpBytes and
 * SavePictureDurably.
 */
#include "QtCanvas.h"

#include <QPolygon>
#include <QString>
#include <cstdint>
#include <vector>

#include "Cp1250.h"
#include "DrawSection.h"
#include "PictureFiles.h"

namespace udraw {
namespace {

QColor ToQColor(TColor c) { return QColor(c.r, c.g, c.b); }

// The canvas takes text in code page 1250, so it goes through UTF-16 before Qt sees it.
QString ToQString(const std::string& cp1250) {
  const std::u16string text = platform::Cp1250ToUtf16(cp1250);
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Points to pixels at 96 dpi, rounded as Windows does it.
int PointsToPixels(int sizePt) { return (sizePt * 96 + 36) / 72; }

}  // namespace

// own_ is declared before p_, so the optional painter exists before p_ binds to it; destroying
// own_ ends that painter.
TQtCanvas::TQtCanvas(QImage& image) : own_(std::in_place, &image), p_(*own_) {
  p_.setRenderHint(QPainter::Antialiasing, false);
}

TQtCanvas::TQtCanvas(QPainter& painter) : p_(painter) {}

void TQtCanvas::SetPen(TColor color, int width, TPenStyle style) {
  // Only DashDot is told apart; every other style draws solid. Round caps and joins match what the
  // raster canvas strokes.
  pen_ = QPen(ToQColor(color), width, style == TPenStyle::DashDot ? Qt::DashDotLine : Qt::SolidLine,
              Qt::RoundCap, Qt::RoundJoin);
  p_.setPen(pen_);
}

void TQtCanvas::SetBrush(TColor color, TBrushStyle style) {
  // Any style other than Solid clears the brush, so Polygon then draws only the outline.
  p_.setBrush(style == TBrushStyle::Solid ? QBrush(ToQColor(color)) : QBrush(Qt::NoBrush));
}

void TQtCanvas::SetFont(const std::string& family, int sizePt, TColor color, bool bold) {
  QFont font(QString::fromStdString(family));
  font.setStyleHint(QFont::SansSerif);
  // The size is set in pixels, not points, so the device's resolution does not change it; 9 pt
  // gives (864 + 36) / 72 = 12 px.
  font.setPixelSize(PointsToPixels(sizePt));
  font.setBold(bold);
  p_.setFont(font);
  fontColor_ = ToQColor(color);
}

void TQtCanvas::FillRect(int x1, int y1, int x2, int y2) {
  // The right and bottom edges are excluded: (1, 1, 4, 4) fills 3 × 3 pixels. No pen outline is
  // drawn.
  p_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), p_.brush());
}

void TQtCanvas::Polygon(const std::vector<TPoint>& points) {
  QPolygon polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const auto& pt : points) polygon << QPoint(pt.x, pt.y);
  p_.drawPolygon(polygon);
}

void TQtCanvas::MoveTo(int x, int y) { pos_ = QPoint(x, y); }

void TQtCanvas::LineTo(int x, int y) {
  const QPoint to(x, y);
  p_.drawLine(pos_, to);
  pos_ = to;
}

// QPainter writes at the baseline and in the pen's colour; the seam wants the
// top-left corner and the font's colour.
void TQtCanvas::TextOut(int x, int y, const std::string& text) {
  p_.setPen(fontColor_);
  // Adding the ascent moves the caller's top-left y down to the baseline that drawText expects.
  p_.drawText(QPoint(x, y + p_.fontMetrics().ascent()), ToQString(text));
  // Restoring pen_ keeps later lines in the pen colour rather than the font colour.
  p_.setPen(pen_);
}

int TQtCanvas::TextWidth(const std::string& text) {
  return p_.fontMetrics().horizontalAdvance(ToQString(text));
}

int TQtCanvas::TextHeight(const std::string&) { return p_.fontMetrics().height(); }

void SavePicture(const std::string& path, const usteel::TInput& in) {
  // RGB32 rows are whole 32-bit words, as the BMP writer takes them.
  QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  // A null image means Qt could not allocate the pixels.
  if (image.isNull())
    throw EPictureError("Nije moguće stvoriti sliku presjeka (" + std::to_string(kPictureWidth) +
                        " × " + std::to_string(kPictureHeight) + " piksela).");
  {
    // The canvas lives only in this block, so its painter has ended before the pixel bits are
    // read.
    TQtCanvas canvas(image);
    DrawSection(canvas, kPictureWidth, kPictureHeight, in);
  }
  // Each RGB32 pixel is one 32-bit word and each row is exactly width words, so the bits can be
  // read as a plain word array.
  SavePictureDurably(BmpBytes(reinterpret_cast<const std::uint32_t*>(image.constBits()),
                              kPictureWidth, kPictureHeight, image.dotsPerMeterX()),
                     path);
}

}  // namespace udraw
