// The Word export command: recalculate, save the drawing, write the report into Word.
#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "Application.h"
#include "AtomicFile.h"
#include "Automation.h"
#include "Cp1250.h"
#include "DocumentOpener.h"
#include "MainDialogs.h"
#include "MainWindow.h"
#include "PrivateTemp.h"
#include "Utf8Path.h"
#include "WordFurniture.h"
#include "builtinword.h"
#include "uWordRep.h"

namespace umain {
namespace {

// Where the drawing goes for Word (UTF-8): a folder of the user's own, so a
// fixed name there cannot be a planted link to one of the user's files.
std::string PicturePath() {
  std::string folder = platform::UserTempFolder();
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
    folder += static_cast<char>(std::filesystem::path::preferred_separator);
  return folder + "norvik" + ureportview::WordPictureExtension();
}

// While it lives, a document the built-in backend saves goes to the file the
// user chose: copied there (replaced whole), its path shown in the status bar,
// then handed to the opener installed before.
class TSaveDocumentTo {
 public:
  TSaveDocumentTo(std::string target, QStatusBar* status) {
    FPrevious = platform::SetDocumentOpener(
        [this, target = std::move(target), status](const std::string& saved) {
          CopyDocument(saved, target);
          status->showMessage(QString::fromUtf8("Izvještaj je spremljen u datoteku \"%1\".")
                                  .arg(QDir::toNativeSeparators(QString::fromStdString(target))));
          if (FPrevious) FPrevious(target);
        });
  }
  ~TSaveDocumentTo() { platform::SetDocumentOpener(std::move(FPrevious)); }
  TSaveDocumentTo(const TSaveDocumentTo&) = delete;
  TSaveDocumentTo& operator=(const TSaveDocumentTo&) = delete;

 private:
  static void CopyDocument(const std::string& from, const std::string& to) {
    const std::filesystem::path source = platform::PathFromUtf8(from);
    std::ifstream in(source, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof())
      throw platform::EFileError("Nije moguće pročitati datoteku \"" + from + "\".");
    platform::WriteFileAtomic(platform::PathFromUtf8(to), bytes);
    in.close();
    std::error_code ignored;
    std::filesystem::remove(source, ignored);
  }

  platform::TDocumentOpener FPrevious;
};

}  // namespace

void OpenWithDesktop(const std::string& path) {
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path))))
    throw std::runtime_error("Izvještaj je spremljen u datoteku \"" + path +
                             "\", ali ga nije moguće otvoriti. Otvorite ga ručno.");
}

void TfrmMain::WordClick() {
  if (!Calculate()) return;
  const usteel::TInput& in = FReportInput;
  // Word itself keeps its new document open for the user; the built-in
  // backend writes a file, so the user says where.
  QString target;
  if (!platform::HasPlatformAutomation()) {
    const QString proposed =
        LastFolder(QStringLiteral("word")) + QLatin1Char('/') +
        ProposedFileName(edProject->text(), edElement->text(), QStringLiteral(".docx"));
    target = AskFileName(TFileDialogKind::Save, QString::fromUtf8("Spremi izvještaj"), proposed,
                         QString::fromUtf8("Dokument Worda (*.docx)"));
    if (target.isEmpty()) return;
    SetLastFolder(QStringLiteral("word"), target);
  }
  const std::string picture = PicturePath();
  ureportview::SaveWordPicture(picture, in);
  // For the built-in backend only; Word through COM gets the writer's calls alone.
  const builtinword::TFurnitureScope furniture(ureportview::WordFurnitureOf(in));
  TBusyCursor busy;
  const auto write = [&] {
    // The picture was just written: its absence is an error, not an empty paragraph.
    uwordrep::WriteReportToWord(FReport, platform::PathFromUtf8(picture),
                                uwordrep::TMissingPicture::Fail);
  };
  if (target.isEmpty()) {
    write();
    return;
  }
  TSaveDocumentTo redirect(QDir::toNativeSeparators(target).toStdString(), sbMain);
  write();
}

}  // namespace umain
