#include "QtCanvas.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPolygon>
#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <vector>

#include "Cp1250.h"
#include "DrawSection.h"

namespace udraw {
namespace {

QColor ToQColor(TColor c) { return QColor(c.r, c.g, c.b); }

QString ToQString(const std::string& cp1250) {
  const std::u16string text = platform::Cp1250ToUtf16(cp1250);
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Points to pixels at 96 dpi, rounded as Windows does it.
int PointsToPixels(int sizePt) { return (sizePt * 96 + 36) / 72; }

}  // namespace

TQtCanvas::TQtCanvas(QImage& image) : own_(std::in_place, &image), p_(*own_) {
  p_.setRenderHint(QPainter::Antialiasing, false);
}

TQtCanvas::TQtCanvas(QPainter& painter) : p_(painter) {}

void TQtCanvas::SetPen(TColor color, int width, TPenStyle style) {
  pen_ = QPen(ToQColor(color), width, style == TPenStyle::DashDot ? Qt::DashDotLine : Qt::SolidLine,
              Qt::RoundCap, Qt::RoundJoin);
  p_.setPen(pen_);
}

void TQtCanvas::SetBrush(TColor color, TBrushStyle style) {
  p_.setBrush(style == TBrushStyle::Solid ? QBrush(ToQColor(color)) : QBrush(Qt::NoBrush));
}

void TQtCanvas::SetFont(const std::string& family, int sizePt, TColor color, bool bold) {
  QFont font(QString::fromStdString(family));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(PointsToPixels(sizePt));
  font.setBold(bold);
  p_.setFont(font);
  fontColor_ = ToQColor(color);
}

void TQtCanvas::FillRect(int x1, int y1, int x2, int y2) {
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
  p_.drawText(QPoint(x, y + p_.fontMetrics().ascent()), ToQString(text));
  p_.setPen(pen_);
}

int TQtCanvas::TextWidth(const std::string& text) {
  return p_.fontMetrics().horizontalAdvance(ToQString(text));
}

int TQtCanvas::TextHeight(const std::string&) { return p_.fontMetrics().height(); }

void SaveBmpAtomically(const QImage& image, const std::string& path) {
  SaveImageAtomically(image, path, "BMP");
}

void SaveImageAtomically(const QImage& image, const std::string& path, const char* format) {
  QByteArray bmp;
  {
    QBuffer buffer(&bmp);
    QImageWriter writer(&buffer, format);
    if (!buffer.open(QIODevice::WriteOnly) || !writer.write(image))
      throw EPictureError("Nije moguće spremiti sliku presjeka u datoteku \"" + path +
                          "\": " + writer.errorString().toStdString());
  }
  SavePictureBytes(bmp, path);
}

void SavePictureBytes(const QByteArray& bmp, const std::string& path) {
  // Written beside the target and renamed over it only when complete: a full
  // disk leaves the old file (or none), never a truncated one.
  QSaveFile file(QString::fromStdString(path));
  errno = 0;
  if (!file.open(QIODevice::WriteOnly) || file.write(bmp) != bmp.size() || !file.commit()) {
    const int cause = errno;
    file.cancelWriting();
    const std::string text = file.error() != QFileDevice::NoError && cause == 0
                                 ? file.errorString().toStdString()
                                 : std::strerror(cause);
    throw EPictureError("Nije moguće spremiti sliku presjeka u datoteku \"" + path + "\": " + text);
  }
}

QImage PictureImage(int width, int height) {
  // RGB888 is saved as a 24-bit BMP.
  QImage image(width, height, QImage::Format_RGB888);
  if (image.isNull())
    throw EPictureError("Nije moguće stvoriti sliku presjeka (" + std::to_string(width) + " × " +
                        std::to_string(height) + " piksela).");
  return image;
}

void SavePicture(const std::string& path, const usteel::TInput& in) {
  // The image frees itself on every path out.
  QImage image = PictureImage(kPictureWidth, kPictureHeight);
  {
    TQtCanvas canvas(image);
    DrawSection(canvas, kPictureWidth, kPictureHeight, in);
  }
  SaveBmpAtomically(image, path);
}

}  // namespace udraw
