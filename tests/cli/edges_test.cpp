// telk-cli where it meets the outside world: data sets and programs that are
// not regular files, answers that never give a number, output that cannot
// be written, JSON for every failure a grader parses, empty option values,
// and control characters on a terminal.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "clirun.h"

namespace fs = std::filesystem;

namespace {

// 6510 reads a number into location 10 and 7500 goes back to 00, so the program asks for numbers
// until a read is cancelled.
const char kReadLoop[] = "6510\n7500\n9900\n";
const char kReadLoopLoaded[] = "Load Successful\n99 at (02)\nBegin Execution At Loc (00)\n";
// The cancelled read itself counts as the one instruction.
const char kInvalidRead[] = "Invalid Read\nHalt 6510 Encountered at Loc (00)\n1 Instructions Executed\n";
const char kNoDataSet[] = "Can't Open Data File for Reading\n"
                          "   Choose Another Data Set, or \n"
                          " Run the Program without a Data Set\n";
const char kAddProgram[] = "1205\n1406\n2007\n6607\n0000\n0012\n-003\n9900\n";
const char kRefusal[] = "          Incorrect Data \nYou Must Choose a Number\n    Between 9999 and -999\n\n"
                        "      Ex: 0001,-023,7823\n";
const char kNoSpace[] = "telk-cli: cannot write output: No space left on device\n";

// Matches do not overlap, since the search goes on behind the last one: "xx" is found twice in
// "xxxx". The part must not be empty, or the search would stay in place.
size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    // The size is compared first because the subtraction would wrap around for a shorter text.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Gives each test a new folder for its programs, data, pipes and the runner's capture files, and
// removes it with everything inside afterwards.
class CliEdges : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/telk-edges-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::string path = folder_ + "/" + name;
        // The stream is closed at the end of this statement, so the bytes are there before
        // telk-cli starts.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::string Fifo(const std::string& name)
    {
        const std::string path = folder_ + "/" + name;
        // No test opens the other end of the pipe. A plain open for reading would wait for a
        // writer forever, which is the hang these tests look for.
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
        return path;
    }

    // Takes its own copy, so the binary can be filled in without changing the caller's settings.
    TCliResult Run(TCliProcess process)
    {
        process.binary = TELK_CLI_PATH;
        const TCliResult run = RunCliProcess(process, folder_);
        EXPECT_FALSE(run.timedOut) << "telk-cli did not end";
        return run;
    }
    TCliResult Run(const std::vector<std::string>& args) { return Run(Process(args)); }

    // Starts from the defaults: standard input is /dev/null and both outputs are captured. A test
    // then changes just the fields it is about.
    static TCliProcess Process(const std::vector<std::string>& args)
    {
        TCliProcess process;
        process.args = args;
        return process;
    }

    std::string folder_;
};

// --- Inputs that never end -------------------------------------------------

class NonRegularDataSets : public CliEdges, public ::testing::WithParamInterface<const char*> {};

// Each must be refused at once as "cannot be opened", and nothing runs.
TEST_P(NonRegularDataSets, AreRefusedWithoutBlocking)
{
    const std::string kind = GetParam();
    // The word "fifo" stands for a pipe that is made here, because the parameters are fixed before
    // any test has its folder.
    const std::string data = kind == "fifo" ? Fifo("numbers.dat") : kind;
    const std::string program = Write("readloop.tlk", kReadLoop);
    for (const bool json : {false, true}) {
        std::vector<std::string> args{"run", program, "--fill", "0000", "--data", data};
        if (json)
            args.push_back("--json");
        const TCliResult run = Run(args);
        // A program that blocks on the data set would be killed at the time limit and give -1, not
        // 3.
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(run.err, kNoDataSet);
        // The object holds the message without its final newline and with the inner ones escaped,
        // and repeats the exit status.
        EXPECT_EQ(run.out, json ? "{\"error\":\"Can't Open Data File for Reading\\n   Choose Another "
                                  "Data Set, or \\n Run the Program without a Data Set\",\"status\":3}\n"
                                : "");
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, NonRegularDataSets, ::testing::Values("/dev/zero", "/dev/null", "fifo"),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // slashes go: /dev/zero becomes devzero.
                             std::string name = info.param;
                             name.erase(std::remove(name.begin(), name.end(), '/'), name.end());
                             return name;
                         });

