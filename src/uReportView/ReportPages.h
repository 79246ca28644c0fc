#pragma once
// The report on A4 pages: 20 mm margins, a header with project and element, a
// footer with the program, its version, the date and "Stranica N od M"; table
// header rows repeated, the conclusion kept with the summary table. The same
// pages go to PDF and to a printer.
#include <QPagedPaintDevice>
#include <QTextDocument>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "LongTable.h"
#include "PageTexts.h"
#include "Records.h"

namespace ureportview {

// Who lays out and paints the rows of a long last table past the page where
// the document's own rows end: TLongTable, or Qt with the rest of the document
// (what TLongTable is held to).
enum class TLongTableRows { Own, Qt };

// The report laid out for A4: lines (Windows-1250 mark-up), the section of in
// at the picture marker.
class TReportPages {
 public:
  TReportPages(const std::vector<std::string>& lines, const usteel::TInput& in,
               TLongTableRows longTable = TLongTableRows::Own);
  TReportPages(const TReportPages&) = delete;
  TReportPages& operator=(const TReportPages&) = delete;
  ~TReportPages();

  int PageCount() const;
  // Page (from 0) on which a block of Document() begins.
  int PageOf(const QTextBlock& block) const;
  // Page (from 0) on which the summary table ends.
  int SummaryTableEndPage() const;
  QTextDocument& Document() { return *doc_; }
  // The long last table's later rows when painted outside Document().
  const TLongTable* LongTable() const { return longTable_.get(); }

  // Paints every page on device (a QPdfWriter, a QPrinter), whose page layout
  // it sets to A4. The device must have no active painter.
  void Paint(QPagedPaintDevice& device, const TReportPageInfo& info);

 private:
  void KeepHeadingsWithNext();
  void KeepConclusionWithSummary();
  void BreakPageBefore(const QTextBlock& block);

  std::unique_ptr<QTextDocument> doc_;
  std::unique_ptr<TLongTable> longTable_;
};

// The PDF could not be written; what() (UTF-8) names the file.
class EReportPdfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes the report as a PDF to path (UTF-8), replacing any file there. Needs
// a QGuiApplication (the offscreen platform will do).
void WriteReportPdf(const std::string& path, const std::vector<std::string>& lines,
                    const usteel::TInput& in, const TReportPageInfo& info);

}  // namespace ureportview
