#include "ReportDocx.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "AtomicFile.h"
#include "Automation.h"
#include "DocumentOpener.h"
#include "PrivateTemp.h"
#include "Process.h"
#include "Utf8Path.h"
#include "WordFurniture.h"
#include "WordWriter.h"
#include "builtinword.h"

namespace ureportview {
namespace {

// Removes a file of ours when the scope ends, also on an error.
class TTempFile {
 public:
  explicit TTempFile(std::filesystem::path path) : path_(std::move(path)) {}
  ~TTempFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The document the built-in backend saves when the writer releases Word, taken
// instead of being shown; the previous opener returns with the scope.
class TCaughtDocument {
 public:
  TCaughtDocument()
      : previous_(platform::SetDocumentOpener([this](const std::string& path) { saved_ = path; })) {
  }
  ~TCaughtDocument() { platform::SetDocumentOpener(previous_); }
  TCaughtDocument(const TCaughtDocument&) = delete;
  TCaughtDocument& operator=(const TCaughtDocument&) = delete;
  const std::optional<std::string>& Saved() const { return saved_; }

 private:
  std::optional<std::string> saved_;
  platform::TDocumentOpener previous_;
};

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  if (!in || !(bytes << in.rdbuf()))
    throw platform::EFileError("Datoteku \"" + platform::PathText(path) +
                               "\" nije moguće pročitati.");
  return bytes.str();
}

// The built-in backend while the scope lives, also where the platform reaches
// Word itself: a file is asked for, not Word's window.
class TBuiltinWord {
 public:
  TBuiltinWord()
      : previous_(platform::SetAutomationFactory(&builtinword::CreateAutomationObject)) {}
  ~TBuiltinWord() { platform::SetAutomationFactory(previous_); }
  TBuiltinWord(const TBuiltinWord&) = delete;
  TBuiltinWord& operator=(const TBuiltinWord&) = delete;

 private:
  platform::TAutomationFactory previous_;
};

}  // namespace

void WriteReportDocx(const std::vector<std::string>& report, const usteel::TInput& in,
                     const std::string& path) {
  const TBuiltinWord word;
  // A name of this process in the user's own folder: runs side by side do not meet.
  const TTempFile picture(
      platform::PathFromUtf8(platform::UserTempFolder()) /
      ("norvik-check-" + std::to_string(platform::ProcessId()) + WordPictureExtension()));
  SaveWordPicture(platform::PathText(picture.Path()), in);
  const builtinword::TFurnitureScope furniture(WordFurnitureOf(in));
  TCaughtDocument caught;
  uwordrep::WriteReportToWord(report, picture.Path());
  if (!caught.Saved()) throw std::runtime_error("Word-dokument nije nastao.");
  const TTempFile saved(platform::PathFromUtf8(*caught.Saved()));
  platform::WriteFileAtomic(platform::PathFromUtf8(path), ReadWhole(saved.Path()));
}

}  // namespace ureportview
