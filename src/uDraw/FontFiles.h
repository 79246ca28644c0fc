#pragma once
// The picture's font, found without fontconfig: Arial where Windows has it,
// the metric-compatible Liberation Sans on Debian, DejaVu Sans as the last
// resort (the Windows package carries it beside the programs).
#include <filesystem>
#include <vector>

namespace udraw {

struct TFontFiles {
  std::filesystem::path Regular, Bold;
};

// Where the font is looked for, in order: the folder fonts beside the
// program, the system's fonts folder (Windows), Debian's Liberation Sans
// (fonts-liberation2, then fonts-liberation) and DejaVu folders.
std::vector<std::filesystem::path> FontFolders();

// Arial, else Liberation Sans, else DejaVu Sans, each from the first folder
// that holds it; the regular face stands in for a missing bold one.
// Throws EPictureError naming the fonts and the folders when none has them.
TFontFiles FindFontFiles(const std::vector<std::filesystem::path>& folders);

}  // namespace udraw
