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
    starts_.reserve(size_t(document_.blockCount()));
    for (QTextBlock block = document_.firstBlock(); block.isValid(); block = block.next()) {
        starts_.push_back(block.position());
        ends_ << OwnEndOf(block);
        text_ += block.text();
        text_ += QChar::ParagraphSeparator;
    }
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

int TLineEndKeeper::LineAt(int position) const
{
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
    return std::max(0, int(after - starts_.begin()) - 1);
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
    const auto alikeAtStart = [&](int skipEnd) {
        int n = 0;
        while (n < removed - skipEnd && n < added - skipEnd && before.at(n) == now.at(n))
            ++n;
        return n;
    };
    const auto alikeAtEnd = [&](int skipStart) {
        int n = 0;
        while (n < removed - skipStart && n < added - skipStart &&
               before.at(removed - 1 - n) == now.at(added - 1 - n))
            ++n;
        return n;
    };
    int head = 0;
    int tail = 0;
    if (follow_ == TFollow::Changes) {
        tail = alikeAtEnd(0);
        head = alikeAtStart(tail);
    } else {
        head = alikeAtStart(0);
        tail = alikeAtEnd(head);
    }
    // Even a change of nothing but formats may have moved a line's end,
    // which Finish() then puts back.
    changed_ = true;
    if (head + tail == removed && head + tail == added)
        return;
    ReplaceLines(position + head, removed - head - tail, added - head - tail);
}

void TLineEndKeeper::TakeDifference()
{
    if (watching_ && follow_ == TFollow::Differences)
        TakeChange(0, int(text_.size()), document_.characterCount());
}

void TLineEndKeeper::ReplaceLines(int position, int removed, int added)
{
    const int first = LineAt(position);
    const int last = LineAt(position + removed);
    const QString end = ends_[last];
    const int newLast = document_.findBlock(position + added).blockNumber();
    starts_.erase(starts_.begin() + first, starts_.begin() + last + 1);
    ends_.erase(ends_.begin() + first, ends_.begin() + last + 1);
    for (size_t k = size_t(first); k < starts_.size(); ++k)
        starts_[k] += added - removed;
    QTextBlock block = document_.findBlockByNumber(first);
    for (int k = first; k <= newLast && block.isValid(); ++k, block = block.next()) {
        starts_.insert(starts_.begin() + k, block.position());
        ends_.insert(k, end);
    }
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
    if (!changed_ || int(ends_.size()) != document_.blockCount())
        return;
    QTextCursor undoStep(&document_);
    bool joined = false;
    int k = 0;
    for (QTextBlock block = document_.firstBlock(); block.isValid(); block = block.next(), ++k) {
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
