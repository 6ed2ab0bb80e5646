#ifndef TELK_WEB_VALUES_H
#define TELK_WEB_VALUES_H

#include <emscripten/val.h>

#include <string>
#include <vector>

#include "core/api/telk.h"
// The results, their enums, the options and the fixed texts, made from
// core/api/telk.h at build time (web/tools/enginevalues.mjs).
#include "valuesgen.h"

// Plain lists as JavaScript arrays, for the bindings that return them.
namespace web {

emscripten::val Strings(const std::vector<std::string>& items);
emscripten::val Ints(const std::vector<int>& items);

} // namespace web

#endif
