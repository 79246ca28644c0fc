// norvik-check-word: norvik-check with the Word writer (the built-in backend,
// the picture over FreeType), without Qt. norvik-check hands it the command
// line for --docx, so its own text modes load none of these libraries; a
// --pdf goes on to norvik-check-documents, which writes both.
#include <exception>
#include <iostream>

#include "Automation.h"
#include "Cli.h"
#include "PrivateTemp.h"
#include "Process.h"
#include "ReportDocx.h"

int main(int argc, char** argv) {
  return ucheckcli::StartProgram(argc, argv, [argv](const ucheckcli::TOptions& options) {
    if (!options.PdfFile.empty()) {
      try {
        platform::RunInstead(ucheckcli::DocumentsProgram(platform::ProgramFile()), argv);
      } catch (const std::exception& e) {
        std::cerr << "norvik-check: " << e.what() << '\n';
        return ucheckcli::kError;
      }
    }
    ucheckcli::TCliIo io{std::cin, std::cout, std::cerr, {}, {}};
    if (options.DocxFile.empty()) return ucheckcli::RunCli(options, io);
    // What a run killed half-way left in the user's temporary folder.
    platform::RemoveStaleTempFiles();
    // Outlives every automation object (COM on Windows).
    platform::TAutomationScope automation;
    io.WriteDocx = [](const ucheckcli::TCheckedFile& checked, const std::string& path) {
      ureportview::WriteReportDocx(checked.Report, checked.Input, path);
    };
    return ucheckcli::RunCli(options, io);
  });
}
