#include "desktop/views/pagerender.h"

#include <QFontMetrics>
#include <QPainter>

#include "core/text/pagelayout.h"
#include "desktop/platform/fonts.h"
#include "desktop/platform/printer.h"
#include "desktop/views/printedrows.h"

namespace {

int LineHeight(const QFontMetrics& metrics)
{
    const int height = metrics.height() + metrics.leading();
    return height > 0 ? height : 10;
}

struct TPageGeometry {
    int width;
    int lineHeight;
    int linesPerPage;
};

// Draws text with its left end at left and its top on row row.
void DrawRow(QPainter& dc, const TPageGeometry& page, int row, int left, const QString& text)
{
    dc.drawText(QPoint(left, row * page.lineHeight + dc.fontMetrics().ascent()), text);
}

// The continuation mark of a row, right-aligned in the gap left of the text.
void DrawContinuationMark(QPainter& dc, const TPageGeometry& page, int row)
{
    const QString mark = QString(QChar(kContinuationMark));
    const int gap = kPageLeft / 4;
    DrawRow(dc, page, row, kPageLeft - gap - dc.fontMetrics().horizontalAdvance(mark), mark);
}

void DrawFooter(QPainter& dc, const TPageGeometry& page, int number, int pages)
{
    char footer[48];
    FormatPageFooter(footer, sizeof footer, number, pages);
    const QString text = QString::fromLatin1(footer);
    const int left = page.width - kPageLeft - dc.fontMetrics().horizontalAdvance(text);
    DrawRow(dc, page, FooterRow(page.linesPerPage), left, text);
}

void DrawPage(QPainter& dc, const TPageGeometry& geometry, int page, int pages,
              const QString& header, const TPrintedRows& rows)
{
    DrawRow(dc, geometry, kHeaderRow, kPageLeft, header);
    const int first = (page - 1) * geometry.linesPerPage;
    for (int i = 0; i < geometry.linesPerPage && first + i < rows.Count(); ++i) {
        const TPrintedRow row = rows.Row(first + i);
        DrawRow(dc, geometry, kFirstTextRow + i, kPageLeft, row.text);
        if (row.continued)
            DrawContinuationMark(dc, geometry, kFirstTextRow + i);
    }
    DrawFooter(dc, geometry, page, pages);
}

// How many characters of the print font fit across a page width wide, from
// the rows' left end to the page's right edge, which the printer's margin
// already keeps clear of the paper's.
int ColumnsAcross(const QFontMetricsF& metrics, int width)
{
    const qreal advance = metrics.horizontalAdvance(QLatin1Char('0'));
    return advance > 0 ? static_cast<int>((width - kPageLeft) / advance) : 0;
}

} // namespace

QFont PageFont()
{
    QFont font = FixedPitchFont();
    font.setStyleStrategy(QFont::PreferOutline);
    font.setPixelSize(14);
    font.setWeight(QFont::Normal);
    return font;
}

std::time_t PageTime(const TPrintDialogData& pages)
{
    return pages.JobTime != 0 ? pages.JobTime : std::time(nullptr);
}

void RenderPages(QPainter& dc, const QRect& rect, const TPrintedText& view,
                 TPrintDialogData& pages, std::time_t now)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const QFont previous = dc.font();
    dc.setFont(PageFont());
    const int lineHeight = LineHeight(dc.fontMetrics());
    const int linesPerPage = LinesPerPage(rect.height(), lineHeight);
    pages.MinPage = 1;
    if (linesPerPage <= 0) {
        // Without room for text the job would otherwise run on blank pages
        // up to its provisional count; one blank page ends it.
        pages.MaxPage = 1;
        dc.setFont(previous);
        return;
    }
    const int columns = ColumnsAcross(QFontMetricsF(dc.font(), dc.device()), rect.width());
    const TPrintedRows rows(view, columns);
    pages.MaxPage = PrintedPageCount(rows.Count(), rows.EndsEmpty(), linesPerPage);
    const int first = pages.FromPage == -1 ? 1 : pages.FromPage;
    const int last = pages.ToPage == -1 ? 1 : pages.ToPage;

    char header[kPageHeaderSize];
    FormatFittedPageHeader(header, sizeof header, view.name, now, columns);
    const QString headerText = QString::fromUtf8(header);
    const TPageGeometry geometry{rect.width(), lineHeight, linesPerPage};
    for (int page = first; page <= last; ++page)
        DrawPage(dc, geometry, page, pages.MaxPage, headerText, rows);
    dc.setFont(previous);
}
