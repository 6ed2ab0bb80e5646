// Assembly text through the assembler, its listing and, when it assembles
// without errors, the object code loader and a continuous run to the halt
// in lockstep with the reference model of the machine.
// As for machine code, answers to read instructions follow the first record
// separator byte (0x1E), one per line.
#include <cstring>
#include <string>

#include "core/assembler/telkasm.h"
#include "core/run/runloop.h"
#include "fuzzsupport.h"
#include "referencemachine.h"
#include "core/util/mylistln.h"
#include "core/util/textlines.h"

namespace {

template <size_t Rows, size_t Width>
bool AllTerminated(const char (&fields)[Rows][Width])
{
    for (const auto& field : fields)
        if (std::memchr(field, '\0', Width) == nullptr)
            return false;
    return true;
}

// Every field of every row terminated inside its width, the counts in range.
void RequireSoundAssembler(const TAsmStruct& a)
{
    Require(AllTerminated(a.symboltable) && AllTerminated(a.symboltableaddr), "symbol fields");
    Require(AllTerminated(a.error) && AllTerminated(a.addr) && AllTerminated(a.objcode), "row fields");
    Require(AllTerminated(a.line) && AllTerminated(a.locn) && AllTerminated(a.separat1)
                && AllTerminated(a.opcode) && AllTerminated(a.separat2) && AllTerminated(a.operand)
                && AllTerminated(a.separat3) && AllTerminated(a.sign) && AllTerminated(a.number)
                && AllTerminated(a.remarks),
            "source fields");
    Require(a.nosymbols >= 0 && a.nosymbols <= 100, "symbol count in 0..100");
    Require(a.programlines >= 0 && a.programlines <= 100, "listed rows in 0..100");
    Require(a.asmcount >= 0 && a.asmcount <= 100, "rows for the loader in 0..100");
}

// The listing: whole lines of the system's text, ending with the verdict.
void RequireListing(TList<char*>& lines, int errors)
{
    Require(lines.Length() >= 4, "a listing has its header and verdict");
    std::string last;
    lines.Head();
    while (lines.Length() != 0) {
        last = lines.Retrieve();
        Require(last.size() >= 2 && last.compare(last.size() - 2, 2, "\r\n") == 0,
                "listing entry ends with CRLF");
        lines.Remove();
    }
    const char* verdict = errors == 0 ? "Assembly Successful\r\n" : "Assembly Not Successful\r\n";
    Require(last.size() >= std::strlen(verdict)
                && last.compare(last.size() - std::strlen(verdict), std::string::npos, verdict) == 0,
            "the listing ends with its verdict");
}

// The loaded program run to its halt, in lockstep with the reference model.
void RunLoaded(TTelkStruct& machine, const std::string& answers)
{
    TReferenceMachine model(machine);
    TAnswerLines input(answers);
    TLockstep lockstep(model, answers);
    TList<char*> output;
    RunToHalt(machine, output, input, &lockstep);
    Require(machine.haltprogram == 1, "the run ends with a halt");
    RequireSoundMachine(machine);
    lockstep.AfterHalt(machine);
    Require(DrainLines(output) == model.output, "the run reports what the model reports");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TDocumentInput parts = SplitDocumentInput(data, size);
    const std::string& source = parts.document;
    const std::string& answers = parts.answers;

    TTelkStruct machine(SeedOf(data, size));
    TTextLines lines(source);
    machine.editfileptr = &lines;
    TAsmStruct assembler;
    TList<char*> listing;
    const int errors = Assemble(assembler, machine, listing);
    machine.editfileptr = nullptr;
    Require(errors >= 0, "an error count");
    RequireSoundAssembler(assembler);
    RequireListing(listing, errors);
    Require(std::memchr(machine.mesg, '\0', sizeof machine.mesg) != nullptr, "mesg terminated");
    if (errors != 0)
        return 0;

    LoadObjectCode(machine, assembler);
    Require(std::strncmp(machine.mesg, "Assembly & Load Successful\n", 27) == 0, "the load report");
    RequireSoundMachine(machine);
    RunLoaded(machine, answers);
    return 0;
}
