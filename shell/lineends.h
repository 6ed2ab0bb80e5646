#ifndef TELK_SHELL_LINEENDS_H
#define TELK_SHELL_LINEENDS_H

#include <QString>
#include <QStringList>

class QTextBlock;
class QTextDocument;

// Each line of a document keeps the line end it had in its file ("\r\n",
// "\n", a lone "\r"), so that saving after an edit changes only the bytes
// the edit touched. A line's end is held in its block's format, which a
// line split by a line break or a paste passes on to the new lines; a line
// with none takes the document's default (its file's first line end).

// Gives block k the line end ends[k] wherever it differs from defaultEnd.
// Call right after the text was set; it adds nothing to the undo history.
void ApplyLineEnds(QTextDocument& document, const QStringList& ends, const QString& defaultEnd);

// The line end of block: its own, or defaultEnd.
QString LineEndOf(const QTextBlock& block, const QString& defaultEnd);

// The whole text with every line's own line end; the last line has none.
QString TextWithLineEnds(const QTextDocument& document, const QString& defaultEnd);

#endif
