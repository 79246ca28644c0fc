#include "DocxWriter.h"

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <pugixml.hpp>
#include <utility>
#include <vector>

namespace platform::docx {

namespace {

constexpr const char* kNsW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kNsR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kNsWp =
    "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
constexpr const char* kNsA = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr const char* kNsPic = "http://schemas.openxmlformats.org/drawingml/2006/picture";
constexpr const char* kRelBase =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// A4, as a new Word document in a Croatian installation.
constexpr long kPageWidthTwips = 11906;
constexpr long kPageHeightTwips = 16838;
constexpr long kCellMarginTwips = 108;

// ---- text

bool XmlCanHold(char32_t c) {
  if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0D;
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  return c != 0xFFFE && c != 0xFFFF;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// UTF-8 of the text with every character that XML cannot hold left out
// (control characters, unpaired surrogates); pugixml escapes the rest.
std::string XmlText(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    if (XmlCanHold(c)) AppendUtf8(out, c);
  }
  return out;
}

long Twips(double points) { return std::lround(points * 20); }
long HalfPoints(double points) { return std::lround(points * 2); }

std::string ColorHex(std::int32_t color) {
  if (color == kColorAutomatic || color < 0 || color > 0xFFFFFF) return "auto";
  char hex[7];
  std::snprintf(hex, sizeof hex, "%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF,
                (color >> 16) & 0xFF);
  return hex;
}

const char* StyleIdText(TStyleId id) {
  switch (id) {
    case TStyleId::Heading1:
      return "Heading1";
    case TStyleId::Heading2:
      return "Heading2";
    case TStyleId::Heading3:
      return "Heading3";
    case TStyleId::Normal:
      break;
  }
  return "Normal";
}

const char* AlignmentText(TAlignment a) {
  switch (a) {
    case TAlignment::Center:
      return "center";
    case TAlignment::Right:
      return "right";
    case TAlignment::Justify:
      return "both";
    case TAlignment::Left:
      break;
  }
  return "left";
}

// ---- XML helpers

pugi::xml_node Child(pugi::xml_node parent, const char* name) { return parent.append_child(name); }

pugi::xml_node Val(pugi::xml_node parent, const char* name, const std::string& value) {
  pugi::xml_node n = parent.append_child(name);
  n.append_attribute("w:val") = value.c_str();
  return n;
}

pugi::xml_node Val(pugi::xml_node parent, const char* name, long value) {
  return Val(parent, name, std::to_string(value));
}

void Attr(pugi::xml_node n, const char* name, const std::string& value) {
  n.append_attribute(name) = value.c_str();
}

void Attr(pugi::xml_node n, const char* name, long value) { Attr(n, name, std::to_string(value)); }

pugi::xml_document NewPart(const char* root, pugi::xml_node& rootNode) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  decl.append_attribute("standalone") = "yes";
  rootNode = doc.append_child(root);
  return doc;
}

std::string Serialise(const pugi::xml_document& doc) {
  struct TWriter : pugi::xml_writer {
    std::string Out;
    void write(const void* data, std::size_t size) override {
      Out.append(static_cast<const char*>(data), size);
    }
  } writer;
  doc.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
  return std::move(writer.Out);
}

// ---- formatting properties; with a base, only what differs from it is written

template <typename T>
bool Differs(const std::optional<T>& value, const std::optional<T>* base) {
  return value && (!base || !*base || **base != *value);
}

void AppendRunProps(pugi::xml_node parent, const TRunProps& p, const TRunProps* base) {
  pugi::xml_node rPr = Child(parent, "w:rPr");
  if (Differs(p.FontName, base ? &base->FontName : nullptr)) {
    const std::string name = XmlText(*p.FontName);
    pugi::xml_node f = Child(rPr, "w:rFonts");
    for (const char* slot : {"w:ascii", "w:hAnsi", "w:eastAsia", "w:cs"}) Attr(f, slot, name);
  }
  if (Differs(p.Bold, base ? &base->Bold : nullptr)) Val(rPr, "w:b", *p.Bold ? "1" : "0");
  if (Differs(p.Italic, base ? &base->Italic : nullptr)) Val(rPr, "w:i", *p.Italic ? "1" : "0");
  if (Differs(p.Color, base ? &base->Color : nullptr)) Val(rPr, "w:color", ColorHex(*p.Color));
  if (Differs(p.Size, base ? &base->Size : nullptr)) {
    Val(rPr, "w:sz", HalfPoints(*p.Size));
    Val(rPr, "w:szCs", HalfPoints(*p.Size));
  }
  const bool sup = p.Superscript.value_or(base && base->Superscript.value_or(false));
  const bool sub = p.Subscript.value_or(base && base->Subscript.value_or(false));
  const bool baseRaised =
      base && (base->Superscript.value_or(false) || base->Subscript.value_or(false));
  if (sup)
    Val(rPr, "w:vertAlign", "superscript");
  else if (sub)
    Val(rPr, "w:vertAlign", "subscript");
  else if (baseRaised)
    Val(rPr, "w:vertAlign", "baseline");
  if (!rPr.first_child()) parent.remove_child(rPr);
}

void AppendParaProps(pugi::xml_node pPr, const TParaProps& p, const TParaProps* base) {
  const bool before = Differs(p.SpaceBefore, base ? &base->SpaceBefore : nullptr);
  const bool after = Differs(p.SpaceAfter, base ? &base->SpaceAfter : nullptr);
  if (before || after) {
    pugi::xml_node s = Child(pPr, "w:spacing");
    if (before) Attr(s, "w:before", Twips(*p.SpaceBefore));
    if (after) Attr(s, "w:after", Twips(*p.SpaceAfter));
  }
  if (Differs(p.LeftIndent, base ? &base->LeftIndent : nullptr))
    Attr(Child(pPr, "w:ind"), "w:left", Twips(*p.LeftIndent));
  if (Differs(p.Alignment, base ? &base->Alignment : nullptr))
    Val(pPr, "w:jc", AlignmentText(*p.Alignment));
}

// ---- body

struct TBodyWriter {
  const TDocument& Doc;

