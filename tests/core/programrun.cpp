/*
 * Takes a source text through the core's steps, from document to halted machine, and gathers the
 * text of each step. Assembly is loaded only if it has no errors, while machine code goes straight
 * to the loader. An early return leaves the texts of the later steps empty.
 */
#include "programrun.h"

#include <deque>
#include <memory>

#include "core/assembler/telkasm.h"
#include "core/run/datainput.h"
#include "core/run/runloop.h"
#include "testsupport.h"
#include "core/util/textlines.h"

TProgramRun RunProgram(const std::string& source, bool assembly, const std::string& dataSet,
                       const std::vector<std::string>& answers)
{
    TProgramRun run;
    TTelkStruct machine = ZeroMachine();
    TList<char*> lines;
    TTextLines document(source);
    machine.editfileptr = &document;
    if (assembly) {
        auto assembler = std::make_unique<TAsmStruct>();
        run.errors = Assemble(*assembler, machine, lines);
        // The same list later takes the run's output, so the listing is drained from it first.
        run.listing = TerminalText(DrainLines(lines));
        if (run.errors != 0)
            return run;
        LoadObjectCode(machine, *assembler);
    } else {
        machine.LoadMem();
    }
    machine.editfileptr = nullptr;
    run.loadReport = TerminalText(machine.mesg);
    if (machine.haltprogram != 0)
        return run;
    machine.UseDataSet = dataSet.empty() ? 0 : 1;
    if (!dataSet.empty() && !OpenDataSetFile(machine, dataSet)) {
        // When the data set cannot be opened, the machine's message stands in for the run's
        // output.
        run.output = TerminalText(machine.mesg);
        return run;
    }
    TScriptedInput input(std::deque<std::string>(answers.begin(), answers.end()));
    RunToHalt(machine, lines, input);
    CloseDataSet(machine);
    run.output = TerminalText(DrainLines(lines));
    return run;
}
