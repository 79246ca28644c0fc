// norvik_screenshot FILE: the main window after a click on "Proračunaj",
// saved as a PNG. Decimal comma, as Croatian users see it.
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "NumFormat.h"
#include "uMain.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: norvik_screenshot FILE.png\n");
    return 2;
  }
  umain::TApplication app(argc, argv);
  platform::SetDecimalSeparator(',');
  umain::TfrmMain window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    std::fprintf(stderr, "norvik_screenshot: the window was not shown\n");
    return 1;
  }
  QTest::mouseClick(window.btnCalculate, Qt::LeftButton);
  QTest::qWait(300);

  QPixmap shot = window.screen()->grabWindow(window.winId());
  if (shot.isNull()) shot = window.grab();
  if (!shot.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "norvik_screenshot: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
