/*
 * Paints two helpers for a plain text editor: an overlay on its text with guides, tab arrows and
 * waves, and a ruler above it. Both take their x positions from the editor's own cursor
 * rectangles, so they follow scrolling and zoom without keeping a position themselves. The setters
 * store a value and ask for a repaint, and the editor's updateRequest signal does the same when
 * the text moves. The overlay follows the viewport's size through an event filter, while the ruler
 * is placed from outside.
 */
#include "desktop/editor/columnguides.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <cmath>

#include "desktop/editor/fieldlayout.h"

// The left edge of the top line's first character already holds the document margin and the
// horizontal scroll, so only whole character widths are added. With that edge at 4 and an M 8
// wide, column 6 begins at 52. This needs a fixed-pitch font and knows nothing of tabs; CharX asks
// the layout instead.
double ColumnX(const QPlainTextEdit* editor, int column)
{
    const QTextCursor top = editor->cursorForPosition(QPoint(0, 0));
    QTextCursor lineStart(top.block());
    const double left = editor->cursorRect(lineStart).left();
    return left + column * QFontMetricsF(editor->font()).horizontalAdvance(QLatin1Char('M'));
}

TColumnOverlay::TColumnOverlay(QPlainTextEdit* editor) : QWidget(editor->viewport()), editor_(editor)
{
    setObjectName(QStringLiteral("ColumnOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    colours_ = TEditorColours::FromPalette(editor->palette());
    editor->viewport()->installEventFilter(this);
    resize(editor->viewport()->size());
    connect(editor, &QPlainTextEdit::updateRequest, this, [this] { update(); });
}

void TColumnOverlay::SetGuides(bool on)
{
    guides_ = on;
    update();
}

void TColumnOverlay::SetTabMarks(bool on)
{
    tabMarks_ = on;
    update();
}

QVector<QRectF> TColumnOverlay::TabRooms() const
{
    QVector<QRectF> rooms;
    for (QTextBlock block = editor_->cursorForPosition(QPoint(0, 0)).block(); block.isValid();
         block = block.next()) {
        const QRect line = editor_->cursorRect(QTextCursor(block));
        if (line.top() > height())
            break;
        const QString text = block.text();
        for (int at = static_cast<int>(text.indexOf(QLatin1Char('\t'))); at >= 0;
             at = static_cast<int>(text.indexOf(QLatin1Char('\t'), at + 1))) {
            QTextCursor cursor(block);
            cursor.setPosition(block.position() + at);
            const QRect from = editor_->cursorRect(cursor);
            // The character after the tab, or the line's end, begins where the tab's room ends, so
            // the width comes from the layout and not from a fixed tab size.
            cursor.setPosition(block.position() + at + 1);
            const QRect to = editor_->cursorRect(cursor);
            rooms.append(QRectF(QPointF(from.left(), from.top()), QPointF(to.left(), from.bottom())));
        }
    }
    return rooms;
}

void TColumnOverlay::DrawTabMarks(QPainter& painter) const
{
    painter.setPen(QPen(colours_.tabMark, std::max(1.0, QFontMetricsF(editor_->font()).height() / 16.0)));
    for (const QRectF& room : TabRooms()) {
        // An arrow to the right across the tab's room: a shaft and a head.
        const double y = room.center().y();
        // The arrow keeps 1.5 clear at both ends but is at least 3 long, even in a very narrow
        // room. A room 32 wide and 16 high gives a shaft of 29 and a head of 4, a quarter of the
        // height.
        const double left = room.left() + 1.5;
        const double right = std::max(left + 3, room.right() - 1.5);
        const double head = std::min(room.height() / 4, (right - left) / 2);
        painter.drawLine(QPointF(left, y), QPointF(right, y));
        painter.drawLine(QPointF(right - head, y - head), QPointF(right, y));
        painter.drawLine(QPointF(right - head, y + head), QPointF(right, y));
    }
}

void TColumnOverlay::SetMarkedFields(const QVector<TMarkedField>& fields)
{
    markedFields_ = fields;
    update();
}

void TColumnOverlay::SetColours(const TEditorColours& colours)
{
    colours_ = colours;
    update();
}

bool TColumnOverlay::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport is this overlay's parent; it is compared, not asked,
    // since events come while it is being destroyed.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        resize(parentWidget()->size());
    return false;
}

void TColumnOverlay::DrawWave(QPainter& painter, double left, double right, double y) const
{
    // In logical pixels from the font's size: twice the pixels at 2x, and
    // larger with the zoom.
    const QFontMetricsF metrics(editor_->font());
    const double step = std::max(2.0, metrics.horizontalAdvance(QLatin1Char('M')) / 3.5);
    const double height = std::max(1.5, metrics.height() / 11.0);
    const double thickness = std::max(1.0, metrics.height() / 14.0);
    QPainterPath wave;
    wave.moveTo(left, y);
    bool up = true;
    for (double x = left + step; x <= right + 0.01; x += step, up = !up)
        wave.lineTo(x, y + (up ? -height : height));
    painter.setPen(QPen(colours_.error, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(wave);
}

void TColumnOverlay::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (guides_) {
        painter.setPen(QPen(colours_.guide, 1.0));
        for (const int column : kGuideColumns) {
            const double x = std::floor(ColumnX(editor_, column)) + 0.5;
            painter.drawLine(QPointF(x, 0), QPointF(x, height()));
        }
    }
    painter.setRenderHint(QPainter::Antialiasing);
    if (tabMarks_)
        DrawTabMarks(painter);
    if (markedFields_.isEmpty())
        return;
    // DrawWave swings by this same height, so the low points of the wave's path stay half a pixel
    // above the line's bottom; the two formulas have to change together.
    const double below = std::max(1.5, QFontMetricsF(editor_->font()).height() / 11.0) + 0.5;
    for (const TMarkedField& field : markedFields_) {
        const QTextBlock block = editor_->document()->findBlockByNumber(field.line);
        // Fields stay until the next SetMarkedFields, so after an edit one may name a line that is
        // gone.
        if (!block.isValid() || !block.isVisible())
            continue;
        const QRect line = editor_->cursorRect(QTextCursor(block));
        if (line.bottom() < 0 || line.top() > height())
            continue;
        DrawWave(painter, CharX(block, field.firstColumn), CharX(block, field.firstColumn + field.count),
                 line.bottom() - below);
    }
}

double TColumnOverlay::CharX(const QTextBlock& block, int column) const
{
    // Within the text the layout knows where each character stands (a tab
    // is wider than a blank); past its end the blanks that would follow.
    const int length = static_cast<int>(block.text().size());
    QTextCursor cursor(block);
    // Without the limit a column past the end would run on into the next line. In a line of 10
    // characters, column 12 takes the x of the line's end plus two blanks.
    cursor.setPosition(block.position() + std::min(column, length));
    const double x = editor_->cursorRect(cursor).left();
    return x + std::max(0, column - length) * QFontMetricsF(editor_->font()).horizontalAdvance(QLatin1Char(' '));
}

TColumnRuler::TColumnRuler(QPlainTextEdit* editor) : QWidget(editor), editor_(editor)
{
    setObjectName(QStringLiteral("ColumnRuler"));
    colours_ = TEditorColours::FromPalette(editor->palette());
    connect(editor, &QPlainTextEdit::updateRequest, this, [this] { update(); });
}

void TColumnRuler::SetColours(const TEditorColours& colours, bool fieldColours)
{
    colours_ = colours;
    fieldColours_ = fieldColours;
    update();
}

int TColumnRuler::HeightNeeded() const
{
    return editor_->fontMetrics().height() + 4;
}

void TColumnRuler::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), colours_.marginBack);
    painter.setFont(editor_->font());
    // ColumnX counts from the viewport's left edge, while the ruler may begin further left, above
    // the margin; the offset turns one into the other.
    const int offset = editor_->viewport()->geometry().left() - geometry().left();
    const int baseline = 2 + editor_->fontMetrics().ascent();
    for (int c = 0; kFieldPattern[c] != '\0'; ++c) {
        // c counts from 0, AsmFieldAt from 1.
        const QColor field = fieldColours_ ? colours_.OfField(AsmFieldAt(c + 1)) : QColor();
        painter.setPen(field.isValid() ? field : colours_.marginText);
        painter.drawText(QPointF(offset + ColumnX(editor_, c), baseline), QString(QLatin1Char(kFieldPattern[c])));
    }
    painter.setPen(colours_.guide);
    painter.drawLine(0, height() - 1, width(), height() - 1);
}
