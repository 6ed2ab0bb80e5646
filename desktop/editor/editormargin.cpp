/*
 * Paints the strip left of the text box and answers hovering and clicks on it. It keeps no line
 * positions of its own: each paint or mouse event asks the editor for them and converts between
 * viewport and margin heights by the difference of the two widgets' tops. The marks are held per
 * kind, keyed by zero-based line, and together with the two switches they decide how wide the
 * margin must be. The margin doesn't resize itself: it emits widthChanged, and the layout is
 * expected to read WidthNeeded.
 */
#include "desktop/editor/editormargin.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QToolTip>

namespace {

// This order is both the drawing order and the order of the lines in a tip. The values also index
// marks_, which has two slots, so a new kind needs an entry here and a larger array.
constexpr TMarginMark kKinds[] = {TMarginMark::Error, TMarginMark::Breakpoint};

int DigitsOf(int count)
{
    // Starting at 1 gives a count of 0 one digit too; 120 is divided to 12 and then 1, which makes
    // three.
    int digits = 1;
    for (; count >= 10; count /= 10)
        ++digits;
    return digits;
}

} // namespace

TEditorMargin::TEditorMargin(QPlainTextEdit* editor) : QWidget(editor), editor_(editor)
{
    setObjectName(QStringLiteral("EditorMargin"));
    colours_ = TEditorColours::FromPalette(editor->palette());
    connect(editor, &QPlainTextEdit::blockCountChanged, this, [this] { emit widthChanged(); });
    // The editor asks for an update when it scrolls as well as when text changes, so redrawing
    // here keeps the numbers beside their lines.
    connect(editor, &QPlainTextEdit::updateRequest, this, [this] { update(); });
}

void TEditorMargin::SetShowNumbers(bool on)
{
    if (numbers_ == on)
        return;
    numbers_ = on;
    emit widthChanged();
    update();
}

void TEditorMargin::SetShowMarks(bool on)
{
    if (marksShown_ == on)
        return;
    marksShown_ = on;
    emit widthChanged();
    update();
}

void TEditorMargin::SetLineMarks(TMarginMark kind, const QMap<int, QString>& tips)
{
    // Taken before the new marks go in, because breakpoints can open or close the column by
    // themselves: with the marks switched off, the first breakpoint turns this from false to true
    // and the margin must widen.
    const bool column = MarksColumn();
    marks_[static_cast<int>(kind)] = tips;
    if (MarksColumn() != column)
        emit widthChanged();
    update();
}

bool TEditorMargin::MarksColumn() const
{
    if (marksShown_)
        return true;
    // Marks of another kind than the live check's show their column anyway.
    for (const TMarginMark kind : kKinds)
        if (kind != TMarginMark::Error && !marks_[static_cast<int>(kind)].isEmpty())
            return true;
    return false;
}

const QMap<int, QString>& TEditorMargin::LineMarks(TMarginMark kind) const
{
    return marks_[static_cast<int>(kind)];
}

void TEditorMargin::SetColours(const TEditorColours& colours)
{
    colours_ = colours;
    update();
}

int TEditorMargin::MarkWidth() const
{
    // As wide as a text line is high, so that the box a mark is drawn in comes out about square.
    return MarksColumn() ? editor_->fontMetrics().height() : 0;
}

int TEditorMargin::WidthNeeded() const
{
    const QFontMetrics metrics = editor_->fontMetrics();
    // Sized for the highest line number: 120 lines need three digit widths plus 8 pixels, of which
    // paintEvent leaves 4 free to the right of the numbers.
    const int numbers =
        numbers_ ? metrics.horizontalAdvance(QLatin1Char('9')) * DigitsOf(editor_->document()->blockCount()) + 8 : 0;
    return numbers + MarkWidth();
}

int TEditorMargin::LineAt(int y) const
{
    // The height y is in the viewport's coordinates. The editor returns the nearest position even
    // for a point below the text, so the rectangle of that position is compared with y to tell the
    // last line from the empty space under it.
    const QTextCursor cursor = editor_->cursorForPosition(QPoint(0, y));
    const QRect rect = editor_->cursorRect(cursor);
    return y <= rect.bottom() + 1 ? cursor.blockNumber() : -1;
}

