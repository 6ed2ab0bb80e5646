// telk-cli run as a process: the texts on standard output and standard
// error, and the exit status, for machine-code programs.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct CliResult {
    int status;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string WriteTemp(const std::string& name, const std::string& text)
{
    // The process id keeps test programs that run at the same time apart. Within one process the
    // same name gives the same path, so a second call replaces the first call's text.
    const std::string path = testing::TempDir() + "telk-cli-" + std::to_string(getpid()) + "-" + name;
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before a child process opens it.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Runs telk-cli with arguments (already quoted) and the given standard input.
CliResult RunCli(const std::string& args, const std::string& input = "")
{
    const std::string in = WriteTemp("stdin", input);
    const std::string out = WriteTemp("stdout", "");
    const std::string err = WriteTemp("stderr", "");
    // The shell splits this line and does the redirections, so an argument with spaces or shell
    // characters must come quoted, and the temporary folder's path must need no quoting.
    const std::string command = std::string(TELK_CLI_PATH) + " " + args + " <" + in + " >" + out + " 2>" + err;
    const int raw = std::system(command.c_str());
    // system() returns a wait status and not the exit code, so the code has to be unpacked from
    // it. Both files are read here, before a later run reuses their names.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(out), ReadFile(err)};
}

std::string Example(const std::string& name)
{
    const std::string path = std::string(TELK_SOURCE_DIR) + "/examples/" + name;
    EXPECT_TRUE(std::ifstream(path).good()) << path;
    return path;
}

// The halt counts as an instruction: locations (00) to (04) run once each and make 5.
const char kAddOutput[] = "(07) 0009\nHalt 0000 Encountered at Loc (04)\n5 Instructions Executed\n";
const char kAddReport[] = "Load Successful\n99 at (07)\nBegin Execution At Loc (00)\n";

TEST(CliRun, ExampleProgramPrintsItsOutputAndReportsTheLoadOnStandardError)
{
    const CliResult r = RunCli("run " + Example("add.tlk") + " --fill 0000");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, kAddOutput);
    EXPECT_EQ(r.err, kAddReport);
}

TEST(CliRun, MemoryAddsTheDumpAndRegisters)
{
    const CliResult r = RunCli("run " + Example("add.tlk") + " --fill -012 --memory");
    EXPECT_EQ(r.status, 0);
    // The dump has 20 rows of five words, and neighbours in a row are 20 locations apart, so the
    // first row starts with (00) and (20). The fill -012 appears in its four-digit form -0012.
    const std::string expectedStart = std::string(kAddOutput) + "(00) 1205 (20)-0012 (40)-0012 (60)-0012 (80)-0012\n";
    EXPECT_EQ(r.out.substr(0, expectedStart.size()), expectedStart);
    // The last row ends at (99). The program leaves Q alone, so Q still holds the fill, while A
    // holds the sum.
    const std::string tail = "(19)-0012 (39)-0012 (59)-0012 (79)-0012 (99)-0012\nQ-Register -0012\nA-Register  0009\n";
    // Without this stop a short output would make the subtraction below wrap around, and substr
    // would throw instead of the test failing with a message.
    ASSERT_GE(r.out.size(), tail.size());
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
}

// A product too large for A leaves its high digits in Q, which is stored and
// printed; the other words keep the fill. The object is compared whole, so
// Q, A and each of the 100 words are checked.
TEST(CliRun, JsonGivesTheWholeState)
{
    // Word (05) holds 0100, and 100 times 100 is 10000: A keeps the low four digits 0000 and Q
    // gets 0001. Word 2106 then stores Q in (06), which 6606 prints.
    const std::string program = WriteTemp("product.tlk", "1205\n2405\n2106\n6606\n0000\n0100\n9900\n");
    const CliResult r = RunCli("run " + program + " --fill -012 --json");
    EXPECT_EQ(r.status, 0);
    std::string memory = "\" 1205\",\" 2405\",\" 2106\",\" 6606\",\" 0000\",\" 0100\",\" 0001\"";
    for (int word = 7; word < 100; ++word)
        memory += ",\"-0012\"";
    const std::string report = "Load Successful\n99 at (06)\nBegin Execution At Loc (00)\n";
    // The comparison fixes the order of the keys as well. The value of next is 4, the location of
    // the halt itself and not the one after it.
    EXPECT_EQ(r.out, "{\"A\":\" 0000\",\"Q\":\" 0001\",\"instructions\":5,\"load_report\":\"Load Successful\\n99 at "
                     "(06)\\nBegin Execution At Loc (00)\\n\",\"memory\":[" + memory + "],\"next\":4,"
                     "\"output\":[\"(06) 0001\",\"Halt 0000 Encountered at Loc (04)\",\"5 Instructions Executed\"],"
                     "\"prints\":1}\n");
    EXPECT_EQ(r.err, report);
}

