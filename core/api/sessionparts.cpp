/*
 * Holds what sessions share around the machine. Prepare reads a document once and keeps it, with
 * its assembler if it has one; LoadAndOpen can then load it repeatedly, but needs a successful
 * Prepare first, because it dereferences what that stored. TAnswerSource hands one number to one
 * read, and the other functions turn options and halt codes into the interface's values.
 */
#include "core/api/sessionparts.h"

#include "core/api/apistate.h"
#include "core/api/programload.h"
#include "core/machine/dataset.h"
#include "core/machine/opcodes.h"
#include "core/machine/texts.h"
#include "core/run/datainput.h"

#include <cstring>

TSessionProgram::TSessionProgram() : machine(std::make_unique<TTelkStruct>()) {}

// The body runs before the members are destroyed, so the machine still exists here.
TSessionProgram::~TSessionProgram() { CloseDataSet(*machine); }

bool TSessionProgram::Prepare(const std::string& text, telk::DocumentKind documentKind,
                              const telk::RunOptions& options, std::string& error, telk::AssemblyResult& assembly)
{
    CloseDataSet(*machine);
    if (!FillFromField(*machine, options.fill)) {
        error = "--fill: " + options.fill + " is not a word (four digits, or a minus sign and three digits)";
        return false;
    }
    kind = documentKind;
    data = options.dataSet;
    dataPath = options.dataSetPath;
    useDataSet = options.useDataSet;
    doc = std::make_unique<TTextLines>(text);
    if (kind != telk::DocumentKind::Assembly) {
        // An assembler left from an earlier document goes, and LoadAndOpen then passes null, which
        // machine code allows.
        assembler.reset();
        return true;
    }
    // A fresh assembler for each assembly; machine code needs none.
    assembler = std::make_unique<TAsmStruct>();
    const int errors = AssembleDocument(*assembler, *machine, lines, *doc);
    assembly = telk::detail::AssemblyOf(*assembler, *machine, lines, *doc, errors);
    return errors == 0;
}

bool TSessionProgram::LoadAndOpen()
{
    // The path wins over the text in data when both are given. A file that can't be opened returns
    // before LoadDocument, whose report would replace the error text in mesg.
    machine->UseDataSet = useDataSet ? 1 : 0;
    if (!useDataSet)
        CloseDataSet(*machine);
    else if (!dataPath.empty() && !OpenDataSetFile(*machine, dataPath))
        return false;
    else if (dataPath.empty())
        OpenDataText(*machine, data);
    LoadDocument(*machine, assembler.get(), *doc, kind);
    return true;
}

bool TAnswerSource::AskNumber(TTelkStruct& machine)
{
    if (!given_)
        return false;
    // Cleared before use, so a second read gets false instead of the same number again.
    given_ = false;
    return AcceptInputNumber(machine, answer_.c_str());
}

namespace telk::detail {

TRunLimits LimitsOf(const RunOptions& options)
{
    TRunLimits limits;
    // Values out of range, such as 0 or 12000, leave the default limit, while 500 is taken. The
    // upper bound itself isn't copied either.
    if (options.maxInstructions >= 1 && options.maxInstructions < 9999)
        limits.instructions = options.maxInstructions;
    if (options.maxPrints >= 1 && options.maxPrints < 999)
        limits.prints = options.maxPrints;
    return limits;
}

bool AcceptableAnswer(const std::string& text)
{
    // The check fills in a number as a real read would, so it works on a scratch machine and
    // leaves the session's alone.
    TTelkStruct scratch(0u);
    return AcceptInputNumber(scratch, text.c_str());
}

HaltKind HaltKindOf(const TTelkStruct& m, int haltCode)
{
    if (!m.haltprogram)
        return HaltKind::None;
    switch (haltCode) {
    // Without an instruction to blame, the location decides: 100 is PastLocation99, while 42 means
    // the limit stopped the run.
    case kNoInstruction:
        return m.current_instruct < 0 || m.current_instruct >= 100 ? HaltKind::PastLocation99
                                                                    : HaltKind::InstructionLimit;
    case static_cast<int>(TOpCode::HLT): return HaltKind::Halt;
    case static_cast<int>(TOpCode::IDV): return HaltKind::DivisionByZero;
    case static_cast<int>(TOpCode::PRI): return HaltKind::PrintLimit;
    case static_cast<int>(TOpCode::RDI):
        // Both failures halt on the same read instruction, so only the message tells them apart.
        // Taking 1 off sizeof drops the terminator and makes this a prefix test; mesg must still
        // hold the halt's text.
        return std::strncmp(m.mesg, kIllegalDataText, sizeof kIllegalDataText - 1) == 0 ? HaltKind::IllegalData
                                                                                        : HaltKind::InvalidRead;
    default: return HaltKind::IllegalOperation;
    }
}

} // namespace telk::detail

namespace telk {

std::string HaltKindName(HaltKind kind)
{
    switch (kind) {
    case HaltKind::None: return "";
    case HaltKind::Halt: return "halt";
    case HaltKind::IllegalOperation: return "illegal-operation";
    case HaltKind::DivisionByZero: return "division-by-zero";
    case HaltKind::PastLocation99: return "past-99";
    case HaltKind::InstructionLimit: return "instruction-limit";
    case HaltKind::PrintLimit: return "print-limit";
    case HaltKind::InvalidRead: return "invalid-read";
    case HaltKind::IllegalData: return "illegal-data";
    }
    // Reached only by a value outside the enumeration; without a default, compilers can warn when
    // a new kind has no name.
    return "";
}

} // namespace telk
