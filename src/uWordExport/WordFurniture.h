#pragma once
// What the Word export adds beyond the report writer's calls: the page
// furniture of the built-in backend and a picture sharp in print. Free of Qt:
// the window and the checker write the same document.
#include <string>

#include "DocxModel.h"
#include "FontFiles.h"
#include "Records.h"

namespace ureportview {

// The PDF's header and footer texts with the page numbers as fields, table
// header rows repeated, the conclusion kept with the summary table.
builtinword::docx::TFurniture WordFurnitureOf(const usteel::TInput& in);

// Resolution of the Word picture at the size the 620 x 520 drawing prints at
// 96 dpi.
inline constexpr int kWordPictureDpi = 300;
// The section of in drawn as the 620 x 520 picture, scaled to 300 dpi at that
// printed size (1938 x 1625 pixels), marked 300 dpi, which Word inserts at
// that size: a PNG when path ends in ".png", else a 24-bit BMP. Drawn
// without Qt, in the font FindFontFiles finds in FontFolders. Throws
// udraw::EPictureError naming the file, or the fonts when none is found.
void SaveWordPicture(const std::string& path, const usteel::TInput& in);
// The same in the given font files.
void SaveWordPicture(const std::string& path, const usteel::TInput& in,
                     const udraw::TFontFiles& fonts);

// The picture file's extension for the Word export: ".bmp" where the
// platform drives Word itself (its automation path takes that file), ".png"
// for the built-in backend, which embeds the file as it is and where a
// compressed picture keeps the document small and quick to write.
std::string WordPictureExtension();

}  // namespace ureportview
