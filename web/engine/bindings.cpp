// The engine's face to JavaScript: the core's results turned into plain
// objects. Every text here is the core's; nothing is composed or decided
// here. Strings cross one byte a character (latin1), so bytes stay exact.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

#include "core/assembler/linemap.h"
#include "core/assembler/listingrow.h"
#include "core/assembler/livecheck.h"
#include "core/assembler/telkasm.h"
#include "debugbinding.h"
#include "core/run/datacheck.h"
#include "core/run/datainput.h"
#include "core/run/debugstep.h"
#include "core/run/runoptions.h"
#include "core/machine/codecheck.h"
#include "core/machine/telkstrc.h"
#include "core/machine/texts.h"
#include "runsession.h"
#include "core/util/mylistln.h"
#include "core/util/textlines.h"
#include "core/text/memorydump.h"

using emscripten::val;

namespace {

val Array(const std::vector<std::string>& items)
{
    val array = val::array();
    for (const std::string& item : items)
        array.call<void>("push", item);
    return array;
}

TRunRequest RequestOf(const val& options)
{
    TRunRequest request;
    request.assembly = options["assembly"].as<bool>();
    request.text = options["text"].as<std::string>();
    if (options["fill"].isString()) {
        request.fillGiven = true;
        request.fill = options["fill"].as<std::string>();
    }
    if (options["data"].isString()) {
        request.dataGiven = true;
        request.data = options["data"].as<std::string>();
    }
    if (options["dataUnreadable"].isTrue()) {
        request.dataGiven = true;
        request.dataReadable = false;
    }
    request.trace = options["trace"].isTrue();
    return request;
}

const char* StateName(TRunState state)
{
    switch (state) {
    case TRunState::AsmErrors: return "asm-errors";
    case TRunState::DataSetError: return "data-set-error";
    case TRunState::AwaitingInput: return "awaiting-input";
    case TRunState::Halted: return "halted";
    }
    return "halted";
}

val ProgressObject(const TRunProgress& p)
{
    val object = val::object();
    object.set("state", std::string(StateName(p.state)));
    object.set("listing", p.listing);
    object.set("errors", p.errors);
    object.set("message", p.message);
    object.set("loadReport", p.loadReport);
    object.set("output", p.output);
    object.set("reading", p.reading);
    object.set("trace", p.trace);
    return object;
}

val LiveReportObject(const TLiveReport& report, int errors)
{
    val marks = val::array();
    for (const TLiveMark& mark : report.marks) {
        val m = val::object();
        m.set("line", mark.line);
        m.set("first", mark.firstColumn);
        m.set("last", mark.lastColumn);
        m.set("letters", mark.letters);
        m.set("text", mark.text);
        marks.call<void>("push", m);
    }
    val object = val::object();
    object.set("errors", errors);
    object.set("marks", marks);
    object.set("documentTexts", Array(report.documentTexts));
    return object;
}

val AssembleDocument(const std::string& text)
{
    TTextLines lines(text);
    OutputLines.Clear();
    TheMachine.editfileptr = &lines;
    const int errors = TheAssembler.Assm();
    TheMachine.editfileptr = nullptr;
    val object = val::object();
    object.set("listing", DrainLines(OutputLines));
    object.set("errors", errors);
    object.set("verdict", std::string(TheMachine.mesg));
    return object;
}

val LiveCheckAssembly(const std::string& text)
{
    static TAsmLiveChecker checker;
    static TLiveReport report;
    report.Clear();
    const int errors = checker.Check(TTextLines(text), report);
    return LiveReportObject(report, errors);
}

val LiveCheckMachineCode(const std::string& text)
{
    static TTelkStruct scratch(1u);
    TLiveReport report;
    CheckMachineCode(TTextLines(text), scratch, report);
    return LiveReportObject(report, static_cast<int>(report.marks.size()));
}

val LiveCheckDataSet(const std::string& text)
{
    TLiveReport report;
    CheckDataSet(TTextLines(text), report);
    return LiveReportObject(report, static_cast<int>(report.marks.size()));
}

val LoadProgram(const val& options)
{
    const TRunRequest request = RequestOf(options);
    TRunProgress progress;
    OutputLines.Clear();
    if (PrepareLoad(request, progress))
        progress.loadReport = LoadPrepared(request);
    return ProgressObject(progress);
}

val MachineState()
{
    const TTelkStruct& m = TheMachine;
    std::vector<std::string> memory;
    std::vector<std::string> labels;
    for (int i = 0; i < 100; ++i) {
        memory.emplace_back(m.memory[i]);
        labels.emplace_back(m.loc[i]);
    }
    char dump[kMemoryDumpSize];
    BuildMemoryDump(m, dump, sizeof dump);
    char next[32];
    NextInstructionText(m, next, sizeof next);
    val object = val::object();
    object.set("memory", Array(memory));
    object.set("labels", Array(labels));
    object.set("A", std::string(m.AReg));
    object.set("Q", std::string(m.QReg));
    object.set("next", m.current_instruct);
    object.set("nextText", std::string(next));
    object.set("instructions", m.countexec);
    object.set("prints", m.count66);
    object.set("halted", m.haltprogram != 0);
    object.set("dump", std::string(dump));
    return object;
}

// The symbols of the last assembly, and the location each source line
// fills (-1 for none), counted from line 1.
val Symbols()
{
    val symbols = val::array();
    for (int i = 0; i < TheAssembler.nosymbols && i < 100; ++i) {
        val s = val::object();
        s.set("name", std::string(TheAssembler.symboltable[i]));
        s.set("address", std::string(TheAssembler.symboltableaddr[i]));
        symbols.call<void>("push", s);
    }
    return symbols;
}

val LineAddresses()
{
    const TAssembledLines map = AssembledLines(TheAssembler);
    val addresses = val::array();
    for (int line = 1; line <= 100; ++line)
        addresses.call<void>("push", map.AddressOf(line));
    return addresses;
}

// The source line and the column of the first field in error of a listing
// row; null for a line that is no row.
val RowSource(const std::string& row)
{
    int line = 0;
    int column = 0;
    if (!ListingRowSource(row.c_str(), line, column))
        return val::null();
    val object = val::object();
    object.set("line", line);
    object.set("column", column);
    return object;
}

val Texts()
{
    val t = val::object();
    t.set("unableToRead", std::string(kUnableToReadText));
    t.set("incorrectData", std::string(kIncorrectDataText));
    t.set("incorrectDataCaption", std::string(kIncorrectDataCaption));
    t.set("haltedCaption", std::string(kHaltedCaption));
    t.set("restartProgram", std::string(kRestartProgramText));
    // The caption of the box that reports a data set that cannot be opened,
    // for a continuous run and for a debugger run.
    t.set("dataSetCaptionRun", std::string(DataSetErrorCaption(0)));
    t.set("dataSetCaptionDebug", std::string(DataSetErrorCaption(1)));
    return t;
}

bool VerifyField(const std::string& text)
{
    return VerifyLine(text.c_str()) != 0;
}

// The Run session as JavaScript holds it.
class TRunHandle {
public:
    val Start(const val& options) { return ProgressObject(session_.Start(RequestOf(options))); }
    // null for an answer the Input dialog refuses.
    val Answer(const std::string& answer)
    {
        TRunProgress progress;
        return session_.Answer(answer, progress) ? ProgressObject(progress) : val::null();
    }
    val Cancel() { return ProgressObject(session_.Cancel()); }

private:
    TRunSession session_;
};

val DebugObject(const TDebugProgress& p)
{
    val object = val::object();
    object.set("awaiting", p.awaiting);
    object.set("reading", p.reading);
    object.set("refresh", p.refresh);
    object.set("caption", p.caption);
    object.set("text", p.text);
    object.set("line", p.line);
    object.set("steps", p.steps);
    return object;
}

class TDebugHandle {
public:
    val Start(const val& options) { return ProgressObject(debugger_.Start(RequestOf(options))); }
    val Step(const val& answer, bool cancel)
    {
        const std::string text = answer.isString() ? answer.as<std::string>() : std::string();
        return DebugObject(debugger_.Step(answer.isString() ? &text : nullptr, cancel));
    }
    val Go(const val& locations, const val& answer, bool cancel)
    {
        TBreakpoints breakpoints;
        const int count = locations["length"].as<int>();
        for (int i = 0; i < count; ++i)
            breakpoints.Toggle(locations[i].as<int>());
        const std::string text = answer.isString() ? answer.as<std::string>() : std::string();
        return DebugObject(debugger_.Go(&breakpoints, answer.isString() ? &text : nullptr, cancel));
    }
    bool Back() { return debugger_.Back(); }
    std::string Restart() { return debugger_.Restart(); }
    val Output() const { return Array(debugger_.Output()); }
    int StepsKept() const { return static_cast<int>(debugger_.StepsKept()); }

private:
    TWebDebugger debugger_;
};

} // namespace