  void Story(pugi::xml_node parent, const TStory& story, long width) {
    for (const auto& block : story) {
      if (const auto* p = std::get_if<TParagraph>(&block))
        Paragraph(parent, *p);
      else
        Table(parent, *std::get<std::shared_ptr<TTable>>(block), width);
    }
  }

  void Paragraph(pugi::xml_node parent, const TParagraph& para) {
    const TStyleFormat style = EffectiveStyle(Doc, para.Style);
    pugi::xml_node p = Child(parent, "w:p");
    pugi::xml_node pPr = Child(p, "w:pPr");
    if (para.Style != TStyleId::Normal) Val(pPr, "w:pStyle", StyleIdText(para.Style));
    AppendParaProps(pPr, para.Props, &style.Paragraph);
    AppendRunProps(pPr, para.MarkProps, &style.Font);
    if (!pPr.first_child()) p.remove_child(pPr);
    for (const auto& run : para.Runs) Run(p, run, style.Font);
  }

  void Run(pugi::xml_node p, const TRun& run, const TRunProps& styleFont) {
    pugi::xml_node r = Child(p, "w:r");
    AppendRunProps(r, run.Props, &styleFont);
    if (run.Picture) {
      Picture(r, *run.Picture);
      return;
    }
    // Tabs and line breaks are elements of their own; the rest is text.
    std::u16string piece;
    auto flush = [&] {
      if (piece.empty()) return;
      pugi::xml_node t = Child(r, "w:t");
      Attr(t, "xml:space", "preserve");
      t.text().set(XmlText(piece).c_str());
      piece.clear();
    };
    for (char16_t c : run.Text) {
      if (c == u'\t' || c == u'\v' || c == u'\n' || c == u'\r') {
        flush();
        Child(r, c == u'\t' ? "w:tab" : "w:br");
      } else {
        piece += c;
      }
    }
    flush();
  }

