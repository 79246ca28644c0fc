// norvik-check-documents: norvik-check with the PDF writer, which needs Qt
// Gui; norvik-check hands it the command line for --pdf. It writes --docx too
// when given both, as norvik-check-word does without Qt. Qt Gui starts on the
// offscreen platform, and only for the PDF, so no display is needed.
#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "Automation.h"
#include "BundledFonts.h"
#include "Cli.h"
#include "PrivateTemp.h"
#include "ReportDocx.h"
#include "ReportPages.h"

namespace {

void DropQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::cerr << "norvik-check: " << message.toStdString() << '\n';
}

// The application object for the PDF writer, made on first use.
class TGuiOnDemand {
 public:
  void Ensure() {
    if (app_) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes about the platform (no runtime folder, no fonts folder) are
    // no business of a script reading stderr; its errors still reach it.
    qInstallMessageHandler(DropQtNotes);
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    ureportview::LoadBundledFonts();
  }

 private:
  int argc_ = 1;
  char name_[13] = "norvik-check";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

void WriteDocx(const ucheckcli::TCheckedFile& checked, const std::string& path) {
  ureportview::WriteReportDocx(checked.Report, checked.Input, path);
}

void WritePdf(TGuiOnDemand& gui, const ucheckcli::TCheckedFile& checked, const std::string& path) {
  gui.Ensure();
  ureportview::WriteReportPdf(path, checked.Report, checked.Input,
                              ureportview::PageInfoOf(checked.Input));
}

}  // namespace

int main(int argc, char** argv) {
  return ucheckcli::StartProgram(argc, argv, [](const ucheckcli::TOptions& options) {
    // What a run killed half-way left in the user's temporary folder.
    platform::RemoveStaleTempFiles();
    // Outlives every automation object (COM on Windows).
    platform::TAutomationScope automation;
    TGuiOnDemand gui;
    ucheckcli::TCliIo io{
        std::cin, std::cout, std::cerr,
        [](const auto& checked, const auto& path) { WriteDocx(checked, path); },
        [&](const auto& checked, const auto& path) { WritePdf(gui, checked, path); }};
    return ucheckcli::RunCli(options, io);
  });
}
