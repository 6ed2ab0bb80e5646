#include "cli/gradingpool.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "cli/gradefile.h"
#include "cli/workerthread.h"

// The work the threads of a crew share: the threads themselves, the next
// index to take, which are done, and how far the delivery has come.
class TOrderedWork {
public:
    explicit TOrderedWork(int threads) : threads_(threads) {}

    // On the crew's starting thread: starts the workers one after the
    // other, until all are up or every index is taken. A thread the system
    // refuses leaves its share to the others.
    void StartWorkers()
    {
        for (int i = 0; i < threads_ && !AllTaken(); ++i) {
            auto worker = std::make_unique<TWorkerThread>([this] { Work(); }, kWorkerStack);
            if (!worker->Started())
                break;
            workers_.push_back(std::move(worker));
            std::lock_guard<std::mutex> lock(mutex_);
            ++started_;
            changed_.notify_all();
        }
        std::lock_guard<std::mutex> lock(mutex_);
        startingDone_ = true;
        changed_.notify_all();
    }

    // When not even the starting thread could be started.
    void NoneStarted()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        startingDone_ = true;
    }

    void JoinWorkers() { workers_.clear(); }

    // Hands the work to the workers, at most ahead indexes taken and not
    // yet delivered (0: as many as there are threads); false when none was
    // started and none will be, so that the caller grades it itself.
    bool Post(size_t count, size_t ahead, const TGradeJob& job)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        count_ = count;
        window_ = ahead == 0 ? static_cast<size_t>(threads_) : ahead;
        job_ = &job;
        done_.assign(count, false);
        posted_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return started_ > 0 || startingDone_; });
        return started_ > 0;
    }

    // Lets workers that wait for work end without any.
    void Close()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        closed_ = true;
        changed_.notify_all();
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
    // A worker: its grader is made while the work is not yet there; then
    // it takes indexes until none is left, waiting while too far ahead.
    void Work()
    {
        TGrader grader;
        if (!WaitForWork())
            return;
        for (size_t i = Take(); i < count_; i = Take()) {
            (*job_)(grader, i);
            std::lock_guard<std::mutex> lock(mutex_);
            done_[i] = true;
            ++doneCount_;
            if (i == delivered_)
                oneDone_.notify_one();
        }
    }

    bool WaitForWork()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return posted_ || closed_; });
        return posted_;
    }

    bool AllTaken()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return posted_ && next_ >= count_;
    }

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

    const int threads_;
    // A worker's stack: ample for grading, and small enough that the C
    // library keeps the stacks of a few dozen ended threads for reuse.
    static constexpr size_t kWorkerStack = size_t{2} << 20;

    std::vector<std::unique_ptr<TWorkerThread>> workers_; // touched by the starting thread until it is joined
    int started_ = 0;
    bool startingDone_ = false;
    bool posted_ = false;
    bool closed_ = false;
    size_t count_ = 0;
    size_t window_ = 1;
    const TGradeJob* job_ = nullptr;
    std::vector<bool> done_;
    size_t next_ = 0;
    size_t doneCount_ = 0;
    size_t delivered_ = 0;
    size_t waitingWorkers_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;      // started, posted or closed
    std::condition_variable oneDone_;      // the program to deliver next may be done
    std::condition_variable oneDelivered_; // a worker may take the next program
};

namespace {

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

TGradingCrew::TGradingCrew(int threads) : work_(std::make_unique<TOrderedWork>(std::max(1, threads)))
{
    try {
        starter_ = std::thread(&TOrderedWork::StartWorkers, work_.get());
    } catch (const std::system_error&) {
        work_->NoneStarted();
    }
}

TGradingCrew::~TGradingCrew()
{
    work_->Close();
    JoinThreads();
}

void TGradingCrew::JoinThreads()
{
    if (starter_.joinable())
        starter_.join();
    work_->JoinWorkers();
}

void TGradingCrew::GradeInOrder(size_t count, const TGradeJob& job, const TDelivery& deliver,
                                const TProgressReport& progress, size_t ahead)
{
    if (!work_->Post(count, ahead, job)) {
        JoinThreads();
        GradeOnThisThread(count, job, deliver, progress);
        return;
    }
    work_->Deliver(deliver, progress);
    JoinThreads();
    if (progress)
        progress(static_cast<int>(count));
}

void GradeInOrder(size_t count, int jobs, const TGradeJob& job, const TDelivery& deliver,
                  const TProgressReport& progress, size_t ahead)
{
    TGradingCrew crew(static_cast<int>(std::min(static_cast<size_t>(std::max(1, jobs)), count)));
    crew.GradeInOrder(count, job, deliver, progress, ahead);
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
