/*
 * Reads a PDF through two command line tools and turns the word positions back into rows of text.
 * The constructor asks pdfinfo for page count, size and title, and goes on to pdftotext only if
 * that worked. Each word's box is rounded to a row and column, and at the end of a page LayRows()
 * joins the collected words into lines. Failures are kept as text in error_, so callers have to
 * look at Error() before they rely on the rest.
 */
#include "printedpdf.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace {

struct TWord {
    int row;
    int column;
    QString text;
};

// Runs a poppler tool; its standard output, or an error in error.
QByteArray RunTool(const QString& tool, const QStringList& arguments, QString& error)
{
    // Arguments go to the tool as a list and not through a shell, so paths with blanks need no
    // quoting. A tool that cannot be started or takes over a minute counts as failed.
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        error = QStringLiteral("%1 failed: %2 %3")
                    .arg(tool, process.errorString(), QString::fromLocal8Bit(process.readAllStandardError()));
        return {};
    }
    return process.readAllStandardOutput();
}

QMap<int, QString> LayRows(std::vector<TWord> words)
{
    // Words are put in reading order first, because a row is built by appending.
    std::sort(words.begin(), words.end(), [](const TWord& a, const TWord& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    QMap<int, QString> rows;
    for (const TWord& word : words) {
        QString& row = rows[word.row];
        // A gap is filled up to the word's column: "A", then B at column 2, gives "A B". If
        // rounding puts a word at or before the end of the row, one blank still keeps the two
        // apart.
        if (word.column > row.size())
            row = row.leftJustified(word.column);
        else if (!row.isEmpty())
            row += QLatin1Char(' ');
        row += word.text;
    }
    return rows;
}

} // namespace

TPrintedPdf::TPrintedPdf(const QString& path, double lineHeight, double charWidth, double left,
                         double top)
{
    if (!QFileInfo::exists(path)) {
        error_ = QStringLiteral("no file %1").arg(path);
        return;
    }
    ReadPageCount(path);
    if (error_.isEmpty())
        ReadWords(path, lineHeight, charWidth, left, top);
}

void TPrintedPdf::ReadPageCount(const QString& path)
{
    const QString info = QString::fromUtf8(RunTool(QStringLiteral("pdfinfo"), {path}, error_));
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
            .match(info);
    if (error_.isEmpty() && !pages.hasMatch())
        error_ = QStringLiteral("pdfinfo gave no page count");
    // Without a match the captured text is empty and the count becomes 0.
    pageCount_ = pages.captured(1).toInt();
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                           QRegularExpression::MultilineOption)
            .match(info);
    pageSize_ = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    title_ = QRegularExpression(QStringLiteral("^Title:\\s+(.*)$"), QRegularExpression::MultilineOption)
                 .match(info)
                 .captured(1);
}

void TPrintedPdf::ReadWords(const QString& path, double lineHeight, double charWidth, double left,
                            double top)
{
    const QByteArray xhtml = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}, error_);
    QXmlStreamReader reader(xhtml);
    std::vector<TWord> words;
    std::vector<TPrintedWord> boxes;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("page")) {
            pages_.push_back(LayRows(std::move(words)));
            words_.push_back(std::move(boxes));
            // A vector that was moved from has no guaranteed contents, so both are emptied for the
            // next page.
            words.clear();
            boxes.clear();
        } else if (reader.isStartElement() && reader.name() == QLatin1String("word")) {
            const auto value = [&reader](const char* name) {
                return reader.attributes().value(QLatin1String(name)).toDouble();
            };
            const QRectF box(QPointF(value("xMin"), value("yMin")), QPointF(value("xMax"), value("yMax")));
            const int row = static_cast<int>(std::lround((box.top() - top) / lineHeight));
            const int column = static_cast<int>(std::lround((box.left() - left) / charWidth));
            // Moves the reader on to the word's end tag, so the box had to be read from the
            // attributes before.
            const QString text = reader.readElementText();
            words.push_back({row, column, text});
            boxes.push_back({text, box});
        }
    }
    if (reader.hasError())
        error_ = QStringLiteral("pdftotext gave bad XHTML: %1").arg(reader.errorString());
}

std::vector<TPrintedWord> TPrintedPdf::Words(int page) const
{
    // Pages count from 1; a number outside the document gives an empty result.
    if (page < 1 || page > static_cast<int>(words_.size()))
        return {};
    return words_[static_cast<size_t>(page - 1)];
}

QMap<int, QString> TPrintedPdf::Rows(int page) const
{
    if (page < 1 || page > static_cast<int>(pages_.size()))
        return {};
    return pages_[static_cast<size_t>(page - 1)];
}
