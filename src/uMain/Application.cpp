#include "Application.h"

#include <exception>

#include "ErrorBox.h"

namespace umain {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Norvik EC3"));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    // Our errors carry UTF-8 text.
    ShowErrorBox(QString::fromUtf8(e.what()));
  } catch (...) {
    ShowErrorBox(QStringLiteral("Neočekivana greška."));
  }
  return false;
}

}  // namespace umain
