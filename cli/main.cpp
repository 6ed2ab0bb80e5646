// telk-cli: assembles, loads and runs TELK programs from a terminal.
#include <cstdio>
#include <cstring>
#include <optional>

#include "cli/assignment/assignmentoptions.h"
#include "cli/commandline.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/plaincommandline.h"
#include "cli/report.h"
#include "cli/testcommand.h"

namespace {

// The commands asm, load and run all bind PROGRAM to the same options.program. That works because
// one parse accepts a single subcommand, so at most one of these bindings is ever filled. The
// parser keeps a reference to the field and writes it during parse, so options must outlive that
// call.
void AddProgram(CLI::App& command, TCliOptions& options)
{
    command.add_option("PROGRAM", options.program, "Program file (.asm: assembly, else machine code)")
        ->required();
}

// A null option counts as not given: its subcommand was not built for this command line. The
// count, unlike the text itself, tells an option given with an empty value from one left out.
bool Given(const CLI::Option* option)
{
    return option != nullptr && option->count() > 0;
}

// The options of test that name a file: given or not is kept, since an
// empty name given is a usage error.
struct TTestFileOptions {
    // These stay null unless AddTest runs, which Given reads as not given, so Note can be called
    // whatever the subcommand.
    CLI::Option* junit = nullptr;
    CLI::Option* gradescope = nullptr;
    CLI::Option* csv = nullptr;
    CLI::Option* html = nullptr;
    CLI::Option* roster = nullptr;
    CLI::Option* feedbackDir = nullptr;
    CLI::Option* reference = nullptr;

    // Call it only after the parse, since before that every count is still zero.
    void Note(TTestOptions& options) const
    {
        options.feedbackDirGiven = Given(feedbackDir);
        options.referenceGiven = Given(reference);
        options.junitGiven = Given(junit);
        options.gradescopeGiven = Given(gradescope);
        options.csvGiven = Given(csv);
        options.htmlGiven = Given(html);
        options.rosterGiven = Given(roster);
    }
};

// Positionals are filled in the order they are added, so CASES must come before PROGRAM: in "test
// c.toml a.asm b.asm" the first name is the cases file and the other two are programs.
void AddTest(CLI::App& command, TTestOptions& options, TTestFileOptions& files)
{
    command.add_option("CASES", options.cases, "Cases file (TOML)")->required();
    command.add_option("PROGRAM", options.programs, "Programs to grade")->required();
    command.add_flag("--json", options.json, "Write one JSON object instead of the table");
    files.junit = command.add_option("--junit", options.junit, "Also write JUnit XML to FILE");
    files.gradescope = command.add_option("--gradescope", options.gradescope,
                                          "Also write the autograder results to FILE (one PROGRAM)");
    files.csv = command.add_option("--csv", options.csv, "Also write a gradebook CSV to FILE");
    files.html = command.add_option("--html", options.html, "Also write the class report as one HTML page to FILE");
    files.roster = command.add_option("--roster", options.roster,
                                      "Name each program's student from FILE, a CSV of file,id,name");
    files.feedbackDir = command.add_option("--feedback-dir", options.feedbackDir,
                                           "Also write each program's feedback for its student into DIR");
    files.reference = command.add_option("--reference", options.reference,
                                         "Grade SOLUTION first; stop when it fails any case");
    // The check makes the parser itself refuse 0 or 4097, so such a number ends as a usage error
    // before any thread is started.
    command.add_option("--jobs", options.jobs, "Worker threads (default: one per core)")->check(CLI::Range(1, 4096));
}

// The option is returned so that the caller can later ask whether it was given, which the text in
// options.fill alone does not tell.
CLI::Option* AddFill(CLI::App& command, TCliOptions& options)
{
    return command.add_option("--fill", options.fill,
                              "Set memory, registers and input word to WORD (e.g. 0000, -012) before loading");
}

// True when --json is among the arguments, so that a command line the
// parser refuses still answers with the JSON error object.
bool AsksForJson(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        // After "--" everything is positional, so in "run -- --json" the last argument is a
        // program name and no JSON is asked for.
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        if (std::strcmp(argv[i], "--json") == 0)
            return true;
    }
    return false;
}

// The subcommand worth building: the first argument when it names one and
// no later argument names another, else nullptr (build them all). Setting
// up every subcommand and option is most of a short run's start, and such a
// command line reaches only the one it names: its help, its errors and the
// top level's options read the same without the others.
const char* ChosenSubcommand(int argc, char** argv)
{
    // Only the first argument is tried as the name, so "--version" or a bare telk-cli gets nullptr
    // and the full set of subcommands.
    if (argc < 2 || !IsSubcommandName(argv[1]))
        return nullptr;
    for (int i = 2; i < argc; ++i) {
        // Repeating the same name does no harm: "run run" still builds run alone, while "run load"
        // builds all, even if load was meant as a file name.
        if (IsSubcommandName(argv[i]) && std::strcmp(argv[i], argv[1]) != 0)
            return nullptr;
    }
    return argv[1];
}

