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

const char kTooLarge[] = "too large (";

// "too large (1 MiB at most)": the limit in the largest unit it is a whole
// number of.
std::string TooLarge(size_t limit)
{
    const char* unit = limit % (1u << 20) == 0 ? "MiB" : limit % 1024 == 0 ? "KiB" : "bytes";
    const size_t amount = limit % (1u << 20) == 0 ? limit >> 20 : limit % 1024 == 0 ? limit >> 10 : limit;
    return kTooLarge + std::to_string(amount) + " " + unit + " at most)";
}

} // namespace

bool IsTooLarge(const std::string& reason) { return reason.rfind(kTooLarge, 0) == 0; }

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
            reason = TooLarge(limit);
            ok = false;
            break;
        }
    }
    ::close(fd);
    if (ok)
        text.swap(bytes);
    return ok;
}
