#include "Cli.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <istream>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "AtomicFile.h"
#include "NumFormat.h"
#include "Outputs.h"
#include "Process.h"
#include "TerminalText.h"
#include "Utf8Path.h"

namespace ucheckcli {
namespace {

// The documents asked for, written only after the file was checked.
void WriteDocuments(const TOptions& o, const TCheckedFile& checked, TCliIo& io) {
  if (!o.TextFile.empty())
    platform::WriteFileAtomic(platform::PathFromUtf8(o.TextFile), MemoText(checked));
  if (!o.DocxFile.empty()) io.WriteDocx(checked, o.DocxFile);
  if (!o.PdfFile.empty()) io.WritePdf(checked, o.PdfFile);
}

// One file under two names, through a link or a hard link too; a name that
// does not exist yet is no input.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(platform::PathFromUtf8(a), platform::PathFromUtf8(b), ec) &&
         !ec;
}

}  // namespace

std::optional<std::string> OutputNamingAnInput(const TOptions& o) {
  std::vector<std::string> inputs = o.Files;
  if (!o.MembersFile.empty()) inputs.push_back(o.MembersFile);
  const std::pair<const char*, const std::string*> outputs[] = {{"--text", &o.TextFile},
                                                                {"--docx", &o.DocxFile},
                                                                {"--pdf", &o.PdfFile},
                                                                {"--summary", &o.SummaryFile}};
  for (const auto& [option, path] : outputs) {
    if (path->empty()) continue;
    for (const std::string& input : inputs)
      if (input != "-" && SameFile(*path, input))
        return std::string(option) + " \"" + *path + "\" imenuje ulaznu datoteku \"" + input +
               "\"; izlaz ne smije prepisati ulaz.";
  }
  return std::nullopt;
}

int CheckFiles(const TOptions& o, TCliIo& io) {
  int status = kAllPassed;
  for (const std::string& name : o.Files) {
    try {
      const TCheckedFile checked = CheckCalcFile(name, LoadCalcFile(name, io.In));
      if (o.Lines)
        io.Out << ReportLinesText(checked);
      else if (o.Json)
        io.Out << CheckJson(checked);
      else
        io.Out << OneLine(name + ": " + StatusLine(checked)) << '\n';
      WriteDocuments(o, checked, io);
      if (!checked.Result.Passed) status = std::max(status, kSomeFail);
    } catch (const std::exception& e) {
      if (o.Json) io.Out << ErrorJson(name, e.what());
      io.Err << OneLine(name + ": " + e.what()) << '\n';
      status = kError;
    }
  }
  io.Out.flush();
  return status;
}

int RunCli(const TOptions& o, TCliIo& io) {
  if (o.Help) {
    io.Out << UsageText();
    return kAllPassed;
  }
  if (const auto clash = OutputNamingAnInput(o)) {
    io.Err << OneLine("norvik-check: " + *clash) << '\n';
    return kError;
  }
  platform::SetDecimalSeparator(o.Separator);
  if (!o.MembersFile.empty()) return CheckMembers(o, io);
  if (!o.Lightest.empty()) return FindLightestSection(o, io);
  return CheckFiles(o, io);
}

int StartProgram(int argc, char** argv, const std::function<int(const TOptions&)>& run) {
  const std::vector<std::string> args = platform::ProgramArguments(argc, argv);
  TOptions options;
  try {
    options = ParseArguments(args);
  } catch (const EUsageError& e) {
    std::cerr << OneLine(std::string("norvik-check: ") + e.what()) << "\n\n" << UsageText();
    return kError;
  }
  try {
    platform::SetReportDate(ParseSourceDateEpoch(std::getenv("SOURCE_DATE_EPOCH")));
  } catch (const EUsageError& e) {
    std::cerr << OneLine(std::string("norvik-check: ") + e.what()) << '\n';
    return kError;
  }
  return run(options);
}

bool NeedsDocuments(const TOptions& o) { return !o.DocxFile.empty() || !o.PdfFile.empty(); }

namespace {

// The program called name beside self or in its libexec folder; what says
// what it is for begins the message when neither holds it.
std::filesystem::path HelperProgram(const std::filesystem::path& self, const char* name,
                                    const std::string& what) {
  std::filesystem::path file = name;
  file += self.extension();
  const std::filesystem::path folder = self.parent_path();
  for (const std::filesystem::path& candidate :
       {folder / file, folder / NORVIK_LIBEXEC_FROM_BIN / file}) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(candidate, ignored)) return candidate;
  }
  throw platform::EFileError(what + " (" + platform::PathText(file) + ") nije pronađen uz \"" +
                             platform::PathText(self) + "\".");
}

}  // namespace

std::filesystem::path DocumentsProgram(const std::filesystem::path& self) {
  return HelperProgram(self, kDocumentsProgramName, "Program za Word i PDF");
}

std::filesystem::path WordProgram(const std::filesystem::path& self) {
  return HelperProgram(self, kWordProgramName, "Program za Word");
}

}  // namespace ucheckcli
