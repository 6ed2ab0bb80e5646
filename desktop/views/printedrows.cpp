#include "desktop/views/printedrows.h"

#include <QByteArray>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <string>
#include <vector>

#include "core/text/pagelayout.h"
#include "desktop/views/pagerender.h"

namespace {

// The UTF-16 position count characters on from position at of text (its
// size where text ends sooner). A surrogate pair is one character, a lone
// surrogate one too.
qsizetype CharactersOn(const QString& text, qsizetype at, int count)
{
    for (int taken = 0; at < text.size() && taken < count; ++taken)
        at += text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
    return at;
}

// The characters of text, as CharactersOn counts them.
int Columns(const QString& text)
{
    int columns = 0;
    for (qsizetype at = 0; at < text.size(); ++columns)
        at = CharactersOn(text, at, 1);
    return columns;
}

// The UTF-16 length of text without its trailing blanks and tabs, which
// print as nothing and so never take a row of their own.
qsizetype PrintedLength(const QString& text)
{
    qsizetype length = text.size();
    while (length > 0 && (text.at(length - 1) == QLatin1Char(' ') || text.at(length - 1) == QLatin1Char('\t')))
        --length;
    return length;
}

// count characters of text from character first.
QString Characters(const QString& text, int first, int count)
{
    const qsizetype from = CharactersOn(text, 0, first);
    return text.mid(from, CharactersOn(text, from, count) - from);
}

// The line cut to what the buffer holds (never inside a surrogate pair).
QString WithinBuffer(const QString& line, int lineBufferSize)
{
    qsizetype kept = std::min<qsizetype>(line.size(), lineBufferSize - 1);
    if (kept > 0 && kept < line.size() && line.at(kept - 1).isHighSurrogate())
        --kept;
    return line.left(kept);
}

QString Fitted(const QString& line, int columns)
{
    const QByteArray utf8 = line.toUtf8();
    return QString::fromStdString(FittedHeaderName(std::string(utf8.constData(), utf8.size()), columns));
}

} // namespace

TPrintedRows::TPrintedRows(const TPrintedText& view, int columns)
    : view_(view),
      columns_(std::max(1, columns)),
      trailerSize_(view.trailer != nullptr ? static_cast<int>(view.trailer->size()) : 0),
      endsEmpty_(view.text->lastBlock().text().isEmpty()),
      ownLines_(view.text->blockCount() - (trailerSize_ > 0 && endsEmpty_ ? 1 : 0)),
      map_(MapRows())
{
}

TRowMap TPrintedRows::MapRows() const
{
    if (!view_.continueWideLines)
        return TRowMap::OneRowEach(ownLines_ + trailerSize_);
    std::vector<int> rows;
    rows.reserve(static_cast<size_t>(ownLines_ + trailerSize_));
    QTextBlock block = view_.text->begin();
    for (int n = 0; n < ownLines_ && block.isValid(); ++n, block = block.next()) {
        // Only a line longer than a row in UTF-16 units can take two rows;
        // its trailing blanks do not count.
        const int units = block.length() - 1;
        if (units <= columns_) {
            rows.push_back(1);
            continue;
        }
        const QString text = block.text();
        rows.push_back(RowsOfLine(Columns(text.left(PrintedLength(text))), columns_));
    }
    rows.resize(static_cast<size_t>(ownLines_ + trailerSize_), 1);
    return TRowMap::Rows(rows);
}

QString TPrintedRows::Line(int line) const
{
    if (line >= ownLines_)
        return view_.trailer->at(line - ownLines_);
    QString text = view_.text->findBlockByNumber(line).text();
    if (!view_.continueWideLines)
        text = WithinBuffer(text, view_.lineBufferSize);
    return text.replace(QLatin1Char('\t'), QLatin1Char(' '));
}

TPrintedRow TPrintedRows::Row(int row) const
{
    const TRowPlace place = map_.Place(row);
    const QString line = Line(place.line);
    if (place.line >= ownLines_)
        return {Fitted(line, columns_), false};
    return {Characters(line, place.row * columns_, columns_), place.row > 0};
}
