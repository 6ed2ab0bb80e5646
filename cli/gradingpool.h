#ifndef TELK_CLI_GRADINGPOOL_H
#define TELK_CLI_GRADINGPOOL_H

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/grading/grader.h"

// Told, on the calling thread, how many programs are done so far; called a
// few times a second while the workers run and once at the end.
using TProgressReport = std::function<void(int done)>;

// Grades program index with a worker thread's own grader, keeping what it
// needs for delivery in a slot of its own; called on worker threads at once.
using TGradeJob = std::function<void(TGrader& grader, size_t index)>;

// Takes the work of program index, on the calling thread.
using TDelivery = std::function<void(size_t index)>;

class TOrderedWork;

// Worker threads, each with a grader of its own, that start before their
// work is known. On some systems a thread takes a few hundred microseconds
// to start, one after the other, and a crew started before the cases file
// is read has most of its threads up by the time the work is ready; they
// are started by a thread of the crew's own, so the caller goes on at once.
class TGradingCrew {
public:
    explicit TGradingCrew(int threads);
    ~TGradingCrew();
    TGradingCrew(const TGradingCrew&) = delete;
    TGradingCrew& operator=(const TGradingCrew&) = delete;

    // Runs job for every index below count on the crew's threads, and
    // delivers each index on the calling thread in the order of the
    // indexes, as soon as it and every one before it are done. At most
    // ahead indexes (0: as many as there are threads) are taken and not
    // yet delivered, so that the results in hand, being graded or waiting
    // for their turn, stay few. A crew grades once. When the system starts
    // none of its threads, the calling thread grades.
    void GradeInOrder(size_t count, const TGradeJob& job, const TDelivery& deliver,
                      const TProgressReport& progress = nullptr, size_t ahead = 0);

private:
    void JoinThreads();

    std::unique_ptr<TOrderedWork> work_;
    std::thread starter_; // starts the workers, then ends
};

// GradeInOrder on a crew of up to jobs threads (no more than count).
void GradeInOrder(size_t count, int jobs, const TGradeJob& job, const TDelivery& deliver,
                  const TProgressReport& progress = nullptr, size_t ahead = 0);

// Grades every program with up to jobs worker threads, each with a grader
// of its own. The results are in the order of programs, whatever order the
// threads finish in.
std::vector<TProgramResult> GradeAll(const std::vector<std::string>& programs, const TCaseFile& cases, int jobs,
                                     const TProgressReport& progress = nullptr);

#endif
