#include "ReportPages.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "AtomicFile.h"
#include "Cp1250.h"
#include "NumFormat.h"
#include "ReportDocument.h"
#include "ReportMarkup.h"
#include "Utf8Path.h"

namespace ureportview {
namespace {

// A4 with the body 20 mm from every edge; header and footer stand in the top
// and bottom margins, which the device's own margins (10 mm) leave printable.
constexpr qreal kPaperWidthMm = 210;
constexpr qreal kPaperHeightMm = 297;
constexpr qreal kMarginMm = 20;
constexpr qreal kDeviceMarginMm = 10;

qreal BodyWidth() { return MillimetresToLayout(kPaperWidthMm - 2 * kMarginMm); }
qreal BodyHeight() { return MillimetresToLayout(kPaperHeightMm - 2 * kMarginMm); }

QString FromCp1250(const std::string& text) {
  return QString::fromStdU16String(platform::Cp1250ToUtf16(text));
}

QTextBlock FindMarkedBlock(const QTextDocument& doc, int property) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    if (b.blockFormat().boolProperty(property)) return b;
  return {};
}

// The header's texts with the company and project kept to at most maxLeft
// characters and the element to maxElement, shortened with an ellipsis; the
// revision always whole.
TPageFurnitureTexts ShortenedTexts(const TReportPageInfo& info, std::size_t maxLeft,
                                   std::size_t maxElement) {
  TReportPageInfo shortened = info;
  const auto shorten = [](std::string& text, std::size_t most) {
    if (text.size() > most) text = text.substr(0, most) + "\x85";  // "…"
  };
  shorten(shortened.report.Company, maxLeft);
  shorten(shortened.project, maxLeft);
  shorten(shortened.element, maxElement);
  return PageFurnitureTextsOf(shortened);
}

// A header side fits its width in at most two lines, broken between words.
bool FitsTwoLines(const QFontMetricsF& fm, const QString& text, qreal width) {
  const QRectF r = fm.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text);
  return r.width() <= width + 0.01 && r.height() < 2.5 * fm.lineSpacing();
}

// The header above the body's top rule: left and right texts on one line
// where they fit; else each wraps to at most two lines, the right side (with
// the revision) taking the width it needs up to two thirds. Only what still
// does not fit is shortened: the company and project on the left, the element
// on the right; never the revision.
void PaintHeader(QPainter& p, const TReportPageInfo& info, qreal w, qreal gap) {
  const QFontMetricsF fm(p.font());
  const qreal room = w - MillimetresToLayout(4);
  const auto text = [](const std::u16string& t) { return QString::fromStdU16String(t); };
  TPageFurnitureTexts texts = PageFurnitureTextsOf(info);
  qreal rightShare = fm.horizontalAdvance(text(texts.headerRight));
  if (fm.horizontalAdvance(text(texts.headerLeft)) + rightShare > room) {
    // The first share that holds both sides; else the least that holds the
    // right side (the revision), and the left side is shortened.
    const QString left = text(texts.headerLeft), right = text(texts.headerRight);
    rightShare = 0;
    for (qreal share = room / 3; share <= room * 2 / 3 + 0.01; share += room / 48)
      if (FitsTwoLines(fm, right, share) && FitsTwoLines(fm, left, room - share)) {
        rightShare = share;
        break;
      }
    if (rightShare == 0) {
      rightShare = room / 3;
      while (rightShare < room * 2 / 3 && !FitsTwoLines(fm, right, rightShare))
        rightShare += room / 48;
    }
    std::size_t maxLeft = 160, maxElement = 160;
    while (maxLeft > 8 && !FitsTwoLines(fm, text(texts.headerLeft), room - rightShare))
      texts = ShortenedTexts(info, maxLeft -= maxLeft / 8 + 1, maxElement);
    while (maxElement > 8 && !FitsTwoLines(fm, text(texts.headerRight), rightShare))
      texts = ShortenedTexts(info, maxLeft, maxElement -= maxElement / 8 + 1);
  }
  const qreal leftShare = room - rightShare;
  const qreal band = 2 * fm.lineSpacing();
  const int wrap = Qt::TextWordWrap | Qt::AlignBottom;
  p.drawText(QRectF(0, -gap - band, leftShare, band), wrap | Qt::AlignLeft, text(texts.headerLeft));
  p.drawText(QRectF(w - rightShare, -gap - band, rightShare, band), wrap | Qt::AlignRight,
             text(texts.headerRight));
}

