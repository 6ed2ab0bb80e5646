#ifndef TELK_FUZZ_FUZZSUPPORT_H
#define TELK_FUZZ_FUZZSUPPORT_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/run/runloop.h"
#include "core/machine/numbersource.h"
#include "core/machine/telkstrc.h"

// The entry point every fuzz target defines; libFuzzer or the replay main
// calls it once per input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Stops the run with a message (and a crash libFuzzer reports) when a
// property that must always hold does not.
void Require(bool holds, const char* what);

// True for a word in the form the machine writes: blank or "-", four
// digits, terminator.
bool IsPlainWord(const char* word);

// Every memory word and register in the word form, every text terminated
// inside its field, the counters and the program counter within their ranges.
void RequireSoundMachine(const TTelkStruct& machine);

// A fuzz input that carries a document and, after the first 0x1E byte, the
// answers for its read instructions, one per line.
struct TDocumentInput {
    std::string document;
    std::string answers;
};
TDocumentInput SplitDocumentInput(const uint8_t* data, size_t size);

// A reproducible start state for each input: a seed drawn from its bytes.
unsigned SeedOf(const uint8_t* data, size_t size);

// Read instructions answered from lines of text, the way the Input dialog
// takes them: a line it would refuse is asked again, the end cancels.
class TAnswerLines : public TNumberSource {
public:
    explicit TAnswerLines(std::string text) : text_(std::move(text)) {}
    bool AskNumber(TTelkStruct& machine) override;

private:
    std::string text_;
    size_t next_ = 0;
};

// Checks each instruction the run carries out: inside memory, in word form.
class TSoundStepObserver : public TRunObserver {
public:
    void AfterInstruction(const TTelkStruct& machine, int location, const char* word) override;
};

// A read-only stream over bytes (which must outlive it), standing in for a
// data set file; closed with the object.
class TFuzzFile {
public:
    explicit TFuzzFile(const std::string& bytes);
    ~TFuzzFile();
    TFuzzFile(const TFuzzFile&) = delete;
    TFuzzFile& operator=(const TFuzzFile&) = delete;
    FILE* get() const { return file_; }

private:
    FILE* file_;
};

#endif
