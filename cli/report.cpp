/*
 * Turns the results of assembling, loading and running into what standard output shows, either as
 * plain text or as one line of JSON. Plain texts pass through TerminalText on their way to
 * WriteText, while objects go through WriteJson, with multi-line texts cut up by SplitLines first.
 * The results of WriteText are not checked here, because it remembers the first failure for the
 * end of the program.
 */
#include "cli/report.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/output.h"
#include "core/util/textlines.h"

namespace {

void WriteMemoryAndRegisters(const std::string& dump, const telk::MachineState& m)
{
    WriteText(stdout, TerminalText(dump));
    WriteText(stdout, "Q-Register " + m.Q + "\nA-Register " + m.A + "\n");
}

// The default JSON object sorts its keys, so the order written here is not the order in the
// output.
nlohmann::json RunJson(const telk::MachineState& m, const std::string& output, const std::string& loadReport)
{
    nlohmann::json memory = nlohmann::json::array();
    for (const auto& word : m.memory)
        memory.push_back(word);
    return {
        {"load_report", loadReport},
        {"output", SplitLines(output)},
        {"next", m.next},
        {"instructions", m.instructions},
        {"prints", m.prints},
        {"A", m.A},
        {"Q", m.Q},
        {"memory", memory},
    };
}

// One JSON object on its own line; bytes that are not UTF-8 are replaced.
void WriteJson(const nlohmann::json& object)
{
    // An indent of -1 keeps the object on one line; without the replace handler, dump would throw
    // on bytes that are not UTF-8.
    const std::string json = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    WriteText(stdout, json + "\n");
}

} // namespace

// Only text closed by a line feed becomes a line: if terminal is "a\n\nb", the result is "a" and
// "", and the "b" is left out.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> result;
    const std::string terminal = TerminalText(text);
    size_t start = 0;
    size_t end = 0;
    while ((end = terminal.find('\n', start)) != std::string::npos) {
        result.push_back(terminal.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

void WriteListing(const telk::AssemblyResult& assembly)
{
    WriteText(stdout, TerminalText(assembly.listingText));
}

void WriteAssemblyErrors(const telk::AssemblyResult& assembly, bool asJson)
{
    if (!asJson) {
        WriteListing(assembly);
        return;
    }
    const nlohmann::json result = {{"listing", SplitLines(assembly.listingText)}, {"errors", assembly.errors}};
    WriteJson(result);
}

void WriteLoadText(const telk::LoadResult& load)
{
    WriteText(stdout, TerminalText(load.report) + "\n");
    WriteMemoryAndRegisters(load.memoryDump, load.machine);
}

void WriteErrorJson(const std::string& message, int status)
{
    std::string text = message;
    // Just one line end is removed, and an empty message is left alone because back() needs a
    // character.
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    WriteJson({{"error", text}, {"status", status}});
}

// The JSON form holds the whole output and the memory, whatever shown and withMemory say. For
// text, shown counts bytes before TerminalText: with 20 bytes and shown 8, writing resumes at byte
// 8; with shown 20 nothing is added. The min keeps substr from throwing when shown exceeds the
// size.
void WriteRunResult(const telk::RunResult& run, const std::string& loadReport, bool withMemory, bool asJson,
                    std::size_t shown)
{
    if (asJson) {
        WriteJson(RunJson(run.machine, run.outputText, loadReport));
        return;
    }
    // What a question let out already is not written again; an output view
    // with no lines still gets its one empty line.
    if (shown == 0 || shown < run.outputText.size())
        WriteText(stdout, TerminalText(run.outputText.substr(std::min(shown, run.outputText.size()))));
    if (withMemory)
        WriteMemoryAndRegisters(run.memoryDump, run.machine);
}
