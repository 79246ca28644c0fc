#pragma once
// The rows of a long last table past the page where the document's own rows
// end, laid out and painted here as Qt would lay them out and paint them:
// Qt's layout of a long table costs a few milliseconds a page, and its
// painting of one page goes over every page of the table again.
#include <QBrush>
#include <QFont>
#include <QRectF>
#include <QTextLayout>
#include <QTextTable>
#include <memory>
#include <vector>

#include "ReportDocument.h"

class QPainter;

namespace ureportview {

class TLongTable {
 public:
  // doc is laid out on its pages with the table's first rows. Appends to the
  // table the held-back rows that end on the page where its own rows end, and
  // the first row of the next page, and takes the others. Without a painter
  // (null) every row went to the table: a cell of more than plain text, a
  // row broken over two pages, or Qt's layout of the page where the two
  // meet not the one reckoned here.
  static std::unique_ptr<TLongTable> Take(QTextDocument& doc, const TDeferredRows& rows);

  // The first page painted here: the pages before come from the document.
  int FirstPage() const { return firstPage_; }
  int PageCount() const { return pageCount_; }

  // Page page (from FirstPage()) in the document's coordinates.
  void Paint(QPainter& p, int page) const;

 private:
  TLongTable() = default;

  struct TRow {
    qreal top = 0;          // the cells' top inside their borders, in the document
    qreal height = 0;       // the cells' height inside their borders
    std::size_t cells = 0;  // the first of its cells in cellLayouts_
  };

  QTextTable* table_ = nullptr;
  int firstPage_ = 0;
  int pageCount_ = 0;
  qreal pageHeight_ = 0;
  qreal border_ = 0;
  qreal padding_ = 0;
  qreal headerHeight_ = 0;      // the header row's cells inside their borders
  QRectF frame_;                // the table's outer border, all pages
  std::vector<qreal> columnX_;  // the cells' left inside their borders
  std::vector<qreal> columnWidth_;
  std::vector<QBrush> headerShade_;
  std::vector<TRow> rows_;                             // painted here, top down
  std::vector<std::size_t> pageStart_;                 // in rows_, per page from firstPage_
  std::vector<int> cellLayouts_;                       // per row and column, in layouts_
  std::vector<std::unique_ptr<QTextLayout>> layouts_;  // one per distinct cell
};

}  // namespace ureportview
