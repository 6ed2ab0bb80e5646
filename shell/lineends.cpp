/*
 * Stores a line end as a custom block property where it differs from the default, and looks it up
 * again when the text is rebuilt. A missing property means the default, so applying and reading
 * must use the same defaultEnd.
 */
#include "shell/lineends.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

constexpr int kLineEndProperty = QTextFormat::UserProperty + 0x4C45;

} // namespace

void ApplyLineEnds(QTextDocument& document, const QStringList& ends, const QString& defaultEnd)
{
    const bool undo = document.isUndoRedoEnabled();
    // Disabling undo also clears the undo stack, so a call after the user's edits would lose their
    // history.
    document.setUndoRedoEnabled(false);
    QTextBlock block = document.firstBlock();
    for (int k = 0; k < ends.size() && block.isValid(); ++k, block = block.next()) {
        if (ends[k] == defaultEnd)
            continue;
        QTextBlockFormat format;
        format.setProperty(kLineEndProperty, ends[k]);
        QTextCursor(block).mergeBlockFormat(format);
    }
    document.setUndoRedoEnabled(undo);
}

QString LineEndOf(const QTextBlock& block, const QString& defaultEnd)
{
    const QVariant own = block.blockFormat().property(kLineEndProperty);
    return own.isValid() ? own.toString() : defaultEnd;
}

QString TextWithLineEnds(const QTextDocument& document, const QString& defaultEnd)
{
    QString text;
    // characterCount already includes one separator per block; blockCount adds room for the second
    // character of "\r\n".
    text.reserve(document.characterCount() + document.blockCount());
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
        text += block.text();
        if (block.next().isValid())
            text += LineEndOf(block, defaultEnd);
    }
    return text;
}
