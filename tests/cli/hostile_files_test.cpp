// telk-cli given files a student should never have to worry about: binary
// bytes, text that is not UTF-8, files at and over the size a document may
// have, a huge single line, very many lines, a folder, an unreadable file.
// Each case checks the system's message, the exit status and that the file
// on disk is exactly as it was.
#include <gtest/gtest.h>

#include "unprivileged.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct TCliRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs telk-cli (the one at binary) with args, standard input empty, and
// collects what it wrote.
TCliRun RunCli(const std::vector<std::string>& args, const std::string& folder,
               const std::string& binary = TELK_CLI_PATH)
{
    const std::string outPath = folder + "/.stdout";
    const std::string errPath = folder + "/.stderr";
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv{const_cast<char*>(binary.c_str())};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    TCliRun run;
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    run.out = ReadAll(outPath);
    run.err = ReadAll(errPath);
    fs::remove(outPath);
    fs::remove(errPath);
    return run;
}

// What the file on disk was: its bytes, size, permissions and times.
struct TFileState {
    std::string bytes;
    struct stat info {};

    bool operator==(const TFileState& o) const
    {
        return bytes == o.bytes && info.st_size == o.info.st_size && info.st_mode == o.info.st_mode
               && info.st_mtim.tv_sec == o.info.st_mtim.tv_sec
               && info.st_mtim.tv_nsec == o.info.st_mtim.tv_nsec;
    }
};

TFileState StateOf(const std::string& path)
{
    TFileState state;
    stat(path.c_str(), &state.info);
    state.bytes = ReadAll(path);
    return state;
}

const char kAddProgram[] = "1205 LDA\n1406 IAD\n2007 STA\n6607 PRI\n0000 HLT\n0012\n-003\n9900\n";
const char kAddLoaded[] = "Load Successful\n99 at (07)\nBegin Execution At Loc (00)\n";
const char kAddOutput[] = "(07) 0009\nHalt 0000 Encountered at Loc (04)\n5 Instructions Executed\n";
const char kReadTwice[] = "6510\n6610\n6510\n6610\n0000\n9900\n";
const char kReadTwiceLoaded[] = "Load Successful\n99 at (05)\nBegin Execution At Loc (00)\n";
const char kNoDataSet[] = "Can't Open Data File for Reading\n"
                          "   Choose Another Data Set, or \n"
                          " Run the Program without a Data Set\n";

// A text of exactly size bytes: the add program, then remark lines the
// loader never reads because they follow the end word.
std::string AddProgramOfSize(size_t size)
{
    std::string text = kAddProgram;
    while (text.size() < size) {
        const size_t room = size - text.size();
        text += room > 64 ? std::string(63, 'r') + "\n" : std::string(room, 'r');
    }
    return text;
}

// The bytes of a literal, NUL bytes included.
template <size_t N>
std::string Bytes(const char (&literal)[N])
{
    return std::string(literal, N - 1);
}

std::string Repeat(const std::string& line, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

class HostileFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/telk-hostile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }

    void TearDown() override
    {
        for (const auto& entry : fs::recursive_directory_iterator(folder_))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder_);
    }

    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::string path = folder_ + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        EXPECT_EQ(fs::file_size(path), bytes.size()) << path;
        return path;
    }

    TCliRun Run(const std::vector<std::string>& args) { return RunCli(args, folder_); }

    // A copy of telk-cli in the test's folder: the build folder may lie
    // below one another user cannot enter (a home of mode 0700, a private
    // temporary folder), and a program run as that user must be reachable.
    std::string ReachableCli()
    {
        const std::string copy = folder_ + "/telk-cli";
        fs::copy_file(TELK_CLI_PATH, copy, fs::copy_options::overwrite_existing);
        fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        return copy;
    }

    std::string folder_;
};

// A program file, what telk-cli must say about it, and how it must end.
struct TProgramCase {
    const char* name;
    std::string bytes;
    int status;
    std::string out;
    std::string err;  // "@" stands for the file's path
};

// Names the case, not its bytes, when a check fails.
void PrintTo(const TProgramCase& c, std::ostream* os) { *os << c.name; }

std::string WithPath(std::string text, const std::string& path)
{
    const size_t at = text.find('@');
    return at == std::string::npos ? text : text.replace(at, 1, path);
}

