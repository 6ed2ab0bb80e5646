#include "cli/outputfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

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

bool Fail(std::string& reason, const char* what)
{
    reason = what;
    return false;
}

// A FIFO with no reader fails at once (ENXIO) instead of waiting for one;
// once open, writes block as usual.
bool WriteDirectly(const std::string& path, const std::string& text, std::string& reason)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Fail(reason, std::strerror(errno));
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    const bool ok = WriteFd(fd, text, reason);
    if (::close(fd) != 0 && ok)
        return Fail(reason, std::strerror(errno));
    return ok;
}

// The mode a file at path gets: that of the file it replaces, else what a
// new file would get.
mode_t ModeFor(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) == 0)
        return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteBesideAndRename(const std::string& path, const std::string& text, std::string& reason)
{
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(&temporary[0]);
    if (fd < 0)
        return Fail(reason, std::strerror(errno));
    bool ok = WriteFd(fd, text, reason) && (::fsync(fd) == 0 || Fail(reason, std::strerror(errno)));
    if (::close(fd) != 0 && ok)
        ok = Fail(reason, std::strerror(errno));
    // mkstemp makes the file for its owner alone.
    if (ok && ::chmod(temporary.c_str(), ModeFor(path)) != 0)
        ok = Fail(reason, std::strerror(errno));
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0)
        ok = Fail(reason, std::strerror(errno));
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

} // namespace

bool WriteWholeFile(const std::string& path, const std::string& text, std::string& reason)
{
    if (path.empty())
        return Fail(reason, "no file name");
    // A link is written through, so that it stays a link.
    struct stat info;
    if (::lstat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return Fail(reason, "Is a directory");
        if (!S_ISREG(info.st_mode))
            return WriteDirectly(path, text, reason);
    }
    return WriteBesideAndRename(path, text, reason);
}
