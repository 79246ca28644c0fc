/*
 * Builds the report's QTextDocument from Windows-1250 mark-up lines, giving each parsed line a
 * block and character format by its kind and typing its inline mark-up run by run, with sub- and
 * superscripts as vertical alignment. TDocumentBuilder walks the lines in order: it marks the
 * summary heading and the conclusion found by a backward scan, and turns each span of table rows
 * into a QTextTable sized to its content. The build runs as one edit under a layout that does
 * nothing; then the standard layout comes back and the page size is set. For a long last table,
 * rows past the first thirty can be held in TDeferredRows, which AppendDeferredRows later types
 * into the table and PlainCellsOf hands out as plain text with formats.
 */
#include "ReportDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <algorithm>
#include <string_view>
#include <vector>

#include "Cp1250.h"
#include "MarkupScan.h"
#include "ReportFormat.h"
#include "ReportMarkup.h"
#include "SectionObject.h"
#include "StatusLine.h"
#include "TableColumns.h"
#include "UnitSpaces.h"
#include "WordRuns.h"
#include "WordWriter.h"

namespace ureportview {

using usteel::TLineKind;

namespace {

// Word's maths font first, then fonts with the same reach.
QStringList MathFamilies() {
  return {QStringLiteral("Cambria Math"), QStringLiteral("Cambria"),
          QStringLiteral("DejaVu Serif")};
}

constexpr qreal kBodyPoints = 10;
const QColor kNoteColour(128, 128, 128);
const QColor kHeaderShade(217, 217, 217);

// Types inline mark-up at the cursor a run at a time, each run in the base
// format raised or lowered by its group, as the Word writer's runs.
class TRunWriter {
 public:
  // The cursor is held by reference, so the caller's cursor stands after the typed text once the
  // writer is done; the base format is copied.
  TRunWriter(QTextCursor& cursor, const QTextCharFormat& base) : cursor_(cursor), base_(base) {}

  void OnGroupOpen(uwordrep::TGroup group) {
    // Flushes first, so text gathered before the group opens keeps the alignment it was scanned
    // under.
    Flush();
    group_ = group;
  }
  void OnGroupClose() {
    Flush();
    group_ = uwordrep::TGroup::Normal;
  }
  void OnCode(char code) { run_ += uwordrep::EscapeToUnicode(code); }
  void OnLiteral(char c) { run_ += uwordrep::AnsiToWide(std::string_view(&c, 1)); }

  void Flush() {
    // An empty run inserts nothing, so groups that open and close back to back leave no empty
    // fragments.
    if (run_.empty()) return;
    QTextCharFormat f = base_;
    if (group_ == uwordrep::TGroup::Subscript)
      f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    else if (group_ == uwordrep::TGroup::Superscript)
      f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    cursor_.insertText(QString::fromStdU16String(run_), f);
    run_.clear();
  }

