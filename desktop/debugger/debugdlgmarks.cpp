/*
 * Marks entries of a memory dump by searching its text for their "(nn)" labels. Backgrounds and
 * text colours go on as extra selections of the box, while the breakpoint bars and the outline are
 * painted by child widgets lying over its viewport. Both take their colours from DebugMarkColors.
 * The overlays keep locations, not pixels, and work out places from the box's current text and
 * scroll position at each repaint. Everything relies on one layout: a label of four characters
 * followed directly by a word of five.
 */
#include "desktop/debugger/debugdlgmarks.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace {

// a with the share `part` (0..1) of b mixed in.
QColor Mix(const QColor& a, const QColor& b, double part)
{
    // The 0.5 turns the cast's truncation into rounding: from 255 to 0 with part 0.45 gives
    // 140.25, plus 0.5, so 140.
    const auto blend = [part](int x, int y) { return static_cast<int>(x + (y - x) * part + 0.5); };
    return QColor(blend(a.red(), b.red()), blend(a.green(), b.green()), blend(a.blue(), b.blue()));
}

// The highlight's hue turned half way round the colour wheel (amber for
// the usual blue); an achromatic highlight gets amber.
QColor Opposite(const QColor& highlight)
{
    const QColor hsv = highlight.toHsv();
    // Qt reports hue -1 for a grey, which has no opposite. The remainder keeps the sum on the
    // wheel: 210 becomes 390, then 30.
    const int hue = hsv.hsvHue() < 0 ? 40 : (hsv.hsvHue() + 180) % 360;
    // A pale or dark highlight is raised to a vivid colour, since only about a third of it
    // survives the mixing into the base.
    const int saturation = hsv.hsvSaturation() < 120 ? 200 : hsv.hsvSaturation();
    return QColor::fromHsv(hue, saturation, hsv.value() < 160 ? 220 : hsv.value());
}

bool IsDark(const QColor& color) { return color.lightness() < 128; }

// The memory dump text's label of location: "(05)".
QString Label(int location)
{
    return QStringLiteral("(%1)").arg(location, 2, 10, QLatin1Char('0'));
}

QTextEdit::ExtraSelection EntrySelection(QPlainTextEdit& box, const QString& text, int location,
                                         TDebugMark mark)
{
    QTextEdit::ExtraSelection selection;
    const int at = text.indexOf(Label(location));
    QTextCursor cursor(box.document());
    // Without the label the cursor stays at the start with nothing selected, so the mark covers no
    // character. Offsets in the plain text serve as document positions because a line end counts
    // as one character in both.
    if (at >= 0) {
        cursor.setPosition(at);
        // The label and the word: nine characters.
        cursor.setPosition(at + 9, QTextCursor::KeepAnchor);
    }
    selection.cursor = cursor;
    selection.format.setProperty(kDebugMarkProperty, static_cast<int>(mark));
    return selection;
}

} // namespace

TDebugMarkColors DebugMarkColors(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    TDebugMarkColors colors;
    colors.next = Mix(base, highlight, 0.45);
    colors.strongNext = highlight;
    colors.strongNextText = palette.color(QPalette::Active, QPalette::HighlightedText);
    colors.outline = Mix(base, palette.color(QPalette::Active, QPalette::Text), 0.55);
    colors.changed = Mix(base, Opposite(highlight), IsDark(base) ? 0.35 : 0.30);
    colors.breakpoint = IsDark(base) ? QColor::fromHsv(0, 170, 255) : QColor::fromHsv(0, 230, 190);
    return colors;
}

void MarkMemory(QPlainTextEdit& box, const TMemoryMarks& marks, const TDebugMarkColors& colors)
{
    QList<QTextEdit::ExtraSelection> selections;
    const QString text = box.toPlainText();
    // Later selections are drawn over earlier ones: the next instruction's
    // background wins over the changed mark, and a breakpoint's text colour
    // shows on either.
    for (int i = 0; i < 100; ++i) {
        if (!marks.changes.words.test(static_cast<size_t>(i)))
            continue;
        QTextEdit::ExtraSelection s = EntrySelection(box, text, i, TDebugMark::Changed);
        s.format.setBackground(colors.changed);
        selections.append(s);
    }
    // Both -1 and 100, one past the last word, mean that no entry is marked as next.
    if (marks.next >= 0 && marks.next < 100) {
        QTextEdit::ExtraSelection s = EntrySelection(box, text, marks.next, TDebugMark::Next);
        s.format.setBackground(marks.strongNext ? colors.strongNext : colors.next);
        // The full highlight needs its matching text colour; the fainter background leaves the
        // text as it is.
        if (marks.strongNext)
            s.format.setForeground(colors.strongNextText);
        selections.append(s);
    }
    if (marks.breakpoints != nullptr) {
        for (const int location : marks.breakpoints->Locations()) {
            QTextEdit::ExtraSelection s = EntrySelection(box, text, location, TDebugMark::Breakpoint);
            s.format.setForeground(colors.breakpoint);
            s.format.setFontWeight(QFont::Bold);
            selections.append(s);
        }
    }
    // This replaces the box's whole list, so a mark that was not built again above disappears.
    box.setExtraSelections(selections);
}

// The state is also kept as a property, so it can be read without comparing colours.
void MarkRegister(QLineEdit& box, bool changed, const TDebugMarkColors& colors)
{
    // A palette that sets only the base colour; an empty one inherits the
    // dialog's again.
    QPalette palette;
    if (changed)
        palette.setColor(QPalette::Base, colors.changed);
    box.setPalette(palette);
    box.setProperty("telkChanged", changed);
}

