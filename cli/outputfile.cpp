/*
 * Writes output files through a temporary file that is renamed into place, or directly when the
 * path is not a regular file. The path is Open, any number of Write calls, then Commit; the first
 * failed write stays in reason_, stops later writes and makes Commit fail. Destruction without
 * Commit goes through Abandon, which closes the descriptor and removes the temporary file. The
 * spool class collects text in a nameless scratch file and later feeds it to an output in chunks.
 */
#include "cli/outputfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// write may take only part of the text, so the loop goes on from the first unwritten byte; a call
// interrupted by a signal is repeated with nothing counted.
bool WriteFd(int fd, const std::string& text, std::string& reason)
{
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            reason = std::strerror(errno);
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

bool Fail(std::string& reason, const std::string& what)
{
    reason = what;
    return false;
}

// A FIFO with no reader fails at once (ENXIO) instead of waiting for one;
// once open, writes block as usual.
int OpenDirectly(const std::string& path, std::string& reason)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return -1;
    }
    // O_NONBLOCK was needed only for the open; left on, a full pipe would make writes fail with
    // EAGAIN.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// The mode a file at path gets: that of the file it replaces, else what a
// new file would get.
mode_t ModeFor(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) == 0)
        return info.st_mode & 07777;
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives 0666
    // & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// "a/b.csv" gives "a", "/b.csv" gives "/" and "b.csv" gives ".".
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

} // namespace

TOutputFile::~TOutputFile() { Abandon(); }

// Resetting both members makes a second call harmless, as when the destructor follows Commit.
void TOutputFile::Abandon()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool TOutputFile::Open(const std::string& path, std::string& reason)
{
    path_ = path;
    if (path.empty())
        return Fail(reason, "no file name");
    // A link is written through, so that it stays a link.
    struct stat info;
    if (::lstat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return Fail(reason, "Is a directory");
        if (!S_ISREG(info.st_mode)) {
            fd_ = OpenDirectly(path, reason);
            return fd_ >= 0;
        }
    }
    // The temporary file shares the target's folder because rename cannot cross file systems.
    // mkstemp fills in the X's in place, and temporary_ is set only once the file exists.
    std::string temporary = path + ".XXXXXX";
    fd_ = ::mkstemp(&temporary[0]);
    if (fd_ < 0)
        return Fail(reason, std::strerror(errno));
    temporary_ = temporary;
    return true;
}

bool TOutputFile::Write(const std::string& text)
{
    if (!reason_.empty() || fd_ < 0)
        return false;
    return WriteFd(fd_, text, reason_);
}

// Call once, after a successful Open. Each step runs only while ok holds, except the close, so
// reason keeps the earliest failure.
bool TOutputFile::Commit(std::string& reason)
{
    bool ok = reason_.empty() || Fail(reason, reason_);
    // Data reaches the disk before the rename, so a crash does not leave the new name on unwritten
    // content.
    if (ok && !temporary_.empty() && ::fsync(fd_) != 0)
        ok = Fail(reason, std::strerror(errno));
    // fd_ is cleared first so that Abandon does not close the same descriptor again.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && ok)
        ok = Fail(reason, std::strerror(errno));
    // mkstemp makes the file for its owner alone.
    if (ok && !temporary_.empty() && ::chmod(temporary_.c_str(), ModeFor(path_)) != 0)
        ok = Fail(reason, std::strerror(errno));
    // The rename comes last, when content and mode are final; until then the old file is
    // untouched.
    if (ok && !temporary_.empty() && ::rename(temporary_.c_str(), path_.c_str()) != 0)
        ok = Fail(reason, std::strerror(errno));
    if (ok)
        temporary_.clear();
    Abandon();
    return ok;
}

std::string TOutputFile::ScratchFolder() const
{
    if (!temporary_.empty())
        return FolderOf(path_);
    const char* folder = std::getenv("TMPDIR");
    return folder && folder[0] != '\0' ? folder : "/tmp";
}

TSpoolFile::~TSpoolFile()
{
    if (file_)
        std::fclose(file_);
}

bool TSpoolFile::Open(const std::string& folder, std::string& reason)
{
    std::string name = folder + "/.telk-spool.XXXXXX";
    const int fd = ::mkstemp(&name[0]);
    if (fd < 0)
        return Fail(reason, std::strerror(errno));
    ::unlink(name.c_str());
    // With its name already removed, the file vanishes when closed. From here the stream owns fd,
    // and fclose closes it.
    file_ = ::fdopen(fd, "w+");
    if (!file_) {
        ::close(fd);
        return Fail(reason, std::strerror(errno));
    }
    return true;
}

bool TSpoolFile::Write(const std::string& text)
{
    if (!reason_.empty() || !file_)
        return false;
    // fwrite may fail without setting errno, so it is zeroed first and EIO stands in.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file_) == text.size())
        return true;
    reason_ = std::strerror(errno != 0 ? errno : EIO);
    return false;
}

// Call after a successful Open. The flush can reveal write errors that buffering hid from Write.
bool TSpoolFile::CopyTo(TOutputFile& out, std::string& reason)
{
    if (!reason_.empty())
        return Fail(reason, reason_);
    errno = 0;
    if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0)
        return Fail(reason, std::strerror(errno != 0 ? errno : EIO));
    // Chunks of 65536 bytes bound the memory used: 100000 bytes go out as 65536 and 34464.
    std::string chunk(1 << 16, '\0');
    size_t got = 0;
    while ((got = std::fread(&chunk[0], 1, chunk.size(), file_)) > 0) {
        if (!out.Write(chunk.substr(0, got)))
            return Fail(reason, out.Failure());
    }
    // fread returns 0 both at the end and on an error; only ferror tells them apart.
    if (std::ferror(file_))
        return Fail(reason, std::strerror(errno != 0 ? errno : EIO));
    return true;
}

bool WriteWholeFile(const std::string& path, const std::string& text, std::string& reason)
{
    TOutputFile file;
    if (!file.Open(path, reason))
        return false;
    // The result can be ignored: a failure is kept and returned by Commit.
    file.Write(text);
    return file.Commit(reason);
}
