#pragma once
#include <QImage>
#include <QWidget>

namespace umain {

// The picture control: a bitmap of the control's own size, drawn by the
// window and shown as it is.
class TSectionImage : public QWidget {
 public:
  TSectionImage(QWidget* parent, int left, int top, int width, int height);
  QImage& Bitmap() { return FBitmap; }
  const QImage& Bitmap() const { return FBitmap; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage FBitmap;
};

}  // namespace umain
