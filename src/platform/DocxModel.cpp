#include "DocxModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace platform::docx {

namespace {

struct TStyleEntry {
  TStyleId Id;
  const char16_t* Name;
};

constexpr std::array<TStyleEntry, 4> kStyles{{{TStyleId::Normal, u"Normal"},
                                              {TStyleId::Heading1, u"Heading 1"},
                                              {TStyleId::Heading2, u"Heading 2"},
                                              {TStyleId::Heading3, u"Heading 3"}}};

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

bool SameTextIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return std::ranges::equal(a, b, [](char16_t x, char16_t y) { return Lower(x) == Lower(y); });
}

template <typename T>
void Overlay(std::optional<T>& base, const std::optional<T>& change) {
  if (change) base = change;
}

void Overlay(TStyleFormat& s, const TStyleFormat& c) {
  Overlay(s.Font.FontName, c.Font.FontName);
  Overlay(s.Font.Bold, c.Font.Bold);
  Overlay(s.Font.Italic, c.Font.Italic);
  Overlay(s.Font.Color, c.Font.Color);
  Overlay(s.Font.Size, c.Font.Size);
  Overlay(s.Font.Subscript, c.Font.Subscript);
  Overlay(s.Font.Superscript, c.Font.Superscript);
  Overlay(s.Paragraph.LeftIndent, c.Paragraph.LeftIndent);
  Overlay(s.Paragraph.Alignment, c.Paragraph.Alignment);
  Overlay(s.Paragraph.SpaceBefore, c.Paragraph.SpaceBefore);
  Overlay(s.Paragraph.SpaceAfter, c.Paragraph.SpaceAfter);
}

std::uint32_t LittleEndian(const std::string& d, std::size_t at, std::size_t bytes) {
  std::uint32_t v = 0;
  for (std::size_t i = bytes; i-- > 0;) v = (v << 8) | static_cast<unsigned char>(d[at + i]);
  return v;
}

std::uint32_t BigEndian32(const std::string& d, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(d[at + i]);
  return v;
}

// Size in EMU of pixels at a resolution in pixels per metre, taken in whole
// dots per inch (3780 per metre is 96 dpi); an absent or absurd resolution
// means 96 dpi, as Word assumes.
std::int64_t PixelsToEmu(std::uint32_t pixels, std::uint32_t perMetre) {
  double dpi = std::round(perMetre * 0.0254);
  if (dpi < 10 || dpi > 10000) dpi = 96;
  return std::llround(pixels * 914400.0 / dpi);
}

[[noreturn]] void BadImage(const std::string& path, const std::string& why) {
  throw std::runtime_error("Slika '" + path + "' nije upotrebljiva: " + why + ".");
}

void ProbeBmp(TImage& img, const std::string& path) {
  const std::string& d = img.Data;
  if (d.size() < 26) BadImage(path, "BMP zaglavlje je prekratko");
  const std::uint32_t header = LittleEndian(d, 14, 4);
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t ppmX = 0;
  std::uint32_t ppmY = 0;
  if (header == 12) {  // BITMAPCOREHEADER
    width = LittleEndian(d, 18, 2);
    height = LittleEndian(d, 20, 2);
  } else if (header >= 40 && d.size() >= 14 + 40) {
    width = LittleEndian(d, 18, 4);
    const auto h = static_cast<std::int32_t>(LittleEndian(d, 22, 4));  // < 0: top-down
    height = h < 0 ? 0u - static_cast<std::uint32_t>(h) : static_cast<std::uint32_t>(h);
    ppmX = LittleEndian(d, 38, 4);
    ppmY = LittleEndian(d, 42, 4);
  } else {
    BadImage(path, "nepoznato BMP zaglavlje");
  }
  if (width == 0 || height == 0 || width > 100000 || height > 100000)
    BadImage(path, "neispravne dimenzije");
  img.Format = TImageFormat::Bmp;
  img.WidthEmu = PixelsToEmu(width, ppmX);
  img.HeightEmu = PixelsToEmu(height, ppmY);
}

