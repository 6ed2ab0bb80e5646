#ifndef TELK_SHELL_LINEENDS_H
#define TELK_SHELL_LINEENDS_H

#include <QString>
#include <QStringList>

class QTextBlock;
class QTextCursor;
class QTextDocument;

// Each line of a document keeps the line end it had in its file ("\r\n",
// "\n", a lone "\r"), so that saving after an edit changes only the bytes
// the edit touched. A line's end is held in its block's format; a line with
// none takes the document's default (its file's first line end). A line
// break typed or pasted into a line is new: the line's own end stays after
// the line's last part, and each new break takes the default.

// Gives block k the line end ends[k] wherever it differs from defaultEnd.
// Call right after the text was set; it adds nothing to the undo history.
void ApplyLineEnds(QTextDocument& document, const QStringList& ends, const QString& defaultEnd);

// What an edit that may insert or remove line breaks needs to know
// beforehand: the first line it touches and the own line end of the last
// line it reaches (with forwardDelete, a Delete key at the end of a line,
// the next line: its break is the one removed).
struct TLineBreakEdit {
    int first = 0;
    QString ownEnd;  // empty: the line has the default
};
TLineBreakEdit BeforeLineBreakEdit(const QTextCursor& cursor, bool forwardDelete = false);

// After that edit, which left the caret in block number last: blocks from
// edit.first to last - 1 end with new breaks, which take the default, and
// block last ends as the edited range did. A change joins the edit in the
// undo history.
void AfterLineBreakEdit(QTextDocument& document, const TLineBreakEdit& edit, int last);

// The line end of block: its own, or defaultEnd.
QString LineEndOf(const QTextBlock& block, const QString& defaultEnd);

// The whole text with every line's own line end; the last line has none.
QString TextWithLineEnds(const QTextDocument& document, const QString& defaultEnd);

#endif