QString TEditorMargin::TipAt(int line) const
{
    QStringList tips;
    for (const TMarginMark kind : kKinds) {
        const auto found = marks_[static_cast<int>(kind)].constFind(line);
        if (found != marks_[static_cast<int>(kind)].constEnd() && !found.value().isEmpty())
            tips << found.value();
    }
    return tips.join(QLatin1Char('\n'));
}

void TEditorMargin::DrawMark(QPainter& painter, TMarginMark kind, const QRect& box) const
{
    // An inset of 22 percent on each side leaves 56 percent of the box: 11.2 pixels of 20.
    const QRectF dot = QRectF(box).adjusted(box.width() * 0.22, box.height() * 0.22, -box.width() * 0.22,
                                            -box.height() * 0.22);
    painter.setPen(Qt::NoPen);
    if (kind == TMarginMark::Breakpoint) {
        painter.setBrush(colours_.breakpoint);
        painter.drawEllipse(dot);
        return;
    }
    // An error: a small triangle with an exclamation stroke, so it reads
    // apart from a breakpoint's dot.
    QPolygonF triangle;
    triangle << QPointF(dot.center().x(), dot.top()) << dot.bottomRight() << dot.bottomLeft();
    painter.setBrush(colours_.error);
    painter.drawPolygon(triangle);
    // The stroke takes the text background's colour to stand out against the filled triangle.
    painter.setPen(QPen(palette().color(QPalette::Base), 1.2));
    const double x = dot.center().x();
    painter.drawLine(QPointF(x, dot.top() + dot.height() * 0.35), QPointF(x, dot.bottom() - dot.height() * 0.3));
}

void TEditorMargin::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), colours_.marginBack);
    painter.setFont(editor_->font());
    painter.setRenderHint(QPainter::Antialiasing);
    const int markWidth = MarkWidth();
    const int numberRight = width() - markWidth - 4;
    // Both geometries are relative to the editor, the parent of both widgets. With the viewport at
    // 20 and the margin at 0, a line at viewport height 5 is painted at 25.
    const int top = editor_->viewport()->geometry().top() - geometry().top();
    // Starting at the first visible block and stopping below the margin's bottom keeps the cost to
    // the lines in view, however long the document is.
    QTextBlock block = editor_->cursorForPosition(QPoint(0, 0)).block();
    for (; block.isValid(); block = block.next()) {
        // This is the rectangle of the block's first position, so a wrapped line has its number
        // beside its first row only.
        const QRect line = editor_->cursorRect(QTextCursor(block)).translated(0, top);
        if (line.top() > height())
            break;
        const int number = block.blockNumber();
        if (numbers_) {
            painter.setPen(colours_.marginText);
            painter.drawText(QRect(0, line.top(), numberRight, line.height()), Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(number + 1));
        }
        if (markWidth == 0)
            continue;
        const QRect box(width() - markWidth, line.top(), markWidth, line.height());
        for (const TMarginMark kind : kKinds)
            if (marks_[static_cast<int>(kind)].contains(number))
                DrawMark(painter, kind, box);
    }
}

bool TEditorMargin::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int top = editor_->viewport()->geometry().top() - geometry().top();
        // Below the last line LineAt gives -1, which matches no zero-based mark; the tip is then
        // empty and a tip still showing is hidden.
        const QString tip = TipAt(LineAt(help->pos().y() - top));
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(event);
}

void TEditorMargin::mousePressEvent(QMouseEvent* event)
{
    const int top = editor_->viewport()->geometry().top() - geometry().top();
    const int line = LineAt(static_cast<int>(event->position().y()) - top);
    // Without a marks column MarkWidth is 0, and a press inside the margin can't reach x =
    // width(), so nothing is emitted.
    if (line >= 0 && event->position().x() >= width() - MarkWidth())
        emit marksClicked(line);
    QWidget::mousePressEvent(event);
}
