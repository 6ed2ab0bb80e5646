// Data set bytes through the line reader, the word-field check, the Input
// dialog's check and a program of read instructions. The reader is checked
// against a plain splitting of the bytes; the run against the lines.
#include <cstring>
#include <string>
#include <vector>

#include "core/run/datainput.h"
#include "fuzzsupport.h"
#include "core/util/mylistln.h"
#include "core/util/textlines.h"
#include "core/machine/editbinding.h"

namespace {

// The lines of a data set as the reader must see them: split at each line
// feed, a carriage return right before it dropped; no line after a final
// line feed.
std::vector<std::string> ExpectedLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        size_t cut = end;
        if (cut > start && bytes[cut - 1] == '\r')
            --cut;
        lines.push_back(bytes.substr(start, cut - start));
        start = end + 1;
    }
    return lines;
}

// Reads every line with getliner into a buffer of exactly max + 1 bytes.
void CheckReader(const std::string& bytes, const std::vector<std::string>& expected, int max)
{
    TFuzzFile file(bytes);
    std::vector<char> buffer(static_cast<size_t>(max) + 1);
    for (const std::string& line : expected) {
        const int got = getliner(file.get(), buffer.data(), max);
        const size_t kept = line.size() < static_cast<size_t>(max) ? line.size() : max;
        Require(got == static_cast<int>(kept), "getliner keeps at most max bytes of the line");
        Require(std::memcmp(buffer.data(), line.data(), kept) == 0, "getliner keeps the line's bytes");
        Require(buffer[kept] == '\0', "getliner terminates the line");
    }
    Require(getliner(file.get(), buffer.data(), max) == -1, "getliner reports the end");
    Require(getliner(file.get(), buffer.data(), max) == -1, "and keeps reporting it");
}

// How many lines a run of read instructions takes before it must stop.
size_t AcceptedLines(const std::vector<std::string>& lines)
{
    size_t accepted = 0;
    while (accepted < lines.size()) {
        char field[6] = {};
        std::strncpy(field, lines[accepted].c_str(), 5);
        if (!VerifyLine(field))
            break;
        ++accepted;
    }
    return accepted;
}

// Read a number into 50, print it, and again: one print per accepted line.
void CheckReadRun(const std::string& bytes, const std::vector<std::string>& lines)
{
    TTelkStruct machine(SeedOf(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    TTextLines program("6550\n6650\n7500\n9900\n");
    {
        const TEditBinding bound(machine, program);
        machine.LoadMem();
    }
    TFuzzFile file(bytes);
    machine.UseDataSet = 1;
    machine.datasetfileptr = file.get();
    TAnswerLines noAnswers("");
    TList<char*> output;
    RunToHalt(machine, output, noAnswers);
    machine.datasetfileptr = nullptr;
    RequireSoundMachine(machine);

    const size_t accepted = AcceptedLines(lines);
    const size_t prints = accepted < 999 ? accepted : 999;
    Require(machine.count66 == static_cast<int>(prints), "one print per accepted data set line");
    if (accepted > 999)
        Require(std::strstr(machine.mesg, "Exceeds Maximum of 999") != nullptr, "print limit halt");
    else if (accepted == lines.size())
        Require(std::strncmp(machine.mesg, "Unexpected End of Data File\r\n", 29) == 0, "end of data halt");
    else
        Require(std::strncmp(machine.mesg, "Illegal Data in Data File\r\n", 27) == 0, "illegal data halt");
}

// The Input dialog's check on each line: accepted exactly when VerifyLine
// accepts the first four characters, and then a word.
void CheckInputDialog(const std::vector<std::string>& lines)
{
    TTelkStruct machine(1u);
    for (const std::string& line : lines) {
        char field[5] = {};
        std::strncpy(field, line.c_str(), 4);
        const bool accepted = AcceptInputNumber(machine, line.c_str());
        Require(accepted == (VerifyLine(field) == 1), "the Input dialog's check is VerifyLine's");
        if (accepted)
            Require(IsPlainWord(machine.inputdata), "an accepted number becomes a word");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = ExpectedLines(bytes);
    CheckReader(bytes, lines, 5);
    CheckReader(bytes, lines, size > 0 ? 1 + data[0] % 12 : 1);
    CheckReadRun(bytes, lines);
    CheckInputDialog(lines);
    return 0;
}
