#include "desktop/app/documentfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include "core/util/regularfile.h"
#include "desktop/app/inplacewrite.h"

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

TDiskStamp StampOf(const struct stat& info)
{
    TDiskStamp stamp;
    stamp.exists = true;
    stamp.size = info.st_size;
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changedNs = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    stamp.inode = info.st_ino;
    stamp.device = info.st_dev;
    return stamp;
}

// The characters the editor takes as the end of a line: the length of the
// one at text[i] ("\r\n" counts as one end), or 0.
int LineEndAt(const QString& text, int i)
{
    const QChar c = text.at(i);
    if (c == QLatin1Char('\r'))
        return i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n') ? 2 : 1;
    const bool end = c == QLatin1Char('\n') || c == QChar::ParagraphSeparator ||
                     c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1;
    return end ? 1 : 0;
}

// Syncs the folder that holds the file path names (through a symbolic link
// that is the link's target's folder, where the rename happened), so that
// the rename is on the disk. A file system that cannot sync folders is no
// failure.
bool SyncFolderOf(const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    const QByteArray folder = QFile::encodeName(QFileInfo(target.isEmpty() ? path : target).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    ::close(fd);
    return synced;
}

// Why a save file for path did not open, in the system's words: Qt refuses
// a folder or a file without write permission itself, before any call
// that would set errno.
QString OpenFailureReason(const QString& path, int error, const QSaveFile& file)
{
    const QFileInfo target(path);
    if (target.isDir())
        return qt_error_string(EISDIR);
    if (target.exists() && !target.isWritable())
        return qt_error_string(EACCES);
    return error != 0 ? qt_error_string(error) : file.errorString();
}

// Writes bytes to a new file beside path, synced and renamed over it, then
// syncs the folder. False, with path untouched and the system's reason in
// reason, when any step fails.
bool WriteThroughNewFile(const QString& path, const QByteArray& bytes, QString& reason)
{
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        reason = OpenFailureReason(path, errno, file);
        return false;
    }
    // A disk that takes only part of the bytes reports no error on the way,
    // so the size is checked before the file is committed: a short write
    // is a full disk.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        reason = errno != 0 || file.error() == QFileDevice::NoError ? qt_error_string(errno != 0 ? errno : ENOSPC)
                                                                    : file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    if (!SyncFolderOf(path)) {
        reason = qt_error_string(errno);
        return false;
    }
    return true;
}

} // namespace

TDiskStamp DiskStampOf(const QString& path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return TDiskStamp();
    return StampOf(info);
}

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
    QString lines;
    lines.reserve(text.size());
    for (int i = 0; i < text.size();) {
        const int end = LineEndAt(text, i);
        if (end == 0) {
            lines += text.at(i++);
            continue;
        }
        document.lineEnds << text.mid(i, end);
        lines += QLatin1Char('\n');
        i += end;
    }
    if (!document.lineEnds.isEmpty())
        document.format.newLineEnd = document.lineEnds.first();
    document.text = lines;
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
    struct stat info;
    if (::fstat(file.handle(), &info) != 0)
        return false;
    const QByteArray bytes = file.read(kDocumentSizeLimit);
    if (bytes.size() >= kDocumentSizeLimit || file.error() != QFileDevice::NoError)
        return false;
    document = DecodeDocument(bytes);
    document.stamp = StampOf(info);
    return true;
}

QByteArray EncodeDocument(const QString& text, TDocumentFormat& format)
{
    if (format.encoding == TDocumentFormat::Latin1) {
        if (FitsLatin1(text))
            return text.toLatin1();
        format.encoding = TDocumentFormat::Utf8;
        format.byteOrderMark = false;
    }
    QByteArray bytes = format.byteOrderMark ? kUtf8Bom : QByteArray();
    bytes += text.toUtf8();
    return bytes;
}

bool WriteDocumentFile(const QString& path, const QByteArray& bytes, TDiskStamp* stamp, QString* reason)
{
    QString why;
    if (!WriteThroughNewFile(path, bytes, why)) {
        // A folder that refuses a new file (no write permission, or an
        // immutable folder) leaves only the file itself to write.
        const bool inPlace = QFileInfo::exists(path) && FolderRefusesNewFile(path);
        if (!inPlace || !WriteFileInPlace(path, bytes)) {
            // The in-place write's own reason where it was tried.
            if (inPlace)
                why = qt_error_string(errno);
            if (reason != nullptr)
                *reason = why;
            return false;
        }
    }
    if (stamp != nullptr)
        *stamp = DiskStampOf(path);
    return true;
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