std::vector<TProgramCase> ProgramCases()
{
    const std::string unreadable = "Unable to read file @ from disk.\n";
    return {
        {"NulBytesInAWord", Bytes("5000 \0\0 remark\n12\0" "05\n9900\n"), 0,
         "Illegal Operation Code\nHalt 9900 Encountered at Loc (01)\n2 Instructions Executed\n",
         "Program Error Loading (01)\n9900 Inserted\nBegin Execution At (00)\n"},
        {"NotUtf8InRemarks", "1205 \xe9t\xe9\n1406 \xff\xfe\n2007\n6607\n0000\n0012 \x80\n-003\n9900 \xc3\n",
         0, kAddOutput, kAddLoaded},
        {"NotUtf8InAWord", "\xe9" "205\n9900\n", 0,
         "Illegal Operation Code\nHalt 9900 Encountered at Loc (00)\n1 Instructions Executed\n",
         "Program Error Loading (00)\n9900 Inserted\nBegin Execution At (00)\n"},
        {"Exactly65534Bytes", AddProgramOfSize(65534), 0, kAddOutput, kAddLoaded},
        {"Exactly65535Bytes", AddProgramOfSize(65535), 2, "", unreadable},
        {"OneMegabyteSingleLine", "1205" + std::string(1 << 20, ' '), 2, "", unreadable},
        {"TenThousandLines", Repeat("5000\n", 10000), 0,
         "Illegal Operation Code\nHalt 9900 Encountered at Loc (99)\n100 Instructions Executed\n",
         "Too Many Lines in Program\nProgram Truncated at (98)\nand 9900 Inserted at (99)\n"},
    };
}

class HostilePrograms : public HostileFiles, public ::testing::WithParamInterface<TProgramCase> {};

TEST_P(HostilePrograms, GetTheMessageAndStayIntact)
{
    const TProgramCase& c = GetParam();
    const std::string path = Write("program.tlk", c.bytes);
    const TFileState before = StateOf(path);
    const TCliRun run = Run({"run", path, "--fill", "0000"});
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, WithPath(c.err, path));
    EXPECT_TRUE(StateOf(path) == before) << "the program file changed";
}