// Header and footer, in layout units with the origin at the body's top left.
void PaintFurniture(QPainter& p, const TReportPageInfo& info, int page, int pages) {
  QFont font;
  font.setFamilies(BodyFamilies());
  // In pixels: the painter is scaled to layout units, which a point size
  // would not follow.
  font.setPixelSize(qRound(PointsToLayout(8)));
  p.setFont(font);
  p.setPen(QColor(64, 64, 64));
  const qreal w = BodyWidth();
  const qreal band = MillimetresToLayout(6);
  const qreal gap = MillimetresToLayout(2);

  PaintHeader(p, info, w, gap);
  const QRectF footer(0, BodyHeight() + gap, w, band);
  p.drawText(footer, Qt::AlignLeft | Qt::AlignTop,
             QString::fromStdU16String(PageFurnitureTextsOf(info).footerLeft));
  p.drawText(footer, Qt::AlignRight | Qt::AlignTop,
             QString::fromStdU16String(PageNumberText(QString::number(page + 1).toStdU16String(),
                                                      QString::number(pages).toStdU16String())));

  p.setPen(QPen(QColor(128, 128, 128), PointsToLayout(0.5)));
  p.drawLine(QPointF(0, -gap), QPointF(w, -gap));
  p.drawLine(QPointF(0, BodyHeight() + gap), QPointF(w, BodyHeight() + gap));
}

}  // namespace

TReportPages::TReportPages(const std::vector<std::string>& lines, const usteel::TInput& in,
                           TLongTableRows longTable) {
  TReportViewOptions options;
  options.section = in;
  options.pageSize = QSizeF(BodyWidth(), BodyHeight());
  TDeferredRows deferred;
  doc_ = BuildReportDocument(lines, options, &deferred);
  KeepHeadingsWithNext();
  KeepConclusionWithSummary();
  if (deferred.table) {
    // Laid out to the end first: Qt lays a change out in one pass only then;
    // before, it goes on by steps and lays a long table out twice.
    doc_->pageCount();
    if (longTable == TLongTableRows::Own)
      longTable_ = TLongTable::Take(*doc_, deferred);
    else
      AppendDeferredRows(deferred);
  }
}

TReportPages::~TReportPages() = default;

int TReportPages::PageCount() const {
  return longTable_ ? longTable_->PageCount() : doc_->pageCount();
}

// By the block's first line: a block that meets the page's end has its lines
// moved on to the next page, while the block itself still begins above.
int TReportPages::PageOf(const QTextBlock& block) const {
  qreal top = doc_->documentLayout()->blockBoundingRect(block).top();
  if (const QTextLayout* layout = block.layout(); layout && layout->lineCount() > 0)
    top += layout->lineAt(0).y();
  // A line moved on starts at the page's end as the layout rounds it.
  return static_cast<int>((top + 1) / doc_->pageSize().height());
}

