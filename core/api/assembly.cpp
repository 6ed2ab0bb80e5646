// Assembling and loading a document's text on an assembler and a machine
// of the call's own.
#include <memory>

#include "core/api/apistate.h"
#include "core/api/programload.h"
#include "core/assembler/telkasm.h"
#include "core/machine/telkstrc.h"
#include "core/util/mylistln.h"
#include "core/util/textlines.h"

namespace telk {

AssemblyResult Assemble(const std::string& text) { return Assemble(TTextLines(text)); }

AssemblyResult Assemble(const TDocumentLines& doc)
{
    auto assembler = std::make_unique<TAsmStruct>();
    auto machine = std::make_unique<TTelkStruct>(0u);
    TList<char*> lines;
    const int errors = AssembleDocument(*assembler, *machine, lines, doc);
    return detail::AssemblyOf(*assembler, *machine, lines, doc, errors);
}

// The length test comes on top of VerifyLine's; an empty text passes the first and is left to the
// second.
bool IsWordField(const std::string& text) { return text.size() <= 5 && VerifyLine(text.c_str()) != 0; }

// Two early returns leave loaded unset: a refused fill word, told in r.error, and an assembly with
// errors, told in r.assembly while r.error is not written.
LoadResult Load(const std::string& text, DocumentKind kind, const LoadOptions& options)
{
    LoadResult r;
    auto machine = options.fill.empty() ? std::make_unique<TTelkStruct>() : std::make_unique<TTelkStruct>(0u);
    // Filling comes before assembling and loading, so a refused fill ends the call before the text
    // is used, and the program's words are placed after the fill.
    if (!FillFromField(*machine, options.fill)) {
        r.error = "--fill: " + options.fill + " is not a word (four digits, or a minus sign and three digits)";
        return r;
    }
    const TTextLines doc(text);
    std::unique_ptr<TAsmStruct> assembler;
    if (kind == DocumentKind::Assembly) {
        assembler = std::make_unique<TAsmStruct>();
        TList<char*> lines;
        const int errors = AssembleDocument(*assembler, *machine, lines, doc);
        r.assembled = true;
        r.assembly = detail::AssemblyOf(*assembler, *machine, lines, doc, errors);
        if (errors != 0)
            return r;
    }
    // The assembler is null for every kind but Assembly. It is declared outside the block above so
    // that it still exists here.
    LoadDocument(*machine, assembler.get(), doc, kind);
    r.loaded = true;
    r.report = machine->mesg;
    r.machine = detail::StateOf(*machine);
    r.memoryDump = detail::MemoryDumpOf(*machine);
    return r;
}

} // namespace telk
