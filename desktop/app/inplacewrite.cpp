#include "desktop/app/inplacewrite.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

// Writes bytes at offset 0, on through short writes and interruptions. A
// limit of 0 or more stops the write there with the error a full disk gives.
bool WriteAllAt(int fd, const QByteArray& bytes, qint64 limit)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        qint64 chunk = bytes.size() - done;
        if (limit >= 0 && done + chunk > limit)
            chunk = limit - done;
        if (chunk <= 0) {
            errno = ENOSPC;
            return false;
        }
        const ssize_t written = ::pwrite(fd, bytes.constData() + done, size_t(chunk), off_t(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// The whole file behind fd, or false when it cannot be read whole.
bool ReadAll(int fd, qint64 size, QByteArray& bytes)
{
    bytes.resize(size);
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, bytes.data() + done, size_t(size - done), off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

// Makes the file the bytes it held before, length and all, and syncs it.
void PutBack(int fd, const QByteArray& old)
{
    WriteAllAt(fd, old, -1);
    while (::ftruncate(fd, off_t(old.size())) != 0 && errno == EINTR) {
    }
    ::fsync(fd);
}

// Reserves the room the new bytes need. A failed reservation may still have
// grown the file; it is cut back to its old length, which holds the old bytes.
bool Reserve(int fd, qint64 length, qint64 oldLength)
{
    if (length == 0)
        return true;
    const int error = ::posix_fallocate(fd, 0, off_t(length));
    if (error == 0)
        return true;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size != oldLength)
        ::ftruncate(fd, off_t(oldLength));
    errno = error;
    return false;
}

// Writes bytes over the file's old bytes (already read into old) and cuts
// it to their length; any failure puts the old bytes back.
bool Overwrite(int fd, const QByteArray& old, const QByteArray& bytes, qint64 failAtByte)
{
    if (!Reserve(fd, bytes.size(), old.size()))
        return false;
    if (WriteAllAt(fd, bytes, failAtByte) && ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0)
        return true;
    // The reason of the failure, not of putting the old bytes back.
    const int error = errno;
    PutBack(fd, old);
    errno = error;
    return false;
}

} // namespace

bool WriteFileInPlace(const QString& path, const QByteArray& bytes, qint64 failAtByte)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat info {};
    QByteArray old;
    const bool written = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ReadAll(fd, info.st_size, old) &&
                         Overwrite(fd, old, bytes, failAtByte);
    return ::close(fd) == 0 && written;
}

bool FolderRefusesNewFile(const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    const QString folder = QFileInfo(target.isEmpty() ? path : target).absolutePath();
    QByteArray probe = QFile::encodeName(folder + QStringLiteral("/.telk-probe-XXXXXX"));
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0)
        return errno == EACCES || errno == EPERM;
    ::close(fd);
    ::unlink(probe.constData());
    return false;
}
