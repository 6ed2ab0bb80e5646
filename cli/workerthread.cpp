/*
 * Runs a callable on a POSIX thread from construction on; the destructor waits for the work to
 * end.
 */
#include "cli/workerthread.h"

TWorkerThread::TWorkerThread(std::function<void()> work, size_t stackBytes) : work_(std::move(work))
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    // A size the system refuses leaves its default.
    pthread_attr_setstacksize(&attributes, stackBytes);
    started_ = pthread_create(&thread_, &attributes, &TWorkerThread::Run, this) == 0;
    pthread_attr_destroy(&attributes);
}

TWorkerThread::~TWorkerThread()
{
    // Without a created thread, thread_ names none, and joining it would be undefined.
    if (started_)
        pthread_join(thread_, nullptr);
}

void* TWorkerThread::Run(void* self)
{
    static_cast<TWorkerThread*>(self)->work_();
    return nullptr;
}
