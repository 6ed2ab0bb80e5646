#ifndef TELK_CLI_FEEDBACKFILES_H
#define TELK_CLI_FEEDBACKFILES_H

#include <cstddef>
#include <string>
#include <vector>

#include "grading/report.h"

// The folder of --feedback-dir: each program's file named before anything
// is graded, each written whole or not at all.
class TFeedbackFiles {
public:
    bool Wanted() const { return !folder_.empty(); }

    // Names every program's file in folder; false with the message (exit 2)
    // when two programs would share one.
    bool Name(const std::string& folder, const TReportContext& context, std::string& error);
    // Makes the folder when it is not there; false with "DIR: REASON".
    bool Ready(std::string& error) const;
    // Writes the index-th program's file; a failure is kept for Failure.
    void Write(size_t index, const std::string& text);
    // The first failed write, "PATH: REASON"; empty when all were written.
    const std::string& Failure() const { return failure_; }

private:
    std::string folder_;
    std::vector<std::string> names_;
    std::string failure_;
};

#endif