TEST(CliRun, TraceWritesOneLinePerInstruction)
{
    const CliResult r = RunCli("run " + Example("add.tlk") + " --fill 0000 --trace");
    EXPECT_EQ(r.out, kAddOutput);
    // The registers are shown as they are after the instruction: the sum 0009 is already in A on
    // the line of the add at (01). The halt at (04) gets a line too.
    EXPECT_NE(r.err.find("(01) 1406  A= 0009  Q= 0000\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("(04) 0000  A= 0009  Q= 0000\n"), std::string::npos);
}

TEST(CliRun, InteractiveInputAsksAgainOnBadLinesAndCancelsAtEnd)
{
    const std::string program = WriteTemp("read.tlk", "6510\n6610\n6511\n0000\n9900\n");
    // The first read asks three times, since 12 and 12345 are refused and -999 is taken. The
    // second read asks once more, finds the input at its end and cancels, which stops the run at
    // (02) with exit status 0.
    const CliResult r = RunCli("run " + program + " --fill 0000", "12\n12345\n-999\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "(10)-0999\nInvalid Read\nHalt 6511 Encountered at Loc (02)\n3 Instructions Executed\n");
    const std::string prompt = "Input A Number Between 9999 and -999: ";
    const std::string refusal = "          Incorrect Data \nYou Must Choose a Number\n    Between 9999 and -999\n\n"
                                "      Ex: 0001,-023,7823\n";
    EXPECT_EQ(r.err, "Load Successful\n99 at (04)\nBegin Execution At Loc (00)\n" + prompt + refusal + prompt
                         + refusal + prompt + prompt);
}

TEST(CliRun, LinesPrintedBeforeAQuestionComeBeforeIt)
{
    // Both streams into one file, in the order a terminal shows them.
    const std::string program = WriteTemp("printread.tlk", "6510\n6610\n6511\n6611\n0000\n9900\n");
    const std::string in = WriteTemp("printread-in", "0001\n0002\n");
    const std::string both = WriteTemp("printread-both", "");
    // The order of the redirections matters: 2>&1 after the file makes both streams share one open
    // file and one write position, so the bytes land in the order they were written.
    const std::string command = std::string(TELK_CLI_PATH) + " run " + program + " --fill 0000 <" + in + " >" + both
                                + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string prompt = "Input A Number Between 9999 and -999: ";
    EXPECT_EQ(ReadFile(both), "Load Successful\n99 at (05)\nBegin Execution At Loc (00)\n" + prompt
                                  + "(10) 0001\n" + prompt + "(11) 0002\nHalt 0000 Encountered at Loc (04)\n"
                                  + "5 Instructions Executed\n");
    // Written to a file alone, standard output is the same bytes as ever.
    const CliResult r = RunCli("run " + program + " --fill 0000", "0001\n0002\n");
    EXPECT_EQ(r.out, "(10) 0001\n(11) 0002\nHalt 0000 Encountered at Loc (04)\n5 Instructions Executed\n");
}

TEST(CliRun, DataSetFeedsReadsAndAMissingOneStopsEverything)
{
    const std::string program = WriteTemp("data.tlk", "6510\n6610\n6510\n6610\n0000\n9900\n");
    // A data line may have a remark after its number and may end in CRLF; neither must change the
    // word that is read.
    const std::string data = WriteTemp("numbers.dat", "0042 answer\r\n-007\r\n");
    CliResult r = RunCli("run " + program + " --fill 0000 --data " + data);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "(10) 0042\n(10)-0007\nHalt 0000 Encountered at Loc (04)\n5 Instructions Executed\n");

    const std::string missing = "Can't Open Data File for Reading\n   Choose Another Data Set, or \n"
                                " Run the Program without a Data Set\n";
    // A folder counts as a data set that cannot be opened, just like a missing file. The load
    // report must be absent from standard error, so the run ends before it is written.
    for (const std::string& bad : {std::string("/nonexistent.dat"), testing::TempDir()}) {
        r = RunCli("run " + program + " --data " + bad);
        EXPECT_EQ(r.status, 3) << bad;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, missing);
    }
}

TEST(CliLoad, PrintsReportEmptyLineDumpAndRegisters)
{
    const CliResult r = RunCli("load " + Example("add.tlk") + " --fill 0000");
    EXPECT_EQ(r.status, 0);
    // Here the report goes to standard output, where run sends it to standard error. The extra
    // character is the empty line after it.
    EXPECT_EQ(r.out.substr(0, std::string(kAddReport).size() + 1), std::string(kAddReport) + "\n");
    EXPECT_NE(r.out.find("(00) 1205 (20) 0000 (40) 0000 (60) 0000 (80) 0000\n"), std::string::npos);
    const std::string tail = "Q-Register  0000\nA-Register  0000\n";
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
    // Three report lines, one empty line, 20 dump rows and two registers: 26 lines.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3 + 1 + 20 + 2);
}

TEST(CliErrors, UsageAndUnreadableProgramsExitTwo)
{
    struct Case { std::string args; std::string errStart; };
    // A program file of 65535 bytes is refused with the same text as one that is missing.
    const std::string big = WriteTemp("big.tlk", std::string(65535, '0'));
    const Case cases[] = {
        {"run /nonexistent.tlk", "Unable to read file /nonexistent.tlk from disk.\n"},
        {"run " + big, "Unable to read file " + big + " from disk.\n"},
        {"load " + testing::TempDir(), "Unable to read file " + testing::TempDir() + " from disk.\n"},
        {"run " + Example("add.tlk") + " --fill 12", "--fill"},
        {"frobnicate", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.err.substr(0, c.errStart.size()), c.errStart) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
    }
}

// A plain command line is read without the full option parser; the same
// line spelled another way (values after "=", the program after "--") goes
// through that parser. Both must answer alike, byte for byte: the plain
// reader may never mean something else.
TEST(CliPlainLines, AnswerAsTheFullParserDoes)
{
    const std::string add = Example("add.tlk");
    const std::string readsum = Example("readsum.tlk");
    const std::string data = Example("readsum.dat");
    const std::string squares = Example("squares.asm");
    const std::string mistakes = Example("mistakes.asm");
    struct Twins { std::string plain; std::string spelledOtherwise; };
    const Twins twins[] = {
        {"run " + add + " --fill 0000", "run --fill=0000 -- " + add},
        {"run --fill 0000 " + add + " --memory --json", "run --memory --json --fill=0000 -- " + add},
        {"run " + readsum + " --data " + data + " --fill 0000 --trace", "run --data=" + data + " --fill=0000 --trace -- " + readsum},
        {"run " + add + " --fill 12", "run --fill=12 -- " + add},
        {"run " + add + " --data /nonexistent.dat --fill 0000 --json", "run --data=/nonexistent.dat --fill=0000 --json -- " + add},
        {"run /nonexistent.tlk --json", "run --json -- /nonexistent.tlk"},
        {"load " + squares + " --fill 0000", "load --fill=0000 -- " + squares},
        {"asm " + mistakes, "asm -- " + mistakes},
    };
    for (const Twins& t : twins) {
        const CliResult plain = RunCli(t.plain, "0001\n0002\n");
        const CliResult other = RunCli(t.spelledOtherwise, "0001\n0002\n");
        EXPECT_EQ(plain.status, other.status) << t.plain;
        EXPECT_EQ(plain.out, other.out) << t.plain;
        EXPECT_EQ(plain.err, other.err) << t.plain;
        // Two runs that both print nothing would compare equal, so a pair must also show some
        // text.
        EXPECT_FALSE(plain.out.empty() && plain.err.empty()) << t.plain;
    }
}

TEST(CliErrors, HelpAndVersionSucceed)
{
    EXPECT_EQ(RunCli("--help").status, 0);
    EXPECT_EQ(RunCli("--version").status, 0);
}

} // namespace
