// Machine-code text through the loader and a continuous run to the halt,
// checked after the load and every instruction against the reference model
// of the machine; then the same program stepped in the debugger, which must
// end in the same state with the same texts. The input is the document's text; after the
// first record separator byte (0x1E) come the answers to read instructions,
// one per line, as a student would type them into the Input dialog. Without
// answers every read cancels.
#include <cstring>
#include <string>
#include <vector>

#include "core/run/debugstep.h"
#include "core/run/runloop.h"
#include "fuzzsupport.h"
#include "referencemachine.h"
#include "core/util/mylistln.h"
#include "core/util/textlines.h"
#include "core/machine/editbinding.h"

namespace {

// The document's lines, whole, as the loader may read them.
std::vector<std::string> DocumentLines(const TTextLines& doc)
{
    std::vector<std::string> result;
    for (int k = 0; k < doc.GetNumLines(); ++k) {
        std::string line(static_cast<size_t>(doc.GetLineLength(k)) + 1, '\0');
        doc.GetLine(&line[0], static_cast<int>(line.size()), k);
        line.resize(line.size() - 1);
        result.push_back(line);
    }
    return result;
}

void RequireLoadReport(const TTelkStruct& m)
{
    const char* forms[] = {"Load Successful\n", "Program Error Loading ", "Program Missing End\n",
                           "Too Many Lines in Program\n"};
    bool known = false;
    for (const char* form : forms)
        known = known || std::strncmp(m.mesg, form, std::strlen(form)) == 0;
    Require(known, "the load leaves one of its reports");
    Require(m.haltprogram == 0 && m.countexec == 0 && m.count66 == 0, "a load starts a fresh run");
}

// Every entry of the run's output is a whole line of the system's text.
// Returns the output as one text.
std::string RequireOutputLines(TList<char*>& lines, const TTelkStruct& m)
{
    Require(lines.Length() >= 1 && lines.Length() <= m.countexec + 1, "output lines for the run");
    std::string output;
    lines.Head();
    while (lines.Length() != 0) {
        const char* text = lines.Retrieve();
        const size_t n = std::strlen(text);
        Require(n >= 2 && text[n - 2] == '\r' && text[n - 1] == '\n', "output line ends with CRLF");
        output += text;
        lines.Remove();
    }
    return output;
}

// Steps the loaded machine to its halt as the debugger does, collecting what
// its boxes and output list show in the order the continuous run reports it.
std::string StepToHalt(TTelkStruct& m, TNumberSource& input)
{
    std::string shown;
    while (m.haltprogram == 0) {
        const TDebugStep step = DebugStep(m, input);
        const bool warned = step.caption && std::strcmp(step.caption, "A-Register") == 0;
        const bool halted = step.caption && std::strcmp(step.caption, "PROGRAM HALTED") == 0;
        Require(warned || halted || step.caption == nullptr, "a known message box");
        Require(halted == (m.haltprogram == 1), "the halt box exactly when the machine halts");
        if (warned)
            shown += step.text;
        if (step.refresh & kAppendOutput)
            shown += std::string(step.line) + "\r\n";
        if (halted)
            shown += step.text;
    }
    return shown;
}

void RequireSameEnd(const TTelkStruct& run, const TTelkStruct& stepped)
{
    Require(std::memcmp(run.memory, stepped.memory, sizeof run.memory) == 0, "same memory");
    Require(std::strcmp(run.AReg, stepped.AReg) == 0 && std::strcmp(run.QReg, stepped.QReg) == 0,
            "same registers");
    Require(run.current_instruct == stepped.current_instruct && run.countexec == stepped.countexec
                && run.count66 == stepped.count66,
            "same program counter and counts");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TDocumentInput parts = SplitDocumentInput(data, size);
    const std::string& program = parts.document;
    const std::string& answers = parts.answers;

    TTelkStruct machine(SeedOf(data, size));
    TReferenceMachine model(machine);
    TTextLines lines(program);
    {
        const TEditBinding bound(machine, lines);
        machine.LoadMem();
    }
    RequireLoadReport(machine);
    RequireSoundMachine(machine);
    model.Load(DocumentLines(lines));
    RequireSame(model, machine);

    TTelkStruct stepped = machine;
    TAnswerLines input(answers);
    TLockstep lockstep(model, answers);
    TList<char*> output;
    RunToHalt(machine, output, input, &lockstep);
    Require(machine.haltprogram == 1, "the run ends with a halt");
    RequireSoundMachine(machine);
    lockstep.AfterHalt(machine);
    const std::string runText = RequireOutputLines(output, machine);
    Require(runText == model.output, "the run reports what the model reports");

    TAnswerLines stepInput(answers);
    const std::string stepText = StepToHalt(stepped, stepInput);
    RequireSoundMachine(stepped);
    RequireSameEnd(machine, stepped);
    Require(runText == stepText, "the debugger shows what the run reports");
    return 0;
}
