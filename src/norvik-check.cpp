// norvik-check, the command-line checker: calculation files in, status lines,
// reports, Word documents and members out, without Qt. The PDF needs Qt Gui:
// for --pdf the command line goes over, untouched, to norvik-check-documents,
// so every other mode starts without loading Qt at all.
#include <exception>
#include <iostream>

#include "Cli.h"
#include "Process.h"

#ifdef NORVIK_CHECK_WRITES_DOCX
#include "Automation.h"
#include "PrivateTemp.h"
#include "ReportDocx.h"
#endif

int main(int argc, char** argv) {
  return ucheckcli::StartProgram(argc, argv, [argv](const ucheckcli::TOptions& options) {
#ifdef NORVIK_CHECK_WRITES_DOCX
    const bool handOver = !options.PdfFile.empty();
#else
    const bool handOver = ucheckcli::NeedsDocuments(options);
#endif
    if (handOver) {
      try {
        platform::RunInstead(ucheckcli::DocumentsProgram(platform::ProgramFile()), argv);
      } catch (const std::exception& e) {
        std::cerr << "norvik-check: " << e.what() << '\n';
        return ucheckcli::kError;
      }
    }
    ucheckcli::TCliIo io{std::cin, std::cout, std::cerr, {}, {}};
#ifdef NORVIK_CHECK_WRITES_DOCX
    if (options.DocxFile.empty()) return ucheckcli::RunCli(options, io);
    // What a run killed half-way left in the user's temporary folder.
    platform::RemoveStaleTempFiles();
    // Outlives every automation object (COM on Windows).
    platform::TAutomationScope automation;
    io.WriteDocx = [](const ucheckcli::TCheckedFile& checked, const std::string& path) {
      ureportview::WriteReportDocx(checked.Report, checked.Input, path);
    };
#endif
    return ucheckcli::RunCli(options, io);
  });
}
