#include "LongTable.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace ureportview {
namespace {

// Qt lays out in 1/64 units: a real number is cut to them, and a length
// rounded to whole units rounds half up.
qreal Fixed(qreal v) { return std::trunc(v * 64) / 64; }
qreal Whole(qreal v) { return std::floor((std::trunc(v * 64) + 32) / 64); }
int PageAt(qreal y, qreal pageHeight) { return static_cast<int>(std::floor(y / pageHeight)); }

// A cell's text laid out as the table lays out its paragraph: lines one under
// the other by their whole-unit height.
struct TCellShape {
  qreal height = 0;       // the cell's height inside its borders
  qreal firstLine = 0;    // the first line's height, which decides the page
  qreal lastLineEnd = 0;  // the last line's bottom below the padding
};

TCellShape LayOut(QTextLayout& layout, qreal width, qreal padding) {
  layout.setCacheEnabled(true);
  layout.beginLayout();
  qreal y = 0, bottom = 0;
  TCellShape shape;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // As a document's paragraph: the leading counts to the line's height.
    line.setLeadingIncluded(true);
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    if (line.lineNumber() == 0) shape.firstLine = Fixed(line.height());
    bottom = y + Fixed(line.height());
    y += Fixed(std::ceil(line.ascent() + line.descent() + line.leading()));
  }
  layout.endLayout();
  shape.lastLineEnd = bottom;
  shape.height = Whole(std::max(y, bottom) + 2 * padding);
  return shape;
}

std::unique_ptr<QTextLayout> CellLayout(const QString& text, const QTextCharFormat& format,
                                        const QFont& base, const QTextOption& option) {
  auto layout = std::make_unique<QTextLayout>(text, format.font().resolve(base));
  layout->setTextOption(option);
  if (format.hasProperty(QTextFormat::ForegroundBrush)) {
    QTextLayout::FormatRange all;
    all.start = 0;
    all.length = static_cast<int>(text.size());
    all.format.setForeground(format.foreground());
    layout->setFormats({all});
  }
  return layout;
}

QTextBlock FirstBlock(QTextTable& table, int row, int column) {
  return table.cellAt(row, column).firstCursorPosition().block();
}

// The format the block's text is typed in.
QTextCharFormat TypedFormat(const QTextBlock& block) {
  const QTextBlock::iterator it = block.begin();
  return it.atEnd() ? block.charFormat() : it.fragment().charFormat();
}

// A cell's borders as Qt paints them: its rectangle widened by a border at the
// left and top, in whole units, an edge of border width on every side.
void AddBorder(QList<QRectF>& edges, const QRectF& cell, qreal b) {
  const QRectF r(
      QRectF(cell.left() - b, cell.top() - b, cell.width() + b, cell.height() + b).toRect());
  edges.append(QRectF(r.left(), r.top(), b, r.bottom() + b - r.top()));
  edges.append(QRectF(r.left() + b, r.top(), r.right() - r.left(), b));
  edges.append(QRectF(r.right(), r.top() + b, b, r.bottom() - r.top() - b));
  edges.append(QRectF(r.left() + b, r.bottom(), r.right() - r.left(), b));
}

}  // namespace

