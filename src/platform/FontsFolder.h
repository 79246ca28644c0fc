#pragma once
// Where the system keeps its fonts, and a font file opened for a library
// that reads it through a C stream (FreeType).
#include <cstdio>
#include <filesystem>

namespace platform {

// The Windows fonts folder (arial.ttf and arialbd.ttf live there); empty
// elsewhere, where the fonts' places are the distribution's.
std::filesystem::path SystemFontsFolder();

// The file at path opened for reading in binary mode, or null: on Windows
// through the wide name, as the C library's fopen would read the name in the
// ANSI code page.
std::FILE* OpenForReading(const std::filesystem::path& path);

}  // namespace platform
