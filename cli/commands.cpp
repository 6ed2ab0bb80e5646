// The three commands of telk-cli over the machine, the assembler, the loaders
// and the run loop; every text they print is the system's own.
#include "cli/commands.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "core/assembler/telkasm.h"
#include "cli/output.h"
#include "cli/report.h"
#include "cli/terminalinput.h"
#include "core/run/datainput.h"
#include "core/run/runloop.h"
#include "core/machine/telkstrc.h"
#include "core/machine/texts.h"
#include "core/util/mylistln.h"
#include "core/util/textlines.h"

bool IsAssemblyName(const std::string& name)
{
    if (name.size() < 4)
        return false;
    std::string tail = name.substr(name.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".asm";
}

namespace {

// Reports a failure on standard error and, with --json, as a JSON object on
// standard output too; returns status.
int Fail(const std::string& message, int status, bool asJson)
{
    WriteText(stderr, message);
    if (asJson)
        WriteErrorJson(message, status);
    return status;
}

// Reads PROGRAM into lines; false (with the message) when it cannot be read.
bool ReadProgram(const std::string& path, std::string& text, bool asJson)
{
    if (ReadDocumentFile(path, text))
        return true;
    std::string message = kUnableToReadText;
    message.replace(message.find("%s"), 2, path);
    Fail(message + "\n", kExitUsage, asJson);
    return false;
}

// An option given with an empty value is a usage error, never "not given".
bool CheckNotEmpty(const char* option, bool given, const std::string& value, const char* what)
{
    if (!given || !value.empty())
        return true;
    WriteText(stderr, std::string(option) + ": empty, but it must name " + what + "\n");
    return false;
}

// Applies --fill; false (with a usage message) for a word that fails the check.
bool ApplyFill(const TCliOptions& options, TTelkStruct& machine)
{
    const std::string& fill = options.fill;
    if (!options.fillGiven)
        return true;
    if (fill.size() != 4 || !VerifyLine(fill.c_str())) {
        WriteText(stderr, "--fill: " + fill + " is not a word (four digits, or a minus sign and three digits)\n");
        return false;
    }
    char word[kWordSize];
    FieldToWord(word, fill.c_str());
    FillMachine(machine, word);
    return true;
}

// Assembles text as the Asm command does; the listing is left in OutputLines.
int AssembleText(const std::string& text)
{
    TTextLines lines(text);
    TheMachine.editfileptr = &lines;
    const int errors = TheAssembler.Assm();
    TheMachine.editfileptr = nullptr;
    return errors;
}

// Assembles a program that is to be loaded: with errors the listing (or the
// JSON object) is written and nothing may load; without, the listing is
// discarded as the Load command discards it.
int AssembleForLoad(const std::string& text, bool asJson)
{
    const int errors = AssembleText(text);
    if (errors != 0) {
        WriteAssemblyErrors(OutputLines, errors, asJson);
        return kExitAsmErrors;
    }
    OutputLines.Clear();
    return kExitDone;
}

// The part common to load and run: read, fill, and assemble an assembly
// document.
int Prepare(const TCliOptions& options, std::string& text, bool asJson)
{
    if (!CheckNotEmpty("--fill", options.fillGiven, options.fill, "a word (e.g. 0000, -012)") ||
        !CheckNotEmpty("--data", options.dataGiven, options.data, "a data set file"))
        return kExitUsage;
    if (!ReadProgram(options.program, text, asJson))
        return kExitUsage;
    if (!ApplyFill(options, TheMachine))
        return kExitUsage;
    if (IsAssemblyName(options.program))
        return AssembleForLoad(text, asJson);
    return kExitDone;
}

// Loads the prepared program: the object code of its assembly, or its
// machine-code text.
void LoadProgram(const TCliOptions& options, const std::string& text)
{
    if (IsAssemblyName(options.program)) {
        TheMachine.LoadMem(1);
        return;
    }
    TTextLines lines(text);
    TheMachine.editfileptr = &lines;
    TheMachine.LoadMem();
    TheMachine.editfileptr = nullptr;
}

// Opens --data; false (with the message in mesg) when it cannot be opened.
bool OpenData(const TCliOptions& options)
{
    TheMachine.UseDataSet = options.dataGiven ? 1 : 0;
    return !options.dataGiven || OpenDataSetFile(TheMachine, options.data);
}

class TTraceWriter : public TRunObserver {
public:
    void AfterInstruction(const TTelkStruct& m, int location, const char* word) override
    {
        char line[64];
        std::snprintf(line, sizeof line, "%s%s  A=%s  Q=%s\n", m.loc[location], word, m.AReg, m.QReg);
        WriteText(stderr, line);
    }
};

} // namespace

int CommandAsm(const TCliOptions& options)
{
    std::string text;
    if (!ReadProgram(options.program, text, false))
        return kExitUsage;
    const int errors = AssembleText(text);
    WriteListing(OutputLines);
    return errors == 0 ? kExitDone : kExitAsmErrors;
}

int CommandLoad(const TCliOptions& options)
{
    std::string text;
    const int prepared = Prepare(options, text, false);
    if (prepared != kExitDone)
        return prepared;
    LoadProgram(options, text);
    WriteLoadText(TheMachine);
    return kExitDone;
}

int CommandRun(const TCliOptions& options)
{
    std::string text;
    const int prepared = Prepare(options, text, options.json);
    if (prepared != kExitDone)
        return prepared;
    if (!OpenData(options))
        return Fail(TerminalText(TheMachine.mesg), kExitDataSet, options.json);
    LoadProgram(options, text);
    const std::string loadReport = TerminalText(TheMachine.mesg);
    WriteText(stderr, loadReport);

    TTerminalInput input(stdin, stderr);
    TTraceWriter trace;
    RunToHalt(TheMachine, OutputLines, input, options.trace ? &trace : nullptr);
    WriteRunResult(TheMachine, OutputLines, loadReport, options.memory, options.json);
    CloseDataSet(TheMachine);
    return kExitDone;
}
