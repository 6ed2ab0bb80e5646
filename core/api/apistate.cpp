/*
 * Turns the raw fields of the machine and the assembler into the API's value types. AssemblyOf
 * carries the main path: it drains the listing queue into text, then collects diagnostics and
 * object code, and looks up each symbol's value in that object code, so the object code has to be
 * built before the symbols. A line map is made for an assembly without errors and otherwise left
 * as it was.
 */
#include "core/api/apistate.h"

#include <cstring>

#include "core/assembler/linemap.h"
#include "core/assembler/telkasm.h"
#include "core/machine/telkstrc.h"
#include "core/text/memorydump.h"
#include "core/util/textlines.h"

namespace telk::detail {

namespace {

std::string Trimmed(const char* text)
{
    std::string s = text;
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// The location of each listed row that takes a word, as the loader places
// them.
std::vector<ObjectWord> ObjectCodeOf(const TAsmStruct& a)
{
    std::vector<ObjectWord> words;
    for (int row = 0; row < a.programlines; ++row) {
        if (std::strcmp(a.objcode[row], kNoWordMark) == 0)
            continue;
        ObjectWord w;
        w.line = IsReservedRow(a, row) ? 0 : a.diagnostics.rowLine[row];
        // The address is two digit characters: '4' and '7' give 4 * 10 + 7 = 47.
        w.location = (a.addr[row][0] - '0') * 10 + (a.addr[row][1] - '0');
        w.word = a.objcode[row];
        words.push_back(std::move(w));
    }
    return words;
}

std::vector<Symbol> SymbolsOf(const TAsmStruct& a, const std::vector<ObjectWord>& code)
{
    std::vector<Symbol> symbols;
    for (int k = 0; k < a.nosymbols; ++k) {
        Symbol s;
        s.label = Trimmed(a.symboltable[k]);
        s.location = (a.symboltableaddr[k][0] - '0') * 10 + (a.symboltableaddr[k][1] - '0');
        // The first word listed at the symbol's location gives its value. A reserved word is
        // passed over, and without a match the value is not set.
        for (const ObjectWord& w : code)
            if (w.location == s.location && w.word != kReservedWordMark) {
                s.value = w.word;
                break;
            }
        symbols.push_back(std::move(s));
    }
    return symbols;
}

std::vector<LineLocation> LineMapOf(const TAsmStruct& a)
{
    std::vector<LineLocation> map;
    const TAssembledLines lines = AssembledLines(a);
    // Lines count from 1 here; a negative address means the line has no location, so it gets no
    // entry.
    for (int line = 1; line <= 100; ++line)
        if (const int location = lines.AddressOf(line); location >= 0)
            map.push_back({line, location});
    return map;
}

} // namespace

std::vector<std::string> SplitText(const std::string& text) { return SplitTextLines(text); }

MachineState StateOf(const TTelkStruct& m)
{
    MachineState s;
    s.memory.reserve(100);
    for (int i = 0; i < 100; ++i)
        s.memory.emplace_back(m.memory[i]);
    s.A = m.AReg;
    s.Q = m.QReg;
    s.next = m.current_instruct;
    s.instructions = m.countexec;
    s.prints = m.count66;
    s.halted = m.haltprogram != 0;
    return s;
}

std::string MemoryDumpOf(const TTelkStruct& m)
{
    char text[kMemoryDumpSize];
    BuildMemoryDump(m, text, sizeof text);
    return text;
}

AssemblyResult AssemblyOf(const TAsmStruct& a, const TTelkStruct& m, TList<char*>& lines,
                          const TDocumentLines& doc, int errors)
{
    AssemblyResult r;
    r.errors = errors;
    r.success = errors == 0;
    r.listingText = DrainLines(lines);
    r.listing = SplitText(r.listingText);
    r.verdict = Trimmed(m.mesg);
    // Trimmed takes off spaces alone, so the line ends closing the message need a loop of their
    // own.
    while (!r.verdict.empty() && (r.verdict.back() == '\n' || r.verdict.back() == '\r'))
        r.verdict.pop_back();
    r.diagnostics = DiagnosticsOf(a, doc);
    r.objectCode = ObjectCodeOf(a);
    if (r.success)
        r.lineMap = LineMapOf(a);
    r.symbols = SymbolsOf(a, r.objectCode);
    return r;
}

} // namespace telk::detail
