/*
 * Runs a program in a forked child with its standard streams on files, devices or a
 * pseudo-terminal, and returns its status and what it wrote. The parent opens the terminal before
 * the fork, the child rearranges its descriptors and replaces itself, and the parent drains the
 * terminal before it waits. Captured streams pass through two fixed names in the caller's folder,
 * so runs that overlap need folders of their own.
 */
#include "clirun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A terminal whose line discipline passes bytes unchanged (no "\r\n" for
// "\n"), so what the program wrote can be compared exactly.
int OpenRawTerminal(int& master)
{
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        return -1;
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    termios raw{};
    if (slave >= 0 && tcgetattr(slave, &raw) == 0) {
        cfmakeraw(&raw);
        tcsetattr(slave, TCSANOW, &raw);
    }
    return slave;
}

std::string Drain(int master)
{
    std::string bytes;
    char chunk[4096];
    ssize_t got = 0;
    // On Linux, read fails once the last open copy of the terminal side is closed, and that
    // failure ends the loop.
    while ((got = read(master, chunk, sizeof chunk)) > 0)
        bytes.append(chunk, static_cast<size_t>(got));
    return bytes;
}

void Place(const std::string& path, int flags, int fd)
{
    const int opened = open(path.c_str(), flags, 0600);
    dup2(opened, fd);
    // When open returns the wanted number itself, dup2 changes nothing and closing it would lose
    // the stream.
    if (opened != fd)
        close(opened);
}

[[noreturn]] void StartChild(const TCliProcess& p, const std::string& outPath, const std::string& errPath,
                             int terminal, int master)
{
    // A pending alarm survives execv, so the limit still holds for the program that replaces this
    // process.
    alarm(kTimeLimit);
    if (master >= 0)
        close(master);
    if (p.fileSizeLimit >= 0) {
        const rlimit limit{rlim_t(p.fileSizeLimit), rlim_t(p.fileSizeLimit)};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    Place(p.in, O_RDONLY, 0);
    const int write = O_WRONLY | O_CREAT | O_TRUNC;
    if (p.outOnTerminal)
        dup2(terminal, 1);
    else
        Place(p.out.empty() ? outPath : p.out, write, 1);
    if (p.errOnTerminal)
        dup2(terminal, 2);
    else
        Place(p.err.empty() ? errPath : p.err, write, 2);
    if (terminal > 2)
        close(terminal);
    if (p.closeOut)
        close(1);
    // The folder changes after the streams are open: relative stream paths start from the test's
    // folder, a relative binary path from the new one.
    if (!p.workingFolder.empty() && chdir(p.workingFolder.c_str()) != 0)
        _exit(126);
    std::vector<char*> argv{const_cast<char*>(p.binary.c_str())};
    for (const std::string& arg : p.args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(p.binary.c_str(), argv.data());
    // _exit leaves without flushing stdio buffers copied from the parent, which could otherwise be
    // written twice.
    _exit(127);
}

} // namespace

TCliResult RunCliProcess(const TCliProcess& process, const std::string& folder)
{
    const std::string outPath = folder + "/.stdout";
    const std::string errPath = folder + "/.stderr";
    int master = -1;
    const bool terminal = process.outOnTerminal || process.errOnTerminal;
    const int slave = terminal ? OpenRawTerminal(master) : -1;
    const pid_t pid = fork();
    if (pid == 0)
        StartChild(process, outPath, errPath, slave, master);
    // The parent's copy must go, or Drain would wait for an end that never comes.
    if (slave >= 0)
        close(slave);
    // The terminal reads until the child has closed its side.
    const std::string shown = master >= 0 ? Drain(master) : std::string();
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    if (master >= 0)
        close(master);
    TCliResult run;
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    run.timedOut = WIFSIGNALED(wstatus) && WTERMSIG(wstatus) == SIGALRM;
    // With both streams on the terminal, out and err hold the same mixed text.
    run.out = process.outOnTerminal ? shown : ReadAll(outPath);
    run.err = process.errOnTerminal ? shown : ReadAll(errPath);
    unlink(outPath.c_str());
    unlink(errPath.c_str());
    return run;
}

std::string ReadWholeFile(const std::string& path)
{
    return ReadAll(path);
}

std::string ScratchPrefix()
{
    return std::string(program_invocation_short_name) + "-" + std::to_string(::getpid());
}

std::string Scratch(const std::string& name)
{
    return testing::TempDir() + ScratchPrefix() + "-" + name;
}

std::string WriteScratch(const std::string& name, const std::string& text)
{
    const std::string path = Scratch(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

const std::string& RunFolder()
{
    static const std::string folder = [] {
        const std::string path = Scratch("runs");
        ::mkdir(path.c_str(), 0700);
        return path;
    }();
    return folder;
}
