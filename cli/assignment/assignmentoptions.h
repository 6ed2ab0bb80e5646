#ifndef TELK_CLI_ASSIGNMENT_ASSIGNMENTOPTIONS_H
#define TELK_CLI_ASSIGNMENT_ASSIGNMENTOPTIONS_H

#include "cli/assignment/assignmentcommand.h"

namespace CLI {
class App;
class Option;
} // namespace CLI

// The assignment subcommand on telk-cli's parser, and after parsing which
// of its options were given (an empty value given is a usage error).
class TAssignmentCommandLine {
public:
    // Adds the subcommand to app; its values go to options.
    TAssignmentCommandLine(CLI::App& app, TAssignmentOptions& options);

    bool Parsed() const;
    // Notes in options which options were given.
    void Note(TAssignmentOptions& options) const;

private:
    CLI::App* command_ = nullptr;
    CLI::Option* statement_ = nullptr;
    CLI::Option* handIn_ = nullptr;
    CLI::Option* title_ = nullptr;
    CLI::Option* page_ = nullptr;
    CLI::Option* out_ = nullptr;
};

#endif
