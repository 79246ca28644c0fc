#pragma once
#include <QApplication>

namespace umain {

// The application object. An exception that escapes an event handler ends up
// here: its text is shown in the error box and the program goes on running.
class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace umain
