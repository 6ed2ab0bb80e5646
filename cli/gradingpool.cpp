#include "cli/gradingpool.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// The work the threads share: the next program to take and the count done.
// Each result has its own slot, so the threads never write the same one.
class TGradingWork {
public:
    TGradingWork(const std::vector<std::string>& programs, const TCaseFile& cases)
        : programs_(programs), cases_(cases), results_(programs.size())
    {
    }

    // Takes programs until none is left.
    void Work()
    {
        TGrader grader;
        for (size_t i = next_++; i < programs_.size(); i = next_++) {
            results_[i] = grader.Grade(programs_[i], cases_);
            std::lock_guard<std::mutex> lock(mutex_);
            ++done_;
            changed_.notify_one();
        }
    }

    // Waits until every program is done, reporting progress meanwhile.
    void Wait(const TProgressReport& progress)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (done_ < programs_.size()) {
            changed_.wait_for(lock, std::chrono::milliseconds(100));
            if (progress) {
                const int done = static_cast<int>(done_);
                lock.unlock();
                progress(done);
                lock.lock();
            }
        }
    }

    std::vector<TProgramResult> TakeResults() { return std::move(results_); }

private:
    const std::vector<std::string>& programs_;
    const TCaseFile& cases_;
    std::vector<TProgramResult> results_;
    std::atomic<size_t> next_{0};
    std::mutex mutex_;
    std::condition_variable changed_;
    size_t done_ = 0;
};

} // namespace

std::vector<TProgramResult> GradeAll(const std::vector<std::string>& programs, const TCaseFile& cases, int jobs,
                                     const TProgressReport& progress)
{
    TGradingWork work(programs, cases);
    const size_t wanted = std::min(static_cast<size_t>(jobs < 1 ? 1 : jobs), programs.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < wanted; ++i) {
        // A thread the system refuses leaves its share to the others.
        try {
            threads.emplace_back(&TGradingWork::Work, &work);
        } catch (const std::system_error&) {
            break;
        }
    }
    if (threads.empty())
        work.Work();
    work.Wait(progress);
    for (std::thread& t : threads)
        t.join();
    if (progress)
        progress(static_cast<int>(programs.size()));
    return work.TakeResults();
}