std::unique_ptr<TLongTable> TLongTable::Take(QTextDocument& doc, const TDeferredRows& rows) {
  const auto qtAlone = [&rows](std::size_t from) -> std::unique_ptr<TLongTable> {
    TDeferredRows rest = rows;
    rest.lines.erase(rest.lines.begin(), rest.lines.begin() + static_cast<std::ptrdiff_t>(from));
    rest.firstRow += from;
    AppendDeferredRows(rest);
    return nullptr;
  };
  QTextTable* table = rows.table;
  const int kept = table ? table->rows() : 0;
  const int columns = table ? table->columns() : 0;
  const QTextTableFormat format = table ? table->format() : QTextTableFormat();
  if (kept < 3 || rows.lines.empty() || format.cellSpacing() != 0 || format.borderCollapse() ||
      format.headerRowCount() != 1 || format.border() <= 0 || doc.pageSize().height() <= 0)
    return qtAlone(0);

  std::unique_ptr<TLongTable> t(new TLongTable);
  t->table_ = table;
  const qreal H = Fixed(doc.pageSize().height());
  const qreal b = Whole(format.border());
  const qreal pad = Fixed(format.cellPadding());
  t->pageHeight_ = doc.pageSize().height();
  t->border_ = b;
  t->padding_ = pad;
  QAbstractTextDocumentLayout& qt = *doc.documentLayout();

  // Where Qt put the first rows: a cell's paragraph stands at the top left of
  // its padding.
  const auto rowTop = [&](int r) {
    const QTextBlock block = FirstBlock(*table, r, 0);
    return qt.blockBoundingRect(block).top() - block.layout()->position().y() - pad;
  };
  std::vector<qreal> width(static_cast<std::size_t>(columns));
  for (int c = 0; c < columns; ++c) {
    const QTextBlock header = FirstBlock(*table, 0, c);
    const QTextBlock body = FirstBlock(*table, 1, c);
    if (body.layout()->lineCount() == 0) return qtAlone(0);
    t->columnX_.push_back(qt.blockBoundingRect(header).left() - header.layout()->position().x() -
                          pad);
    width[static_cast<std::size_t>(c)] = body.layout()->lineAt(0).width();
    t->columnWidth_.push_back(width[static_cast<std::size_t>(c)] + 2 * pad);
    t->headerShade_.push_back(table->cellAt(0, c).format().background());
  }
  t->headerHeight_ = rowTop(1) - rowTop(0) - 2 * b;
  const QTextOption option = FirstBlock(*table, 1, 0).layout()->textOption();
  const QFont base = doc.defaultFont();

  // The body rows Qt laid out must come out the same here, line by line.
  qreal lastKeptHeight = 0;
  for (int r = 1; r < kept; ++r) {
    qreal height = 0;
    for (int c = 0; c < columns; ++c) {
      const QTextTableCell cell = table->cellAt(r, c);
      const QTextBlock block = cell.firstCursorPosition().block();
      if (block.position() + block.length() <= cell.lastPosition()) return qtAlone(0);
      const QTextLayout& theirs = *block.layout();
      const std::unique_ptr<QTextLayout> ours =
          CellLayout(block.text(), TypedFormat(block), base, option);
      height = std::max(height, LayOut(*ours, width[static_cast<std::size_t>(c)], pad).height);
      if (ours->lineCount() != theirs.lineCount()) return qtAlone(0);
      // A row Qt broke over two pages has its later lines lower.
      const qreal top = rowTop(r);
      for (int l = 0; l < ours->lineCount(); ++l) {
        const QTextLine a = ours->lineAt(l), q = theirs.lineAt(l);
        const bool moved = PageAt(top + pad + q.y(), H) != PageAt(top, H);
        if (a.textStart() != q.textStart() || (!moved && std::abs(a.y() - q.y()) > 0.01) ||
            std::abs(a.naturalTextWidth() - q.naturalTextWidth()) > 0.01)
          return qtAlone(0);
      }
    }
    if (r + 1 < kept) {
      const qreal next = rowTop(r + 1), top = rowTop(r);
      if (PageAt(next, H) == PageAt(top, H) && std::abs(next - top - 2 * b - height) > 0.01)
        return qtAlone(0);
    }
    lastKeptHeight = height;
  }

  // The held-back rows, each distinct cell laid out once.
  const std::size_t n = rows.lines.size();
  QHash<QString, int> known;
  std::vector<TCellShape> shapes;
  std::vector<int> cells(n * static_cast<std::size_t>(columns));
  std::vector<TPlainCell> plain;
  for (std::size_t r = 0; r < n; ++r) {
    if (!PlainCellsOf(rows, r, columns, plain)) return qtAlone(0);
    for (int c = 0; c < columns; ++c) {
      const TPlainCell& cell = plain[static_cast<std::size_t>(c)];
      const QString key = QString::number(c) + QLatin1Char('\x1f') +
                          QString::number(cell.format.foreground().color().rgba()) +
                          QLatin1Char('\x1f') + cell.text;
      auto it = known.constFind(key);
      if (it == known.constEnd()) {
        t->layouts_.push_back(CellLayout(cell.text, cell.format, base, option));
        shapes.push_back(LayOut(*t->layouts_.back(), width[static_cast<std::size_t>(c)], pad));
        it = known.insert(key, static_cast<int>(shapes.size() - 1));
      }
      cells[r * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c)] = *it;
    }
  }

  // Qt's page breaks inside a table: a row whose first line does not fit
  // above the page's end goes to the next page, below the header row again,
  // and the row before keeps its height (in a table laid out whole Qt draws
  // it down to the page's end, not so in rows appended to one).
  std::vector<TRow> placed(n);
  std::vector<int> page(n);
  const qreal keptTop = rowTop(kept - 1);
  const int seamPage = PageAt(keptTop, H);
  // below: where the first row of a page after a break stands below the
  // page's top. False for a row broken over two pages.
  const auto place = [&](qreal below) {
    qreal prevTop = keptTop;
    qreal prevHeight = lastKeptHeight;
    for (std::size_t r = 0; r < n; ++r) {
      qreal top = prevTop + prevHeight + 2 * b;
      const int current = PageAt(top, H);
      const qreal pageBottom = (current + 1) * H - 2 * b;
      const qreal pageTop = current * H + below;
      if (top > pageBottom)
        top = pageTop + H;
      else if (top < pageTop)
        top = pageTop;
      const std::size_t first = r * static_cast<std::size_t>(columns);
      const auto shape = [&](int c) -> const TCellShape& {
        return shapes[static_cast<std::size_t>(cells[first + static_cast<std::size_t>(c)])];
      };
      const auto fits = [&](qreal at, bool& whole) {
        const qreal end = (PageAt(at + pad, H) + 1) * H - 2 * b - pad;
        int fit = 0;
        whole = true;
        for (int c = 0; c < columns; ++c) {
          fit += at + pad + shape(c).firstLine <= end;
          whole = whole && at + pad + shape(c).lastLineEnd <= end;
        }
        return fit == columns ? 1 : fit == 0 ? 0 : -1;
      };
      bool whole = true;
      int fit = fits(top, whole);
      if (fit == 0) {
        top = pageTop + H;
        fit = fits(top, whole);
      }
      if (fit != 1 || !whole) return false;
      qreal height = 0;
      for (int c = 0; c < columns; ++c) height = std::max(height, shape(c).height);
      placed[r] = {top, height, first};
      page[r] = PageAt(top, H);
      prevTop = top;
      prevHeight = height;
    }
    return true;
  };
  if (!place(t->headerHeight_ + 4 * b)) return qtAlone(0);

  // Qt lays out and paints the page where its rows end, with the rows that
  // still go there and the first of the next page, so that this page is
  // Qt's own, and the row on the next page shows where Qt puts a page's first
  // row.
  std::size_t m = 0;
  while (m < n && page[m] == seamPage) ++m;
  if (m == n) return qtAlone(0);
  {
    TDeferredRows seam = rows;
    seam.lines.resize(m + 1);
    AppendDeferredRows(seam);
  }
  // Where Qt puts the first row below the header row again is taken from it.
  const auto nearly = [](qreal x, qreal y) { return std::abs(x - y) < 0.01; };
  const qreal nextTop = rowTop(kept + static_cast<int>(m));
  // The table's size; its place is its first cell's, without the borders.
  const QRectF frame = qt.frameBoundingRect(table);
  const QPointF at(t->columnX_[0] - 2 * b, rowTop(0) - 2 * b);
  if (!place(nextTop - PageAt(nextTop, H) * H) || !nearly(nextTop, placed[m].top) ||
      (m > 0 && !nearly(rowTop(kept + static_cast<int>(m) - 1), placed[m - 1].top)) ||
      PageAt(at.y() + frame.height(), H) != page[m])
    return qtAlone(m + 1);
  const qreal seamBottom = placed[m].top + placed[m].height;

  // The outer border and what follows the table (empty lines) keep their
  // distance from the last row.
  const TRow& last = placed.back();
  const qreal shift = last.top + last.height - seamBottom;
  const qreal bottomMargin = Whole(format.bottomMargin());
  // Qt paints a table from its place rounded down to whole units, so that
  // borders side by side do not blur.
  const QPointF painted(std::floor(at.x()), std::floor(at.y()));
  t->frame_ = QRectF(painted.x(), painted.y(), frame.width() - b,
                     frame.height() - b - bottomMargin + shift);
  const qreal end = qt.documentSize().height() + shift;
  t->pageCount_ = static_cast<int>(std::ceil(end / t->pageHeight_));
  t->firstPage_ = seamPage + 1;
  t->rows_.assign(placed.begin() + static_cast<std::ptrdiff_t>(m), placed.end());
  t->cellLayouts_ = std::move(cells);
  for (int p = t->firstPage_, k = 0; p < t->pageCount_; ++p) {
    t->pageStart_.push_back(static_cast<std::size_t>(k));
    while (static_cast<std::size_t>(k) < t->rows_.size() &&
           PageAt(t->rows_[static_cast<std::size_t>(k)].top, H) == p)
      ++k;
  }
  t->pageStart_.push_back(t->rows_.size());
  for (TRow& row : t->rows_) row.top -= at.y() - painted.y();
  for (qreal& x : t->columnX_) x -= at.x() - painted.x();
  return t;
}