void ProbePng(TImage& img, const std::string& path) {
  const std::string& d = img.Data;
  if (d.size() < 33 || d.compare(12, 4, "IHDR") != 0) BadImage(path, "PNG bez zaglavlja IHDR");
  const std::uint32_t width = BigEndian32(d, 16);
  const std::uint32_t height = BigEndian32(d, 20);
  if (width == 0 || height == 0 || width > 100000 || height > 100000)
    BadImage(path, "neispravne dimenzije");
  std::uint32_t ppmX = 0;
  std::uint32_t ppmY = 0;
  // The resolution chunk, when present, comes before the image data.
  for (std::size_t at = 8; at + 8 <= d.size();) {
    const std::uint32_t length = BigEndian32(d, at);
    const std::string type = d.substr(at + 4, 4);
    if (type == "IDAT" || length > d.size() - at - 8) break;
    if (type == "pHYs" && length == 9 && d[at + 16] == 1) {
      ppmX = BigEndian32(d, at + 8);
      ppmY = BigEndian32(d, at + 12);
    }
    at += 12 + static_cast<std::size_t>(length);
  }
  img.Format = TImageFormat::Png;
  img.WidthEmu = PixelsToEmu(width, ppmX);
  img.HeightEmu = PixelsToEmu(height, ppmY);
}

}  // namespace

TStyleFormat BuiltInStyle(TStyleId id) {
  TStyleFormat s;
  switch (id) {
    case TStyleId::Normal:
      s.Font = {.FontName = u"Calibri",
                .Bold = false,
                .Italic = false,
                .Color = kColorAutomatic,
                .Size = 11,
                .Subscript = false,
                .Superscript = false};
      s.Paragraph = {
          .LeftIndent = 0, .Alignment = TAlignment::Left, .SpaceBefore = 0, .SpaceAfter = 8};
      break;
    case TStyleId::Heading1:
    case TStyleId::Heading2:
    case TStyleId::Heading3: {
      const int level = -static_cast<int>(id) - 1;
      if (level < 3) s.Font.FontName = u"Calibri Light";
      s.Font.Bold = true;
      s.Font.Size = level == 1 ? 16 : level == 2 ? 13 : 11;
      s.Paragraph.SpaceBefore = level == 1 ? 12 : level == 2 ? 10 : 8;
      s.Paragraph.SpaceAfter = 3;
      break;
    }
  }
  return s;
}

TStyleFormat StyleDefinition(const TDocument& doc, TStyleId id) {
  TStyleFormat s = BuiltInStyle(id);
  if (const auto it = doc.StyleChanges.find(id); it != doc.StyleChanges.end())
    Overlay(s, it->second);
  return s;
}

TStyleFormat EffectiveStyle(const TDocument& doc, TStyleId id) {
  TStyleFormat s = StyleDefinition(doc, TStyleId::Normal);
  if (id != TStyleId::Normal) Overlay(s, StyleDefinition(doc, id));
  return s;
}

std::u16string StyleName(TStyleId id) {
  for (const auto& s : kStyles)
    if (s.Id == id) return s.Name;
  return u"Normal";
}

std::optional<TStyleId> StyleFromName(std::u16string_view name) {
  for (const auto& s : kStyles)
    if (SameTextIgnoringCase(name, s.Name)) return s.Id;
  return std::nullopt;
}

std::optional<TStyleId> StyleFromNumber(std::int32_t value) {
  if (value <= -1 && value >= -4) return static_cast<TStyleId>(value);
  return std::nullopt;
}

std::size_t ParagraphLength(const TParagraph& p) {
  std::size_t n = 0;
  for (const auto& r : p.Runs) n += r.Picture ? 1 : r.Text.size();
  return n;
}

TImage LoadImageFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) BadImage(path, "datoteku nije moguće otvoriti");
  const std::streamoff size = in.tellg();
  if (size < 0 || size > (std::streamoff{1} << 28)) BadImage(path, "neprikladna veličina");
  TImage img;
  img.Data.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  if (!in.read(img.Data.data(), size)) BadImage(path, "greška pri čitanju");
  if (img.Data.starts_with("BM"))
    ProbeBmp(img, path);
  else if (img.Data.starts_with("\x89PNG\r\n\x1a\n"))
    ProbePng(img, path);
  else
    BadImage(path, "nije BMP ni PNG");
  return img;
}

}  // namespace platform::docx
