#ifndef TELK_SHELL_DOCUMENTFILE_H
#define TELK_SHELL_DOCUMENTFILE_H

#include <QByteArray>
#include <QString>

// How a document's text is stored on disk: its encoding and its line ends.
// A document read from a file keeps the file's way; a new document is UTF-8
// with LF line ends.
struct TDocumentFormat {
    enum TEncoding { Utf8, Latin1 };
    TEncoding encoding = Utf8;
    bool byteOrderMark = false;
    bool crlf = false;
};

// A document file as read: its text (lines separated by "\n"), its format,
// and the bytes it came from.
struct TDocumentFile {
    QString text;
    TDocumentFormat format;
    QByteArray bytes;
};

// The largest file a document can hold is one byte smaller than this.
constexpr qint64 kDocumentSizeLimit = 65535;

// Reads the document at path. Fails (false, document untouched) for a file
// that cannot be opened or read, a folder, and a file of kDocumentSizeLimit
// bytes or more. Bytes that are valid UTF-8 are read as UTF-8, others as
// Latin-1; the line ends are those of the first line break.
bool ReadDocumentFile(const QString& path, TDocumentFile& document);

// The bytes of text in format. Text that Latin-1 cannot hold is written as
// UTF-8, and format says so afterwards.
QByteArray EncodeDocument(const QString& text, TDocumentFormat& format);

// Decodes bytes as ReadDocumentFile does.
TDocumentFile DecodeDocument(const QByteArray& bytes);

// Writes bytes to path through a temporary file beside it that is renamed
// over the target, so a failed write leaves the file that was there intact.
bool WriteDocumentFile(const QString& path, const QByteArray& bytes);

#endif
