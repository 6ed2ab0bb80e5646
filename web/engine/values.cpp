/*
 * Turns each list into a JavaScript array through one byte record.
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
    // Negatives survive: the reader's shifts and ors give signed 32-bit numbers.
    r.Ints(items);
    return r.Value();
}

} // namespace web
