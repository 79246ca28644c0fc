#pragma once
// A report table's column widths from its texts, so that the table fills the
// page's body and no word is broken inside a cell ("ZADOVO|LJAVA").
#include <QFont>
#include <QString>
#include <QTextTable>
#include <vector>

namespace ureportview {

// Sets table's columns as wide as their texts allow within an A4 page's body:
// every column at least its longest word; a table too narrow for every text
// whole wraps its header's texts first, then its rows'; when even the longest
// words do not fit, its text is set smaller (down to 7 pt).
// texts: the plain text of every cell, row by row (rows held back too).
// Returns the text size the table was set in when smaller than body's, else 0.
qreal SizeColumnsToContent(QTextTable& table, const QFont& body, const std::vector<QString>& texts);

}  // namespace ureportview
