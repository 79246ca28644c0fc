#include "TableColumns.h"

#include <QHash>
#include <QList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextLength>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "ReportDocument.h"

namespace ureportview {
namespace {

// The width the columns are shared out on: an A4 page's body.
constexpr qreal kReferenceWidthMm = 170;

// The width a text takes as the document sets it (design metrics, as
// BuildReportDocument asks for), unbroken.
qreal SetWidth(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setUseDesignMetrics(true);
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  return line.isValid() ? line.naturalTextWidth() : 0;
}

// The width of each text once: a table of many load cases repeats its words
// and numbers from row to row.
class TSetWidths {
 public:
  explicit TSetWidths(const QFont& font) : font_(font) {}
  qreal operator()(const QString& text) {
    const auto known = widths_.constFind(text);
    if (known != widths_.constEnd()) return *known;
    return *widths_.insert(text, SetWidth(text, font_));
  }

 private:
  QFont font_;
  QHash<QString, qreal> widths_;
};

qreal Sum(const std::vector<qreal>& widths) {
  return std::accumulate(widths.begin(), widths.end(), qreal{0});
}

// Each column from narrow towards wide, all by the same share of the step,
// so that together they take available (narrow fits, wide does not).
std::vector<qreal> Between(const std::vector<qreal>& narrow, const std::vector<qreal>& wide,
                           qreal available) {
  const qreal step = Sum(wide) - Sum(narrow);
  const qreal share = step > 0 ? (available - Sum(narrow)) / step : 1;
  std::vector<qreal> widths(narrow.size());
  for (std::size_t k = 0; k < widths.size(); ++k)
    widths[k] = narrow[k] + (wide[k] - narrow[k]) * share;
  return widths;
}

}  // namespace

qreal SizeColumnsToContent(QTextTable& table, const QFont& body,
                           const std::vector<QString>& texts) {
  const int columns = table.columns();
  if (columns < 2) return 0;
  const int rows = static_cast<int>(texts.size() / static_cast<std::size_t>(columns));
  QFont bold = body;
  bold.setBold(true);
  TSetWidths boldWidth(bold);
  TSetWidths bodyWidth(body);
  const QTextTableFormat format = table.format();
  const qreal extra = 2 * (format.cellPadding() + format.border()) + 1;
  // Per column: its longest word, its longest text, and its rows' longest
  // text (never under the longest word).
  std::vector<qreal> least(static_cast<std::size_t>(columns), 0);
  std::vector<qreal> whole(static_cast<std::size_t>(columns), 0);
  std::vector<qreal> rowsWhole(static_cast<std::size_t>(columns), 0);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      TSetWidths& width = r == 0 ? boldWidth : bodyWidth;
      const QString& text = texts[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) +
                                  static_cast<std::size_t>(c)];
      const auto k = static_cast<std::size_t>(c);
      const qreal w = width(text) + extra;
      whole[k] = std::max(whole[k], w);
      if (r > 0) rowsWhole[k] = std::max(rowsWhole[k], w);
      for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        least[k] = std::max(least[k], width(word) + extra);
    }
  for (std::size_t k = 0; k < rowsWhole.size(); ++k)
    rowsWhole[k] = std::max(rowsWhole[k], least[k]);
  // A fixed column width holds the cell's padding. On top of it Qt's separate
  // borders give each cell two of its own and the table two, borders it rounds
  // up to whole units, and once more a cell's padding: the page cut off what
  // the widths left out (the right border and the end of the last column).
  const qreal border = std::ceil(format.border());
  const qreal available = MillimetresToLayout(kReferenceWidthMm) - (2 * columns + 2) * border -
                          format.cellPadding() - 2;
  std::vector<qreal> widths = whole;
  // Too narrow for every text whole: the header's texts wrap first (a header
  // is one row, and rows of one line each keep a long table short and laid out
  // by our own code), then the rows', never inside a word.
  if (Sum(whole) > available && Sum(rowsWhole) <= available) {
    widths = Between(rowsWhole, whole, available);
  } else if (Sum(whole) > available && Sum(least) < available) {
    widths = Between(least, rowsWhole, available);
  } else if (Sum(whole) > available) {
    // Even the longest words do not fit side by side: the table's text is set
    // smaller (down to 7 pt) rather than break a word inside.
    const qreal points = body.pointSizeF();
    const qreal smaller =
        std::min(points - 0.5, std::floor(2 * points * available / Sum(least)) / 2);
    if (smaller >= 7 && smaller < points) {
      QTextCursor all = table.firstCursorPosition();
      all.setPosition(table.lastCursorPosition().position(), QTextCursor::KeepAnchor);
      QTextCharFormat size;
      size.setFontPointSize(smaller);
      all.mergeCharFormat(size);
      QFont small = body;
      small.setPointSizeF(smaller);
      const qreal set = SizeColumnsToContent(table, small, texts);
      return set > 0 ? set : smaller;
    }
    widths = least;
  } else {
    // Room to spare: the table still spans the page, every column widened alike.
    for (qreal& w : widths) w *= available / Sum(whole);
  }
  QList<QTextLength> constraints;
  for (const qreal w : widths) constraints.append(QTextLength(QTextLength::FixedLength, w));
  QTextTableFormat sized = format;
  sized.setColumnWidthConstraints(constraints);
  table.setFormat(sized);
  return 0;
}

}  // namespace ureportview
