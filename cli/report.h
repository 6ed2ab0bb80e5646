#ifndef TELK_CLI_REPORT_H
#define TELK_CLI_REPORT_H

#include <string>
#include <vector>

#include "core/api/telk.h"

// load: the load report, an empty line, the memory dump, the registers.
void WriteLoadText(const telk::LoadResult& load);

// run: the output view's text (or the JSON object) on standard output.
// shown: how many bytes of the output text standard output already has
// (the lines printed before a question).
void WriteRunResult(const telk::RunResult& run, const std::string& loadReport, bool withMemory, bool asJson,
                    std::size_t shown = 0);

// asm: the whole listing on standard output.
void WriteListing(const telk::AssemblyResult& assembly);

// An assembly with errors on load or run: the listing, or with asJson one
// JSON object with the listing's lines and the error count.
void WriteAssemblyErrors(const telk::AssemblyResult& assembly, bool asJson);

// With --json, for a PROGRAM that cannot be read or a data set that cannot
// be opened: {"error": message without its final line end, "status": status}.
void WriteErrorJson(const std::string& message, int status);

// Splits a text of the system's into lines without their line ends.
std::vector<std::string> SplitLines(const std::string& text);

#endif
