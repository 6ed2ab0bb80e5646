// The asm, load and run commands of telk-cli over the core API; every text
// they print is the system's own.
#include "cli/commands.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "cli/output.h"
#include "cli/report.h"
#include "cli/terminalinput.h"
#include "core/api/telk.h"
#include "core/machine/telkstrc.h"
#include "core/machine/texts.h"
#include "core/run/runloop.h"
#include "core/util/textlines.h"

bool IsAssemblyName(const std::string& name)
{
    return telk::DocumentKindOf(name) == telk::DocumentKind::Assembly;
}

bool IsSubcommandName(const char* word)
{
    for (const char* name : {"asm", "load", "run", "test", "assignment"}) {
        if (std::strcmp(word, name) == 0)
            return true;
    }
    return false;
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
    Fail(UnableToReadText(path) + "\n", kExitUsage, asJson);
    return false;
}

// An option given with an empty value is a usage error, never "not given".
bool CheckNotEmpty(const char* option, bool given, const std::string& value, const char* what, bool asJson)
{
    if (!given || !value.empty())
        return true;
    Fail(std::string(option) + ": empty, but it must name " + what + "\n", kExitUsage, asJson);
    return false;
}

// Checks --fill; false (with a usage message) for a word that fails the check.
bool CheckFill(const TCliOptions& options, bool asJson)
{
    if (!options.fillGiven || telk::IsWordField(options.fill))
        return true;
    Fail("--fill: " + options.fill + " is not a word (four digits, or a minus sign and three digits)\n", kExitUsage,
         asJson);
    return false;
}

// The part common to load and run: check the options, read PROGRAM.
int Prepare(const TCliOptions& options, std::string& text, bool asJson)
{
    if (!CheckNotEmpty("--fill", options.fillGiven, options.fill, "a word (e.g. 0000, -012)", asJson) ||
        !CheckNotEmpty("--data", options.dataGiven, options.data, "a data set file", asJson))
        return kExitUsage;
    if (!ReadProgram(options.program, text, asJson))
        return kExitUsage;
    if (!CheckFill(options, asJson))
        return kExitUsage;
    return kExitDone;
}

telk::DocumentKind KindOf(const TCliOptions& options)
{
    // Whatever is not assembly is read as machine code.
    return IsAssemblyName(options.program) ? telk::DocumentKind::Assembly : telk::DocumentKind::MachineCode;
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
    const telk::AssemblyResult assembly = telk::Assemble(text);
    WriteListing(assembly);
    return assembly.success ? kExitDone : kExitAsmErrors;
}

int CommandLoad(const TCliOptions& options)
{
    std::string text;
    const int prepared = Prepare(options, text, false);
    if (prepared != kExitDone)
        return prepared;
    telk::LoadOptions load;
    load.fill = options.fillGiven ? options.fill : std::string();
    const telk::LoadResult result = telk::Load(text, KindOf(options), load);
    if (!result.loaded) {
        WriteAssemblyErrors(result.assembly, false);
        return kExitAsmErrors;
    }
    WriteLoadText(result);
    return kExitDone;
}

int CommandRun(const TCliOptions& options)
{
    std::string text;
    const int prepared = Prepare(options, text, options.json);
    if (prepared != kExitDone)
        return prepared;
    telk::RunOptions run;
    run.fill = options.fillGiven ? options.fill : std::string();
    run.useDataSet = options.dataGiven;
    run.dataSetPath = options.data;
    telk::RunSession session;
    const telk::RunResult loaded = session.Load(text, KindOf(options), run);
    if (loaded.dataSetUnreadable)
        return Fail(TerminalText(loaded.error), kExitDataSet, options.json);
    if (loaded.state == telk::RunState::NotRun) {
        WriteAssemblyErrors(loaded.assembly, options.json);
        return kExitAsmErrors;
    }
    const std::string loadReport = TerminalText(loaded.loadReport);
    WriteText(stderr, loadReport);

    // The lines printed before a question go out before it is asked, so a
    // terminal shows the run in the order it happened (JSON waits for the halt).
    std::size_t shown = 0;
    auto showPrinted = [&session, &shown, &options] {
        if (options.json)
            return;
        const std::string text = session.OutputSoFar();
        if (text.size() == shown)
            return;
        WriteText(stdout, TerminalText(text.substr(shown)));
        std::fflush(stdout);
        shown = text.size();
    };
    TTerminalInput input(stdin, stderr, showPrinted);
    TTraceWriter trace;
    const telk::RunResult result = session.RunWith(input, options.trace ? &trace : nullptr);
    WriteRunResult(result, loadReport, options.memory, options.json, shown);
    return kExitDone;
}
