// The three commands of telk-cli over the machine, the assembler, the loaders
// and the run loop; every text they print is the system's own.
#include "cli/commands.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "assembler/telkasm.h"
#include "cli/report.h"
#include "cli/terminalinput.h"
#include "execution/datainput.h"
#include "execution/runloop.h"
#include "machine/telkstrc.h"
#include "machine/texts.h"
#include "util/mylistln.h"
#include "util/textlines.h"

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

// Reads PROGRAM into lines; false (with the message) when it cannot be read.
bool ReadProgram(const std::string& path, std::string& text)
{
    if (ReadDocumentFile(path, text))
        return true;
    std::fprintf(stderr, kUnableToReadText, path.c_str());
    std::fputc('\n', stderr);
    return false;
}

// Applies --fill; false (with a usage message) for a word that fails the check.
bool ApplyFill(const std::string& fill, TTelkStruct& machine)
{
    if (fill.empty())
        return true;
    if (fill.size() != 4 || !VerifyLine(fill.c_str())) {
        std::fprintf(stderr, "--fill: %s is not a word (four digits, or a minus sign and three digits)\n",
                     fill.c_str());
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
    if (!ReadProgram(options.program, text))
        return kExitUsage;
    if (!ApplyFill(options.fill, TheMachine))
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
    TheMachine.UseDataSet = options.data.empty() ? 0 : 1;
    return options.data.empty() || OpenDataSetFile(TheMachine, options.data);
}

class TTraceWriter : public TRunObserver {
public:
    void AfterInstruction(const TTelkStruct& m, int location, const char* word) override
    {
        std::fprintf(stderr, "%s%s  A=%s  Q=%s\n", m.loc[location], word, m.AReg, m.QReg);
    }
};

} // namespace

int CommandAsm(const TCliOptions& options)
{
    std::string text;
    if (!ReadProgram(options.program, text))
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
    if (!OpenData(options)) {
        std::fputs(TerminalText(TheMachine.mesg).c_str(), stderr);
        return kExitDataSet;
    }
    LoadProgram(options, text);
    const std::string loadReport = TerminalText(TheMachine.mesg);
    std::fputs(loadReport.c_str(), stderr);

    TTerminalInput input(stdin, stderr);
    TTraceWriter trace;
    RunToHalt(TheMachine, OutputLines, input, options.trace ? &trace : nullptr);
    WriteRunResult(TheMachine, OutputLines, loadReport, options.memory, options.json);
    CloseDataSet(TheMachine);
    return kExitDone;
}
