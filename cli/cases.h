#ifndef TELK_CLI_CASES_H
#define TELK_CLI_CASES_H

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/machine/memoryword.h"

// How a case's run must end.
enum class THaltExpectation {
    HaltInstruction, // at a halt instruction (operation 00)
    Any              // any halt
};

// One case of a cases file: what the run is given and what it must show.
// Words are held as the machine holds them (" 0006", "-6123").
struct TGradeCase {
    std::string name;
    int line = 0;                    // where the case's table starts in the file
    std::string fill = " 0000";      // the start word
    bool hasData = false;            // false: a read halts with "Invalid Read"
    std::string data;                // the data set's bytes
    std::optional<std::vector<std::string>> expectPrints;
    std::optional<std::vector<std::string>> expectOutput;
    THaltExpectation expectHalt = THaltExpectation::HaltInstruction;
    std::optional<std::string> expectA;
    std::optional<std::string> expectQ;
    std::vector<std::pair<int, std::string>> expectMemory; // by location
    double points = 1;
};

struct TCaseFile {
    std::string path;
    std::vector<TGradeCase> cases;
};

// Reads and checks a cases file: top-level keys are defaults, each [[case]]
// table one case. On bad input the result is false and error holds one line
// naming the file, the line and the key ("cases.toml:7: expect_A: ...").
bool LoadCaseFile(const std::string& path, TCaseFile& file, std::string& error);

// A word as a case writes it: a data set line ("0006", "-012") or the
// machine's five characters (" 0006", "+0006", "-6123"). Gives the machine's
// form; false when text is neither.
bool ParseCaseWord(const std::string& text, char word[kWordSize]);

#endif
