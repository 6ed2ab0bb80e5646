#include "cli/report.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/output.h"
#include "core/machine/telkstrc.h"
#include "core/util/textlines.h"
#include "core/text/memorydump.h"

namespace {

std::string MemoryDump(const TTelkStruct& m)
{
    char dump[kMemoryDumpSize];
    BuildMemoryDump(m, dump, sizeof dump);
    return dump;
}

void WriteMemoryAndRegisters(const TTelkStruct& m)
{
    WriteText(stdout, TerminalText(MemoryDump(m)));
    WriteText(stdout, std::string("Q-Register ") + m.QReg + "\nA-Register " + m.AReg + "\n");
}

nlohmann::json RunJson(const TTelkStruct& m, const std::string& output, const std::string& loadReport)
{
    nlohmann::json memory = nlohmann::json::array();
    for (const auto& word : m.memory)
        memory.push_back(word);
    return {
        {"load_report", loadReport},
        {"output", SplitLines(output)},
        {"next", m.current_instruct},
        {"instructions", m.countexec},
        {"prints", m.count66},
        {"A", m.AReg},
        {"Q", m.QReg},
        {"memory", memory},
    };
}

// One JSON object on its own line; bytes that are not UTF-8 are replaced.
void WriteJson(const nlohmann::json& object)
{
    const std::string json = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    WriteText(stdout, json + "\n");
}

} // namespace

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

void WriteListing(TList<char*>& lines)
{
    WriteText(stdout, TerminalText(DrainLines(lines)));
}

void WriteAssemblyErrors(TList<char*>& lines, int errors, bool asJson)
{
    if (!asJson) {
        WriteListing(lines);
        return;
    }
    const nlohmann::json result = {{"listing", SplitLines(DrainLines(lines))}, {"errors", errors}};
    WriteJson(result);
}

void WriteLoadText(const TTelkStruct& m)
{
    WriteText(stdout, TerminalText(m.mesg) + "\n");
    WriteMemoryAndRegisters(m);
}

void WriteErrorJson(const std::string& message, int status)
{
    std::string text = message;
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    WriteJson({{"error", text}, {"status", status}});
}

void WriteRunResult(const TTelkStruct& m, TList<char*>& lines, const std::string& loadReport,
                    bool withMemory, bool asJson)
{
    const std::string output = DrainLines(lines);
    if (asJson) {
        WriteJson(RunJson(m, output, loadReport));
        return;
    }
    WriteText(stdout, TerminalText(output));
    if (withMemory)
        WriteMemoryAndRegisters(m);
}