  void Picture(pugi::xml_node r, std::size_t index) {
    const TImage& img = Doc.Images.at(index);
    const std::string id = std::to_string(index + 1);
    const std::string cx = std::to_string(img.WidthEmu);
    const std::string cy = std::to_string(img.HeightEmu);
    pugi::xml_node inl = Child(Child(r, "w:drawing"), "wp:inline");
    for (const char* d : {"distT", "distB", "distL", "distR"}) Attr(inl, d, "0");
    pugi::xml_node ext = Child(inl, "wp:extent");
    Attr(ext, "cx", cx);
    Attr(ext, "cy", cy);
    pugi::xml_node docPr = Child(inl, "wp:docPr");
    Attr(docPr, "id", id);
    Attr(docPr, "name", "Slika " + id);
    Attr(Child(Child(inl, "wp:cNvGraphicFramePr"), "a:graphicFrameLocks"), "noChangeAspect", "1");
    pugi::xml_node data = Child(Child(inl, "a:graphic"), "a:graphicData");
    Attr(data, "uri", kNsPic);
    pugi::xml_node pic = Child(data, "pic:pic");
    pugi::xml_node nv = Child(pic, "pic:nvPicPr");
    pugi::xml_node cNvPr = Child(nv, "pic:cNvPr");
    Attr(cNvPr, "id", "0");
    Attr(cNvPr, "name", "Slika " + id);
    Child(nv, "pic:cNvPicPr");
    pugi::xml_node fill = Child(pic, "pic:blipFill");
    Attr(Child(fill, "a:blip"), "r:embed", "rIdImg" + id);
    Child(Child(fill, "a:stretch"), "a:fillRect");
    pugi::xml_node spPr = Child(pic, "pic:spPr");
    pugi::xml_node xfrm = Child(spPr, "a:xfrm");
    pugi::xml_node off = Child(xfrm, "a:off");
    Attr(off, "x", "0");
    Attr(off, "y", "0");
    pugi::xml_node aext = Child(xfrm, "a:ext");
    Attr(aext, "cx", cx);
    Attr(aext, "cy", cy);
    pugi::xml_node geom = Child(spPr, "a:prstGeom");
    Attr(geom, "prst", "rect");
    Child(geom, "a:avLst");
  }

  static void Border(pugi::xml_node borders, const char* side) {
    pugi::xml_node b = Val(borders, side, "single");
    Attr(b, "w:sz", "4");
    Attr(b, "w:space", "0");
    Attr(b, "w:color", "auto");
  }

