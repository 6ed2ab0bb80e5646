/*
 * Turns the core's results into JavaScript values and reads JavaScript's options back into core
 * types. Each conversion fills one TRecord from front to back and ends with Value(); nested
 * results are appended to that same record by the Write overloads. Counts go in ahead of contents,
 * so the number given to Object must equal the keys that follow, and a member added to a result
 * means raising it. Enumerations cross as names.
 */
#include "values.h"

#include "record.h"

using emscripten::val;

namespace web {

val Strings(const std::vector<std::string>& items)
{
    TRecord r;
    r.Strings(items);
    return r.Value();
}

val Ints(const std::vector<int>& items)
{
    TRecord r;
    r.Ints(items);
    return r.Value();
}

std::string KindName(telk::DocumentKind kind)
{
    switch (kind) {
    case telk::DocumentKind::MachineCode: return "machineCode";
    case telk::DocumentKind::Assembly: return "assembly";
    case telk::DocumentKind::DataSet: return "dataSet";
    case telk::DocumentKind::Other: return "other";
    }
    // Reached only by a value that is none of the enumerators. The switch has no default, so a
    // compiler that warns about unhandled enumerators can point out a new kind.
    return "other";
}

// Reverses KindName for its four names. The match is exact, so "Assembly" with a capital, or an
// empty name, gives Other.
telk::DocumentKind KindOf(const std::string& name)
{
    if (name == "machineCode")
        return telk::DocumentKind::MachineCode;
    if (name == "assembly")
        return telk::DocumentKind::Assembly;
    if (name == "dataSet")
        return telk::DocumentKind::DataSet;
    return telk::DocumentKind::Other;
}

std::string FieldName(telk::Field field)
{
    switch (field) {
    case telk::Field::Location: return "location";
    case telk::Field::Blank1: return "blank1";
    case telk::Field::Operation: return "operation";
    case telk::Field::Blank2: return "blank2";
    case telk::Field::Address: return "address";
    case telk::Field::Sign: return "sign";
    case telk::Field::Number: return "number";
    case telk::Field::Blank3: return "blank3";
    case telk::Field::Line: return "line";
    }
    return "line";
}

std::string HaltName(telk::HaltKind kind)
{
    // No halt becomes an empty string, which JavaScript treats as false, so a caller can test the
    // name directly.
    return kind == telk::HaltKind::None ? std::string() : telk::HaltKindName(kind);
}

std::string RunStateName(telk::RunState state)
{
    switch (state) {
    case telk::RunState::NotRun: return "notRun";
    case telk::RunState::Loaded: return "loaded";
    case telk::RunState::AwaitingInput: return "awaitingInput";
    case telk::RunState::Halted: return "halted";
    }
    return "notRun";
}

namespace {

// Each result written member by member into a record, in the order of the
// members of its type.

void Write(TRecord& r, const std::vector<telk::Diagnostic>& diagnostics)
{
    // The count must come before the elements; no diagnostics gives an array of 0 items, not a
    // missing value.
    r.Array(static_cast<int>(diagnostics.size()));
    for (const telk::Diagnostic& d : diagnostics) {
        r.Object(7);
        r.Key("line").Int(d.line);
        r.Key("field").String(FieldName(d.field));
        r.Key("firstColumn").Int(d.firstColumn);
        r.Key("lastColumn").Int(d.lastColumn);
        r.Key("letter").String(d.letter);
        r.Key("legend").String(d.legend);
        r.Key("message").String(d.message);
    }
}

void Write(TRecord& r, const std::vector<telk::ObjectWord>& words)
{
    r.Array(static_cast<int>(words.size()));
    // Every call returns the record, so one chain writes a whole object: two words give Array(2)
    // and then two objects of three keys each.
    for (const telk::ObjectWord& w : words)
        r.Object(3).Key("line").Int(w.line).Key("location").Int(w.location).Key("word").String(w.word);
}

void Write(TRecord& r, const std::vector<telk::LineLocation>& map)
{
    r.Array(static_cast<int>(map.size()));
    for (const telk::LineLocation& l : map)
        r.Object(2).Key("line").Int(l.line).Key("location").Int(l.location);
}

void Write(TRecord& r, const std::vector<telk::Symbol>& symbols)
{
    r.Array(static_cast<int>(symbols.size()));
    for (const telk::Symbol& s : symbols)
        r.Object(3).Key("label").String(s.label).Key("location").Int(s.location).Key("value").String(s.value);
}

void Write(TRecord& r, const telk::AssemblyResult& a)
{
    // Nested values count once, under their key: the seven keys of a diagnostic belong to its own
    // object and not to these nine.
    r.Object(9);
    r.Key("success").Bool(a.success);
    r.Key("errors").Int(a.errors);
    r.Key("listing").Strings(a.listing);
    r.Key("listingText").String(a.listingText);
    r.Key("verdict").String(a.verdict);
    // The key is written while the argument is evaluated, so it is in the record before Write
    // appends the value.
    Write(r.Key("diagnostics"), a.diagnostics);
    Write(r.Key("objectCode"), a.objectCode);
    Write(r.Key("lineMap"), a.lineMap);
    Write(r.Key("symbols"), a.symbols);
}

void Write(TRecord& r, const telk::MachineState& s)
{
    r.Object(7);
    r.Key("memory").Strings(s.memory);
    r.Key("A").String(s.A);
    r.Key("Q").String(s.Q);
    r.Key("next").Int(s.next);
    r.Key("instructions").Int(s.instructions);
    r.Key("prints").Int(s.prints);
    r.Key("halted").Bool(s.halted);
}

// The type of value picks the Write overload. The overloads stand above this template because one
// declared below it, in this unnamed namespace, would not be found.
template <typename T> val RecordOf(const T& value)
{
    TRecord r;
    Write(r, value);
    return r.Value();
}

} // namespace

// These four types also occur inside other results, so their layout is kept in Write and shared;
// the results below are only converted whole and write their members directly.
val ValueOf(const std::vector<telk::Diagnostic>& diagnostics) { return RecordOf(diagnostics); }
val ValueOf(const std::vector<telk::Symbol>& symbols) { return RecordOf(symbols); }
val ValueOf(const telk::AssemblyResult& r) { return RecordOf(r); }
val ValueOf(const telk::MachineState& s) { return RecordOf(s); }

val ValueOf(const telk::LoadResult& l)
{
    TRecord r;
    r.Object(7);
    r.Key("loaded").Bool(l.loaded);
    r.Key("assembled").Bool(l.assembled);
    // Written whatever assembled says, so JavaScript finds an object under this key in either
    // case.
    Write(r.Key("assembly"), l.assembly);
    r.Key("report").String(l.report);
    r.Key("error").String(l.error);
    Write(r.Key("machine"), l.machine);
    r.Key("memoryDump").String(l.memoryDump);
    return r.Value();
}

val ValueOf(const telk::RunResult& run)
{
    TRecord r;
    // All 16 keys are written in every state, so a member that does not apply still appears with
    // whatever value the core left in it.
    r.Object(16);
    r.Key("state").String(RunStateName(run.state));
    r.Key("loadReport").String(run.loadReport);
    Write(r.Key("assembly"), run.assembly);
    r.Key("error").String(run.error);
    r.Key("output").Strings(run.output);
    r.Key("outputText").String(run.outputText);
    r.Key("prints").Strings(run.prints);
    r.Key("warnings").Strings(run.warnings);
    r.Key("halt").String(HaltName(run.halt));
    r.Key("haltText").String(run.haltText);
    Write(r.Key("machine"), run.machine);
    r.Key("memoryDump").String(run.memoryDump);
    r.Key("readLocation").Int(run.readLocation);
    r.Key("readAddress").Int(run.readAddress);
    r.Key("readText").String(run.readText);
    r.Key("refusal").String(run.refusal);
    return r.Value();
}

val ValueOf(const telk::StepResult& step)
{
    TRecord r;
    r.Object(12);
    r.Key("stepped").Bool(step.stepped);
    r.Key("awaitingInput").Bool(step.awaitingInput);
    r.Key("caption").String(step.caption);
    r.Key("boxText").String(step.boxText);
    r.Key("boxFirst").Bool(step.boxFirst);
    r.Key("printed").String(step.printed);
    // An array of numbers, written by Ints with its own count, and one key among the twelve.
    r.Key("changedWords").Ints(step.changedWords);
    r.Key("changedA").Bool(step.changedA);
    r.Key("changedQ").Bool(step.changedQ);
    Write(r.Key("machine"), step.machine);
    r.Key("readText").String(step.readText);
    r.Key("refusal").String(step.refusal);
    return r.Value();
}

val ValueOf(const telk::EditResult& edit)
{
    TRecord r;
    r.Object(3);
    r.Key("accepted").Bool(edit.accepted);
    r.Key("refusal").String(edit.refusal);
    Write(r.Key("machine"), edit.machine);
    return r.Value();
}

telk::RunOptions RunOptionsOf(const val& options)
{
    telk::RunOptions o;
    // Tested first, because reading a property of undefined or null throws in JavaScript.
    if (options.isUndefined() || options.isNull())
        return o;
    // A missing member reads as undefined and fails the type test, as does one of the wrong type:
    // {fill: 5} leaves fill at its default. The data set and the two limits are handled the same
    // way.
    if (options["fill"].isString())
        o.fill = options["fill"].as<std::string>();
    // Only the value true itself turns this on; 1, "true" or a missing member gives false. Unlike
    // its neighbours it is assigned each time, replacing the default.
    o.useDataSet = options["useDataSet"].isTrue();
    if (options["dataSet"].isString())
        o.dataSet = options["dataSet"].as<std::string>();
    if (options["maxInstructions"].isNumber())
        o.maxInstructions = options["maxInstructions"].as<int>();
    if (options["maxPrints"].isNumber())
        o.maxPrints = options["maxPrints"].as<int>();
    return o;
}

} // namespace web
