#include "desktop/editor/columnguides.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <cmath>

#include "desktop/editor/fieldlayout.h"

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

void TColumnOverlay::SetEmptyFields(const QVector<TEmptyField>& fields)
{
    emptyFields_ = fields;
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
    QPainterPath wave;
    const double step = 2.0;
    wave.moveTo(left, y);
    bool up = true;
    for (double x = left + step; x <= right + 0.01; x += step, up = !up)
        wave.lineTo(x, y + (up ? -1.5 : 1.5));
    painter.setPen(QPen(colours_.error, 1.0));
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
    if (emptyFields_.isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    for (const TEmptyField& field : emptyFields_) {
        const QTextBlock block = editor_->document()->findBlockByNumber(field.line);
        if (!block.isValid() || !block.isVisible())
            continue;
        const QRect line = editor_->cursorRect(QTextCursor(block));
        if (line.bottom() < 0 || line.top() > height())
            continue;
        DrawWave(painter, ColumnX(editor_, field.firstColumn), ColumnX(editor_, field.firstColumn + field.count),
                 line.bottom() - 1.5);
    }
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
    const int offset = editor_->viewport()->geometry().left() - geometry().left();
    const int baseline = 2 + editor_->fontMetrics().ascent();
    for (int c = 0; kFieldPattern[c] != '\0'; ++c) {
        const QColor field = fieldColours_ ? colours_.OfField(AsmFieldAt(c + 1)) : QColor();
        painter.setPen(field.isValid() ? field : colours_.marginText);
        painter.drawText(QPointF(offset + ColumnX(editor_, c), baseline), QString(QLatin1Char(kFieldPattern[c])));
    }
    painter.setPen(colours_.guide);
    painter.drawLine(0, height() - 1, width(), height() - 1);
}
