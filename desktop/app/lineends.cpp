#include "desktop/app/lineends.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

constexpr int kLineEndProperty = QTextFormat::UserProperty + 0x4C45;

} // namespace

void ApplyLineEnds(QTextDocument& document, const QStringList& ends, const QString& defaultEnd)
{
    const bool undo = document.isUndoRedoEnabled();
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

TLineBreakEdit BeforeLineBreakEdit(const QTextCursor& cursor, bool forwardDelete)
{
    QTextDocument& document = *cursor.document();
    QTextBlock end = document.findBlock(cursor.selectionEnd());
    if (forwardDelete && !cursor.hasSelection() && cursor.atBlockEnd() && end.next().isValid())
        end = end.next();
    const QVariant own = end.blockFormat().property(kLineEndProperty);
    return {document.findBlock(cursor.selectionStart()).blockNumber(), own.isValid() ? own.toString() : QString()};
}

void AfterLineBreakEdit(QTextDocument& document, const TLineBreakEdit& edit, int last)
{
    QTextCursor undoStep(&document);
    bool joined = false;
    for (QTextBlock block = document.findBlockByNumber(std::min(edit.first, last));
         block.isValid() && block.blockNumber() <= last; block = block.next()) {
        const QString end = block.blockNumber() == last ? edit.ownEnd : QString();
        QTextBlockFormat format = block.blockFormat();
        if (format.property(kLineEndProperty).toString() == end)
            continue;
        if (!joined)
            undoStep.joinPreviousEditBlock();
        joined = true;
        if (end.isEmpty())
            format.clearProperty(kLineEndProperty);
        else
            format.setProperty(kLineEndProperty, end);
        QTextCursor(block).setBlockFormat(format);
    }
    if (joined)
        undoStep.endEditBlock();
}

QString LineEndOf(const QTextBlock& block, const QString& defaultEnd)
{
    const QVariant own = block.blockFormat().property(kLineEndProperty);
    return own.isValid() ? own.toString() : defaultEnd;
}

QString TextWithLineEnds(const QTextDocument& document, const QString& defaultEnd)
{
    QString text;
    text.reserve(document.characterCount() + document.blockCount());
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
        text += block.text();
        if (block.next().isValid())
            text += LineEndOf(block, defaultEnd);
    }
    return text;
}