INSTANTIATE_TEST_SUITE_P(Cli, HostilePrograms, ::testing::ValuesIn(ProgramCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A data set file and what a program of read instructions makes of it.
struct TDataCase {
    const char* name;
    std::string program;
    std::string loaded;  // the load report on standard error
    std::string bytes;
    std::string out;
};

void PrintTo(const TDataCase& c, std::ostream* os) { *os << c.name; }

std::string PrintLimitOutput()
{
    return Repeat("(10) 0001\n", 999)
           + "Number of Print Instructions\nExceeds Maximum of 999\n"
             "Halt 6610 Encountered at Loc (01)\n2999 Instructions Executed\n";
}

std::vector<TDataCase> DataCases()
{
    return {
        {"NulBytes", kReadTwice, kReadTwiceLoaded, Bytes("00\0" "12\n"),
         "Illegal Data in Data File\nHalt 6510 Encountered at Loc (00)\n1 Instructions Executed\n"},
        {"NotUtf8", kReadTwice, kReadTwiceLoaded, "0042 \xff\xfe\n\xff" "123\n",
         "(10) 0042\nIllegal Data in Data File\nHalt 6510 Encountered at Loc (02)\n3 Instructions Executed\n"},
        {"OneMegabyteSingleLine", kReadTwice, kReadTwiceLoaded, "0042 " + std::string(1 << 20, 'x'),
         "(10) 0042\nUnexpected End of Data File\nHalt 6510 Encountered at Loc (02)\n3 Instructions Executed\n"},
        {"TenThousandLines", "6510\n6610\n7500\n9900\n",
         "Load Successful\n99 at (03)\nBegin Execution At Loc (00)\n", Repeat("0001\n", 10000), PrintLimitOutput()},
    };
}

class HostileDataSets : public HostileFiles, public ::testing::WithParamInterface<TDataCase> {};

TEST_P(HostileDataSets, GetTheMessageAndStayIntact)
{
    const TDataCase& c = GetParam();
    const std::string program = Write("reads.tlk", c.program);
    const std::string data = Write("numbers.dat", c.bytes);
    const TFileState before = StateOf(data);
    const TCliRun run = Run({"run", program, "--data", data, "--fill", "0000"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.loaded);
    EXPECT_TRUE(StateOf(data) == before) << "the data set file changed";
}

INSTANTIATE_TEST_SUITE_P(Cli, HostileDataSets, ::testing::ValuesIn(DataCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Assembly documents go through the same reading; NUL bytes end a source
// line's text, so the statement after them is missing and the listing says so.
TEST_F(HostileFiles, AssemblyDocuments)
{
    const std::string nul = Write("nul.asm", Bytes("STRT  HLT\n\0\0\0\0  NOP\n      END STRT\n"));
    const std::string latin1 = Write("latin1.asm", "STRT  HLT                 caf\xe9 \xff\n      END STRT\n");
    std::string big = "STRT  HLT\n      END STRT\n";
    big.resize(65535, ' ');
    const std::string tooBig = Write("big.asm", big);
    const TFileState nulBefore = StateOf(nul), latin1Before = StateOf(latin1), bigBefore = StateOf(tooBig);

    const TCliRun withNul = Run({"run", nul, "--fill", "0000"});
    EXPECT_EQ(withNul.status, 1);
    EXPECT_NE(withNul.out.find("O        01  0000   2  "), std::string::npos) << withNul.out;
    const std::string verdict = "Assembly Not Successful\n";
    EXPECT_EQ(withNul.out.substr(withNul.out.size() - verdict.size()), verdict);

    const TCliRun notUtf8 = Run({"run", latin1, "--fill", "0000"});
    EXPECT_EQ(notUtf8.status, 0);
    EXPECT_EQ(notUtf8.out, "Halt 0000 Encountered at Loc (00)\n1 Instructions Executed\n");
    EXPECT_EQ(notUtf8.err, "Assembly & Load Successful\n99 at (01)\nBegin Execution At Loc (00)\n");

    const TCliRun unreadable = Run({"asm", tooBig});
    EXPECT_EQ(unreadable.status, 2);
    EXPECT_EQ(unreadable.out, "");
    EXPECT_EQ(unreadable.err, "Unable to read file " + tooBig + " from disk.\n");

    EXPECT_TRUE(StateOf(nul) == nulBefore);
    EXPECT_TRUE(StateOf(latin1) == latin1Before);
    EXPECT_TRUE(StateOf(tooBig) == bigBefore);
}

TEST_F(HostileFiles, FolderAsProgramIsUnreadable)
{
    const std::string path = folder_ + "/program.tlk";
    fs::create_directory(path);
    const TCliRun run = Run({"run", path});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Unable to read file " + path + " from disk.\n");
    EXPECT_TRUE(fs::is_directory(path) && fs::is_empty(path));
}

TEST_F(HostileFiles, FolderAsDataSetCannotBeOpenedAndNothingRuns)
{
    const std::string program = Write("reads.tlk", kReadTwice);
    const std::string data = folder_ + "/numbers.dat";
    fs::create_directory(data);
    const TCliRun run = Run({"run", program, "--data", data});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, kNoDataSet);
    EXPECT_TRUE(fs::is_directory(data) && fs::is_empty(data));
}

TEST_F(HostileFiles, FileWithoutReadPermission)
{
    const std::string program = Write("program.tlk", kAddProgram);
    const std::string data = Write("numbers.dat", "0001\n");
    fs::permissions(program, fs::perms::none);
    fs::permissions(data, fs::perms::none);
    const TFileState programBefore = StateOf(program);
    const TFileState dataBefore = StateOf(data);

    const std::string reads = Write("reads.tlk", kReadTwice);
    // telk-cli runs as an ordinary user, so the permission bits apply even
    // when the tests run as root; the folder lets that user write its output.
    fs::permissions(folder_, fs::perms::all);
    const std::string cli = ReachableCli();
    TCliRun asProgram;
    TCliRun asData;
    {
        const TUnprivileged user;
        if (!user.Active())
            GTEST_SKIP() << "root could not give up its rights here: read permission does not apply";
        asProgram = RunCli({"run", program}, folder_, cli);
        asData = RunCli({"run", reads, "--data", data}, folder_, cli);
    }
    ASSERT_NE(asProgram.status, 127) << "the user could not run telk-cli";
    EXPECT_EQ(asProgram.status, 2);
    EXPECT_EQ(asProgram.err, "Unable to read file " + program + " from disk.\n");
    EXPECT_EQ(asData.status, 3);
    EXPECT_EQ(asData.out, "");
    EXPECT_EQ(asData.err, kNoDataSet);

    EXPECT_TRUE(StateOf(program) == programBefore);
    EXPECT_TRUE(StateOf(data) == dataBefore);
}

} // namespace
