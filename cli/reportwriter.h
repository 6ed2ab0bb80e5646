#ifndef TELK_CLI_REPORTWRITER_H
#define TELK_CLI_REPORTWRITER_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "cli/reports/reports.h"

// One program's parts of every report and its summary, made on the thread
// that graded it.
struct TGradedProgram {
    TProgramSummary summary;
    std::vector<std::string> parts; // in the order the reports were added
};

// The reports of one grading and where each goes, written as the programs
// are delivered: a file's report in a file of its own that takes its place
// only when whole, the others on standard output.
class TReportWriter {
public:
    explicit TReportWriter(const TReportContext& context);
    ~TReportWriter();
    TReportWriter(const TReportWriter&) = delete;
    TReportWriter& operator=(const TReportWriter&) = delete;

    void ToStandardOutput(std::unique_ptr<TReport> report);
    void ToFile(const std::string& path, std::unique_ptr<TReport> report);

    // Opens every file and writes the heads that need no summary; false,
    // with "PATH: REASON", when a file cannot be opened.
    bool Begin(std::string& error);
    // The parts of the index-th program; safe on several threads at once.
    TGradedProgram Prepare(size_t index, const TProgramResult& result) const;
    // Writes them; called in the order of the programs.
    void Deliver(TGradedProgram&& graded);
    // Writes the tails (after the heads that needed the summary) and puts
    // the files in place; false with "PATH: REASON" of the first failure.
    bool Finish(std::string& error);

    const TGradingSummary& Summary() const { return summary_; }

private:
    struct TDestination;
    const TReportContext& context_;
    std::vector<std::unique_ptr<TDestination>> destinations_;
    TGradingSummary summary_;
};

#endif
