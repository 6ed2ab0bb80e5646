/*
 * Marks the source lines that hold breakpoints with a full-width tint. Each mark carries its line
 * number in a property of its own, which lets ShowBreakpointLines replace just its own marks and
 * BreakpointLinesShown read them back.
 */
#include "desktop/editor/breakpointlines.h"

#include <QPlainTextEdit>
#include <QTextBlock>

namespace {

// Tells this mark's extra selections from any other's.
constexpr int kBreakpointLineProperty = QTextFormat::UserProperty + 46;

} // namespace

QColor BreakpointLineColor(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor red = base.lightness() < 128 ? QColor(200, 60, 60) : QColor(230, 80, 80);
    const double part = base.lightness() < 128 ? 0.40 : 0.25;
    // On a white base this gives (249, 211, 211): 255 - 175 * 0.25 + 0.5 is 211.75, cut to 211.
    const auto blend = [part](int x, int y) { return static_cast<int>(x + (y - x) * part + 0.5); };
    return QColor(blend(base.red(), red.red()), blend(base.green(), red.green()), blend(base.blue(), red.blue()));
}

void ShowBreakpointLines(QPlainTextEdit& editor, const std::vector<int>& lines)
{
    QList<QTextEdit::ExtraSelection> selections;
    // setExtraSelections replaces the whole list, so the other marks are carried over, and stay
    // below the new ones.
    for (const QTextEdit::ExtraSelection& other : editor.extraSelections())
        if (!other.format.hasProperty(kBreakpointLineProperty))
            selections.append(other);
    const QColor color = BreakpointLineColor(editor.palette());
    for (const int line : lines) {
        // Lines count from 1 and blocks from 0. A line past the end gives an invalid block and is
        // skipped.
        const QTextBlock block = editor.document()->findBlockByNumber(line - 1);
        if (!block.isValid())
            continue;
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(block);
        mark.format.setBackground(color);
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        mark.format.setProperty(kBreakpointLineProperty, line);
        selections.append(mark);
    }
    editor.setExtraSelections(selections);
}

std::vector<int> BreakpointLinesShown(const QPlainTextEdit& editor)
{
    std::vector<int> lines;
    for (const QTextEdit::ExtraSelection& mark : editor.extraSelections())
        if (mark.format.hasProperty(kBreakpointLineProperty))
            lines.push_back(mark.format.intProperty(kBreakpointLineProperty));
    return lines;
}
