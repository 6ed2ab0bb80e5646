#ifndef TELK_RUN_HALTKIND_H
#define TELK_RUN_HALTKIND_H

#include <string>

class TTelkStruct;

// The ways a run ends, for every front end: the API's run results, the
// grader's checks, telk-cli's cases and the page. A new kind is a row here,
// a row in the name table (haltkind.cpp) and, where it arises, a case in
// HaltKindOf.
enum class THaltKind {
    None,             // not ended (awaiting input, or never ran)
    Halt,             // "halt": a halt instruction (operation 00)
    IllegalOperation, // "illegal-operation"
    DivisionByZero,   // "division-by-zero"
    PastLocation99,   // "past-99": ran past location 99
    InstructionLimit, // "instruction-limit": 9999 instructions, or the run's own limit
    PrintLimit,       // "print-limit": 999 prints, or the run's own limit
    InvalidRead,      // "invalid-read": a read found no number (cancelled, no data set, end of the data set)
    IllegalData,      // "illegal-data": a data set line fails the word check
};

// The ended kinds: every kind but None.
inline constexpr unsigned kHaltKindCount = 9;

// The name a cases file gives kind ("division-by-zero"); empty for None.
std::string HaltKindName(THaltKind kind);
// The kind of a name; false for a name that is none ("any" and "" are none).
bool ParseHaltKind(const std::string& name, THaltKind& kind);
// Every name, quoted and joined as a message lists them: "\"halt\",
// \"illegal-operation\", ... or \"illegal-data\"", with last after "or"
// when given.
std::string HaltKindChoices(const char* last = nullptr);

// How the run on machine ended: haltCode is the operation that halted it
// (kNoInstruction for a limit between instructions), stoppedAtLimit true
// when the run's own instruction limit stopped it quietly. None while the
// machine has not halted.
THaltKind HaltKindOf(const TTelkStruct& machine, int haltCode, bool stoppedAtLimit = false);

// A set of ended kinds, one bit each.
using THaltKinds = unsigned;
inline constexpr THaltKinds HaltKindBit(THaltKind kind) { return 1u << static_cast<unsigned>(kind); }
inline constexpr THaltKinds kAnyHalt = ((1u << kHaltKindCount) - 1) & ~HaltKindBit(THaltKind::None);

#endif
