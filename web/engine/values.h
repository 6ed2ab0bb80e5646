#ifndef TELK_WEB_VALUES_H
#define TELK_WEB_VALUES_H

#include <emscripten/val.h>

#include <string>
#include <vector>

#include "core/api/telk.h"

// The core API's value types as plain JavaScript objects, member for
// member, and the options JavaScript passes back in.
namespace web {

emscripten::val Strings(const std::vector<std::string>& items);
emscripten::val Ints(const std::vector<int>& items);
std::string KindName(telk::DocumentKind kind);
telk::DocumentKind KindOf(const std::string& name);
std::string FieldName(telk::Field field);
std::string HaltName(telk::HaltKind kind);
std::string RunStateName(telk::RunState state);

emscripten::val ValueOf(const std::vector<telk::Diagnostic>& diagnostics);
emscripten::val ValueOf(const telk::AssemblyResult& result);
emscripten::val ValueOf(const telk::MachineState& state);
emscripten::val ValueOf(const telk::LoadResult& result);
emscripten::val ValueOf(const telk::RunResult& result);
emscripten::val ValueOf(const telk::StepResult& result);
emscripten::val ValueOf(const telk::EditResult& result);
emscripten::val ValueOf(const std::vector<telk::Symbol>& symbols);

// {fill, useDataSet, dataSet, maxInstructions, maxPrints}, each optional.
telk::RunOptions RunOptionsOf(const emscripten::val& options);

} // namespace web

#endif
