#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace umain {
namespace {

void ModalErrorBox(const QString& text) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                  QApplication::activeWindow());
  // The text quotes what the user typed; Qt would render a text that looks
  // like HTML instead of showing it.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

TErrorBox& CurrentBox() {
  static TErrorBox box = ModalErrorBox;
  return box;
}

}  // namespace

void ShowErrorBox(const QString& text) { CurrentBox()(text); }

TErrorBox SetErrorBox(TErrorBox box) {
  if (!box) box = ModalErrorBox;
  return std::exchange(CurrentBox(), std::move(box));
}

}  // namespace umain
