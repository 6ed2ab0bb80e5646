#ifndef TELK_WEB_RUNSESSION_H
#define TELK_WEB_RUNSESSION_H

#include <string>

// A continuous run that never blocks its caller: it goes on until the
// program halts or a read instruction needs a number from the keyboard, and
// then returns; the caller asks, and resumes the run with the answer.
// It works on TheMachine, TheAssembler and OutputLines, as the Run command.

struct TRunRequest {
    bool assembly = false;  // the text is assembly source, else machine code
    std::string text;       // the document's bytes
    bool fillGiven = false; // fill every word with fill instead of random values
    std::string fill;
    bool dataGiven = false; // read instructions take their numbers from data
    bool dataReadable = true;
    std::string data;       // the data set's bytes
    bool trace = false;     // keep one trace line per instruction
};

enum class TRunState { AsmErrors, DataSetError, AwaitingInput, Halted };

struct TRunProgress {
    TRunState state = TRunState::Halted;
    std::string listing;    // AsmErrors: the listing
    int errors = 0;
    std::string message;    // DataSetError: the core's text
    std::string loadReport; // the load report, once loaded
    std::string output;     // the output lines that arose in this call
    std::string reading;    // AwaitingInput: the line naming the read instruction
    std::string trace;      // the trace lines of this call
};

class TRunSession {
public:
    TRunProgress Start(const TRunRequest& request);
    // Resumes a run that awaits input with an answer the Input dialog
    // accepts; false (nothing changes) for one it refuses.
    bool Answer(const std::string& answer, TRunProgress& progress);
    // Resumes it as a cancelled Input dialog: the read halts the program.
    TRunProgress Cancel();
    bool Awaiting() const { return awaiting_; }

private:
    TRunProgress Continue(const std::string* answer, bool cancel);

    bool awaiting_ = false;
    bool trace_ = false;
    std::string answer_;
};

// Readies the machine for a load of request: the fill, the assembly of
// assembly source. False with the listing when the assembly has errors.
bool PrepareLoad(const TRunRequest& request, TRunProgress& progress);
// Opens the data set of request, if it has one, for the core's reads;
// false with the core's message when it cannot be opened.
bool OpenRunDataSet(const TRunRequest& request, TRunProgress& progress);
// Loads the prepared program and returns the load report.
std::string LoadPrepared(const TRunRequest& request);

#endif
