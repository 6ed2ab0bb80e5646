// The engine's face to JavaScript: the core API, its results turned into
// plain objects (values.h, made from telk.h). Every text here is the core's;
// nothing is composed or decided here. Strings cross one byte a character (latin1), so a
// document's bytes reach the core exactly as a file's would.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "core/api/telk.h"
#include "core/assembler/listingrow.h"
#include "core/machine/codecheck.h"
#include "core/machine/numbersource.h"
#include "core/machine/telkstrc.h"
#include "core/run/datainput.h"
#include "core/run/runloop.h"
#include "core/util/textlines.h"
#include "values.h"

using emscripten::val;

namespace {

// The source line and the column of the first field in error of a listing
// row; null for a line that is no row.
val RowSource(const std::string& row)
{
    // Both are handed to ListingRowSource to be filled in, and their values are used only when it
    // returns true; on false the zeros never reach JavaScript.
    int line = 0;
    int column = 0;
    if (!ListingRowSource(row.c_str(), line, column))
        return val::null();
    // A fresh plain object for each row, so the caller may keep or change it without touching the
    // engine.
    val object = val::object();
    object.set("line", line);
    object.set("column", column);
    return object;
}

// A read's number from a JavaScript function ask(refused), called again
// after the core refused its answer; null is Cancel.
class TAskingSource : public TNumberSource {
public:
    // ask must answer at once: a function that returns a promise gives a value that is not a
    // string, which AskNumber takes as Cancel.
    explicit TAskingSource(val ask) : ask_(std::move(ask)) {}

    // Returns true once the core has accepted an answer and false when the user cancels. There is
    // no limit on the attempts, so ask has to give way in the end with an acceptable string or
    // with something that is not a string.
    bool AskNumber(TTelkStruct& machine) override
    {
        // Tells ask whether this is a repeat. If the first answer is refused and the second
        // accepted, the calls are ask(false) and then ask(true).
        bool refused = false;
        for (;;) {
            const val answer = ask_(refused);
            // Not only null cancels: undefined and a JavaScript number do too. The answer 5 ends
            // the read, while "5" goes on to the core to be judged.
            if (!answer.isString())
                return false;
            // The temporary string lives until the end of this call, so the pointer is good only
            // during it. The machine goes along because the core, not this class, decides what
            // number it takes.
            if (AcceptInputNumber(machine, answer.as<std::string>().c_str()))
                return true;
            refused = true;
        }
    }

private:
    // Holds a reference to the JavaScript function, which keeps it from being collected while a
    // run may still call it.
    val ask_;
};

// Tells a JavaScript function trace(label, word, A, Q) after each instruction.
class TTracer : public TRunObserver {
public:
    explicit TTracer(val trace) : trace_(std::move(trace)) {}

    // Runs inside the engine's loop, so the run waits until trace returns; what trace returns is
    // ignored.
    void AfterInstruction(const TTelkStruct& m, int location, const char* word) override
    {
        // The label is that of the instruction just executed, while A and Q are the registers as
        // it left them. The std::string copies are what crosses to JavaScript, so trace may keep
        // them although the machine goes on changing.
        trace_(std::string(m.loc[location]), std::string(word), std::string(m.AReg), std::string(m.QReg));
    }

private:
    val trace_;
};

// One run as a JavaScript object. The session holds all the state between calls; the methods only
// convert arguments on the way in and results on the way out. JavaScript must call delete() on the
// object to free the session, as embind does not tie its life to garbage collection.
class TRunHandle {
public:
    val Start(const std::string& text, const std::string& kind, const val& options)
    {
        // The kind arrives as a name and the options as a plain object; both are converted here so
        // the session sees only the core's own types.
        return web::ValueOf(session_.Start(text, web::DocumentKindNamed(kind), web::RunOptionsOf(options)));
    }
    val Load(const std::string& text, const std::string& kind, const val& options)
    {
        return web::ValueOf(session_.Load(text, web::DocumentKindNamed(kind), web::RunOptionsOf(options)));
    }
    val Continue() { return web::ValueOf(session_.Continue()); }
    val Answer(const std::string& number) { return web::ValueOf(session_.Answer(number)); }
    val Cancel() { return web::ValueOf(session_.Cancel()); }
    // Runs to the halt, asking ask for every read; trace, unless null, is
    // told after each instruction.
    val RunWith(val ask, val trace)
    {
        // Source and tracer live on this call's stack, so they serve this one run and are gone
        // when it returns.
        TAskingSource source(std::move(ask));
        // Without a tracer the session is called with no observer at all, which spares a call into
        // JavaScript after each instruction.
        if (trace.isNull() || trace.isUndefined())
            return web::ValueOf(session_.RunWith(source));
        TTracer tracer(std::move(trace));
        return web::ValueOf(session_.RunWith(source, &tracer));
    }
    val Result() const { return web::ValueOf(session_.Result()); }
    std::string OutputSoFar() const { return session_.OutputSoFar(); }

private:
    telk::RunSession session_;
};

// The stepping counterpart of TRunHandle, built the same way: one session per object, with
// breakpoints, changes to words and registers, and questions about its state passed straight to
// it.
class TDebugHandle {
public:
    val Start(const std::string& text, const std::string& kind, const val& options)
    {
        return web::ValueOf(session_.Start(text, web::DocumentKindNamed(kind), web::RunOptionsOf(options)));
    }
    val Restart() { return web::ValueOf(session_.Restart()); }
    val Step() { return web::ValueOf(session_.Step()); }
    val Go() { return web::ValueOf(session_.Go()); }
    val Back() { return web::ValueOf(session_.Back()); }
    bool CanBack() const { return session_.CanBack(); }
    val Answer(const std::string& number) { return web::ValueOf(session_.Answer(number)); }
    val Cancel() { return web::ValueOf(session_.Cancel()); }
    void SetBreakpoint(int location, bool on) { session_.SetBreakpoint(location, on); }
    bool HasBreakpoint(int location) const { return session_.HasBreakpoint(location); }
    val Breakpoints() const { return web::Ints(session_.Breakpoints()); }
    val SetWord(int location, const std::string& word) { return web::ValueOf(session_.SetWord(location, word)); }
    val SetA(const std::string& word) { return web::ValueOf(session_.SetA(word)); }
    val SetQ(const std::string& word) { return web::ValueOf(session_.SetQ(word)); }
    int LineOfLocation(int location) const { return session_.LineOfLocation(location); }
    int LocationOfLine(int line) const { return session_.LocationOfLine(line); }
    std::string NextInstruction() const { return session_.NextInstruction(); }
    std::string DecodedNext() const { return session_.DecodedNext(); }
    val State() const { return web::ValueOf(session_.State()); }
    std::string MemoryDump() const { return session_.MemoryDump(); }
    val Output() const { return web::Strings(session_.Output()); }
    val Symbols() const { return web::ValueOf(session_.Symbols()); }

private:
    telk::DebugSession session_;
};

} // namespace

