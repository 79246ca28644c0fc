#include "SectionImage.h"

#include <QPainter>

namespace umain {

TSectionImage::TSectionImage(QWidget* parent, int left, int top, int width, int height)
    : QWidget(parent), FBitmap(width, height, QImage::Format_RGB32) {
  FBitmap.fill(Qt::white);
  setGeometry(left, top, width, height);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSectionImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, FBitmap);
}

}  // namespace umain
