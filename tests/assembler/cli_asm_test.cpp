// telk-cli on assembly programs, run as a process: asm, and load and run of
// .asm files, with their texts and exit statuses.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "asmtest.h"
#include "testsupport.h"

namespace {

// Starts telk-cli through the shell and compares its exit status, standard output and standard
// error with fixed texts, golden files or a second run. RunCli builds the command line, reads
// standard output through a pipe and standard error from a temporary file, and hands back the
// three in a TCliResult. Example and Golden build paths and report a missing file before the
// program runs. The statuses expected are 0 for success, 1 for assembly errors, 2 for an
// unreadable program and 3 for a data set that can't be opened.
struct TCliResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Single quotes keep the shell from splitting or expanding a path. Nothing is escaped, so the text
// must not contain a single quote itself.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Runs telk-cli with arguments (already quoted), standard input empty.
TCliResult RunCli(const std::string& arguments)
{
    const std::string errPath = TempFile("", ".err");
    // popen hands back standard output alone, so standard error is sent to a file. With /dev/null
    // as input, a command that reads input meets end of file instead of waiting.
    const std::string command = Quoted(TELK_CLI) + " " + arguments + " </dev/null 2>" + Quoted(errPath);
    TCliResult result;
    FILE* pipe = popen(command.c_str(), "r");
    // The result still has status -1 here, which no case expects.
    if (!pipe)
        return result;
    char chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0)
        result.out.append(chunk, got);
    // pclose waits for the process to end, so the error file is complete when it is read below.
    const int wait = pclose(pipe);
    // The exit code is only defined after a normal exit; a process ended by a signal gives -1.
    result.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    bool ok = false;
    result.err = ReadFileText(errPath, ok);
    std::remove(errPath.c_str());
    return result;
}

// A file beside these tests, checked to exist so that no case tests nothing.
std::string Existing(const std::string& path)
{
    bool ok = false;
    ReadFileText(path, ok);
    // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value.
    // The failure is recorded and the caller goes on with the path.
    EXPECT_TRUE(ok) << path << " is missing";
    return path;
}

std::string Example(const std::string& name) { return Existing(std::string(TELK_EXAMPLES_DIR) + "/" + name); }
std::string Golden(const std::string& name) { return Existing(std::string(TELK_GOLDEN_DIR) + "/" + name); }

// The listing as a terminal shows it: each "\r\n" a single "\n".
std::string TerminalListing(const std::string& goldenName)
{
    bool ok = false;
    std::string text = ReadFileText(Golden(goldenName), ok);
    std::string out;
    // Drops every carriage return, paired or not, so a golden file is matched only by its line
    // feeds.
    for (char c : text)
        if (c != '\r')
            out += c;
    return out;
}

const char kAverageOutput[] = "(24) 0036\n(25) 0009\nHalt 0000 Encountered at Loc (20)\n53 Instructions Executed\n";

TEST(CliAsm, PrintsTheWholeListingWithItsExitStatus)
{
    struct Case { const char* name; int status; };
    for (const Case& c : {Case{"countdown", 0}, Case{"errors", 1}, Case{"overflow", 1}}) {
        const TCliResult result = RunCli("asm " + Quoted(Golden(std::string(c.name) + ".asm")));
        EXPECT_EQ(result.status, c.status) << c.name;
        // A failed assembly still prints its listing on standard output, and standard error stays
        // empty.
        EXPECT_EQ(result.out, TerminalListing(std::string(c.name) + ".lst")) << c.name;
        EXPECT_EQ(result.err, "") << c.name;
    }
}

TEST(CliAsm, ListingOfErrorsEndsWithSummaryLegendAndVerdict)
{
    const TCliResult result = RunCli("asm " + Quoted(Example("mistakes.asm")));
    EXPECT_EQ(result.status, 1);
    // The label starts one column late: its leading blank gives L, and the P that falls in column
    // 5 gives B. The object word 1409 is formed all the same.
    EXPECT_NE(result.out.find("\nLB       01  1409   2   LOOP IAD ONE"), std::string::npos);
    const std::string tail = "Program Missing End\n19 errors exceeds maximum allowed of 0\n\nError Codes: \n";
    EXPECT_NE(result.out.find(tail), std::string::npos);
    const std::string end = "  T=Too Many Symbols\n\nAssembly Not Successful\n";
    // Without this check a shorter output would make the subtraction below wrap round and substr
    // throw.
    ASSERT_GT(result.out.size(), end.size());
    EXPECT_EQ(result.out.substr(result.out.size() - end.size()), end);
}

TEST(CliAsm, RunAssemblesLoadsAndRunsWithADataSet)
{
    const TCliResult result =
        RunCli("run " + Quoted(Example("average.asm")) + " --data " + Quoted(Example("average.dat")));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, kAverageOutput);
    // The load report goes to standard error, so standard output holds only what the run itself
    // prints.
    EXPECT_EQ(result.err, "Assembly & Load Successful\n99 at (28)\nBegin Execution At Loc (00)\n");
}