EMSCRIPTEN_BINDINGS(telk_engine)
{
    emscripten::function("assemble", &AssembleDocument);
    emscripten::function("liveCheckAssembly", &LiveCheckAssembly);
    emscripten::function("liveCheckMachineCode", &LiveCheckMachineCode);
    emscripten::function("liveCheckDataSet", &LiveCheckDataSet);
    emscripten::function("describeWord", emscripten::optional_override([](const std::string& field) {
                             return DescribeWord(field.c_str());
                         }));
    emscripten::function("letterMeaning", emscripten::optional_override([](const std::string& letter) {
                             return letter.empty() ? std::string() : LetterMeaning(letter[0]);
                         }));
    emscripten::function("loadProgram", &LoadProgram);
    emscripten::function("machineState", &MachineState);
    emscripten::function("symbols", &Symbols);
    emscripten::function("lineAddresses", &LineAddresses);
    emscripten::function("terminalText", &TerminalText);
    emscripten::function("listingRowSource", &RowSource);
    emscripten::function("verifyField", &VerifyField);
    emscripten::function("texts", &Texts);
    emscripten::class_<TRunHandle>("Run")
        .constructor<>()
        .function("start", &TRunHandle::Start)
        .function("answer", &TRunHandle::Answer)
        .function("cancel", &TRunHandle::Cancel);
    emscripten::class_<TDebugHandle>("Debugger")
        .constructor<>()
        .function("start", &TDebugHandle::Start)
        .function("step", &TDebugHandle::Step)
        .function("go", &TDebugHandle::Go)
        .function("back", &TDebugHandle::Back)
        .function("restart", &TDebugHandle::Restart)
        .function("output", &TDebugHandle::Output)
        .function("stepsKept", &TDebugHandle::StepsKept);
}