  void Table(pugi::xml_node parent, const TTable& table, long width) {
    const long columns = static_cast<long>(std::max<std::size_t>(table.Columns, 1));
    // A table nested in a narrow cell gets less than nothing from its margins;
    // widths are unsigned in the schema and Word refuses negative ones.
    const long colWidth = std::max(width / columns, 1L);
    pugi::xml_node tbl = Child(parent, "w:tbl");
    pugi::xml_node tblPr = Child(tbl, "w:tblPr");
    pugi::xml_node tblW = Child(tblPr, "w:tblW");
    switch (table.AutoFit) {
      case TAutoFit::Window:
        Attr(tblW, "w:w", "5000");
        Attr(tblW, "w:type", "pct");
        break;
      case TAutoFit::Content:
        Attr(tblW, "w:w", "0");
        Attr(tblW, "w:type", "auto");
        break;
      case TAutoFit::Fixed:
        Attr(tblW, "w:w", colWidth * columns);
        Attr(tblW, "w:type", "dxa");
        break;
    }
    if (table.Borders) {
      pugi::xml_node borders = Child(tblPr, "w:tblBorders");
      for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"})
        Border(borders, side);
    }
    Attr(Child(tblPr, "w:tblLayout"), "w:type",
         table.AutoFit == TAutoFit::Fixed ? "fixed" : "autofit");
    pugi::xml_node mar = Child(tblPr, "w:tblCellMar");
    for (const char* side : {"w:left", "w:right"}) {
      pugi::xml_node m = Child(mar, side);
      Attr(m, "w:w", kCellMarginTwips);
      Attr(m, "w:type", "dxa");
    }
    pugi::xml_node grid = Child(tbl, "w:tblGrid");
    for (long c = 0; c < columns; ++c) Attr(Child(grid, "w:gridCol"), "w:w", colWidth);
    for (const auto& row : table.Rows) {
      pugi::xml_node tr = Child(tbl, "w:tr");
      for (const auto& cell : row.Cells) {
        pugi::xml_node tc = Child(tr, "w:tc");
        pugi::xml_node tcPr = Child(tc, "w:tcPr");
        pugi::xml_node tcW = Child(tcPr, "w:tcW");
        Attr(tcW, "w:w", colWidth);
        Attr(tcW, "w:type", "dxa");
        if (row.Shading) {
          pugi::xml_node shd = Val(tcPr, "w:shd", "clear");
          Attr(shd, "w:color", "auto");
          Attr(shd, "w:fill", ColorHex(*row.Shading));
        }
        Story(tc, cell.Blocks, colWidth - 2 * kCellMarginTwips);
      }
    }
  }
};

// ---- parts

std::string StyleXmlName(TStyleId id) {
  return id == TStyleId::Normal ? "Normal" : "heading " + std::to_string(-static_cast<int>(id) - 1);
}

std::string SettingsXml() {
  pugi::xml_node root;
  pugi::xml_document doc = NewPart("w:settings", root);
  Attr(root, "xmlns:w", kNsW);
  Val(root, "w:defaultTabStop", 708);
  Val(root, "w:characterSpacingControl", "doNotCompress");
  pugi::xml_node compat = Child(Child(root, "w:compat"), "w:compatSetting");
  Attr(compat, "w:name", "compatibilityMode");
  Attr(compat, "w:uri", "http://schemas.microsoft.com/office/word");
  Attr(compat, "w:val", "15");
  return Serialise(doc);
}

const char* ImageExtension(TImageFormat f) { return f == TImageFormat::Png ? "png" : "bmp"; }

std::string ImagePartName(const TDocument& doc, std::size_t i) {
  return "media/image" + std::to_string(i + 1) + "." + ImageExtension(doc.Images[i].Format);
}

std::string ContentTypesXml(const TDocument& doc) {
  pugi::xml_node root;
  pugi::xml_document x = NewPart("Types", root);
  Attr(root, "xmlns", "http://schemas.openxmlformats.org/package/2006/content-types");
  auto byExtension = [&](const char* ext, const char* type) {
    pugi::xml_node d = Child(root, "Default");
    Attr(d, "Extension", ext);
    Attr(d, "ContentType", type);
  };
  byExtension("rels", "application/vnd.openxmlformats-package.relationships+xml");
  byExtension("xml", "application/xml");
  bool bmp = false;
  bool png = false;
  for (const auto& img : doc.Images) (img.Format == TImageFormat::Png ? png : bmp) = true;
  if (bmp) byExtension("bmp", "image/bmp");
  if (png) byExtension("png", "image/png");
  auto part = [&](const char* name, const char* type) {
    pugi::xml_node o = Child(root, "Override");
    Attr(o, "PartName", name);
    Attr(o, "ContentType", type);
  };
  const std::string wml = "application/vnd.openxmlformats-officedocument.wordprocessingml.";
  part("/word/document.xml", (wml + "document.main+xml").c_str());
  part("/word/styles.xml", (wml + "styles+xml").c_str());
  part("/word/settings.xml", (wml + "settings+xml").c_str());
  return Serialise(x);
}

std::string PackageRelsXml() {
  pugi::xml_node root;
  pugi::xml_document x = NewPart("Relationships", root);
  Attr(root, "xmlns", "http://schemas.openxmlformats.org/package/2006/relationships");
  pugi::xml_node r = Child(root, "Relationship");
  Attr(r, "Id", "rId1");
  Attr(r, "Type", std::string(kRelBase) + "officeDocument");
  Attr(r, "Target", "word/document.xml");
  return Serialise(x);
}

std::string DocumentRelsXml(const TDocument& doc) {
  pugi::xml_node root;
  pugi::xml_document x = NewPart("Relationships", root);
  Attr(root, "xmlns", "http://schemas.openxmlformats.org/package/2006/relationships");
  auto rel = [&](const std::string& id, const std::string& type, const std::string& target) {
    pugi::xml_node r = Child(root, "Relationship");
    Attr(r, "Id", id);
    Attr(r, "Type", kRelBase + type);
    Attr(r, "Target", target);
  };
  rel("rId1", "styles", "styles.xml");
  rel("rId2", "settings", "settings.xml");
  for (std::size_t i = 0; i < doc.Images.size(); ++i)
    rel("rIdImg" + std::to_string(i + 1), "image", ImagePartName(doc, i));
  return Serialise(x);
}

// ---- zip

struct TZipDiscard {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct TSourceFree {
  void operator()(zip_source_t* s) const { zip_source_free(s); }
};

[[noreturn]] void ZipFailure(const char* what, zip_error_t* error) {
  throw EDocxError(std::string("Paket .docx nije moguće složiti (") + what +
                   "): " + zip_error_strerror(error));
}

// Every entry carries the same time, 1980-01-01 00:00 in local time: the zip
// stores local time, and this is the earliest it can hold.
std::time_t FixedEntryTime() {
  std::tm t{};
  t.tm_year = 80;
  t.tm_mon = 0;
  t.tm_mday = 1;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

std::string Zip(const std::vector<std::pair<std::string, std::string>>& parts) {
  zip_error_t error;
  zip_error_init(&error);
  std::unique_ptr<zip_source_t, TSourceFree> buffer(
      zip_source_buffer_create(nullptr, 0, 0, &error));
  if (!buffer) ZipFailure("međuspremnik", &error);
  std::unique_ptr<zip_t, TZipDiscard> archive(
      zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error));
  if (!archive) ZipFailure("otvaranje", &error);
  zip_source_keep(buffer.get());  // the archive owns one reference, we keep ours to read it back
  const std::time_t when = FixedEntryTime();
  for (const auto& [name, data] : parts) {
    zip_source_t* src = zip_source_buffer(archive.get(), data.data(), data.size(), 0);
    if (!src) ZipFailure(name.c_str(), zip_get_error(archive.get()));
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), src, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(src);
      ZipFailure(name.c_str(), zip_get_error(archive.get()));
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    if (zip_file_set_mtime(archive.get(), entry, when, 0) < 0 ||
        zip_set_file_compression(archive.get(), entry, ZIP_CM_DEFLATE, 6) < 0)
      ZipFailure(name.c_str(), zip_get_error(archive.get()));
  }
  if (zip_close(archive.get()) < 0) ZipFailure("zatvaranje", zip_get_error(archive.get()));
  archive.release();  // closed: nothing left to discard

