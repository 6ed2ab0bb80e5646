/*
 * Marks one line of an editor with a full-width background, kept as an extra selection of the
 * editor itself. A private format property identifies the mark and carries its line number, so it
 * can be replaced, removed or read back without any other state.
 */
#include "desktop/editor/steplines.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

namespace {

// Tells this mark's extra selection from any other's.
constexpr int kStepLineProperty = QTextFormat::UserProperty + 47;

} // namespace

QColor StepLineColor(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    // A dark background takes a larger share of the highlight colour. On a light one, a channel
    // going from 255 to 0 with 0.40 ends at 153.
    const double part = base.lightness() < 128 ? 0.55 : 0.40;
    const auto blend = [part](int x, int y) { return static_cast<int>(x + (y - x) * part + 0.5); };
    return QColor(blend(base.red(), highlight.red()), blend(base.green(), highlight.green()),
                  blend(base.blue(), highlight.blue()));
}

void ShowStepLine(QPlainTextEdit& editor, int line)
{
    QList<QTextEdit::ExtraSelection> selections;
    // Setting extra selections replaces the whole list, so those of others are carried over and
    // only the old step mark is left out.
    for (const QTextEdit::ExtraSelection& other : editor.extraSelections())
        if (!other.format.hasProperty(kStepLineProperty))
            selections.append(other);
    const QTextBlock block = editor.document()->findBlockByNumber(line - 1);
    // Lines count from 1; with 0 or a line past the end, the old mark goes and no new one is
    // added.
    if (line > 0 && block.isValid()) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(block);
        mark.format.setBackground(StepLineColor(editor.palette()));
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        mark.format.setProperty(kStepLineProperty, line);
        selections.append(mark);
        // Into view without moving the caret: the lines above it shown too.
        const int top = editor.verticalScrollBar()->value();
        // The inner max avoids a division by zero, the outer one keeps at least one row.
        const int rows = std::max(1, editor.viewport()->height() / std::max(1, editor.fontMetrics().lineSpacing()));
        if (line - 1 < top || line - 1 >= top + rows)
            editor.verticalScrollBar()->setValue(std::max(0, line - 1 - rows / 3));
    }
    editor.setExtraSelections(selections);
}

int StepLineShown(const QPlainTextEdit& editor)
{
    for (const QTextEdit::ExtraSelection& mark : editor.extraSelections())
        if (mark.format.hasProperty(kStepLineProperty))
            return mark.format.intProperty(kStepLineProperty);
    // Lines are counted from 1, so 0 can stand for no mark.
    return 0;
}