// The quoted names are what JavaScript calls. Nothing ties them to the C++ names at compile time,
// so changing one breaks its callers without an error here.
EMSCRIPTEN_BINDINGS(telk_engine)
{
    using emscripten::function;
    using emscripten::optional_override;
    // Kinds cross as names in both directions; untitled is itself the name of a kind, converted
    // before DocumentKindOf gets it.
    function("documentKindOf", optional_override([](const std::string& name, const std::string& untitled) {
                 return web::DocumentKindName(telk::DocumentKindOf(name, web::DocumentKindNamed(untitled)));
             }));
    function("assemble", optional_override([](const std::string& text) { return web::ValueOf(telk::Assemble(text)); }));
    function("load", optional_override([](const std::string& text, const std::string& kind, const std::string& fill) {
                 telk::LoadOptions options;
                 // Only fill comes from the caller; any other load option keeps its default.
                 options.fill = fill;
                 return web::ValueOf(telk::Load(text, web::DocumentKindNamed(kind), options));
             }));
    function("isWordField", &telk::IsWordField);
    function("check", optional_override([](const std::string& text, const std::string& kind) {
                 return web::ValueOf(telk::Check(text, web::DocumentKindNamed(kind)));
             }));
    // Wrapped because DescribeWord takes a C string, which embind does not accept from JavaScript;
    // the functions bound by address already have types it can convert.
    function("describeWord", optional_override([](const std::string& field) { return DescribeWord(field.c_str()); }));
    function("listingRowSource", &RowSource);
    function("terminalText", &TerminalText);
    function("unableToReadText", &UnableToReadText);
    function("texts", &web::TextsValue);
    emscripten::class_<TRunHandle>("RunSession")
        .constructor<>()
        .function("start", &TRunHandle::Start)
        .function("load", &TRunHandle::Load)
        .function("continue", &TRunHandle::Continue)
        .function("answer", &TRunHandle::Answer)
        .function("cancel", &TRunHandle::Cancel)
        .function("runWith", &TRunHandle::RunWith)
        .function("result", &TRunHandle::Result)
        .function("outputSoFar", &TRunHandle::OutputSoFar);
    // A method added to TDebugHandle stays out of JavaScript's reach until it is listed here as
    // well.
    emscripten::class_<TDebugHandle>("DebugSession")
        .constructor<>()
        .function("start", &TDebugHandle::Start)
        .function("restart", &TDebugHandle::Restart)
        .function("step", &TDebugHandle::Step)
        .function("go", &TDebugHandle::Go)
        .function("back", &TDebugHandle::Back)
        .function("canBack", &TDebugHandle::CanBack)
        .function("answer", &TDebugHandle::Answer)
        .function("cancel", &TDebugHandle::Cancel)
        .function("setBreakpoint", &TDebugHandle::SetBreakpoint)
        .function("hasBreakpoint", &TDebugHandle::HasBreakpoint)
        .function("breakpoints", &TDebugHandle::Breakpoints)
        .function("setWord", &TDebugHandle::SetWord)
        .function("setA", &TDebugHandle::SetA)
        .function("setQ", &TDebugHandle::SetQ)
        .function("lineOfLocation", &TDebugHandle::LineOfLocation)
        .function("locationOfLine", &TDebugHandle::LocationOfLine)
        .function("nextInstruction", &TDebugHandle::NextInstruction)
        .function("decodedNext", &TDebugHandle::DecodedNext)
        .function("state", &TDebugHandle::State)
        .function("memoryDump", &TDebugHandle::MemoryDump)
        .function("output", &TDebugHandle::Output)
        .function("symbols", &TDebugHandle::Symbols);
}
