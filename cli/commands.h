#ifndef TELK_CLI_COMMANDS_H
#define TELK_CLI_COMMANDS_H

#include <string>

// Exit statuses of telk-cli.
enum TExitStatus {
    kExitDone = 0,
    kExitAsmErrors = 1,
    kExitUsage = 2,
    kExitDataSet = 3,
    kExitOutput = 4,
};

struct TCliOptions {
    std::string program;
    std::string data;     // not given: read instructions ask on the terminal
    std::string fill;     // not given: random start values
    bool dataGiven = false;
    bool fillGiven = false;
    bool memory = false;
    bool json = false;
    bool trace = false;
};

int CommandAsm(const TCliOptions& options);
int CommandLoad(const TCliOptions& options);
int CommandRun(const TCliOptions& options);

// True for a name that ends in ".asm", in any case.
bool IsAssemblyName(const std::string& name);

// True for the name of one of telk-cli's subcommands.
bool IsSubcommandName(const char* word);

#endif
