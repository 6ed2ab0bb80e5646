#ifndef TELK_SHELL_DOCUMENTFILE_H
#define TELK_SHELL_DOCUMENTFILE_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// How a document's text is stored on disk: its encoding and the line end a
// new line takes (the file's first). A document read from a file keeps the
// file's way; a new document is UTF-8 with LF line ends.
struct TDocumentFormat {
    enum TEncoding { Utf8, Latin1 };
    TEncoding encoding = Utf8;
    bool byteOrderMark = false;
    QString newLineEnd = QStringLiteral("\n");
};

// What a file on disk was when it was read or written, to tell whether
// someone else changed it since.
struct TDiskStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    // The inode's change time: every write moves it, and unlike the
    // modification time no program can put it back.
    qint64 changedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;
    bool operator==(const TDiskStamp& o) const
    {
        return exists == o.exists && size == o.size && modifiedNs == o.modifiedNs && changedNs == o.changedNs &&
               inode == o.inode && device == o.device;
    }
    bool operator!=(const TDiskStamp& o) const { return !(*this == o); }
};

// The file at path as it is now (it need not exist).
TDiskStamp DiskStampOf(const QString& path);

// A document file as read: its text (lines separated by "\n"), the line
// end that closed each line ("\r\n", "\n", a lone "\r", ...; one fewer than
// the lines), its format, the bytes it came from and its stamp.
struct TDocumentFile {
    QString text;
    QStringList lineEnds;
    TDocumentFormat format;
    QByteArray bytes;
    TDiskStamp stamp;
};

// The largest file a document can hold is one byte smaller than this.
constexpr qint64 kDocumentSizeLimit = 65535;

// Reads the document at path. Fails (false, document untouched) for a file
// that cannot be opened or read, anything that is not a regular file
// (checked on the open descriptor, never waited for), and a file of
// kDocumentSizeLimit bytes or more. Bytes that are valid UTF-8 are read as
// UTF-8, others as Latin-1.
bool ReadDocumentFile(const QString& path, TDocumentFile& document);

// The bytes of text, whose line ends are already the ones to write, in
// format. Text that Latin-1 cannot hold is written as UTF-8, and format
// says so afterwards.
QByteArray EncodeDocument(const QString& text, TDocumentFormat& format);

// Decodes bytes as ReadDocumentFile does.
TDocumentFile DecodeDocument(const QByteArray& bytes);

// Writes bytes to path through a temporary file beside it that is synced,
// renamed over the target, and the folder synced after it, so a failed
// write leaves the file that was there intact and a finished one survives
// a power cut. Where the folder refuses a new file (EACCES or EPERM) but the
// file itself may be written, the file is written in place, and a failure
// there puts its old bytes back. Either way the size written is checked;
// stamp is the file as written. A failure gives the system's reason
// ("No space left on device") in reason.
bool WriteDocumentFile(const QString& path, const QByteArray& bytes, TDiskStamp* stamp = nullptr,
                       QString* reason = nullptr);

// A write beyond the file-size limit (ulimit -f) then fails with its
// message instead of ending the program, and every other window's work with
// it. Called once as the program starts.
void IgnoreFileSizeSignal();

#endif
