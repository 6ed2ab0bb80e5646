#ifndef TELK_CLI_PLAINCOMMANDLINE_H
#define TELK_CLI_PLAINCOMMANDLINE_H

#include <string>

#include "cli/commands.h"

// A command line of asm, load or run in its plainest form.
struct TPlainCommand {
    std::string name; // "asm", "load" or "run"
    TCliOptions options;
};

// Reads the command lines of asm, load and run that name the program once
// and the subcommand's own options at most once each, spelled plainly
// (`--fill WORD`, not `--fill=WORD`), with no argument that is empty, starts
// with "-" where no option is spelled, or names a subcommand. Such a line
// means the same here as to the full parser, and reading it without setting
// that parser up keeps a short run's start short: the set-up is most of
// what a trivial run does. False for every other line (help, version,
// test, other spellings, anything the parser would refuse), which the full
// parser then reads.
bool ReadPlainCommandLine(int argc, const char* const* argv, TPlainCommand& command);

#endif
