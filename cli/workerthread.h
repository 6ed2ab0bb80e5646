#ifndef TELK_CLI_WORKERTHREAD_H
#define TELK_CLI_WORKERTHREAD_H

#include <pthread.h>

#include <cstddef>
#include <functional>

// A thread with a stack of a given size, joined when it is destroyed.
// Grading threads use small stacks so that the C library keeps them for
// reuse when the threads end, instead of handing each back to the system,
// which took a grading's fifteen threads half a millisecond at the end.
class TWorkerThread {
public:
    // Starts work on a thread of its own; Started() tells whether the
    // system gave one.
    TWorkerThread(std::function<void()> work, size_t stackBytes);
    ~TWorkerThread();
    TWorkerThread(const TWorkerThread&) = delete;
    TWorkerThread& operator=(const TWorkerThread&) = delete;

    bool Started() const { return started_; }

private:
    static void* Run(void* self);

    std::function<void()> work_;
    pthread_t thread_{};
    bool started_ = false;
};

#endif
