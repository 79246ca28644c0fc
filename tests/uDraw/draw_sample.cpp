// Writes the drawing of the default input (IPE 300, S235) to an image file, for
// looking at it: draw_sample out.png [width height]. Not a test.
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "Fixtures.h"
#include "QtCanvas.h"
#include "uDraw.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: %s out.png [width height]\n", argv[0]);
    return 2;
  }
  QGuiApplication app(argc, argv);
  const int width = argc == 4 ? std::atoi(argv[2]) : 620;
  const int height = argc == 4 ? std::atoi(argv[3]) : 520;
  QImage image(width, height, QImage::Format_RGB888);
  {
    udraw::TQtCanvas canvas(image);
    udraw::DrawSection(canvas, width, height, fixtures::DefaultInput());
  }
  if (!image.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
