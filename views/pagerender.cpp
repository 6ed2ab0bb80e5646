#include "views/pagerender.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

#include "platform/fonts.h"
#include "platform/printer.h"
#include "views/pagelayout.h"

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

void DrawPage(QPainter& dc, int page, int linesPerPage, int lineHeight, const QString& header,
              const TPrintedText& view)
{
    DrawLine(dc, kHeaderRow * lineHeight, header);
    QTextBlock block = view.text->findBlockByNumber((page - 1) * linesPerPage);
    for (int i = 0; i < linesPerPage && block.isValid(); ++i, block = block.next())
        DrawLine(dc, (kFirstTextRow + i) * lineHeight,
                 PrintedLine(block.text(), view.lineBufferSize));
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
    const QTextDocument& text = *view.text;
    pages.MaxPage = PrintedPageCount(text.blockCount(), text.lastBlock().text().isEmpty(), linesPerPage);
    const int first = pages.FromPage == -1 ? 1 : pages.FromPage;
    const int last = pages.ToPage == -1 ? 1 : pages.ToPage;

    char header[kPageHeaderSize];
    FormatPageHeader(header, sizeof header, view.name, now);
    const QString headerText = QString::fromUtf8(header);
    for (int page = first; page <= last; ++page)
        DrawPage(dc, page, linesPerPage, lineHeight, headerText, view);
    dc.setFont(previous);
}
