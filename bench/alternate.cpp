// Times two commands run alternately, one after the other, ROUNDS times
// each, and prints the median wall time of each (process start to exit, in
// milliseconds) and the first's median over the second's:
//   telk_alternate ROUNDS COMMAND... -- COMMAND...
// Alternating keeps a slow stretch of a shared machine from falling on one
// command only, as it can when each command's runs come in one block. Their
// standard output and error go to /dev/null.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;

// One run of argv, in milliseconds; a negative time when it cannot be started.
double TimeOneRun(char* const* argv)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const TClock::time_point start = TClock::now();
    pid_t child = 0;
    const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv, environ);
    int status = 0;
    if (failed == 0)
        waitpid(child, &status, 0);
    const TClock::time_point end = TClock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return -1;
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    int split = 2;
    while (split < argc && std::strcmp(argv[split], "--") != 0)
        ++split;
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 0;
    if (rounds < 1 || split == 2 || split >= argc - 1) {
        std::fprintf(stderr, "usage: telk_alternate ROUNDS COMMAND... -- COMMAND...\n");
        return 2;
    }
    argv[split] = nullptr;
    char* const* first = argv + 2;
    char* const* second = argv + split + 1;
    for (int warm = 0; warm < 5; ++warm) {
        if (TimeOneRun(first) < 0 || TimeOneRun(second) < 0) {
            std::fprintf(stderr, "telk_alternate: cannot start the commands\n");
            return 2;
        }
    }
    std::vector<double> a;
    std::vector<double> b;
    for (int round = 0; round < rounds; ++round) {
        // Each takes the first turn every other round.
        if (round % 2 == 0) {
            a.push_back(TimeOneRun(first));
            b.push_back(TimeOneRun(second));
        } else {
            b.push_back(TimeOneRun(second));
            a.push_back(TimeOneRun(first));
        }
    }
    std::printf("%.3f %.3f %.3f\n", Median(a), Median(b), Median(a) / Median(b));
    return 0;
}
