/*
 * Sends each program's results to several reports at once, each bound for standard output or a
 * file. Begin opens the destinations, Prepare builds a program's parts without touching shared
 * state, Deliver writes them and collects the summary, and Finish writes the tails and commits the
 * files. A report whose head needs the summary has its parts spooled until then; the others are
 * written as they arrive.
 */
#include "cli/reportwriter.h"

#include <cstdio>

#include "cli/output.h"
#include "cli/outputfile.h"

struct TReportWriter::TDestination {
    std::unique_ptr<TReport> report;
    std::string path;   // empty: standard output
    TOutputFile file;
    TSpoolFile spool;   // the parts, when the head needs the summary

    bool Spooled() const { return report->HeadNeedsSummary(); }

    void Write(const std::string& text)
    {
        if (path.empty())
            WriteText(stdout, text);
        else
            file.Write(text);
    }

    void WritePart(const std::string& text)
    {
        if (Spooled())
            spool.Write(text);
        else
            Write(text);
    }

    bool Open(std::string& reason)
    {
        if (!path.empty() && !file.Open(path, reason))
            return false;
        // The file is opened first because the spool is placed in its scratch folder.
        return !Spooled() || spool.Open(file.ScratchFolder(), reason);
    }

    void Start()
    {
        // An empty summary will do, since this head has said it doesn't need one.
        if (!Spooled())
            Write(report->Head(TGradingSummary()));
    }

    bool Finish(const TGradingSummary& summary, std::string& reason)
    {
        if (Spooled()) {
            Write(report->Head(summary));
            if (!path.empty() && !spool.CopyTo(file, reason))
                return false;
        }
        Write(report->Tail(summary));
        // The file is committed only after the tail, so an earlier failure returns before it takes
        // its place.
        return path.empty() || file.Commit(reason);
    }
};

TReportWriter::TReportWriter(const TReportContext& context) : context_(context) {}
TReportWriter::~TReportWriter() = default;

void TReportWriter::ToStandardOutput(std::unique_ptr<TReport> report)
{
    destinations_.push_back(std::make_unique<TDestination>());
    destinations_.back()->report = std::move(report);
}

void TReportWriter::ToFile(const std::string& path, std::unique_ptr<TReport> report)
{
    ToStandardOutput(std::move(report));
    destinations_.back()->path = path;
}

bool TReportWriter::Begin(std::string& error)
{
    for (const auto& d : destinations_) {
        std::string reason;
        if (!d->Open(reason)) {
            error = d->path + ": " + reason;
            return false;
        }
    }
    // A second loop, so that nothing is written until every destination has opened.
    for (const auto& d : destinations_)
        d->Start();
    return true;
}

TGradedProgram TReportWriter::Prepare(size_t index, const TProgramResult& result) const
{
    TGradedProgram graded;
    graded.summary = Summarize(context_, index, result);
    for (const auto& d : destinations_) {
        graded.parts.push_back(d->report->Program(index, result));
        // A part grown by appending holds up to twice its size until it is
        // written; parts waiting their turn keep only what they hold.
        graded.parts.back().shrink_to_fit();
    }
    return graded;
}

void TReportWriter::Deliver(TGradedProgram&& graded)
{
    // Parts match destinations by position, so no report may be added once Prepare has run.
    for (size_t i = 0; i < destinations_.size(); ++i)
        destinations_[i]->WritePart(graded.parts[i]);
    summary_.programs.push_back(std::move(graded.summary));
}

bool TReportWriter::Finish(std::string& error)
{
    // Must come before the loop, as heads and tails print what it finds.
    FindLookAlikes(summary_);
    bool ok = true;
    for (const auto& d : destinations_) {
        std::string reason;
        // Finish is called before ok is tested, so one failed destination doesn't stop the rest.
        if (!d->Finish(summary_, reason) && ok) {
            error = d->path + ": " + reason;
            ok = false;
        }
    }
    return ok;
}
