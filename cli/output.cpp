#include "cli/output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "cli/commands.h"

namespace {

// errno of the first write that failed; 0 while all went well.
int firstWriteError = 0;

void RememberFailure(int error)
{
    if (firstWriteError == 0)
        firstWriteError = error != 0 ? error : EIO;
}

bool IsTerminal(FILE* stream)
{
    const int fd = ::fileno(stream);
    return fd >= 0 && ::isatty(fd) == 1;
}

// The length of the well-formed UTF-8 sequence at text[i], or 0.
size_t Utf8Length(const std::string& text, size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || i + length > text.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

bool IsControl(unsigned char c)
{
    return (c < 0x20 && c != '\t' && c != '\n') || c == 0x7F || (c >= 0x80 && c <= 0x9F);
}

// Undoes what a closed standard stream would otherwise lead to.
void StandInFor(int fd)
{
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
        return;
    // Opened for reading, /dev/null makes every write fail (EBADF), as the
    // closed stream did, and reads give the end of input.
    const int standIn = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (standIn >= 0 && standIn != fd) {
        ::dup2(standIn, fd);
        ::close(standIn);
    }
}

} // namespace

std::string ShownOnTerminal(const std::string& text)
{
    std::string shown;
    shown.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = Utf8Length(text, i);
        const auto lead = static_cast<unsigned char>(text[i]);
        // U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F in UTF-8.
        const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (length > 1 && !c1) {
            shown.append(text, i, length);
            i += length;
        } else {
            shown += c1 || IsControl(lead) ? '?' : text[i];
            i += c1 ? 2 : 1;
        }
    }
    return shown;
}

bool WriteText(FILE* stream, const std::string& text)
{
    const std::string shown = IsTerminal(stream) ? ShownOnTerminal(text) : text;
    errno = 0;
    if (std::fwrite(shown.data(), 1, shown.size(), stream) == shown.size() && !std::ferror(stream))
        return true;
    RememberFailure(errno);
    return false;
}

void PrepareStandardStreams()
{
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        StandInFor(fd);
    std::signal(SIGPIPE, SIG_IGN);
    // Past the file-size limit (ulimit -f) a write fails too, instead of the
    // signal ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
}

int FinishOutput(int status)
{
    for (FILE* stream : {stdout, stderr}) {
        errno = 0;
        if (std::fflush(stream) != 0 || std::ferror(stream))
            RememberFailure(errno);
    }
    if (firstWriteError == 0)
        return status;
    std::fprintf(stderr, "telk-cli: cannot write output: %s\n", std::strerror(firstWriteError));
    std::fflush(stderr);
    return kExitOutput;
}
