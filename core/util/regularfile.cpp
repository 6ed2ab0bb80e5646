#include "core/util/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Opens without blocking (a FIFO with no writer would otherwise wait for
// one) and checks what was opened, not what the name showed a moment ago;
// size is the file's size then.
int OpenRegular(const std::string& path, size_t& size, std::string& reason)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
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
    size = static_cast<size_t>(info.st_size);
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

FILE* OpenRegularFile(const std::string& path)
{
    size_t size = 0;
    std::string reason;
    const int fd = OpenRegular(path, size, reason);
    if (fd < 0)
        return nullptr;
    // Reads of a regular file never wait; the flag only mattered for the open.
    const int flags = ::fcntl(fd, F_GETFL);
    FILE* file = nullptr;
    if (flags != -1 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0)
        file = ::fdopen(fd, "rb");
    if (file == nullptr)
        ::close(fd);
    return file;
}

bool IsTooLarge(const std::string& reason) { return reason.rfind(kTooLarge, 0) == 0; }

bool ReadSmallFile(const std::string& path, size_t limit, std::string& text, std::string& reason)
{
    size_t size = 0;
    const int fd = OpenRegular(path, size, reason);
    if (fd < 0)
        return false;
    // Read straight into the text, sized for the whole file and a byte more
    // (the read that finds its end), and grown should the file grow: a
    // small file costs one allocation and no copy.
    std::string bytes(std::min(size, limit) + 1, '\0');
    size_t have = 0;
    bool ok = true;
    while (true) {
        if (have == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(fd, &bytes[have], bytes.size() - have);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            reason = std::strerror(errno);
            ok = false;
            break;
        }
        if (got == 0)
            break;
        have += static_cast<size_t>(got);
        if (have >= limit) {
            reason = TooLarge(limit);
            ok = false;
            break;
        }
    }
    ::close(fd);
    bytes.resize(have);
    if (ok)
        text.swap(bytes);
    return ok;
}
