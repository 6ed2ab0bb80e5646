#ifndef TELK_FUZZ_REFERENCEMACHINE_H
#define TELK_FUZZ_REFERENCEMACHINE_H

#include <array>
#include <string>
#include <vector>

#include "fuzzsupport.h"
#include "core/machine/telkstrc.h"

// A second, deliberately plain model of the TELK machine, written straight
// from the machine's rules with std::string words and atol, for the fuzz
// targets to run beside the real one and compare after every instruction.
// It shares no code with the machine, only the names of the operation codes
// (TOpCode): a difference is a fault in one of them.
class TReferenceMachine {
public:
    // Takes the real machine's state before a load (its random words).
    explicit TReferenceMachine(const TTelkStruct& start);

    // The machine-code loader over the same lines the real loader reads.
    void Load(const std::vector<std::string>& lines);

    // One instruction cycle; answers feeds read instructions, as the Input
    // dialog would take them.
    void Step(std::vector<std::string>& answers);

    // The first difference from the real machine, or "" when there is none.
    std::string DifferenceFrom(const TTelkStruct& machine) const;

    // The same after one instruction, which can write no memory word but
    // the one at its address: that word instead of all hundred.
    std::string StepDifferenceFrom(const TTelkStruct& machine) const;

    bool halted = false;
    std::string output;  // warnings, printed lines and the halt report, in order

private:
    std::string HaltReport() const;
    std::string WordDifference(const TTelkStruct& machine, int location) const;
    std::string StateDifference(const TTelkStruct& machine) const;
    void Halt(const std::string& reason);
    void AddOrSubtract(long s);
    void Multiply(long p);
    void Divide();
    void Read(std::vector<std::string>& answers);
    void Print();

    std::array<std::string, 100> memory_;
    std::string a_, q_, input_, mesg_;
    int next_ = 0;
    int executed_ = 0;
    int prints_ = 0;
    int address_ = 0;
};

// The answer lines as TAnswerLines reads them: split at each line feed, no
// line after a final one.
std::vector<std::string> AnswerList(const std::string& text);

// Stops the fuzz run with the difference when the model and the machine differ.
void RequireSame(const TReferenceMachine& model, const TTelkStruct& machine);
void RequireSameStep(const TReferenceMachine& model, const TTelkStruct& machine);

// Steps the reference model with every instruction a run carries out and
// compares it with the machine after each.
class TLockstep : public TSoundStepObserver {
public:
    TLockstep(TReferenceMachine& model, const std::string& answers)
        : model_(model), answers_(AnswerList(answers)) {}

    void AfterInstruction(const TTelkStruct& machine, int location, const char* word) override;

    // After the run: the limit halts carry out no instruction, so the run
    // reports none of them to the observer.
    void AfterHalt(const TTelkStruct& machine);

private:
    TReferenceMachine& model_;
    std::vector<std::string> answers_;
};

#endif
