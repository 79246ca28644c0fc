#pragma once
// norvik-check's modes as functions: each reads its files, writes to the
// streams it is given and returns the exit status.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "Arguments.h"
#include "CheckedFile.h"

namespace ucheckcli {

// Exit statuses.
inline constexpr int kAllPassed = 0;
inline constexpr int kSomeFail = 1;
inline constexpr int kError = 2;  // a file that cannot be read or holds a bad value

// Writes a document of the checked file to path (UTF-8); throws with a
// message naming the file when it cannot.
using TDocumentWriter = std::function<void(const TCheckedFile& checked, const std::string& path)>;

struct TCliIo {
  std::istream& In;  // for "-"
  std::ostream& Out;
  std::ostream& Err;
  // The Word document and the PDF need Qt Gui; the program gives them.
  TDocumentWriter WriteDocx, WritePdf;
};

// The whole program after its arguments are parsed. Sets the process-wide
// decimal separator from the options.
int RunCli(const TOptions& options, TCliIo& io);

// The start of both programs: parses argv (usage errors: the message and the
// usage on stderr, status 2), sets the report date from SOURCE_DATE_EPOCH and
// returns what run returns for the options.
int StartProgram(int argc, char** argv, const std::function<int(const TOptions&)>& run);

// The options another program writes: --docx (the Word program) and --pdf
// (the documents program, Qt Gui).
bool NeedsDocuments(const TOptions& options);

// The documents program (PDF, Qt Gui) beside the checker at self: in the same
// folder (a build tree, Windows) or in its libexec folder (an installed
// system). Throws platform::EFileError when neither holds it.
std::filesystem::path DocumentsProgram(const std::filesystem::path& self);
inline constexpr const char* kDocumentsProgramName = "norvik-check-documents";
// The Word program (Qt-free), found as DocumentsProgram is.
std::filesystem::path WordProgram(const std::filesystem::path& self);
inline constexpr const char* kWordProgramName = "norvik-check-word";

// Why the command line is refused when an output names an input (the same
// file, through links too): the output would destroy what it reports on.
std::optional<std::string> OutputNamingAnInput(const TOptions& options);

// The modes RunCli chooses between.
int CheckFiles(const TOptions& options, TCliIo& io);
int CheckMembers(const TOptions& options, TCliIo& io);
int FindLightestSection(const TOptions& options, TCliIo& io);

}  // namespace ucheckcli
