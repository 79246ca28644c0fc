#pragma once
// Where the system keeps its fonts, and font files' names as a C library
// that opens them with fopen (FreeType) takes them.
#include <filesystem>
#include <string>

namespace platform {

// The Windows fonts folder (arial.ttf and arialbd.ttf live there); empty
// elsewhere, where the fonts' places are the distribution's.
std::filesystem::path SystemFontsFolder();

// path as fopen takes it: the bytes of the name on POSIX; on Windows, whose
// fopen reads the ANSI code page, the short (8.3) name where the volume keeps
// one, so a folder named in letters outside that code page opens too.
std::string FopenPath(const std::filesystem::path& path);

}  // namespace platform