TEST_F(CliEdges, ProgramThatIsNotARegularFileIsUnreadableWithoutBlocking)
{
    // The pipe is made once and used for all the commands, which works because none of them may
    // wait on it.
    for (const std::string& program : {Fifo("p.tlk"), std::string("/dev/zero")}) {
        for (const std::string command : {"asm", "load", "run"}) {
            const TCliResult run = Run({command, program});
            EXPECT_EQ(run.status, 2) << command << " " << program;
            EXPECT_EQ(run.err, "Unable to read file " + program + " from disk.\n");
            EXPECT_EQ(run.out, "");
        }
        // With --json the same message appears on standard output as an error object, here without
        // the newline.
        const TCliResult json = Run({"run", program, "--json"});
        EXPECT_EQ(json.status, 2);
        EXPECT_EQ(json.out, "{\"error\":\"Unable to read file " + program + " from disk.\",\"status\":2}\n");
    }
}

struct TAnswersCase {
    const char* name;
    std::string in;       // a file written with answers, or a device
    size_t refusals;      // "Incorrect Data" texts before the read is cancelled
};

// Failure messages show the short name in place of the struct's bytes.
void PrintTo(const TAnswersCase& c, std::ostream* os) { *os << c.name; }

class EndlessAnswers : public CliEdges, public ::testing::WithParamInterface<TAnswersCase> {};

TEST_P(EndlessAnswers, AreCancelledAfterAHundredRefusalsInARow)
{
    const TAnswersCase& c = GetParam();
    TCliProcess process = Process({"run", Write("readloop.tlk", kReadLoop), "--fill", "0000"});
    // A value that starts with /dev/ is opened as it is; anything else is text to be written to a
    // file first.
    process.in = c.in.rfind("/dev/", 0) == 0 ? c.in : Write("answers", c.in);
    const TCliResult run = Run(process);
    // Giving up on a read is a normal end of the run, so the status stays 0.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kInvalidRead);
    EXPECT_EQ(Count(run.err, kRefusal), c.refusals);
    // A prompt of 38 bytes and a refusal of 103, a hundred times over, make about 14,100 bytes, so
    // the limit leaves ample room.
    EXPECT_LT(run.err.size(), 100000u) << "standard error grew without bound";
}