// A heading never stands alone at the foot of a page: when the text it heads
// (past any empty line or heading below it) begins on the next page, the
// heading goes over too. Top to bottom, so a chapter heading takes its first
// section heading with it.
void TReportPages::KeepHeadingsWithNext() {
  for (QTextBlock b = doc_->begin(); b.isValid(); b = b.next()) {
    QTextBlockFormat f = b.blockFormat();
    if (f.headingLevel() == 0 || f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
      continue;
    QTextBlock body = b.next();
    while (body.isValid() && (body.text().isEmpty() || body.blockFormat().headingLevel() > 0))
      body = body.next();
    if (!body.isValid()) continue;
    const int page = PageOf(b);
    if (PageOf(body) == page) continue;
    // A heading already first on its page gains nothing by moving.
    const QTextBlock before = b.previous();
    if (!before.isValid() || PageOf(before) != page) continue;
    BreakPageBefore(b);
  }
}

// The conclusion follows the summary table after one empty line; when the
// page breaks between them, the whole summary chapter starts a new page.
void TReportPages::KeepConclusionWithSummary() {
  const QTextBlock conclusion = FindMarkedBlock(*doc_, kConclusionProperty);
  const QTextBlock summary = FindMarkedBlock(*doc_, kSummaryHeadingProperty);
  if (!conclusion.isValid() || !summary.isValid()) return;
  if (SummaryTableEndPage() == PageOf(conclusion)) return;
  if (PageOf(summary) == PageOf(conclusion)) return;  // a summary longer than a page
  BreakPageBefore(summary);
}

// Qt lays a changed document out again from the change on but only moves what
// follows, whose page breaks (a table's rows) then stand where they were: text
// overlaps or goes missing. So the layout is dropped and begins again at the
// top, lazily: it reaches only as far as the next question asks.
void TReportPages::BreakPageBefore(const QTextBlock& block) {
  const QSizeF page = doc_->pageSize();
  doc_->setPageSize(QSizeF(0, 0));  // no layout while the format changes
  QTextBlockFormat f = block.blockFormat();
  f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  QTextCursor(block).setBlockFormat(f);
  doc_->setPageSize(page);
}

// The page on which the last table before the conclusion ends; -1 without one.
int TReportPages::SummaryTableEndPage() const {
  const QTextBlock conclusion = FindMarkedBlock(*doc_, kConclusionProperty);
  for (QTextBlock b = conclusion.previous(); b.isValid(); b = b.previous())
    if (auto* table = qobject_cast<QTextTable*>(doc_->frameAt(b.position()))) {
      const QRectF r = doc_->documentLayout()->frameBoundingRect(table);
      return static_cast<int>((r.bottom() - 1) / doc_->pageSize().height());
    }
  return -1;
}

void TReportPages::Paint(QPagedPaintDevice& device, const TReportPageInfo& info) {
  device.setPageLayout(QPageLayout(
      QPageSize(QPageSize::A4), QPageLayout::Portrait,
      QMarginsF(kMarginMm, kDeviceMarginMm, kMarginMm, kDeviceMarginMm), QPageLayout::Millimeter));
  QPainter p(&device);
  if (!p.isActive()) throw EReportPdfError("Nije moguće započeti ispis izvještaja.");
  const qreal scale = device.logicalDpiY() / PointsToLayout(72);
  const qreal bodyTop = MillimetresToLayout(kMarginMm - kDeviceMarginMm);
  const int pages = PageCount();
  const qreal h = doc_->pageSize().height();
  for (int page = 0; page < pages; ++page) {
    if (page > 0) device.newPage();
    p.save();
    p.scale(scale, scale);
    p.translate(0, bodyTop);
    PaintFurniture(p, info, page, pages);
    p.setClipRect(QRectF(0, 0, BodyWidth(), h));
    p.translate(0, -page * h);
    if (longTable_ && page >= longTable_->FirstPage()) {
      longTable_->Paint(p, page);
      p.restore();
      continue;
    }
    QAbstractTextDocumentLayout::PaintContext context;
    // Short of the next page by a unit, so its first line is not drawn here.
    context.clip = QRectF(0, page * h, BodyWidth(), h - 1);
    context.palette.setColor(QPalette::Text, Qt::black);
    doc_->documentLayout()->draw(&p, context);
    p.restore();
  }
}

void WriteReportPdf(const std::string& path, const std::vector<std::string>& lines,
                    const usteel::TInput& in, const TReportPageInfo& info) {
  TReportPages pages(lines, in);
  // Drawn in memory and then saved like every other output: a full disk or a
  // killed run never leaves a damaged PDF in place of the previous one.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setCreator(QString::fromStdString(platform::Cp1250ToUtf8(ProgramVersionText())));
    writer.setTitle(QStringLiteral("Proračun ") + FromCp1250(info.element));
    pages.Paint(writer, info);
  }
  try {
    platform::WriteFileAtomic(
        platform::PathFromUtf8(path),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  } catch (const platform::EFileError& e) {
    throw EReportPdfError(e.what());
  }
}

}  // namespace ureportview
