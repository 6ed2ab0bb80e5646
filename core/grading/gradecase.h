#ifndef TELK_GRADING_GRADECASE_H
#define TELK_GRADING_GRADECASE_H

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/machine/memoryword.h"

// What grading knows of a case, however it was written: the start word and
// data set a run is given, and what it must show.

// The ways a run ends, as a case names them.
enum class THaltKind {
    Halt,             // "halt": a halt instruction (operation 00)
    IllegalOperation, // "illegal-operation"
    DivisionByZero,   // "division-by-zero"
    Past99,           // "past-99": ran past location 99
    InstructionLimit, // "instruction-limit": 9999 instructions, or the case's max_steps
    PrintLimit,       // "print-limit"
    InvalidRead,      // "invalid-read": a read found no number
    IllegalData,      // "illegal-data": a data set line failed the word check
};

// The name a case gives kind ("division-by-zero").
const char* HaltKindName(THaltKind kind);
// The kind of a name; false for a name that is none ("any" is none).
bool ParseHaltKind(const std::string& name, THaltKind& kind);

// A set of halt kinds, one bit each.
using THaltKinds = unsigned;
inline constexpr THaltKinds HaltKindBit(THaltKind kind) { return 1u << static_cast<unsigned>(kind); }
inline constexpr THaltKinds kAnyHalt = (1u << 8) - 1;

enum : int { kMostSteps = 9999 };

// One case of a cases file: what the run is given and what it must show.
// Words are held as the machine holds them (" 0006", "-6123").
struct TGradeCase {
    std::string name;
    int line = 0;                    // where the case's table starts in the file
    std::string fill = " 0000";      // the start word
    bool hasData = false;            // false: a read halts with "Invalid Read"
    std::string data;                // the data set's bytes
    std::optional<std::vector<std::string>> expectPrints;
    std::optional<std::vector<std::string>> expectPrintsContain;
    std::optional<std::vector<std::string>> expectOutput;
    THaltKinds expectHalt = HaltKindBit(THaltKind::Halt);
    std::optional<int> expectStepsAtMost;
    std::optional<int> expectWarningCount;
    std::optional<std::vector<std::string>> expectWarnings; // the warning lines, in order
    int maxSteps = kMostSteps;
    std::optional<std::string> expectA;
    std::optional<std::string> expectQ;
    std::vector<std::pair<int, std::string>> expectMemory; // by location
    double points = 1;               // at most two decimals
    std::string hint;                // empty: none
    bool hidden = false;
};

struct TCaseFile {
    std::string path;
    std::string sha256;              // of the file's bytes as read, in lowercase hexadecimal
    std::vector<TGradeCase> cases;
};

// A word as a case writes it: a data set line ("0006", "-012") or the
// machine's five characters (" 0006", "+0006", "-6123"). Gives the machine's
// form; false when text is neither.
bool ParseCaseWord(const std::string& text, char word[kWordSize]);

#endif