int LocationAtPosition(const QString& text, int position)
{
    if (position < 0 || position >= text.size())
        return -1;
    // An entry is its label "(nn)" and its word; the blank after it belongs
    // to no entry.
    const int open = text.lastIndexOf(QLatin1Char('('), position);
    // The label and word fill open to open + 8: with "(" at 10, positions 10 to 18 belong to the
    // entry and 19 is the blank. The size test must come before text[open + 3] is read.
    if (open < 0 || position > open + 8 || open + 3 >= text.size() || text[open + 3] != QLatin1Char(')'))
        return -1;
    bool ok = false;
    const int location = text.mid(open + 1, 2).toInt(&ok);
    return ok && location >= 0 && location < 100 ? location : -1;
}

// As a child of the viewport the overlay is deleted with it and shares its coordinates, so
// cursorRect results can be painted unchanged.
TMemoryOverlay::TMemoryOverlay(QPlainTextEdit& box) : QWidget(box.viewport()), box_(box)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(box.viewport()->rect());
    box.viewport()->installEventFilter(this);
    connect(&box, &QPlainTextEdit::updateRequest, this, [this] { update(); });
}

bool TMemoryOverlay::eventFilter(QObject* watched, QEvent* event)
{
    // The resize is only observed; the viewport still receives the event.
    if (watched == box_.viewport() && event->type() == QEvent::Resize)
        setGeometry(box_.viewport()->rect());
    return QWidget::eventFilter(watched, event);
}

void TBreakpointBars::SetLocations(std::vector<int> locations, const QColor& color)
{
    locations_ = std::move(locations);
    color_ = color;
    update();
}

void TBreakpointBars::paintEvent(QPaintEvent*)
{
    if (locations_.empty())
        return;
    QPainter painter(this);
    const QString text = box_.toPlainText();
    // A third of a blank, but at least two pixels: a blank of 12 gives 4, one of 5 gives 2.
    const int width = std::max(2, box_.fontMetrics().horizontalAdvance(QLatin1Char(' ')) / 3);
    for (const int location : locations_) {
        const int at = text.indexOf(Label(location));
        if (at < 0)
            continue;
        QTextCursor cursor(box_.document());
        cursor.setPosition(at);
        const QRect caret = box_.cursorRect(cursor);
        // One pixel stays free between bar and label: with the caret at 40 and width 3 the bar
        // covers 36 to 38.
        painter.fillRect(QRect(caret.left() - width - 1, caret.top() + 1, width, caret.height() - 2), color_);
    }
}


TSelectionOutline::TSelectionOutline(QPlainTextEdit& box) : TMemoryOverlay(box)
{
    connect(&box, &QPlainTextEdit::cursorPositionChanged, this, [this] { update(); });
}

void TSelectionOutline::SetMuted(bool muted, int next, const QColor& color, bool byStoreOrRead)
{
    // The palette is touched only when muting changes, so this test must come before muted_ is
    // assigned.
    if (muted != muted_) {
        // Only the selection's two roles are set; the rest follows the dialog.
        QPalette palette = box_.palette();
        // The normal colours come from the parent, because the box's own palette holds the
        // transparent highlight while muted.
        const QPalette plain = box_.parentWidget() != nullptr ? box_.parentWidget()->palette() : QPalette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Highlight, muted ? QColor(Qt::transparent)
                                                               : plain.color(group, QPalette::Highlight));
            palette.setColor(group, QPalette::HighlightedText, muted ? plain.color(group, QPalette::Text)
                                                                     : plain.color(group, QPalette::HighlightedText));
        }
        box_.setPalette(palette);
    }
    muted_ = muted;
    byStoreOrRead_ = byStoreOrRead;
    next_ = next;
    color_ = color;
    update();
}

QRect TSelectionOutline::OutlineRect() const
{
    const QTextCursor selection = box_.textCursor();
    if (!muted_ || !byStoreOrRead_ || !selection.hasSelection())
        return QRect();
    const QString text = box_.toPlainText();
    const int start = selection.selectionStart();
    // The next word already carries the strong mark.
    if (next_ >= 0 && LocationAtPosition(text, start) == next_)
        return QRect();
    QTextCursor from(box_.document());
    from.setPosition(start);
    // The entry's own line: a selection that takes in the line end stops there.
    QTextCursor to(box_.document());
    // A block's length counts its line end, hence the minus one: a block at 30 with length 12 ends
    // at 41.
    to.setPosition(std::min(selection.selectionEnd(), from.block().position() + from.block().length() - 1));
    const QRect first = box_.cursorRect(from);
    const QRect last = box_.cursorRect(to);
    const int blank = box_.fontMetrics().horizontalAdvance(QLatin1Char(' '));
    // A selection running past the line end is drawn one blank wider than the text.
    const int right = to.position() < selection.selectionEnd() ? last.left() + blank : last.left();
    return QRect(QPoint(first.left(), first.top()), QPoint(right, first.bottom()));
}

void TSelectionOutline::paintEvent(QPaintEvent*)
{
    const QRect outline = OutlineRect();
    if (outline.isEmpty())
        return;
    QPainter painter(this);
    // One logical pixel: two device pixels at 2x.
    painter.setPen(QPen(color_, 1.0));
    // The half pixel puts the pen's centre in the middle of a pixel, so the line stays sharp and
    // inside the rectangle.
    painter.drawRect(QRectF(outline).adjusted(0.5, 0.5, -0.5, -0.5));
}
