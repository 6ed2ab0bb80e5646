#ifndef TELK_CLI_TERMINALINPUT_H
#define TELK_CLI_TERMINALINPUT_H

#include <cstdio>
#include <functional>

#include "core/machine/numbersource.h"

// Read instructions answered from a stream: each asks on standard error and
// reads one line; a line the Input dialog would refuse brings its text and
// the question again; the end of input cancels, and so do
// kRefusalsBeforeCancel refused answers in a row (input that never gives a
// number, such as "yes abc |", ends instead of asking forever).
// beforeAsking, when given, is called before each read's first question, so
// that what the run printed until then can be shown above it.
class TTerminalInput : public TNumberSource {
public:
    enum { kRefusalsBeforeCancel = 100 };

    TTerminalInput(FILE* in, FILE* prompts, std::function<void()> beforeAsking = nullptr)
        : in_(in), prompts_(prompts), beforeAsking_(std::move(beforeAsking)) {}
    bool AskNumber(TTelkStruct& machine) override;

private:
    bool ReadLine(char* text, int size, bool& tooLong);

    FILE* in_;
    FILE* prompts_;
    std::function<void()> beforeAsking_;
};

#endif