bool Parsed(const CLI::App* command)
{
    return command != nullptr && command->parsed();
}

// Any name other than asm and load means run, so callers must sort out test and assignment before
// they come here.
int RunSubcommand(const std::string& name, const TCliOptions& options)
{
    if (name == "asm")
        return CommandAsm(options);
    if (name == "load")
        return CommandLoad(options);
    return CommandRun(options);
}

int RunCommand(int argc, char** argv)
{
    TPlainCommand plain;
    // A plain line is answered here, before any parser object exists; when this returns false,
    // nothing read into plain is used further on.
    if (ReadPlainCommandLine(argc, argv, plain))
        return RunSubcommand(plain.name, plain.options);
    ReadyStandardStreams();
    CLI::App app{"telk-cli: the TELK machine from the command line"};
    app.set_version_flag("--version", "telk-cli " TELK_VERSION);
    // Exactly one subcommand is required, and the choice after the parse relies on it: whatever is
    // not recognised there must be run.
    app.require_subcommand(1, 1);
    TCliOptions options;
    const char* chosen = ChosenSubcommand(argc, argv);
    // With nothing chosen every name is wanted; otherwise only the chosen one is built, and the
    // pointers of the others stay null.
    const auto wanted = [chosen](const char* name) { return chosen == nullptr || std::strcmp(chosen, name) == 0; };

    CLI::App* assemble = nullptr;
    if (wanted("asm")) {
        assemble = app.add_subcommand("asm", "Assemble PROGRAM and print its listing");
        AddProgram(*assemble, options);
    }

    CLI::App* load = nullptr;
    CLI::Option* loadFill = nullptr;
    if (wanted("load")) {
        load = app.add_subcommand("load", "Load PROGRAM and print the load report and memory");
        AddProgram(*load, options);
        loadFill = AddFill(*load, options);
    }

    CLI::Option* data = nullptr;
    CLI::Option* runFill = nullptr;
    if (wanted("run")) {
        // This pointer is not kept outside the block, because run is what remains when no other
        // subcommand was parsed.
        CLI::App* run = app.add_subcommand("run", "Run PROGRAM to its halt and print its output");
        AddProgram(*run, options);
        data = run->add_option("--data", options.data, "Read instructions take their numbers from DATASET");
        runFill = AddFill(*run, options);
        run->add_flag("--memory", options.memory, "Also print the memory dump and the registers");
        run->add_flag("--json", options.json, "Write one JSON object instead of the texts");
        run->add_flag("--trace", options.trace, "Trace every instruction on standard error");
    }

    CLI::App* test = nullptr;
    // Declared outside the block because the parser writes into it during parse, long after
    // AddTest has returned.
    TTestOptions testOptions;
    TTestFileOptions testFiles;
    if (wanted("test")) {
        test = app.add_subcommand("test", "Grade PROGRAMs against the cases in CASES");
        AddTest(*test, testOptions, testFiles);
    }

    TAssignmentOptions assignmentOptions;
    // Empty unless the subcommand is wanted, so it must be tested before it is asked whether it
    // was parsed.
    std::optional<TAssignmentCommandLine> assignment;
    if (wanted("assignment"))
        assignment.emplace(app, assignmentOptions);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version requests arrive as exceptions too; exit prints their text and returns
        // 0. Every other status the parser has for its errors becomes the one kExitUsage.
        const int status = app.exit(e);
        if (status == 0)
            return kExitDone;
        if (AsksForJson(argc, argv))
            WriteErrorJson(e.what(), kExitUsage);
        return kExitUsage;
    }
    testFiles.Note(testOptions);
    // load and run each have their own --fill option but share one field, so either count sets the
    // flag.
    options.fillGiven = Given(loadFill) || Given(runFill);
    options.dataGiven = Given(data);
    if (Parsed(test))
        return CommandTest(testOptions);
    if (assignment && assignment->Parsed()) {
        assignment->Note(assignmentOptions);
        return CommandAssignment(assignmentOptions);
    }
    return RunSubcommand(Parsed(assemble) ? "asm" : Parsed(load) ? "load" : "run", options);
}

} // namespace

int main(int argc, char** argv)
{
    PrepareStandardStreams();
    // The command's status goes through FinishOutput, so text still in the buffers is flushed and
    // a failed write can change the exit status.
    return FinishOutput(RunCommand(argc, argv));
}
