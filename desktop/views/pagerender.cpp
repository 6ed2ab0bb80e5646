#include "desktop/views/pagerender.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

#include "desktop/platform/fonts.h"
#include "desktop/platform/printer.h"
#include "core/text/pagelayout.h"

namespace {

// The line as it is printed: cut to what the buffer holds (never inside a
// surrogate pair) and every tab one blank.
QString PrintedLine(const QString& line, int lineBufferSize)
{
    qsizetype kept = std::min<qsizetype>(line.size(), lineBufferSize - 1);
    if (kept > 0 && kept < line.size() && line.at(kept - 1).isHighSurrogate())
        --kept;
    QString printed = line.left(kept);
    printed.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return printed;
}

// Draws text with its top-left corner at (kPageLeft, top).
void DrawLine(QPainter& dc, int top, const QString& text)
{
    dc.drawText(QPoint(kPageLeft, top + dc.fontMetrics().ascent()), text);
}

int LineHeight(const QFontMetrics& metrics)
{
    const int height = metrics.height() + metrics.leading();
    return height > 0 ? height : 10;
}

// Line n of what is printed for view: the view's own lines, then the
// trailer. A final empty line of the view (its text ended with a line
// break) is left out before a trailer.
class TPrintedLines {
public:
    explicit TPrintedLines(const TPrintedText& view)
        : view_(view),
          trailerSize_(view.trailer != nullptr ? static_cast<int>(view.trailer->size()) : 0),
          endsEmpty_(view.text->lastBlock().text().isEmpty()),
          ownLines_(view.text->blockCount() - (trailerSize_ > 0 && endsEmpty_ ? 1 : 0))
    {
    }

    int Count() const { return ownLines_ + trailerSize_; }
    // Whether the last printed line is an empty final line of the view.
    bool EndsEmpty() const { return trailerSize_ == 0 && endsEmpty_; }
    bool Has(int n) const { return n < Count(); }
    QString Line(int n) const
    {
        if (n < ownLines_)
            return view_.text->findBlockByNumber(n).text();
        return view_.trailer->at(n - ownLines_);
    }

private:
    const TPrintedText& view_;
    int trailerSize_;
    bool endsEmpty_;
    int ownLines_;
};

struct TPageGeometry {
    int width;
    int height;
    int lineHeight;
    int linesPerPage;
};

void DrawFooter(QPainter& dc, const TPageGeometry& page, int number, int pages)
{
    char footer[48];
    FormatPageFooter(footer, sizeof footer, number, pages);
    const QString text = QString::fromLatin1(footer);
    const int left = page.width - kPageLeft - dc.fontMetrics().horizontalAdvance(text);
    const int top = FooterTop(page.height, page.lineHeight, page.linesPerPage);
    dc.drawText(QPoint(left, top + dc.fontMetrics().ascent()), text);
}

void DrawPage(QPainter& dc, const TPageGeometry& geometry, int page, int pages,
              const QString& header, const TPrintedLines& lines, int lineBufferSize)
{
    DrawLine(dc, kHeaderRow * geometry.lineHeight, header);
    const int first = (page - 1) * geometry.linesPerPage;
    for (int i = 0; i < geometry.linesPerPage && lines.Has(first + i); ++i)
        DrawLine(dc, (kFirstTextRow + i) * geometry.lineHeight,
                 PrintedLine(lines.Line(first + i), lineBufferSize));
    DrawFooter(dc, geometry, page, pages);
}

// How many characters of the print font fit across a page width wide,
// right of the left margin and left of as wide a margin on the right.
int HeaderColumns(const QFontMetricsF& metrics, int width)
{
    const qreal advance = metrics.horizontalAdvance(QLatin1Char('0'));
    return advance > 0 ? static_cast<int>((width - 2 * kPageLeft) / advance) : 0;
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
    const TPrintedLines lines(view);
    pages.MaxPage = PrintedPageCount(lines.Count(), lines.EndsEmpty(), linesPerPage);
    const int first = pages.FromPage == -1 ? 1 : pages.FromPage;
    const int last = pages.ToPage == -1 ? 1 : pages.ToPage;

    char header[kPageHeaderSize];
    FormatFittedPageHeader(header, sizeof header, view.name, now,
                           HeaderColumns(QFontMetricsF(dc.font(), dc.device()), rect.width()));
    const QString headerText = QString::fromUtf8(header);
    const TPageGeometry geometry{rect.width(), rect.height(), lineHeight, linesPerPage};
    for (int page = first; page <= last; ++page)
        DrawPage(dc, geometry, page, pages.MaxPage, headerText, lines, view.lineBufferSize);
    dc.setFont(previous);
}
