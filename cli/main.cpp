// telk-cli: assembles, loads and runs TELK programs from a terminal.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "cli/commands.h"

namespace {

void AddProgram(CLI::App& command, TCliOptions& options)
{
    command.add_option("PROGRAM", options.program, "Program file (.asm: assembly, else machine code)")
        ->required();
}

void AddFill(CLI::App& command, TCliOptions& options)
{
    command.add_option("--fill", options.fill,
                       "Set memory, registers and input word to WORD (e.g. 0000, -012) before loading");
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"telk-cli: the TELK machine from the command line"};
    app.set_version_flag("--version", "telk-cli " TELK_VERSION);
    app.require_subcommand(1, 1);
    TCliOptions options;

    CLI::App* assemble = app.add_subcommand("asm", "Assemble PROGRAM and print its listing");
    AddProgram(*assemble, options);

    CLI::App* load = app.add_subcommand("load", "Load PROGRAM and print the load report and memory");
    AddProgram(*load, options);
    AddFill(*load, options);

    CLI::App* run = app.add_subcommand("run", "Run PROGRAM to its halt and print its output");
    AddProgram(*run, options);
    run->add_option("--data", options.data, "Read instructions take their numbers from DATASET");
    AddFill(*run, options);
    run->add_flag("--memory", options.memory, "Also print the memory dump and the registers");
    run->add_flag("--json", options.json, "Write one JSON object instead of the texts");
    run->add_flag("--trace", options.trace, "Trace every instruction on standard error");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);
        return status == 0 ? kExitDone : kExitUsage;
    }
    if (assemble->parsed())
        return CommandAsm(options);
    if (load->parsed())
        return CommandLoad(options);
    return CommandRun(options);
}
