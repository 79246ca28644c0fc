#include "FontFiles.h"

#include <string>
#include <system_error>

#include "AtomicFile.h"
#include "FontsFolder.h"
#include "PictureFiles.h"
#include "Process.h"

namespace udraw {
namespace {

struct TFamily {
  const char* Regular;
  const char* Bold;
};

constexpr TFamily kFamilies[] = {{"arial.ttf", "arialbd.ttf"},
                                 {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"},
                                 {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}};

bool IsFile(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

std::vector<std::filesystem::path> FontFolders() {
  std::vector<std::filesystem::path> folders;
  try {
    folders.push_back(platform::ProgramFile().parent_path() / "fonts");
  } catch (const platform::EFileError&) {
    // The system does not say where the program is: its own fonts are not needed.
  }
  if (std::filesystem::path system = platform::SystemFontsFolder(); !system.empty())
    folders.push_back(std::move(system));
  for (const char* folder :
       {"/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/liberation",
        "/usr/share/fonts/truetype/dejavu"})
    folders.emplace_back(folder);
  return folders;
}

TFontFiles FindFontFiles(const std::vector<std::filesystem::path>& folders) {
  // Family first: Windows' own Arial before the Liberation Sans the package
  // carries for a Windows without it.
  for (const TFamily& family : kFamilies)
    for (const std::filesystem::path& folder : folders)
      if (const std::filesystem::path regular = folder / family.Regular; IsFile(regular)) {
        const std::filesystem::path bold = folder / family.Bold;
        return {regular, IsFile(bold) ? bold : regular};
      }
  std::string searched;
  for (const std::filesystem::path& folder : folders)
    searched += (searched.empty() ? "" : ", ") + platform::PathText(folder);
  throw EPictureError(
      "Sliku presjeka nije moguće nacrtati: nije pronađen font Arial, Liberation Sans ni "
      "DejaVu Sans (arial.ttf, LiberationSans-Regular.ttf, DejaVuSans.ttf; traženo u: " +
      searched + "). Instalirajte paket fonts-liberation2 ili fonts-dejavu-core.");
}

}  // namespace udraw
