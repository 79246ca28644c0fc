// norvik-check, the command-line checker: calculation files in, status lines,
// reports and members out, with nothing but the C++ runtime loaded. The
// documents need more: for --docx the command line goes over, untouched, to
// norvik-check-word (libzip, pugixml, FreeType), for --pdf to
// norvik-check-documents (Qt Gui), so a status line starts in a few
// milliseconds.
#include <exception>
#include <iostream>

#include "Cli.h"
#include "Process.h"

int main(int argc, char** argv) {
  return ucheckcli::StartProgram(argc, argv, [argv](const ucheckcli::TOptions& options) {
    if (ucheckcli::NeedsDocuments(options)) {
      try {
#ifdef NORVIK_WORD_PROGRAM
        const bool word = options.PdfFile.empty();
#else
        const bool word = false;  // no Qt-free Word writer in this build
#endif
        platform::RunInstead(word ? ucheckcli::WordProgram(platform::ProgramFile())
                                  : ucheckcli::DocumentsProgram(platform::ProgramFile()),
                             argv);
      } catch (const std::exception& e) {
        std::cerr << "norvik-check: " << e.what() << '\n';
        return ucheckcli::kError;
      }
    }
    ucheckcli::TCliIo io{std::cin, std::cout, std::cerr, {}, {}};
    return ucheckcli::RunCli(options, io);
  });
}