std::string Lines(const std::string& line, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

// The text has 1000 lines, so the refusals end the read long before the input does. /dev/zero has
// no line end at all, so a refusal must not wait for one.
INSTANTIATE_TEST_SUITE_P(Cli, EndlessAnswers,
                         ::testing::Values(TAnswersCase{"YesAbc", Lines("abc\n", 1000), 100},
                                           TAnswersCase{"DevZero", "/dev/zero", 100},
                                           TAnswersCase{"DevUrandom", "/dev/urandom", 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bound counts refusals in a row: a number after 99 refusals is taken,
// and the next read starts counting afresh.
TEST_F(CliEdges, ANumberBeforeTheHundredthRefusalIsTaken)
{
    const std::string program = Write("reads.tlk", "6510\n6610\n6510\n6610\n0000\n9900\n");
    TCliProcess process = Process({"run", program, "--fill", "0000"});
    // Each read meets 99 refusals and then a number. If the count carried over, the first bad line
    // of the second read would be the hundredth and cancel it.
    process.in = Write("answers", Lines("x\n", 99) + "0042\n" + Lines("x\n", 99) + "-007\n");
    const TCliResult run = Run(process);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "(10) 0042\n(10)-0007\nHalt 0000 Encountered at Loc (04)\n5 Instructions Executed\n");
    // Twice 99: both reads refused as often as they may without giving up.
    EXPECT_EQ(Count(run.err, kRefusal), 198u);
}

// --- Output that cannot be written ------------------------------------------

struct TWriteCase {
    const char* name;
    // A placeholder is needed because the programs' real paths are known only once the test has
    // its folder.
    std::vector<std::string> args;  // "@add" and "@many" name programs of the fixture
    bool closed;                    // standard output closed instead of /dev/full
    std::string reason;
};

void PrintTo(const TWriteCase& c, std::ostream* os) { *os << c.name; }

class FailedWrites : public CliEdges, public ::testing::WithParamInterface<TWriteCase> {};

TEST_P(FailedWrites, ExitFourWithTheReason)
{
    const TWriteCase& c = GetParam();
    const std::string add = Write("add.tlk", kAddProgram);
    // 999 printed lines: a JSON object far beyond one stdio buffer.
    const std::string many = Write("many.tlk", "6610\n7500\n9900\n");
    TCliProcess process;
    // Only a whole argument that equals a placeholder is replaced; the rest pass through
    // unchanged.
    for (const std::string& arg : c.args)
        process.args.push_back(arg == "@add" ? add : arg == "@many" ? many : arg);
    // /dev/full can be opened but fails each write for lack of space, whereas a closed stream
    // fails with a bad descriptor. The two give different reasons in the message.
    if (c.closed)
        process.closeOut = true;
    else
        process.out = "/dev/full";
    const TCliResult run = Run(process);
    EXPECT_EQ(run.status, 4);
    // The load report may come first on standard error, so only the end is compared.
    EXPECT_TRUE(EndsWith(run.err, "telk-cli: cannot write output: " + c.reason + "\n")) << run.err;
    // A write can fail and the final flush fail after it, yet the message must appear once.
    EXPECT_EQ(Count(run.err, "cannot write output"), 1u);
}

// The short outputs fit in a buffer and may fail only when it is flushed, while the long JSON
// fails on the way. Both must end with the same status.
INSTANTIATE_TEST_SUITE_P(
    Cli, FailedWrites,
    ::testing::Values(
        TWriteCase{"RunJsonToFullDisk", {"run", "@add", "--fill", "0000", "--json"}, false, "No space left on device"},
        TWriteCase{"RunToClosedOutput", {"run", "@add", "--fill", "0000"}, true, "Bad file descriptor"},
        TWriteCase{"LongJsonToFullDisk", {"run", "@many", "--fill", "0000", "--json"}, false,
                   "No space left on device"},
        TWriteCase{"LoadToFullDisk", {"load", "@add", "--fill", "0000"}, false, "No space left on device"},
        TWriteCase{"AsmToFullDisk", {"asm", TELK_SOURCE_DIR "/examples/squares.asm"}, false,
                   "No space left on device"},
        TWriteCase{"AsmToClosedOutput", {"asm", TELK_SOURCE_DIR "/examples/squares.asm"}, true,
                   "Bad file descriptor"},
        TWriteCase{"HelpToFullDisk", {"--help"}, false, "No space left on device"}),
    [](const auto& info) { return std::string(info.param.name); });

// Past the file-size limit the write fails and says so; the signal the
// kernel sends for it would end telk-cli without a word.
TEST_F(CliEdges, FileSizeLimitIsAFailedWrite)
{
    // Each printed line, such as "(10) 0000", takes 10 bytes with its newline, so 999 of them make
    // 9990 and pass the limit of 1000 after about a hundred.
    TCliProcess process = Process({"run", Write("many.tlk", "6610\n7500\n9900\n"), "--fill", "0000"});
    process.out = folder_ + "/out.txt";
    // The limit holds for each file the child writes, so the captured standard error must stay
    // below it too, and its short messages do.
    process.fileSizeLimit = 1000;
    const TCliResult run = Run(process);
    EXPECT_EQ(run.status, 4);
    EXPECT_TRUE(EndsWith(run.err, "telk-cli: cannot write output: File too large\n")) << run.err;
}

TEST_F(CliEdges, FullStandardErrorIsAFailureToo)
{
    TCliProcess process = Process({"run", Write("add.tlk", kAddProgram), "--fill", "0000"});
    // The message itself is lost with the stream, so the test can check only the status and that
    // standard output is still complete.
    process.err = "/dev/full";
    const TCliResult run = Run(process);
    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(run.out, "(07) 0009\nHalt 0000 Encountered at Loc (04)\n5 Instructions Executed\n");
}

// --- Empty option values ----------------------------------------------------

TEST_F(CliEdges, EmptyFillOrDataIsAUsageError)
{
    const std::string add = Write("add.tlk", kAddProgram);
    // The last row gives the empty value in one word, "--fill=", which must be refused like the
    // separate empty argument.
    const struct {
        std::vector<std::string> args;
        std::string option;
    } cases[] = {
        {{"run", add, "--fill", ""}, "--fill"},
        {{"load", add, "--fill", ""}, "--fill"},
        {{"run", add, "--fill", "0000", "--data", ""}, "--data"},
        {{"run", add, "--fill="}, "--fill"},
    };
    for (const auto& c : cases) {
        const TCliResult run = Run(c.args);
        EXPECT_EQ(run.status, 2) << c.option;
        // The message must begin with the option and a colon, so the user sees which value was
        // empty.
        EXPECT_EQ(run.err.rfind(c.option + ":", 0), 0u) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// With --json, a grader parses standard output whatever went wrong: every
// usage error, the option parser's own included, gives the error object
// with the message standard error got.
TEST_F(CliEdges, EveryUsageErrorWithJsonWritesTheErrorObject)
{
    const std::string add = Write("add.tlk", kAddProgram);
    const std::string cases = Write("cases.toml", "[[case]]\nname = \"a\"\n");
    // The rows mix bad values, an unknown option, a missing program and empty file names, so
    // errors found at different stages are covered.
    const std::vector<std::vector<std::string>> rows = {
        {"run", add, "--fill", "abc", "--json"},
        {"run", add, "--no-such-option", "--json"},
        {"run", add, "--data", "", "--json"},
        {"run", "--json"},
        {"test", cases, add, "--jobs", "0", "--json"},
        {"test", cases, add, "--junit", "", "--json"},
        {"test", cases, add, "--gradescope", "", "--json"},
    };
    for (const std::vector<std::string>& args : rows) {
        const TCliResult run = Run(args);
        std::string shown;
        for (const std::string& arg : args)
            shown += " " + arg;
        // Adds the command line to any failure below, since the rows share the same checks.
        SCOPED_TRACE(shown);
        EXPECT_EQ(run.status, 2);
        ASSERT_FALSE(run.err.empty());
        // Further lines may follow on standard error, but the error object carries only the first.
        const std::string first = run.err.substr(0, run.err.find('\n'));
        std::string quoted;
        // Only quotes are escaped here, so a row whose message holds a backslash or a control
        // character would need more than this loop.
        for (const char c : first)
            quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
        EXPECT_EQ(run.out, "{\"error\":\"" + quoted + "\",\"status\":2}\n");
    }
}

// --- Control characters on a terminal ---------------------------------------

TEST_F(CliEdges, FileNamesReachATerminalWithoutControlCharactersButWithTabsAndText)
{
    // The name needs no file behind it: being unreadable is enough to get it printed.
    const std::string name = folder_ + "/miss\x1b]0;pwn\x07\r\x7f\xc2\x9b\tcaf\xc3\xa9.tlk";
    TCliProcess onTerminal = Process({"run", name});
    onTerminal.errOnTerminal = true;
    const TCliResult shown = Run(onTerminal);
    EXPECT_EQ(shown.status, 2);
    // The escape becomes the first question mark. The four in a row stand for the bell, the
    // carriage return, the delete byte and the two-byte control C2 9B, which counts as one. The
    // tab and the accented letter stay.
    EXPECT_EQ(shown.err, "Unable to read file " + folder_ + "/miss?]0;pwn????\tcaf\xc3\xa9.tlk from disk.\n");
    // To a file or a pipe the bytes are exact: graders compare them.
    const TCliResult exact = Run({"run", name});
    EXPECT_EQ(exact.err, "Unable to read file " + name + " from disk.\n");
}

TEST_F(CliEdges, ListingReachesATerminalWithoutControlCharacters)
{
    const std::string source = Write("bell.asm", "STRT  HLT                 remark \x1b[2J\a\tcaf\xc3\xa9\n      END STRT\n");
    // The same source is listed twice, once to a terminal and once to a file, so the exact listing
    // can serve as the model for the other.
    TCliProcess onTerminal = Process({"asm", source});
    onTerminal.outOnTerminal = true;
    const TCliResult shown = Run(onTerminal);
    const TCliResult exact = Run({"asm", source});
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(exact.status, 0);
    // Proves that the control bytes are in the listing at all; without them the comparison below
    // would show nothing.
    EXPECT_NE(exact.out.find("remark \x1b[2J\a"), std::string::npos) << exact.out;
    EXPECT_NE(shown.out.find("remark ?[2J?"), std::string::npos) << shown.out;
    EXPECT_EQ(shown.out.find('\x1b'), std::string::npos);
    std::string expected = exact.out;
    // Both control characters are one byte and become one question mark, so the lengths agree.
    // Comparing the whole text then shows that the terminal changes nothing else.
    for (char& c : expected)
        c = (c == '\x1b' || c == '\a') ? '?' : c;
    EXPECT_EQ(shown.out, expected);
}

} // namespace