  zip_source_t* s = buffer.get();
  if (zip_source_open(s) < 0) ZipFailure("čitanje", zip_source_error(s));
  std::string bytes;
  zip_stat_t st;
  if (zip_source_stat(s, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) bytes.resize(st.size);
  const zip_int64_t got = zip_source_read(s, bytes.data(), bytes.size());
  zip_source_close(s);
  if (got < 0 || static_cast<zip_uint64_t>(got) != bytes.size())
    ZipFailure("čitanje", zip_source_error(s));
  return bytes;
}

}  // namespace

std::string DocumentXml(const TDocument& doc) {
  pugi::xml_node root;
  pugi::xml_document x = NewPart("w:document", root);
  Attr(root, "xmlns:w", kNsW);
  Attr(root, "xmlns:r", kNsR);
  Attr(root, "xmlns:wp", kNsWp);
  Attr(root, "xmlns:a", kNsA);
  Attr(root, "xmlns:pic", kNsPic);
  pugi::xml_node body = Child(root, "w:body");
  const TPageSetup& page = doc.PageSetup;
  const long textWidth =
      std::max(kPageWidthTwips - Twips(page.LeftMargin) - Twips(page.RightMargin), 720L);
  TBodyWriter{doc}.Story(body, doc.Body, textWidth);
  pugi::xml_node sect = Child(body, "w:sectPr");
  pugi::xml_node size = Child(sect, "w:pgSz");
  Attr(size, "w:w", kPageWidthTwips);
  Attr(size, "w:h", kPageHeightTwips);
  pugi::xml_node mar = Child(sect, "w:pgMar");
  Attr(mar, "w:top", Twips(page.TopMargin));
  Attr(mar, "w:right", Twips(page.RightMargin));
  Attr(mar, "w:bottom", Twips(page.BottomMargin));
  Attr(mar, "w:left", Twips(page.LeftMargin));
  Attr(mar, "w:header", 708);
  Attr(mar, "w:footer", 708);
  Attr(mar, "w:gutter", 0);
  return Serialise(x);
}

std::string StylesXml(const TDocument& doc) {
  pugi::xml_node root;
  pugi::xml_document x = NewPart("w:styles", root);
  Attr(root, "xmlns:w", kNsW);
  pugi::xml_node defaults = Child(root, "w:docDefaults");
  pugi::xml_node rPr = Child(Child(defaults, "w:rPrDefault"), "w:rPr");
  Val(rPr, "w:lang", "hr-HR");
  pugi::xml_node spacing = Child(Child(Child(defaults, "w:pPrDefault"), "w:pPr"), "w:spacing");
  Attr(spacing, "w:line", "259");
  Attr(spacing, "w:lineRule", "auto");

  for (TStyleId id :
       {TStyleId::Normal, TStyleId::Heading1, TStyleId::Heading2, TStyleId::Heading3}) {
    const TStyleFormat s = StyleDefinition(doc, id);
    pugi::xml_node style = Child(root, "w:style");
    Attr(style, "w:type", "paragraph");
    if (id == TStyleId::Normal) Attr(style, "w:default", "1");
    Attr(style, "w:styleId", StyleIdText(id));
    Val(style, "w:name", StyleXmlName(id));
    if (id != TStyleId::Normal) {
      Val(style, "w:basedOn", "Normal");
      Val(style, "w:next", "Normal");
      Val(style, "w:uiPriority", 9);
    }
    Child(style, "w:qFormat");
    pugi::xml_node pPr = Child(style, "w:pPr");
    if (id != TStyleId::Normal) {
      Child(pPr, "w:keepNext");
      Child(pPr, "w:keepLines");
    }
    AppendParaProps(pPr, s.Paragraph, nullptr);
    if (id != TStyleId::Normal) Val(pPr, "w:outlineLvl", -static_cast<long>(id) - 2);
    if (!pPr.first_child()) style.remove_child(pPr);
    AppendRunProps(style, s.Font, nullptr);
  }
  pugi::xml_node dpf = Child(root, "w:style");
  Attr(dpf, "w:type", "character");
  Attr(dpf, "w:default", "1");
  Attr(dpf, "w:styleId", "DefaultParagraphFont");
  Val(dpf, "w:name", "Default Paragraph Font");
  Val(dpf, "w:uiPriority", 1);
  Child(dpf, "w:semiHidden");
  Child(dpf, "w:unhideWhenUsed");
  pugi::xml_node tbl = Child(root, "w:style");
  Attr(tbl, "w:type", "table");
  Attr(tbl, "w:default", "1");
  Attr(tbl, "w:styleId", "TableNormal");
  Val(tbl, "w:name", "Normal Table");
  Val(tbl, "w:uiPriority", 99);
  Child(tbl, "w:semiHidden");
  Child(tbl, "w:unhideWhenUsed");
  pugi::xml_node tblPr = Child(tbl, "w:tblPr");
  pugi::xml_node ind = Child(tblPr, "w:tblInd");
  Attr(ind, "w:w", 0);
  Attr(ind, "w:type", "dxa");
  pugi::xml_node mar = Child(tblPr, "w:tblCellMar");
  const std::pair<const char*, long> margins[] = {
      {"w:top", 0}, {"w:left", kCellMarginTwips}, {"w:bottom", 0}, {"w:right", kCellMarginTwips}};
  for (const auto& [side, twips] : margins) {
    pugi::xml_node m = Child(mar, side);
    Attr(m, "w:w", twips);
    Attr(m, "w:type", "dxa");
  }
  return Serialise(x);
}

std::string BuildDocx(const TDocument& doc) {
  std::vector<std::pair<std::string, std::string>> parts;
  parts.emplace_back("[Content_Types].xml", ContentTypesXml(doc));
  parts.emplace_back("_rels/.rels", PackageRelsXml());
  parts.emplace_back("word/document.xml", DocumentXml(doc));
  parts.emplace_back("word/styles.xml", StylesXml(doc));
  parts.emplace_back("word/settings.xml", SettingsXml());
  parts.emplace_back("word/_rels/document.xml.rels", DocumentRelsXml(doc));
  for (std::size_t i = 0; i < doc.Images.size(); ++i)
    parts.emplace_back("word/" + ImagePartName(doc, i), doc.Images[i].Data);
  return Zip(parts);
}

}  // namespace platform::docx