void TLongTable::Paint(QPainter& p, int page) const {
  const std::size_t at = static_cast<std::size_t>(page - firstPage_);
  if (at + 1 >= pageStart_.size()) return;
  const qreal b = border_;
  const qreal H = pageHeight_;
  const QBrush ink = table_->format().borderBrush();
  const int columns = static_cast<int>(columnX_.size());
  QList<QRectF> edges;

  // The outer border, cut at the page's ends as Qt cuts it.
  const int topPage = static_cast<int>(frame_.top() / H);
  const int bottomPage = static_cast<int>((frame_.bottom() + b) / H);
  if (page >= topPage && page <= bottomPage) {
    QRectF r(frame_.toRect());
    if (topPage != bottomPage) {
      r.setTop(std::max(r.top(), page * H));
      r.setBottom(std::min(r.bottom(), (page + 1) * H - b));
    }
    if (r.bottom() > r.top()) {
      edges.append(QRectF(r.left(), r.top(), b, r.bottom() + b - r.top()));
      edges.append(QRectF(r.left() + b, r.top(), r.right() - r.left(), b));
      edges.append(QRectF(r.right(), r.top() + b, b, r.bottom() - r.top() - b));
      edges.append(QRectF(r.left() + b, r.bottom(), r.right() - r.left(), b));
    }
  }

  // The header row again at the page's top, on every page the table reaches.
  const bool header =
      page <= static_cast<int>((frame_.bottom() + b + Whole(table_->format().bottomMargin())) / H);
  const qreal headerTop = page * Fixed(H) + 2 * b;
  if (header)
    for (int c = 0; c < columns; ++c) {
      const QRectF cell(columnX_[static_cast<std::size_t>(c)], headerTop,
                        columnWidth_[static_cast<std::size_t>(c)], headerHeight_);
      p.fillRect(cell, headerShade_[static_cast<std::size_t>(c)]);
      AddBorder(edges, cell, b);
    }
  for (std::size_t r = pageStart_[at]; r < pageStart_[at + 1]; ++r)
    for (int c = 0; c < columns; ++c)
      AddBorder(edges,
                QRectF(columnX_[static_cast<std::size_t>(c)], rows_[r].top,
                       columnWidth_[static_cast<std::size_t>(c)], rows_[r].height),
                b);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawRects(edges);

  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  if (header)
    for (int c = 0; c < columns; ++c) {
      const QTextTableCell cell = table_->cellAt(0, c);
      const QPointF origin(columnX_[static_cast<std::size_t>(c)] + padding_, headerTop + padding_);
      for (QTextBlock block = cell.firstCursorPosition().block();
           block.isValid() && block.position() <= cell.lastPosition(); block = block.next())
        block.layout()->draw(&p, origin);
    }
  for (std::size_t r = pageStart_[at]; r < pageStart_[at + 1]; ++r) {
    const TRow& row = rows_[r];
    for (int c = 0; c < columns; ++c)
      layouts_[static_cast<std::size_t>(cellLayouts_[row.cells + static_cast<std::size_t>(c)])]
          ->draw(&p, QPointF(columnX_[static_cast<std::size_t>(c)] + padding_, row.top + padding_));
  }
}

}  // namespace ureportview
