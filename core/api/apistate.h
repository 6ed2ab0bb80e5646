#ifndef TELK_API_APISTATE_H
#define TELK_API_APISTATE_H

#include <string>
#include <vector>

#include "core/api/telk.h"

class TAsmStruct;
class TDocumentLines;
class TTelkStruct;
template <class T>
class TList;

// The value types of the core API made from the machine and the assembler.
namespace telk::detail {

MachineState StateOf(const TTelkStruct& machine);
std::string MemoryDumpOf(const TTelkStruct& machine);

// The listing in lines (taken out of the queue) and the results of the
// assembly that wrote it.
AssemblyResult AssemblyOf(const TAsmStruct& assembler, const TTelkStruct& machine, TList<char*>& lines,
                          const TDocumentLines& doc, int errors);

// The diagnostics of the assembler's records, with the student's words for
// each (doc gives the lines as they were written, tabs included).
std::vector<Diagnostic> DiagnosticsOf(const TAsmStruct& assembler, const TDocumentLines& doc);

// The lines of a text of the system's, without their line ends ("\r\n" or
// "\n").
std::vector<std::string> SplitText(const std::string& text);

} // namespace telk::detail

#endif