 private:
  QTextCursor& cursor_;
  QTextCharFormat base_;
  uwordrep::TGroup group_ = uwordrep::TGroup::Normal;
  std::u16string run_;
};

void TypeMarkup(QTextCursor& cursor, std::string_view text, const QTextCharFormat& base) {
  TRunWriter writer(cursor, base);
  // The final Flush is needed because runs are only written out when a group opens or closes: text
  // after the last group, or a line with no group at all, would otherwise be lost.
  uwordrep::ScanMarkup(uwordrep::KeepNumbersWithUnits(text), writer);
  writer.Flush();
}

// The text mark-up types, as a cell's blocks hold it (without separators).
QString PlainTextOf(std::string_view markup) {
  // Groups are ignored, so sub- and superscript text joins the plain text as if typed in the base
  // format.
  struct TCollector {
    void OnGroupOpen(uwordrep::TGroup) {}
    void OnGroupClose() {}
    void OnCode(char code) { text += uwordrep::EscapeToUnicode(code); }
    void OnLiteral(char c) { text += uwordrep::AnsiToWide(std::string_view(&c, 1)); }
    std::u16string text;
  } collector;
  uwordrep::ScanMarkup(uwordrep::KeepNumbersWithUnits(markup), collector);
  QString text = QString::fromStdU16String(collector.text);
  // Line and paragraph breaks are dropped so the result matches the cell texts that WriteTable
  // reads back block by block and joins without separators.
  text.remove(QLatin1Char('\n'));
  text.remove(QLatin1Char('\r'));
  text.remove(QChar::ParagraphSeparator);
  return text;
}

struct TLineFormat {
  QTextBlockFormat block;
  QTextCharFormat chars;
};

QTextBlockFormat NormalBlock() {
  QTextBlockFormat b;
  b.setBottomMargin(PointsToLayout(3));
  return b;
}

// For example, level 1 is 16 pt bold with 12 pt above it and the usual 3 pt below.
TLineFormat HeadingFormat(int level, qreal points, qreal spaceBefore) {
  TLineFormat f{NormalBlock(), {}};
  f.block.setHeadingLevel(level);
  f.block.setTopMargin(PointsToLayout(spaceBefore));
  f.chars.setFontWeight(QFont::Bold);
  f.chars.setFontPointSize(points);
  return f;
}

// The status line's colours; Word's fail red is darker.
QColor InkColour(uwordrep::TInk ink) {
  using uwordrep::TInk;
  const auto verdict = [](uwordrep::TVerdict v) {
    const uwordrep::TRgb rgb = uwordrep::VerdictColour(v);
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
  };
  switch (ink) {
    // Automatic falls through to the default QColor, which is invalid; callers test isValid and
    // then leave the foreground unset, so the text keeps the palette's colour.
    case TInk::Automatic:
      break;
    case TInk::Note:
      return kNoteColour;
    case TInk::Pass:
      return verdict(uwordrep::TVerdict::Satisfied);
    case TInk::Fail:
      return verdict(uwordrep::TVerdict::NotSatisfied);
    case TInk::Uncovered:
      return verdict(uwordrep::TVerdict::NotCovered);
  }
  return {};
}

TLineFormat FormatOfLine(TLineKind kind) {
  const uwordrep::TLineStyle style = uwordrep::LineStyleOf(kind);
  // Levels 1 to 3 return at once, so for headings the style's indent, font, italic and ink are not
  // applied; any other level takes the normal format below.
  switch (style.headingLevel) {
    case 1:
      return HeadingFormat(1, 16, 12);
    case 2:
      return HeadingFormat(2, 13, 10);
    case 3:
      return HeadingFormat(3, 11, 6);
    default:
      break;
  }
  TLineFormat f{NormalBlock(), {}};
  if (style.leftIndentPt != 0) f.block.setLeftMargin(PointsToLayout(style.leftIndentPt));
  if (style.mathFont) f.chars.setFontFamilies(MathFamilies());
  if (style.bold) f.chars.setFontWeight(QFont::Bold);
  if (style.italic) f.chars.setFontItalic(true);
  if (const QColor ink = InkColour(style.ink); ink.isValid()) f.chars.setForeground(ink);
  // As Word's picture paragraph.
  if (kind == TLineKind::Picture) f.block.setAlignment(Qt::AlignHCenter);
  return f;
}

// Where the summary chapter and the conclusion stand: the conclusion is the
// last verdict line that begins "ZAKLJUČAK", the summary the chapter before it.
struct TLandmarks {
  std::size_t summary = std::string::npos;
  std::size_t conclusion = std::string::npos;
};

TLandmarks FindLandmarks(const std::vector<std::string>& lines) {
  // Converted once to Windows-1250 so it compares byte for byte with the raw line text.
  static const std::string conclusionWord = platform::Utf8ToCp1250("ZAKLJUČAK");
  TLandmarks marks;
  // Runs backward. The first hit from the end is the last verdict line, and only after it is found
  // does the loop look for the nearest Chapter line above it. Without a conclusion, summary stays
  // npos; without a chapter above the conclusion, only conclusion is set.
  for (std::size_t k = lines.size(); k-- > 0;) {
    const usteel::TMarkupLine line = usteel::ParseLine(lines[k]);
    if (marks.conclusion == std::string::npos) {
      if ((line.kind == TLineKind::Pass || line.kind == TLineKind::Fail ||
           line.kind == TLineKind::Uncovered) &&
          line.text.starts_with(conclusionWord))
        marks.conclusion = k;
    } else if (line.kind == TLineKind::Chapter) {
      marks.summary = k;
      break;
    }
  }
  return marks;
}

QTextTableFormat TableFormat() {
  QTextTableFormat t;
  t.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  t.setBorder(PointsToLayout(0.5));
  t.setBorderBrush(Qt::black);
  t.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  t.setCellSpacing(0);
  t.setCellPadding(PointsToLayout(2.5));
  t.setBottomMargin(PointsToLayout(3));
  // The header row repeats on every page the table runs over.
  t.setHeaderRowCount(1);
  return t;
}

QTextCharFormat CellFormat(std::size_t row, std::string_view cell) {
  QTextCharFormat f;
  // Only the table's row 0 is bold; the ink comes from the cell's text and its row.
  if (row == 0) f.setFontWeight(QFont::Bold);
  if (const QColor colour = InkColour(uwordrep::CellInk(row, cell)); colour.isValid())
    f.setForeground(colour);
  return f;
}

// A table this long has its rows past the first few held back when the pages
// ask for it.
constexpr std::size_t kRowsKept = 30;

// Nothing but empty lines from k on.
bool OnlyEmptyLinesFrom(const std::vector<std::string>& lines, std::size_t k) {
  // True as well when k is already at or past the end, so a table on the last lines counts as
  // followed by nothing.
  for (; k < lines.size(); ++k)
    if (usteel::ParseLine(lines[k]).kind != TLineKind::Empty) return false;
  return true;
}

// Stands in while the text is built: the real layout would lay out again on
// every insertion (tables bring it into being early).
class TIdleLayout : public QAbstractTextDocumentLayout {
 public:
  using QAbstractTextDocumentLayout::QAbstractTextDocumentLayout;
  // Draws, measures and finds nothing, and ignores every change (documentChanged below), so
  // inserting text under it costs no layout work.
  void draw(QPainter*, const PaintContext&) override {}
  int hitTest(const QPointF&, Qt::HitTestAccuracy) const override { return -1; }
  int pageCount() const override { return 0; }
  QSizeF documentSize() const override { return {}; }
  QRectF frameBoundingRect(QTextFrame*) const override { return {}; }
  QRectF blockBoundingRect(const QTextBlock&) const override { return {}; }

