#pragma once
// The report as a formatted document, set line by line as the Word writer sets
// it, read with the same line parser and inline scan: sub- and superscripts,
// Greek letters, headings, coloured verdicts, real tables, the section drawing.
#include <QSizeF>
#include <QStringList>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextTable>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Records.h"

namespace ureportview {

struct TReportViewOptions {
  // Drawn at the picture marker; without it the marker's paragraph stays empty.
  std::optional<usteel::TInput> section;
  // A link above the title that leads to the summary chapter (for the window).
  bool summaryLink = false;
  // Pages of this size without a document margin (PDF, print), set before
  // the first layout so that the report is laid out once, not once for a
  // default width and again for the page.
  std::optional<QSizeF> pageSize;
};

// Anchor of the summary chapter's heading.
inline constexpr char kSummaryAnchor[] = "sazetak";
// Block properties that mark the summary heading and the conclusion.
inline constexpr int kSummaryHeadingProperty = QTextFormat::UserProperty + 1;
inline constexpr int kConclusionProperty = QTextFormat::UserProperty + 2;

// The rows of the report's last table past its first few, held back from the
// build when nothing but empty lines follows the table: laying a long table
// out is most of the pages' cost, and the page breaks above it are decided by
// its first rows alone.
struct TDeferredRows {
  QTextTable* table = nullptr;
  std::vector<std::string> lines;  // Windows-1250 mark-up, one row each
  std::size_t firstRow = 0;        // the row of the table lines[0] becomes
  qreal pointSize = 0;             // the table's text size when made smaller
};

// reportLines are Windows-1250 mark-up. The document owns the drawing's handler.
// With deferred, a long last table's later rows go there instead.
std::unique_ptr<QTextDocument> BuildReportDocument(const std::vector<std::string>& reportLines,
                                                   const TReportViewOptions& options,
                                                   TDeferredRows* deferred = nullptr);

// Appends the held-back rows to their table, as one change of the document.
void AppendDeferredRows(const TDeferredRows& rows);

// A held-back cell as the table would hold it: its text and the format it is
// typed in (colour; the table's smaller size).
struct TPlainCell {
  QString text;
  QTextCharFormat format;
};
// The cells of held-back row r (from 0) into cells, one per column; false
// when one of them holds more than plain text in one paragraph (sub- or
// superscripts, a line break).
bool PlainCellsOf(const TDeferredRows& rows, std::size_t r, int columns,
                  std::vector<TPlainCell>& cells);

// The body text's font: Word's first; where it is missing, fonts with the same
// reach (Croatian letters, Greek, the mathematical signs).
QStringList BodyFamilies();

// Points to the units a document without a paint device is laid out in
// (pixels at the application's default resolution).
qreal PointsToLayout(qreal points);
qreal MillimetresToLayout(qreal mm);

}  // namespace ureportview
