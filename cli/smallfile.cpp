#include "cli/smallfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Opens without blocking (a FIFO with no writer would otherwise wait for
// one) and checks what was opened, not what the name showed a moment ago.
int OpenRegular(const std::string& path, std::string& reason)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return -1;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = "not a regular file";
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

bool ReadSmallFile(const std::string& path, size_t limit, std::string& text, std::string& reason)
{
    const int fd = OpenRegular(path, reason);
    if (fd < 0)
        return false;
    std::string bytes;
    char chunk[8192];
    bool ok = true;
    while (true) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            reason = std::strerror(errno);
            ok = false;
            break;
        }
        if (got == 0)
            break;
        bytes.append(chunk, static_cast<size_t>(got));
        if (bytes.size() >= limit) {
            reason = "too large";
            ok = false;
            break;
        }
    }
    ::close(fd);
    if (ok)
        text.swap(bytes);
    return ok;
}
