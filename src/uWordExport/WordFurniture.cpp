#include "WordFurniture.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "Automation.h"
#include "DrawSection.h"
#include "FontFiles.h"
#include "MappedMemory.h"
#include "PageTexts.h"
#include "PictureFiles.h"
#include "PngStripes.h"
#include "RasterCanvas.h"

namespace ureportview {
namespace {

constexpr double kScale = kWordPictureDpi / 96.0;
// Two stripes at most: a third costs more in its thread's start and memory
// than it saves.
constexpr int kMaxStripes = 2;
// Rows painted at a time. Memory touched for the first time costs a page fault
// a page (on a virtual machine as much as drawing on it), so a stripe is
// painted band by band on a small buffer rather than whole.
constexpr int kBandRows = 32;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Memory for rows of width pixels; no memory is the error a picture that
// cannot be made gives.
std::unique_ptr<platform::TMappedMemory> PixelMemory(int width, int rows) {
  try {
    return std::make_unique<platform::TMappedMemory>(static_cast<std::size_t>(width) * 4 *
                                                     static_cast<std::size_t>(rows));
  } catch (const std::bad_alloc&) {
    throw udraw::EPictureError("Nije moguće stvoriti sliku presjeka (" + std::to_string(width) +
                               " × " + std::to_string(rows) + " piksela).");
  }
}

std::uint32_t* Pixels(const platform::TMappedMemory& memory) {
  return reinterpret_cast<std::uint32_t*>(memory.Data());
}

// Rows top to top + count of the recorded drawing, painted and compressed a
// band at a time.
udraw::TPngStripe PaintStripe(const udraw::TRasterCanvas& drawing, int width, int top, int count,
                              bool last) {
  const int bandRows = std::min(kBandRows, count);
  const std::unique_ptr<platform::TMappedMemory> memory = PixelMemory(width, bandRows);
  std::uint32_t* band = Pixels(*memory);
  const udraw::TRasterPainter painter;
  udraw::TStripeDeflater deflater(width);
  for (int done = 0; done < count; done += bandRows) {
    const int rows = std::min(bandRows, count - done);
    std::fill(band, band + static_cast<std::size_t>(width) * static_cast<std::size_t>(rows),
              kWhite);
    painter.Paint(drawing.Recording(), band, width, top + done, rows);
    deflater.Add(band, rows);
  }
  return deflater.Finish(last);
}

}  // namespace

builtinword::docx::TFurniture WordFurnitureOf(const usteel::TInput& in) {
  using builtinword::docx::kPageCountField;
  using builtinword::docx::kPageField;
  const ureportview::TPageFurnitureTexts texts =
      ureportview::PageFurnitureTextsOf(ureportview::PageInfoOf(in));
  return {.HeaderLeft = texts.headerLeft,
          .HeaderRight = texts.headerRight,
          .FooterLeft = texts.footerLeft,
          .FooterRight = ureportview::PageNumberText(std::u16string(1, kPageField),
                                                     std::u16string(1, kPageCountField)),
          .RepeatHeaderRows = true,
          .KeepLastTableWithNext = true,
          .SizeColumnsToContent = true};
}

void SaveWordPicture(const std::string& path, const usteel::TInput& in) {
  SaveWordPicture(path, in, udraw::FindFontFiles(udraw::FontFolders()));
}

void SaveWordPicture(const std::string& path, const usteel::TInput& in,
                     const udraw::TFontFiles& fonts) {
  const int width = static_cast<int>(std::ceil(udraw::kPictureWidth * kScale));
  const int height = static_cast<int>(std::ceil(udraw::kPictureHeight * kScale));
  const int dotsPerMetre = static_cast<int>(std::lround(kWordPictureDpi / 0.0254));
  // The same drawing as at 620 x 520, every line and letter scaled; smooth
  // edges, as a printer's dots are fine enough for them.
  udraw::TRasterCanvas drawing(fonts, kScale);
  udraw::DrawSection(drawing, udraw::kPictureWidth, udraw::kPictureHeight, in);
  if (!path.ends_with(".png")) {
    const std::unique_ptr<platform::TMappedMemory> memory = PixelMemory(width, height);
    std::uint32_t* pixels = Pixels(*memory);
    std::fill(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
              kWhite);
    udraw::TRasterPainter().Paint(drawing.Recording(), pixels, width, 0, height);
    udraw::SavePictureDurably(udraw::BmpBytes(pixels, width, height, dotsPerMetre), path);
    return;
  }
  // Stripes painted and compressed side by side, the first on this thread.
  const int count = static_cast<int>(
      std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(kMaxStripes)));
  const int rows = (height + count - 1) / count;
  std::vector<udraw::TPngStripe> stripes(static_cast<std::size_t>(count));
  std::vector<std::exception_ptr> errors(stripes.size());
  const auto paint = [&](int s) {
    try {
      const int top = s * rows;
      stripes[static_cast<std::size_t>(s)] =
          PaintStripe(drawing, width, top, std::min(rows, height - top), s == count - 1);
    } catch (...) {
      errors[static_cast<std::size_t>(s)] = std::current_exception();
    }
  };
  {
    std::vector<std::jthread> pool;
    for (int s = 1; s < count; ++s) pool.emplace_back(paint, s);
    paint(0);
  }
  for (const std::exception_ptr& e : errors)
    if (e) std::rethrow_exception(e);
  udraw::SaveTemporaryPicture(udraw::AssemblePng(width, height, dotsPerMetre, stripes), path);
}

std::string WordPictureExtension() { return platform::HasPlatformAutomation() ? ".bmp" : ".png"; }

}  // namespace ureportview