 protected:
  void documentChanged(int, int, int) override {}
};

class TDocumentBuilder {
 public:
  TDocumentBuilder(QTextDocument& doc, const TReportViewOptions& options, TDeferredRows* deferred)
      : options_(options), deferred_(deferred), cursor_(&doc) {}

  void Build(const std::vector<std::string>& lines) {
    // The landmarks are needed before any line is written: the link goes first, and each line's
    // index is compared with them.
    const TLandmarks marks = FindLandmarks(lines);
    if (options_.summaryLink && marks.summary != std::string::npos) WriteSummaryLink();
    std::vector<std::string> cells;
    std::size_t k = 0;
    while (k < lines.size()) {
      const usteel::TMarkupLine line = usteel::ParseLine(lines[k]);
      if (line.kind == TLineKind::TableRow) {
        // WriteTable returns the index past the table's rows, so the loop resumes there without
        // ++k.
        k = WriteTable(lines, k, cells);
        continue;
      }
      TLineFormat f = FormatOfLine(line.kind);
      // The anchor name goes into the character format that TypeMarkup uses as its base, so the
      // heading's whole text becomes the target of the link's "#" href.
      if (k == marks.summary) {
        f.block.setProperty(kSummaryHeadingProperty, true);
        f.chars.setAnchor(true);
        f.chars.setAnchorNames({QString::fromLatin1(kSummaryAnchor)});
      }
      if (k == marks.conclusion) f.block.setProperty(kConclusionProperty, true);
      StartBlock(f);
      // A picture line never types its own text: with a section it holds one object-replacement
      // character of the section object type; without one its paragraph stays empty.
      if (line.kind == TLineKind::Picture) {
        if (options_.section) {
          QTextCharFormat object;
          object.setObjectType(kSectionObjectType);
          cursor_.insertText(QString(QChar::ObjectReplacementCharacter), object);
        }
      } else {
        TypeMarkup(cursor_, line.text, f.chars);
      }
      ++k;
    }
  }

 private:
  // The document starts with an empty block, and a table is followed by one:
  // the next line goes there, as Word continues after a table.
  void StartBlock(const TLineFormat& f) {
    // Reuses the empty block at the document's start or after a table instead of adding a further
    // block above the line.
    if (freshBlock_) {
      cursor_.setBlockFormat(f.block);
      cursor_.setBlockCharFormat(f.chars);
      freshBlock_ = false;
    } else {
      cursor_.insertBlock(f.block, f.chars);
    }
  }

  void WriteSummaryLink() {
    TLineFormat f{NormalBlock(), {}};
    f.block.setAlignment(Qt::AlignRight);
    StartBlock(f);
    QTextCharFormat link;
    link.setAnchor(true);
    // Matches the anchor name given to the summary heading, so the link leads there.
    link.setAnchorHref(QLatin1Char('#') + QString::fromLatin1(kSummaryAnchor));
    link.setForeground(QColor(0, 0, 238));
    link.setFontUnderline(true);
    cursor_.insertText(QString::fromUtf8("Sažetak i zaključak ↓"), link);
  }

