#include "values.h"

using emscripten::val;

namespace web {

val Strings(const std::vector<std::string>& items)
{
    val array = val::array();
    for (const std::string& item : items)
        array.call<void>("push", item);
    return array;
}

val Ints(const std::vector<int>& items)
{
    val array = val::array();
    for (const int item : items)
        array.call<void>("push", item);
    return array;
}

std::string KindName(telk::DocumentKind kind)
{
    switch (kind) {
    case telk::DocumentKind::MachineCode: return "machineCode";
    case telk::DocumentKind::Assembly: return "assembly";
    case telk::DocumentKind::DataSet: return "dataSet";
    case telk::DocumentKind::Other: return "other";
    }
    return "other";
}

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

} // namespace

val ValueOf(const std::vector<telk::Diagnostic>& diagnostics)
{
    val array = val::array();
    for (const telk::Diagnostic& d : diagnostics) {
        val o = val::object();
        o.set("line", d.line);
        o.set("field", FieldName(d.field));
        o.set("firstColumn", d.firstColumn);
        o.set("lastColumn", d.lastColumn);
        o.set("letter", d.letter);
        o.set("legend", d.legend);
        o.set("message", d.message);
        array.call<void>("push", o);
    }
    return array;
}

namespace {

val ObjectCodeOf(const std::vector<telk::ObjectWord>& words)
{
    val array = val::array();
    for (const telk::ObjectWord& w : words) {
        val o = val::object();
        o.set("line", w.line);
        o.set("location", w.location);
        o.set("word", w.word);
        array.call<void>("push", o);
    }
    return array;
}

val LineMapOf(const std::vector<telk::LineLocation>& map)
{
    val array = val::array();
    for (const telk::LineLocation& l : map) {
        val o = val::object();
        o.set("line", l.line);
        o.set("location", l.location);
        array.call<void>("push", o);
    }
    return array;
}

} // namespace

val ValueOf(const std::vector<telk::Symbol>& symbols)
{
    val array = val::array();
    for (const telk::Symbol& s : symbols) {
        val o = val::object();
        o.set("label", s.label);
        o.set("location", s.location);
        o.set("value", s.value);
        array.call<void>("push", o);
    }
    return array;
}

val ValueOf(const telk::AssemblyResult& r)
{
    val o = val::object();
    o.set("success", r.success);
    o.set("errors", r.errors);
    o.set("listing", Strings(r.listing));
    o.set("listingText", r.listingText);
    o.set("verdict", r.verdict);
    o.set("diagnostics", ValueOf(r.diagnostics));
    o.set("objectCode", ObjectCodeOf(r.objectCode));
    o.set("lineMap", LineMapOf(r.lineMap));
    o.set("symbols", ValueOf(r.symbols));
    return o;
}

val ValueOf(const telk::MachineState& s)
{
    val o = val::object();
    o.set("memory", Strings(s.memory));
    o.set("A", s.A);
    o.set("Q", s.Q);
    o.set("next", s.next);
    o.set("instructions", s.instructions);
    o.set("prints", s.prints);
    o.set("halted", s.halted);
    return o;
}

val ValueOf(const telk::LoadResult& r)
{
    val o = val::object();
    o.set("loaded", r.loaded);
    o.set("assembled", r.assembled);
    o.set("assembly", ValueOf(r.assembly));
    o.set("report", r.report);
    o.set("error", r.error);
    o.set("machine", ValueOf(r.machine));
    o.set("memoryDump", r.memoryDump);
    return o;
}

val ValueOf(const telk::RunResult& r)
{
    val o = val::object();
    o.set("state", RunStateName(r.state));
    o.set("loadReport", r.loadReport);
    o.set("assembly", ValueOf(r.assembly));
    o.set("error", r.error);
    o.set("output", Strings(r.output));
    o.set("outputText", r.outputText);
    o.set("prints", Strings(r.prints));
    o.set("warnings", Strings(r.warnings));
    o.set("halt", HaltName(r.halt));
    o.set("haltText", r.haltText);
    o.set("machine", ValueOf(r.machine));
    o.set("memoryDump", r.memoryDump);
    o.set("readLocation", r.readLocation);
    o.set("readAddress", r.readAddress);
    o.set("readText", r.readText);
    o.set("refusal", r.refusal);
    return o;
}

val ValueOf(const telk::StepResult& r)
{
    val o = val::object();
    o.set("stepped", r.stepped);
    o.set("awaitingInput", r.awaitingInput);
    o.set("caption", r.caption);
    o.set("boxText", r.boxText);
    o.set("boxFirst", r.boxFirst);
    o.set("printed", r.printed);
    o.set("changedWords", Ints(r.changedWords));
    o.set("changedA", r.changedA);
    o.set("changedQ", r.changedQ);
    o.set("machine", ValueOf(r.machine));
    o.set("readText", r.readText);
    o.set("refusal", r.refusal);
    return o;
}

val ValueOf(const telk::EditResult& r)
{
    val o = val::object();
    o.set("accepted", r.accepted);
    o.set("refusal", r.refusal);
    o.set("machine", ValueOf(r.machine));
    return o;
}

telk::RunOptions RunOptionsOf(const val& options)
{
    telk::RunOptions o;
    if (options.isUndefined() || options.isNull())
        return o;
    if (options["fill"].isString())
        o.fill = options["fill"].as<std::string>();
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
