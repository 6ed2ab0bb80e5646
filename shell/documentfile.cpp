#include "shell/documentfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <cstdio>

#include "util/regularfile.h"

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

bool FitsLatin1(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

} // namespace

TDocumentFile DecodeDocument(const QByteArray& bytes)
{
    TDocumentFile document;
    document.bytes = bytes;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        text = QString::fromLatin1(bytes);
        document.format.encoding = TDocumentFormat::Latin1;
    } else {
        document.format.byteOrderMark = bytes.startsWith(kUtf8Bom);
    }
    const int firstBreak = text.indexOf(QLatin1Char('\n'));
    document.format.crlf = firstBreak > 0 && text.at(firstBreak - 1) == QLatin1Char('\r');
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    document.text = text;
    return document;
}

bool ReadDocumentFile(const QString& path, TDocumentFile& document)
{
    // Only a regular file, checked on the open descriptor: a FIFO or a
    // device is refused at once instead of holding the program up.
    FILE* handle = OpenRegularFile(QFile::encodeName(path).toStdString());
    QFile file;
    if (handle == nullptr || !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (handle != nullptr)
            std::fclose(handle);
        return false;
    }
    const QByteArray bytes = file.read(kDocumentSizeLimit);
    if (bytes.size() >= kDocumentSizeLimit || file.error() != QFileDevice::NoError)
        return false;
    document = DecodeDocument(bytes);
    return true;
}

QByteArray EncodeDocument(const QString& text, TDocumentFormat& format)
{
    QString lines = text;
    if (format.crlf)
        lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (format.encoding == TDocumentFormat::Latin1) {
        if (FitsLatin1(lines))
            return lines.toLatin1();
        format.encoding = TDocumentFormat::Utf8;
        format.byteOrderMark = false;
    }
    QByteArray bytes = format.byteOrderMark ? kUtf8Bom : QByteArray();
    bytes += lines.toUtf8();
    return bytes;
}

bool WriteDocumentFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A disk that takes only part of the bytes reports no error on the way,
    // so the temporary file's size is checked before it replaces the target.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
