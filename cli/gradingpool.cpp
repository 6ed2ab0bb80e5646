#include "cli/gradingpool.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "cli/gradefile.h"

namespace {

// The work the threads share: the next index to take, which are done, and
// how far the delivery has come.
class TOrderedWork {
public:
    TOrderedWork(size_t count, size_t window, const TGradeJob& job)
        : count_(count), window_(window), job_(job), done_(count, false)
    {
    }

    // Takes indexes until none is left, waiting while too far ahead.
    void Work()
    {
        TGrader grader;
        for (size_t i = Take(); i < count_; i = Take()) {
            job_(grader, i);
            std::lock_guard<std::mutex> lock(mutex_);
            done_[i] = true;
            ++doneCount_;
            if (i == delivered_)
                oneDone_.notify_one();
        }
    }

    // Delivers every index in order, reporting progress meanwhile.
    void Deliver(const TDelivery& deliver, const TProgressReport& progress)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (delivered_ < count_) {
            if (!done_[delivered_]) {
                oneDone_.wait_for(lock, std::chrono::milliseconds(100));
                Report(lock, progress);
                continue;
            }
            const size_t index = delivered_;
            lock.unlock();
            deliver(index);
            lock.lock();
            ++delivered_;
            if (waitingWorkers_ > 0)
                oneDelivered_.notify_all();
        }
    }

private:
    size_t Take()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        ++waitingWorkers_;
        oneDelivered_.wait(lock, [this] { return next_ >= count_ || next_ < delivered_ + window_; });
        --waitingWorkers_;
        return next_ < count_ ? next_++ : count_;
    }

    void Report(std::unique_lock<std::mutex>& lock, const TProgressReport& progress)
    {
        if (!progress)
            return;
        const int done = static_cast<int>(doneCount_);
        lock.unlock();
        progress(done);
        lock.lock();
    }

    const size_t count_;
    const size_t window_;
    const TGradeJob& job_;
    std::vector<bool> done_;
    size_t next_ = 0;
    size_t doneCount_ = 0;
    size_t delivered_ = 0;
    size_t waitingWorkers_ = 0;
    std::mutex mutex_;
    std::condition_variable oneDone_;      // the program to deliver next may be done
    std::condition_variable oneDelivered_; // a worker may take the next program
};

// Without worker threads: each index graded and delivered in turn.
void GradeOnThisThread(size_t count, const TGradeJob& job, const TDelivery& deliver,
                       const TProgressReport& progress)
{
    TGrader grader;
    for (size_t i = 0; i < count; ++i) {
        job(grader, i);
        deliver(i);
        if (progress)
            progress(static_cast<int>(i + 1));
    }
}

} // namespace

void GradeInOrder(size_t count, int jobs, const TGradeJob& job, const TDelivery& deliver,
                  const TProgressReport& progress, size_t ahead)
{
    const size_t wanted = std::min(static_cast<size_t>(jobs < 1 ? 1 : jobs), count);
    TOrderedWork work(count, ahead == 0 ? wanted : ahead, job);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < wanted; ++i) {
        // A thread the system refuses leaves its share to the others.
        try {
            threads.emplace_back(&TOrderedWork::Work, &work);
        } catch (const std::system_error&) {
            break;
        }
    }
    if (threads.empty()) {
        GradeOnThisThread(count, job, deliver, progress);
        return;
    }
    work.Deliver(deliver, progress);
    for (std::thread& t : threads)
        t.join();
    if (progress)
        progress(static_cast<int>(count));
}

std::vector<TProgramResult> GradeAll(const std::vector<std::string>& programs, const TCaseFile& cases, int jobs,
                                     const TProgressReport& progress)
{
    std::vector<TProgramResult> results(programs.size());
    GradeInOrder(
        programs.size(), jobs,
        [&](TGrader& grader, size_t i) { results[i] = GradeProgramFile(grader, programs[i], cases); }, [](size_t) {},
        progress);
    return results;
}
