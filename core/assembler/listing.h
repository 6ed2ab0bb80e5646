#ifndef TELK_ASSEMBLER_LISTING_H
#define TELK_ASSEMBLER_LISTING_H

#include "core/assembler/telkasm.h"
#include "core/machine/telkstrc.h"
#include "core/util/mylistln.h"

// The texts of the listing around its rows. Each entry is built in
// machine.mesg and appended to lines, so the last one stays in mesg.

// The three header lines: column titles, field pattern, rule.
void WriteListingHeader(TTelkStruct& machine, TList<char*>& lines);

// The closing lines the pass recorded ("Too Many Lines in Program", then the
// overflow or missing-end line), in the order recorded. Returns the errors
// these lines stand for.
int WriteClosingLines(const TAsmStruct& assembler, TTelkStruct& machine, TList<char*>& lines);

// With errors the summary and the legend, then the verdict (left in mesg).
void WriteVerdict(TTelkStruct& machine, TList<char*>& lines, int errors);

#endif
