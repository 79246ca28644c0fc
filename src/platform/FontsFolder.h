#pragma once
// Where the system keeps its fonts.
#include <filesystem>

namespace platform {

// The Windows fonts folder (arial.ttf and arialbd.ttf live there); empty
// elsewhere, where the fonts' places are the distribution's.
std::filesystem::path SystemFontsFolder();

}  // namespace platform
