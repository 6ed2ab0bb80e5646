/*
 * Keeps a program between its reading and its loads, and supplies what a run takes from outside:
 * its limits and typed numbers. Prepare must succeed before LoadAndOpen, which uses the document,
 * assembler and data set settings stored there and can be repeated without assembling again. A
 * typed number reaches the machine through a source that answers once.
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

TSessionProgram::~TSessionProgram() { CloseDataSet(*machine); }

bool TSessionProgram::Prepare(const std::string& text, telk::DocumentKind documentKind,
                              const telk::RunOptions& options, std::string& error, telk::AssemblyResult& assembly)
{
    CloseDataSet(*machine);
    // A bad start word returns before kind, document and assembler are replaced.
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
        assembler.reset();
        return true;
    }
    // A fresh assembler for each assembly; machine code needs none.
    assembler = std::make_unique<TAsmStruct>();
    const int errors = AssembleDocument(*assembler, *machine, lines, *doc);
    assembly = telk::detail::AssemblyOf(*assembler, *machine, lines, *doc, errors);
    return errors == 0;
}

// A path takes precedence over the text in data, which is opened only when the path is empty.
bool TSessionProgram::LoadAndOpen()
{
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
    // Cleared before the text is tried, so a second read gets false even if this text was refused.
    given_ = false;
    return AcceptInputNumber(machine, answer_.c_str());
}

namespace telk::detail {

// Values outside the tested ranges keep the TRunLimits defaults: a maxInstructions of 500 replaces
// the default, while 0 and 9999 leave it.
TRunLimits LimitsOf(const RunOptions& options)
{
    TRunLimits limits;
    if (options.maxInstructions >= 1 && options.maxInstructions < 9999)
        limits.instructions = options.maxInstructions;
    if (options.maxPrints >= 1 && options.maxPrints < 999)
        limits.prints = options.maxPrints;
    return limits;
}

bool AcceptableAnswer(const std::string& text)
{
    TTelkStruct scratch(0u);
    return AcceptInputNumber(scratch, text.c_str());
}

} // namespace telk::detail

