// Machine-code text through the loader and a continuous run to the halt.
// The input is the document's text; after the first record separator byte
// (0x1E) come the answers to read instructions, one per line, as a student
// would type them into the Input dialog. Without answers every read cancels.
#include <cstring>
#include <string>

#include "execution/runloop.h"
#include "fuzzsupport.h"
#include "util/mylistln.h"
#include "util/textlines.h"

namespace {

const char kAnswersSeparator = '\x1e';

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
void RequireOutputLines(TList<char*>& lines, const TTelkStruct& m)
{
    Require(lines.Length() >= 1 && lines.Length() <= m.countexec + 1, "output lines for the run");
    lines.Head();
    while (lines.Length() != 0) {
        const char* text = lines.Retrieve();
        const size_t n = std::strlen(text);
        Require(n >= 2 && text[n - 2] == '\r' && text[n - 1] == '\n', "output line ends with CRLF");
        lines.Remove();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t split = bytes.find(kAnswersSeparator);
    const std::string program = bytes.substr(0, split);
    const std::string answers = split == std::string::npos ? "" : bytes.substr(split + 1);

    TTelkStruct machine(SeedOf(data, size));
    TTextLines lines(program);
    machine.editfileptr = &lines;
    machine.LoadMem();
    machine.editfileptr = nullptr;
    RequireLoadReport(machine);
    RequireSoundMachine(machine);

    TAnswerLines input(answers);
    TSoundStepObserver observer;
    TList<char*> output;
    RunToHalt(machine, output, input, &observer);
    Require(machine.haltprogram == 1, "the run ends with a halt");
    RequireSoundMachine(machine);
    RequireOutputLines(output, machine);
    return 0;
}