TEST(CliAsm, RunWithErrorsShowsTheListingAndRunsNothing)
{
    const TCliResult asmResult = RunCli("asm " + Quoted(Example("mistakes.asm")));
    // The assembly comes first, so a missing data set is not even opened.
    const TCliResult result = RunCli("run " + Quoted(Example("mistakes.asm")) + " --data /nonexistent/x.dat");
    // An unopenable data set alone gives 3, so 1 shows that the assembly errors were found first.
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, asmResult.out);
    EXPECT_EQ(result.err, "");
}

TEST(CliAsm, RunJsonWithErrorsGivesListingAndCount)
{
    const TCliResult result = RunCli("run " + Quoted(Example("mistakes.asm")) + " --json");
    EXPECT_EQ(result.status, 1);
    const nlohmann::json json = nlohmann::json::parse(result.out);
    EXPECT_EQ(json.at("errors"), 19);
    ASSERT_TRUE(json.at("listing").is_array());
    EXPECT_EQ(json.at("listing").front(), "             OBJ  LINE    SOURCE CODE     REMARKS");
    // The last element is the verdict itself: the lines carry no line ends and no empty element
    // follows them.
    EXPECT_EQ(json.at("listing").back(), "Assembly Not Successful");
    EXPECT_FALSE(json.contains("memory"));
}

TEST(CliAsm, RunJsonOfAGoodProgramReportsTheLoad)
{
    const TCliResult result =
        RunCli("run " + Quoted(Example("average.asm")) + " --json --data " + Quoted(Example("average.dat")));
    EXPECT_EQ(result.status, 0);
    const nlohmann::json json = nlohmann::json::parse(result.out);
    EXPECT_EQ(json.at("load_report"), "Assembly & Load Successful\n99 at (28)\nBegin Execution At Loc (00)\n");
    // Words have five characters with a blank for plus, so the 0036 printed for location 24 reads
    // " 0036" here.
    EXPECT_EQ(json.at("memory").at(24), " 0036");
}

TEST(CliAsm, DataSetThatCannotBeOpenedStopsBeforeLoading)
{
    const TCliResult result = RunCli("run " + Quoted(Example("average.asm")) + " --data /nonexistent/x.dat");
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.out, "");
    // rfind from position 0 can only match at the start, so this is a prefix test. A load report
    // written earlier would push the message back and fail it.
    EXPECT_EQ(result.err.rfind("Can't Open Data File for Reading", 0), 0u) << result.err;
}

TEST(CliAsm, LoadShowsTheReportAndMemory)
{
    const TCliResult result = RunCli("load " + Quoted(Example("squares.asm")) + " --fill -001");
    EXPECT_EQ(result.status, 0);
    // The fill -001 shows as -0001 in location 20, which lies past the END word at 14 and so is
    // not loaded.
    EXPECT_EQ(result.out.rfind("Assembly & Load Successful\n99 at (14)\nBegin Execution At Loc (00)\n\n"
                               "(00) 1210 (20)-0001",
                               0),
              0u)
        << result.out;
    // SQ, the reserved word at 13, keeps what it held.
    EXPECT_NE(result.out.find("(13)-0001"), std::string::npos);
    EXPECT_NE(result.out.find("(14) 9900"), std::string::npos);
}

TEST(CliAsm, LoadWithErrorsShowsOnlyTheListing)
{
    const TCliResult result = RunCli("load " + Quoted(Example("mistakes.asm")));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, RunCli("asm " + Quoted(Example("mistakes.asm"))).out);
}

TEST(CliAsm, ExtensionCountsInAnyCase)
{
    bool ok = false;
    const std::string source = ReadFileText(Example("average.asm"), ok);
    // The status isn't checked here; the output is, and it must equal that of the lower-case file.
    for (const char* suffix : {".ASM", ".Asm"}) {
        const std::string path = TempFile(source, suffix);
        const TCliResult result = RunCli("run " + Quoted(path) + " --data " + Quoted(Example("average.dat")));
        EXPECT_EQ(result.out, kAverageOutput) << suffix;
        std::remove(path.c_str());
    }
}

TEST(CliAsm, UnreadableProgramIsAUsageError)
{
    const TCliResult result = RunCli("asm /nonexistent/prog.asm");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "Unable to read file /nonexistent/prog.asm from disk.\n");
}

TEST(CliAsm, ExamplesAssembleAsTheirNotesSay)
{
    EXPECT_EQ(RunCli("asm " + Quoted(Example("average.asm"))).status, 0);
    EXPECT_EQ(RunCli("asm " + Quoted(Example("squares.asm"))).status, 0);
    const TCliResult squares = RunCli("run " + Quoted(Example("squares.asm")));
    // Ten characters are the first output line with its line feed. The first value printed is 1
    // and the last 100.
    EXPECT_EQ(squares.out.substr(0, 10), "(13) 0001\n");
    EXPECT_NE(squares.out.find("(13) 0100\nHalt 0000 Encountered at Loc (09)\n91 Instructions Executed\n"),
              std::string::npos);
}

} // namespace