  std::size_t WriteTable(const std::vector<std::string>& lines, std::size_t k,
                         std::vector<std::string>& cells) {
    const uwordrep::TTableSpan span = uwordrep::TableSpanAt(lines, k);
    const std::size_t rows = span.end - k;
    const std::size_t columns = span.columns;
    // Held back only when the caller asked for it, the table has more than 30 rows, and nothing
    // but empty lines follows. For example, 100 rows type 30 and hold back 70, whose first becomes
    // table row 30.
    const bool defer = deferred_ && rows > kRowsKept && OnlyEmptyLinesFrom(lines, span.end);
    const std::size_t typed = defer ? kRowsKept : rows;
    // Opens a normal block for the table to be inserted at.
    StartBlock(TLineFormat{NormalBlock(), {}});
    QTextTable* table =
        cursor_.insertTable(static_cast<int>(typed), static_cast<int>(columns), TableFormat());
    QTextTableCellFormat shade;
    shade.setBackground(kHeaderShade);
    for (int c = 0; c < static_cast<int>(columns); ++c) table->cellAt(0, c).setFormat(shade);

    // The text as typed, cell by cell, for the column widths.
    std::vector<QString> texts(rows * columns);
    // Held-back rows still supply their text, through PlainTextOf, so the column widths fit every
    // row and not only the typed ones.
    for (std::size_t r = typed; r < rows; ++r) {
      uwordrep::SplitCells(lines[k + r], cells);
      for (std::size_t c = 0; c < cells.size(); ++c) texts[r * columns + c] = PlainTextOf(cells[c]);
    }
    for (std::size_t r = 0; r < typed; ++r) {
      uwordrep::SplitCells(lines[k + r], cells);
      for (std::size_t c = 0; c < cells.size(); ++c) {
        const QTextCharFormat f = CellFormat(r, cells[c]);
        QTextCursor cell =
            table->cellAt(static_cast<int>(r), static_cast<int>(c)).firstCursorPosition();
        const QTextBlock first = cell.block();
        TypeMarkup(cell, cells[c], f);
        QString& text = texts[r * columns + c];
        // Joins the texts of the cell's blocks from the first one to the cursor's block, giving
        // the same separator-free text that PlainTextOf gives for held-back rows.
        for (QTextBlock b = first; b.isValid(); b = b.next()) {
          text += b.text();
          if (b == cell.block()) break;
        }
      }
    }
    // The returned size is kept with the held-back rows, so rows appended or painted later use the
    // same text size as the typed ones.
    const qreal points = SizeColumnsToContent(*table, cursor_.document()->defaultFont(), texts);
    if (defer)
      *deferred_ = {table,
                    std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(k + typed),
                                             lines.begin() + static_cast<std::ptrdiff_t>(span.end)),
                    typed, points};
    // Qt leaves an empty block after the table; moving to the end and setting freshBlock_ makes
    // the next line use that block.
    cursor_.movePosition(QTextCursor::End);
    freshBlock_ = true;
    return span.end;
  }

  const TReportViewOptions& options_;
  TDeferredRows* deferred_;
  QTextCursor cursor_;
  bool freshBlock_ = true;
};

}  // namespace

QStringList BodyFamilies() {
  return {QStringLiteral("Calibri"), QStringLiteral("Carlito"), QStringLiteral("DejaVu Sans")};
}

qreal PointsToLayout(qreal points) {
  // Fonts of a document without a paint device are resolved at the
  // application's default resolution; lengths follow them.
  static const qreal dpi = [] {
    QFont probe;
    probe.setPointSizeF(72);
    return static_cast<qreal>(QFontInfo(probe).pixelSize());
  }();
  return points * dpi / 72;
}

// 25.4 mm make 72 points, so 20 mm ≈ 56.7 points.
qreal MillimetresToLayout(qreal mm) { return PointsToLayout(mm * 72 / 25.4); }

