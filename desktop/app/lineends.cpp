#include "desktop/app/lineends.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

constexpr int kLineEndProperty = QTextFormat::UserProperty + 0x4C45;
// Set on a document while a keeper watches it.
const char kWatchedProperty[] = "telkLineEndKeeper";

QString OwnEndOf(const QTextBlock& block)
{
    const QVariant own = block.blockFormat().property(kLineEndProperty);
    return own.isValid() ? own.toString() : QString();
}

// How many characters two texts share at their start and at their end,
// the two never overlapping; with tailFirst the end is counted first.
struct TAlike {
    int head = 0;
    int tail = 0;
};
TAlike AlikeAtEnds(const QString& before, const QString& now, bool tailFirst)
{
    const int shorter = int(std::min(before.size(), now.size()));
    const auto atStart = [&](int other) {
        int n = 0;
        while (n < shorter - other && before.at(n) == now.at(n))
            ++n;
        return n;
    };
    const auto atEnd = [&](int other) {
        int n = 0;
        while (n < shorter - other && before.at(before.size() - 1 - n) == now.at(now.size() - 1 - n))
            ++n;
        return n;
    };
    TAlike alike;
    if (tailFirst) {
        alike.tail = atEnd(0);
        alike.head = atStart(alike.tail);
    } else {
        alike.head = atStart(0);
        alike.tail = atEnd(alike.head);
    }
    return alike;
}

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

TLineEndKeeper::TLineEndKeeper(QTextDocument& document, bool group, TFollow follow)
    : document_(document), follow_(follow)
{
    if (document_.property(kWatchedProperty).toBool())
        return;
    watching_ = true;
    document_.setProperty(kWatchedProperty, true);
    ends_.reserve(document_.blockCount());
    for (QTextBlock block = document_.firstBlock(); block.isValid(); block = block.next())
        ends_ << OwnEndOf(block);
    text_ = document_.toRawText() + QChar::ParagraphSeparator;
    if (follow_ == TFollow::Changes) {
        connection_ = QObject::connect(&document_, &QTextDocument::contentsChange,
                                       [this](int position, int removed, int added) {
                                           TakeChange(position, removed, added);
                                       });
    }
    grouped_ = group;
    if (grouped_)
        QTextCursor(&document_).beginEditBlock();
}

TLineEndKeeper::~TLineEndKeeper()
{
    Finish();
}

// The text from position on, removed characters long, became added
// characters. What is alike at both ends of the stretch before and after is
// no part of the change: Qt may name a wider stretch than changed (the break
// after an empty line whose format it touched), and a difference of the
// whole text has it all around. Where the change could lie at either of two
// places (a break put in beside a break), a stretch Qt reported is trimmed
// from its end first, as its own reach past the change is at the end; a
// difference from its start first, so that a whole line taken away or put
// in is one that ends in its own break. The lines the change touched become
// the lines the document now has there, each with the end of the last line
// touched.
void TLineEndKeeper::TakeChange(int position, int removed, int added)
{
    QString now;
    now.reserve(added);
    for (int k = 0; k < added; ++k)
        now += document_.characterAt(position + k);
    const QString before = text_.mid(position, removed);
    text_.replace(position, removed, now);
    const TAlike alike = AlikeAtEnds(before, now, follow_ == TFollow::Changes);
    const int head = alike.head;
    const int tail = alike.tail;
    // Even a change of nothing but formats may have moved a line's end,
    // which Finish() then puts back: the lines Qt named are looked at.
    ++changes_;
    touchedFirst_ = std::min(touchedFirst_, document_.findBlock(position).blockNumber());
    touchedLast_ = std::max(touchedLast_, document_.findBlock(position + added).blockNumber());
    if (head + tail == removed && head + tail == added)
        return;
    const int breaks = int(before.mid(head, removed - head - tail).count(QChar::ParagraphSeparator));
    ReplaceLines(position + head, breaks, position + added - tail);
}

void TLineEndKeeper::TakeDifference()
{
    if (watching_ && follow_ == TFollow::Differences)
        TakeChange(0, int(text_.size()), document_.characterCount());
}

void TLineEndKeeper::ReplaceLines(int position, int removedBreaks, int addedEnd)
{
    // The text before position is as it was, so its line is too.
    const int first = document_.findBlock(position).blockNumber();
    const int last = first + removedBreaks;
    if (last >= ends_.size()) {
        ends_.clear();  // lost track: Finish() then changes nothing
        return;
    }
    const QString end = ends_[last];
    const int newLast = document_.findBlock(addedEnd).blockNumber();
    ends_.erase(ends_.begin() + first, ends_.begin() + last + 1);
    ends_.insert(first, newLast - first + 1, end);
}

void TLineEndKeeper::Finish()
{
    if (!watching_)
        return;
    watching_ = false;
    // Ending the group reports its changes.
    if (grouped_)
        QTextCursor(&document_).endEditBlock();
    QObject::disconnect(connection_);
    if (follow_ == TFollow::Differences)
        TakeChange(0, int(text_.size()), document_.characterCount());
    document_.setProperty(kWatchedProperty, false);
    if (changes_ == 0 || int(ends_.size()) != document_.blockCount())
        return;
    // Qt touches no line before the first it names, nor moves the formats of
    // those after the last; after more than one change the numbers shifted.
    const bool one = changes_ == 1;
    int k = one ? touchedFirst_ : 0;
    const int to = one ? std::min(touchedLast_ + 1, int(ends_.size()) - 1) : int(ends_.size()) - 1;
    QTextCursor undoStep(&document_);
    bool joined = false;
    for (QTextBlock block = document_.findBlockByNumber(k); block.isValid() && k <= to; block = block.next(), ++k) {
        const QString& end = ends_[k];
        if (OwnEndOf(block) == end && block.blockFormat().hasProperty(kLineEndProperty) == !end.isNull())
            continue;
        if (!joined)
            undoStep.joinPreviousEditBlock();
        joined = true;
        QTextBlockFormat format = block.blockFormat();
        if (end.isNull())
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
    const QString own = OwnEndOf(block);
    return own.isNull() ? defaultEnd : own;
}

QStringList LineEndsOf(const QTextDocument& document, const QString& defaultEnd)
{
    QStringList ends;
    for (QTextBlock block = document.firstBlock(); block.next().isValid(); block = block.next())
        ends << LineEndOf(block, defaultEnd);
    return ends;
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
