#ifndef TELK_MACHINE_STEPSENTENCES_H
#define TELK_MACHINE_STEPSENTENCES_H

#include <string>
#include <vector>

#include "core/machine/operations.h"
#include "core/machine/telkstrc.h"

// What one step of the debugger did, told in the student's words: a row per
// operation beside kOperationTable (machine/operations.h), with the memory
// word the operation reads or writes and the sentences that say what a step
// of it did ("IAD 12: A := A + word 12 = 0042"). Every front end takes its
// sentences from here. A sentence is the operation's mnemonic and address,
// ": ", and the row's text with these filled in, each word without its
// blank sign ("0042", "-0042"):
//   {a} the address field       {A} A after the step    {Q} Q after it
//   {W} the word at the address after the step          {n} the next location

// Which word at the instruction's address a step reads or writes.
enum TWordUse : unsigned {
    kNoWord = 0,
    kReadsWord = 1u << 0,
    kWritesWord = 1u << 1,
};

// When a row's second sentence is said instead of its first.
enum class TSentenceChoice {
    One,             // never: the first always
    JumpIfAZero,     // the first when A is 0 (the jump is taken)
    JumpIfANegative, // the first when A is below 0
    Wrapped,         // the second when the result was out of range and wrapped (the warning)
};

struct TSentenceRow {
    TOpCode code;
    unsigned uses;         // TWordUse of a step that went on
    unsigned haltedUses;   // of a step on which the operation halted the program
    TSentenceChoice choice;
    const char* said;      // a step that went on
    const char* otherwise; // the second sentence of choice; nullptr for none
    const char* halted;    // a step on which it halted the program; nullptr: it never does
};

inline constexpr TSentenceRow kSentenceTable[] = {
    {TOpCode::LDA, kReadsWord, kNoWord, TSentenceChoice::One, "A := word {a} = {A}", nullptr, nullptr},
    {TOpCode::LDQ, kReadsWord, kNoWord, TSentenceChoice::One, "Q := word {a} = {Q}", nullptr, nullptr},
    {TOpCode::STA, kWritesWord, kNoWord, TSentenceChoice::One, "word {a} := A = {W}", nullptr, nullptr},
    {TOpCode::STQ, kWritesWord, kNoWord, TSentenceChoice::One, "word {a} := Q = {W}", nullptr, nullptr},
    {TOpCode::IAD, kReadsWord, kNoWord, TSentenceChoice::Wrapped, "A := A + word {a} = {A}",
     "A := A + word {a} = {A}, wrapped: the sum is out of range", nullptr},
    {TOpCode::ISB, kReadsWord, kNoWord, TSentenceChoice::Wrapped, "A := A - word {a} = {A}",
     "A := A - word {a} = {A}, wrapped: the difference is out of range", nullptr},
    {TOpCode::IMU, kReadsWord, kNoWord, TSentenceChoice::One, "Q,A := A * word {a}: Q = {Q}, A = {A}", nullptr,
     nullptr},
    {TOpCode::IDV, kReadsWord, kReadsWord, TSentenceChoice::One, "A := A / word {a} = {A}, Q := the remainder = {Q}",
     nullptr, "word {a} is 0: no division by zero, the program halts"},
    {TOpCode::AZJ, kNoWord, kNoWord, TSentenceChoice::JumpIfAZero, "A = 0, so jump to {a}",
     "A is not 0, so go on to {n}", nullptr},
    {TOpCode::AMJ, kNoWord, kNoWord, TSentenceChoice::JumpIfANegative, "A < 0, so jump to {a}",
     "A is not below 0, so go on to {n}", nullptr},
    {TOpCode::UNJ, kNoWord, kNoWord, TSentenceChoice::One, "jump to {a}", nullptr, nullptr},
    {TOpCode::NOP, kNoWord, kNoWord, TSentenceChoice::One, "nothing, go on to {n}", nullptr, nullptr},
    {TOpCode::RDI, kWritesWord, kNoWord, TSentenceChoice::One, "word {a} := the number read = {W}", nullptr,
     "no number read for word {a}: the program halts"},
    {TOpCode::PRI, kReadsWord, kNoWord, TSentenceChoice::One, "print word {a} = {W}", nullptr,
     "too many prints: the program halts"},
    {TOpCode::HLT, kNoWord, kNoWord, TSentenceChoice::One, "the program halts", nullptr, "the program halts"},
};

// A step that carried out no operation: a word whose code is none (after
// the word itself and ": "), and the two limits that halt before a fetch.
inline constexpr char kNoOperationSentence[] = "no operation code, the program halts";
inline constexpr char kLimitSentence[] = "9999 instructions carried out: the program halts";
inline constexpr char kPastLastSentence[] = "past location 99: the program halts";

// Back: "Back: undid " and what was undone: the instruction ("IAD 12") and
// " at " its label, a hand edit, or one of the two limits' halts.
inline constexpr char kBackSentence[] = "Back: undid ";
inline constexpr char kBackLimitSentence[] = "the halt after 9999 instructions";
inline constexpr char kBackPastLastSentence[] = "the halt past location 99";
inline constexpr char kBackEditWordSentence[] = "setting word %02d";
inline constexpr char kBackEditASentence[] = "setting A";
inline constexpr char kBackEditQSentence[] = "setting Q";

namespace telk_sentences {
constexpr bool HasSentenceRow(TOpCode code)
{
    for (const TSentenceRow& row : kSentenceTable)
        if (row.code == code)
            return true;
    return false;
}

constexpr bool EveryOperationHasSentences()
{
    for (const TOperationRow& row : kOperationTable)
        if (!HasSentenceRow(row.code))
            return false;
    return sizeof kSentenceTable / sizeof kSentenceTable[0] == static_cast<size_t>(kOperationCount);
}
} // namespace telk_sentences

static_assert(telk_sentences::EveryOperationHasSentences(),
              "kSentenceTable has one row for each row of kOperationTable");

// The machine as a step begins: what the sentence after it needs.
struct TStepStart {
    int location = 0;          // current_instruct
    char word[kWordSize] = {}; // the word there, the instruction
    int instructions = 0;      // countexec
};

TStepStart StepStartOf(const TTelkStruct& machine);

// What a step told: its sentence and the memory words it read and wrote.
struct TStepReport {
    std::string sentence;
    std::vector<int> readWords;
    std::vector<int> writtenWords;
};

// The step from start to the machine as it is now; warned: it gave the
// overflow or underflow warning.
TStepReport ReportStep(const TStepStart& start, const TTelkStruct& machine, bool warned);

// What a hand edit set, for Back.
enum { kEditedNothing = -1, kEditedA = 100, kEditedQ = 101 };

// Back, with machine as it is after the undo: a step undone (edited is
// kEditedNothing), which halted the program when halted; or a hand edit of
// a memory word (its location), of A or of Q. The words are those the
// undone step read and wrote.
TStepReport ReportBack(const TTelkStruct& machine, int edited, bool halted);

#endif
