#ifndef TELK_SHELL_LINEENDS_H
#define TELK_SHELL_LINEENDS_H

#include <QMetaObject>
#include <QString>
#include <QStringList>

#include <climits>

class QTextBlock;
class QTextDocument;

// Each line of a document keeps the line end it had in its file ("\r\n",
// "\n", a lone "\r"), so that saving after an edit changes only the bytes
// the edit touched. A line's end is held in its block's format, so undo and
// redo bring it back with the text; a line without one takes the document's
// default (its file's first line end).
//
// An edit replaces a stretch of text (without what is alike at its two ends
// before and after): every line it leaves untouched keeps
// its end; the line the stretch ends on keeps its own, which goes to the
// line the edit leaves there; every line break the edit adds takes that same
// end, the end of the line it split.

// Gives block k the line end ends[k] wherever it differs from defaultEnd.
// Call right after the text was set; it adds nothing to the undo history.
void ApplyLineEnds(QTextDocument& document, const QStringList& ends, const QString& defaultEnd);

// Watches one edit of document from its construction to Finish(), and then
// gives each line the end the rule above says, as part of the edit's undo
// step. Nothing happens for an edit that changed no text (the caret moved).
// While one keeper watches a document, a second one for it does nothing.
// Not for undo and redo: they bring back the ends they took away themselves.
// Qt joins a lone command (a typed character, a Backspace) to nothing that
// follows, so an edit that may join or split lines is made one undo step
// by group; typing inside a line is left ungrouped, so Qt still undoes a
// typed word at once.
//
// A keeper follows the changes Qt reports. Qt reports an edit made of
// several steps in one group (a drag that moves text) as one stretch from
// the first step to the last; such an edit is followed by Differences
// instead: TakeDifference() between its steps, and Finish(), take the text
// as it is then, compared with what it was.
class TLineEndKeeper {
public:
    enum class TFollow { Changes, Differences };
    explicit TLineEndKeeper(QTextDocument& document, bool group = true, TFollow follow = TFollow::Changes);
    ~TLineEndKeeper();
    TLineEndKeeper(const TLineEndKeeper&) = delete;
    TLineEndKeeper& operator=(const TLineEndKeeper&) = delete;

    void TakeDifference();
    void Finish();

private:
    void TakeChange(int position, int removed, int added);
    // The line at position and the removedBreaks after it became the lines
    // of the document from there to the one holding addedEnd.
    void ReplaceLines(int position, int removedBreaks, int addedEnd);

    QTextDocument& document_;
    bool watching_ = false;
    bool grouped_ = false;
    TFollow follow_;
    int changes_ = 0;
    // The lines the changes Qt reported reach, as numbered after them.
    int touchedFirst_ = INT_MAX;
    int touchedLast_ = -1;
    QMetaObject::Connection connection_;
    // Each line's own end (null: the default), as the text is after the
    // changes taken so far.
    QStringList ends_;
    // The text as it is after those changes, each line closed by U+2029.
    QString text_;
};

// Runs edit under a TLineEndKeeper of document.
template <class TEdit>
void KeepLineEnds(QTextDocument& document, TEdit&& edit, bool group = true)
{
    TLineEndKeeper keeper(document, group);
    edit();
    keeper.Finish();
}

// The line end of block: its own, or defaultEnd.
QString LineEndOf(const QTextBlock& block, const QString& defaultEnd);

// The end of every line but the last: its own, or defaultEnd.
QStringList LineEndsOf(const QTextDocument& document, const QString& defaultEnd);

// The whole text with every line's own line end; the last line has none.
QString TextWithLineEnds(const QTextDocument& document, const QString& defaultEnd);

#endif