std::unique_ptr<QTextDocument> BuildReportDocument(const std::vector<std::string>& reportLines,
                                                   const TReportViewOptions& options,
                                                   TDeferredRows* deferred) {
  auto doc = std::make_unique<QTextDocument>();
  QFont body;
  body.setFamilies(BodyFamilies());
  body.setStyleHint(QFont::SansSerif);
  body.setPointSizeF(kBodyPoints);
  doc->setDefaultFont(body);
  // Print-quality glyph positions, so the screen and the pages break alike.
  doc->setUseDesignMetrics(true);
  // Undo is off, so the many insertions of the build keep no history.
  doc->setUndoRedoEnabled(false);
  // The document is the layout's parent and so owns it.
  doc->setDocumentLayout(new TIdleLayout(doc.get()));
  {
    // One edit: a cursor outside an edit lays its block out after every
    // insertion to know its x.
    QTextCursor edit(doc.get());
    // All insertions fall inside this one edit block, so they count as a single change.
    edit.beginEditBlock();
    TDocumentBuilder(*doc, options, deferred).Build(reportLines);
    edit.endEditBlock();
  }
  if (options.pageSize) {
    // No layout yet: a null page size keeps the standard layout from laying
    // the text out when it is made, before the drawing's handler is there.
    doc->setDocumentMargin(0);
    // Set while the idle layout is still in place, so replacing that layout below lays nothing
    // out.
    doc->setPageSize(QSizeF(0, 0));
  }
  doc->setDocumentLayout(nullptr);  // the standard layout, made on first use
  if (options.section) RegisterSectionObject(*doc, *options.section);
  // The real page size is set only after the section object is registered, so the first layout
  // already has the drawing's handler.
  if (options.pageSize) doc->setPageSize(*options.pageSize);
  return doc;
}

void AppendDeferredRows(const TDeferredRows& rows) {
  // Nothing to do without a table or without held-back lines.
  if (!rows.table || rows.lines.empty()) return;
  QTextTable& table = *rows.table;
  QTextCursor edit(table.document());
  edit.beginEditBlock();
  // The index of the first appended row is the row count before appending.
  const int first = table.rows();
  table.appendRows(static_cast<int>(rows.lines.size()));
  // As the typed rows: marked as cells (appendRows leaves that out), in the
  // table's smaller size when it was set smaller.
  QTextCharFormat mark;
  if (rows.pointSize > 0) mark.setFontPointSize(rows.pointSize);
  std::vector<std::string> cells;
  for (std::size_t r = 0; r < rows.lines.size(); ++r) {
    uwordrep::SplitCells(rows.lines[r], cells);
    for (std::size_t c = 0; c < static_cast<std::size_t>(table.columns()); ++c) {
      QTextTableCell cell = table.cellAt(first + static_cast<int>(r), static_cast<int>(c));
      // Every new cell gets the mark and size, including cells past the line's own cells, which
      // stay empty.
      cell.setFormat(mark);
      if (c >= cells.size()) continue;
      // Takes the row's place in the table, firstRow + r, so the ink and the row-0 bold rule apply
      // as they would had the row been typed in the build.
      QTextCharFormat f = CellFormat(rows.firstRow + r, cells[c]);
      if (rows.pointSize > 0) f.setFontPointSize(rows.pointSize);
      QTextCursor at = cell.firstCursorPosition();
      TypeMarkup(at, cells[c], f);
    }
  }
  edit.endEditBlock();
}

bool PlainCellsOf(const TDeferredRows& rows, std::size_t r, int columns,
                  std::vector<TPlainCell>& cells) {
  struct TCollector {
    // Any group (sub- or superscript) makes the cell more than plain text.
    void OnGroupOpen(uwordrep::TGroup) { plain = false; }
    void OnGroupClose() {}
    void OnCode(char code) { text += uwordrep::EscapeToUnicode(code); }
    void OnLiteral(char c) { text += uwordrep::AnsiToWide(std::string_view(&c, 1)); }
    std::u16string text;
    bool plain = true;
  };
  std::vector<std::string> parts;
  uwordrep::SplitCells(rows.lines[r], parts);
  // One default cell per column; columns past the line's cells keep empty text with only the
  // smaller size.
  cells.assign(static_cast<std::size_t>(columns), {});
  for (std::size_t c = 0; c < cells.size(); ++c) {
    TPlainCell& cell = cells[c];
    if (rows.pointSize > 0) cell.format.setFontPointSize(rows.pointSize);
    if (c >= parts.size()) continue;
    TCollector collector;
    uwordrep::ScanMarkup(uwordrep::KeepNumbersWithUnits(parts[c]), collector);
    cell.text = QString::fromStdU16String(collector.text);
    // Returns at the first cell that is not plain, leaving the later cells unfilled, so cells is
    // only usable when true comes back.
    if (!collector.plain || cell.text.contains(QLatin1Char('\n')) ||
        cell.text.contains(QLatin1Char('\r')) || cell.text.contains(QChar::ParagraphSeparator))
      return false;
    // Merged over the size format, so the colour and bold from CellFormat are added without losing
    // the size.
    cell.format.merge(CellFormat(rows.firstRow + r, parts[c]));
  }
  return true;
}

}  // namespace ureportview
