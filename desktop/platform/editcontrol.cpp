/*
 * A plain text edit that offers its text by line number, by character position and as encoded
 * bytes. A line is one block of the document, counted from 0, and wrapping is off so that a block
 * is also one line on screen. Positions count Qt characters, while line lengths and copied lines
 * count the bytes EncodeText gives. Whether the clipboard holds text is remembered once for all
 * controls.
 */
#include "desktop/platform/editcontrol.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QMimeData>
#include <QTextBlock>

#include <algorithm>
#include <cstring>

TEditControl::TEditControl(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // The selection stays visible when another window has the focus.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight,
                     colours.color(QPalette::Active, QPalette::Highlight));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(colours);
}

int TEditControl::GetNumLines() const
{
    // An empty document still has one block, so the result is 1 and not 0.
    return document()->blockCount();
}

int TEditControl::GetLineLength(int k) const
{
    const QTextBlock block = document()->findBlockByNumber(k);
    if (!block.isValid())
        return 0;
    // Counts bytes, so an accented letter may count as two. GetLine needs a buffer one byte larger
    // than this for the whole line.
    return static_cast<int>(EncodeText(block.text()).size());
}

bool TEditControl::GetLine(char* text, int size, int k) const
{
    if (size <= 0)
        return false;
    text[0] = '\0';
    const QTextBlock block = document()->findBlockByNumber(k);
    if (!block.isValid())
        return false;
    const QByteArray bytes = EncodeText(block.text());
    // One byte is kept for the terminating null. A line of 10 bytes with size 8 yields 7 bytes and
    // false, which tells the caller that the line was cut.
    const int kept = std::min(static_cast<int>(bytes.size()), size - 1);
    std::memcpy(text, bytes.constData(), static_cast<size_t>(kept));
    text[kept] = '\0';
    return kept == bytes.size();
}

void TEditControl::GetSelection(int& start, int& end) const
{
    const QTextCursor cursor = textCursor();
    // The start is never greater than the end, whichever way the user dragged; they are equal when
    // nothing is selected.
    start = cursor.selectionStart();
    end = cursor.selectionEnd();
}

int TEditControl::GetLineFromPos(int pos) const
{
    return document()->findBlock(pos).blockNumber();
}

int TEditControl::GetLineIndex(int line) const
{
    // A negative number asks for the line the cursor is in.
    if (line < 0)
        return textCursor().block().position();
    const QTextBlock block = document()->findBlockByNumber(line);
    return block.isValid() ? block.position() : -1;
}

void TEditControl::Insert(const QString& text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    insertPlainText(plain);
}

QString TEditControl::GetText() const
{
    // toPlainText() would turn no-break spaces into spaces and line
    // separators into line breaks, so a saved document would change where
    // the student never typed. The raw text differs from the lines only in
    // the character that ends each of them.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

void TEditControl::SetText(const QString& text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // This also clears the undo history, whereas Insert and Clear are edits that can be undone.
    setPlainText(plain);
}

bool TEditControl::IsModified() const
{
    return document()->isModified();
}

void TEditControl::ClearModify()
{
    document()->setModified(false);
}

bool TEditControl::HasSelection() const
{
    return textCursor().hasSelection();
}

bool TEditControl::HasText() const
{
    // Looks at no more than the first block, so a long text is not copied. A lone line break
    // already counts as text.
    return document()->blockCount() > 1 || !document()->firstBlock().text().isEmpty();
}

void TEditControl::Undo()
{
    undo();
}

void TEditControl::Cut()
{
    cut();
}

void TEditControl::Copy()
{
    copy();
}

void TEditControl::Paste()
{
    paste();
}

void TEditControl::DeleteSelection()
{
    textCursor().removeSelectedText();
}

void TEditControl::Clear()
{
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

void TEditControl::SetTabStops(int units)
{
    const QFontMetricsF metrics(QApplication::font("QDialog"));
    // Units are quarters of the dialog font's average character width, not of this control's font:
    // 32 units at a width of 6 give 48 pixels.
    setTabStopDistance(metrics.averageCharWidth() * units / 4.0);
}

namespace {

struct TClipboardWatch {
    bool known = false;
    bool hasText = false;
};

TClipboardWatch& ClipboardWatch()
{
    static TClipboardWatch watch;
    return watch;
}

} // namespace

bool TEditControl::ClipboardHasText()
{
    TClipboardWatch& watch = ClipboardWatch();
    // The first call asks the clipboard and connects to its change signal; later calls return the
    // remembered answer without asking again.
    if (!watch.known) {
        QClipboard* clipboard = QApplication::clipboard();
        // The pointer is captured by value because the function object outlives this call.
        auto update = [clipboard] {
            const QMimeData* data = clipboard->mimeData();
            ClipboardWatch().hasText = data != nullptr && data->hasText();
        };
        QObject::connect(clipboard, &QClipboard::dataChanged, clipboard, update);
        update();
        watch.known = true;
    }
    return watch.hasText;
}

void TEditControl::Paint(QPainter& /*dc*/, bool /*erase*/, QRect& /*rect*/, TPrintDialogData& /*pages*/) {}

TMinMaxInfo TEditControl::GetMinMaxInfo()
{
    // Starts from the widget's own limits and passes them by reference, so EvGetMinMaxInfo can
    // change them before they are returned.
    TMinMaxInfo info{maximumSize(), maximumSize(), minimumSize()};
    EvGetMinMaxInfo(info);
    return info;
}

void TEditControl::EvGetMinMaxInfo(TMinMaxInfo& /*info*/) {}

// GetLineLength and GetLine both encode through here, which keeps the lengths and the copied bytes
// in agreement.
QByteArray TEditControl::EncodeText(const QString& text) const
{
    return text.toUtf8();
}
