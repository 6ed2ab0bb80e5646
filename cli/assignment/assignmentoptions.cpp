// The options of telk-cli assignment, as CLI11 reads them.
#include "cli/assignment/assignmentoptions.h"

#include "cli/commandline.h"

namespace {

// Declares the assignment subcommand on a CLI11 parser and later records which options were given.
// The constructor binds each option to a field of the options object, which must therefore live
// until parsing is over, and keeps pointers to those whose presence matters. Note turns their
// counts into flags, so it has to be called after the parse.
bool Given(const CLI::Option* option) { return option != nullptr && option->count() > 0; }

} // namespace

TAssignmentCommandLine::TAssignmentCommandLine(CLI::App& app, TAssignmentOptions& options)
{
    command_ = app.add_subcommand("assignment", "Pack an assignment for the page: its link, or a file with --out");
    command_->add_option("CASES", options.cases, "Cases file (TOML); its hidden cases stay out")->required();
    statement_ = command_->add_option("--statement", options.statement, "The task, in Markdown")->required();
    // Each --starter takes one value, so a CASES argument after it is not swallowed as another
    // starter; TakeAll gathers the repeated options in the order given.
    command_->add_option("--starter", options.starters, "A program the student starts from (.asm or .tlk)")
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    command_->add_option("--data", options.dataSets, "A data set for the student (.dat)")
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    handIn_ = command_->add_option("--hand-in", options.handIn,
                                   "The name the program is handed in under (default: the first starter's)");
    title_ = command_->add_option("--title", options.title, "The title (default: the statement's first heading)");
    page_ = command_->add_option("--page", options.page, "The page's address, put before the fragment");
    out_ = command_->add_option("--out", options.out, "Write the .telk-assignment file instead of the link");
}

bool TAssignmentCommandLine::Parsed() const { return command_->parsed(); }

void TAssignmentCommandLine::Note(TAssignmentOptions& options) const
{
    // The count tells an option given with an empty value from one left out, which the string
    // alone cannot.
    options.statementGiven = Given(statement_);
    options.handInGiven = Given(handIn_);
    options.titleGiven = Given(title_);
    options.pageGiven = Given(page_);
    options.outGiven = Given(out_);
}
