#ifndef TELK_CLI_REPORT_H
#define TELK_CLI_REPORT_H

#include <string>
#include <vector>

#include "core/util/mylistln.h"

class TTelkStruct;

// load: the load report, an empty line, the memory dump, the registers.
void WriteLoadText(const TTelkStruct& machine);

// run: the output view's text (or the JSON object) on standard output,
// draining lines.
void WriteRunResult(const TTelkStruct& machine, TList<char*>& lines, const std::string& loadReport,
                    bool withMemory, bool asJson);

// asm: the whole listing on standard output, draining lines.
void WriteListing(TList<char*>& lines);

// An assembly with errors on load or run: the listing, or with asJson one
// JSON object with the listing's lines and the error count; drains lines.
void WriteAssemblyErrors(TList<char*>& lines, int errors, bool asJson);

// With --json, for a PROGRAM that cannot be read or a data set that cannot
// be opened: {"error": message without its final line end, "status": status}.
void WriteErrorJson(const std::string& message, int status);

// Splits a text of the system's into lines without their line ends.
std::vector<std::string> SplitLines(const std::string& text);

#endif
