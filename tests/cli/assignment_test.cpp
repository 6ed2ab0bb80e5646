// telk-cli assignment as a process: the link decoded back to the JSON, the
// hidden cases kept out of it, the checks and the size limits.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <zlib.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "clirun.h"

namespace {

using nlohmann::json;

const char kAssignment[] = TELK_SOURCE_DIR "/examples/grading/running-sum";

std::string Scratch(const std::string& name)
{
    return testing::TempDir() + "telk-assignment-" + std::to_string(::getpid()) + "-" + name;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string WriteScratch(const std::string& name, const std::string& text)
{
    const std::string path = Scratch(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TCliResult RunCli(const std::vector<std::string>& args, const std::string& folder = kAssignment)
{
    static const std::string runs = [] {
        const std::string path = Scratch("runs");
        ::mkdir(path.c_str(), 0700);
        return path;
    }();
    TCliProcess process;
    process.binary = TELK_CLI_PATH;
    process.args = args;
    process.workingFolder = folder;
    const TCliResult result = RunCliProcess(process, runs);
    EXPECT_FALSE(result.timedOut);
    return result;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string FromBase64Url(const std::string& text)
{
    std::string bytes;
    unsigned value = 0;
    int bits = 0;
    for (const char c : text) {
        const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
        const char* at = std::strchr(digits, c);
        EXPECT_TRUE(at != nullptr && c != '\0') << "not base64url: " << c;
        value = value << 6 | static_cast<unsigned>(at - digits);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((value >> bits) & 0xff);
        }
    }
    return bytes;
}

std::string RawInflate(const std::string& packed)
{
    z_stream stream{};
    EXPECT_EQ(inflateInit2(&stream, -15), Z_OK);
    std::string out(1 << 20, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return out;
}

// The JSON a link carries.
json Decoded(const std::string& link, const std::string& page)
{
    const std::string start = page + "#assignment=";
    EXPECT_EQ(link.rfind(start, 0), 0u) << link;
    EXPECT_EQ(link.back(), '\n');
    return json::parse(RawInflate(FromBase64Url(link.substr(start.size(), link.size() - start.size() - 1))));
}

const std::vector<std::string> kExample = {"assignment", "running-sum.toml",       "--statement",
                                           "assignment/statement.md", "--starter", "assignment/starter.asm",
                                           "--data",     "assignment/three.dat"};

std::vector<std::string> Example(std::vector<std::string> more)
{
    std::vector<std::string> args = kExample;
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The link decodes to the JSON --out writes, with everything the page needs;
// its visible cases grade as the whole cases file grades them, and nothing of
// the hidden case is in it.
TEST(Assignment, TheLinkCarriesTheAssignmentAndNothingHidden)
{
    const TCliResult link = RunCli(Example({"--page", "https://telk.example/telk.html"}));
    ASSERT_EQ(link.status, 0) << link.err;
    const json assignment = Decoded(link.out, "https://telk.example/telk.html");
    const std::string file = Scratch("running-sum.telk-assignment");
    ASSERT_EQ(RunCli(Example({"--out", file})).status, 0);
    EXPECT_EQ(json::parse(ReadFile(file)), assignment);
    EXPECT_EQ(RunCli(kExample).out.rfind("#assignment=", 0), 0u) << "without --page, the fragment alone";

    EXPECT_EQ(assignment["format"], 1);
    EXPECT_EQ(assignment["title"], "The running sum");
    EXPECT_EQ(assignment["statement"], ReadFile(std::string(kAssignment) + "/assignment/statement.md"));
    EXPECT_EQ(assignment["hand_in"], "starter.asm");
    EXPECT_EQ(assignment["starters"][0]["name"], "starter.asm");
    EXPECT_EQ(assignment["data_sets"], json({{{"name", "three.dat"}, {"text", "0003\n0004\n0005\n0006\n"}}}));
    EXPECT_EQ(assignment["hidden_cases"], 1);
    EXPECT_EQ(assignment["cases_sha256"].get<std::string>().size(), 64u);
    const std::string dumped = assignment.dump();
    for (const char* hidden : {"too few numbers", "a data set may end before the count says", "illegal-data"})
        EXPECT_FALSE(Has(dumped, hidden)) << hidden;

    const std::string visible = WriteScratch("visible.toml", assignment["cases"].get<std::string>());
    for (const char* program : {"running-sum.asm", "sum-at-end.asm", "typo.asm"}) {
        const json whole = json::parse(RunCli({"test", "running-sum.toml", program, "--json"}).out);
        const json shown = json::parse(RunCli({"test", visible, program, "--json"}).out);
        ASSERT_EQ(shown["programs"][0]["cases"].size(), 7u);
        for (size_t i = 0; i < 7; ++i) {
            EXPECT_EQ(shown["programs"][0]["cases"][i]["name"], whole["programs"][0]["cases"][i]["name"]);
            EXPECT_EQ(shown["programs"][0]["cases"][i]["reason"], whole["programs"][0]["cases"][i]["reason"]);
            EXPECT_EQ(shown["programs"][0]["cases"][i]["hint"], whole["programs"][0]["cases"][i]["hint"]);
        }
    }
}

// A default that only hidden cases use stays out too, and so does a data
// set only hidden cases read.
TEST(Assignment, DefaultsAndDataOfHiddenCasesStayOut)
{
    const std::string folder = Scratch("defaults");
    ::mkdir(folder.c_str(), 0700);
    std::ofstream(folder + "/secret.dat") << "0042\n";
    std::ofstream(folder + "/open.dat") << "0007\n";
    std::ofstream(folder + "/task.md") << "# Echo\n";
    std::ofstream(folder + "/echo.asm") << "      RDI N\n      PRI N\n      HLT\nN     DEC 0000\n      END\n";
    std::ofstream(folder + "/cases.toml") << "hint = \"the secret hint\"\ndata_file = \"secret.dat\"\n"
                                             "expect_prints = [\"0042\"]\n"
                                             "[[case]]\nname = \"shown\"\ndata_file = \"open.dat\"\nhint = \"h\"\n"
                                             "expect_prints = [\"0007\"]\n"
                                             "[[case]]\nname = \"the secret case\"\nhidden = true\n";
    const std::vector<std::string> args = {"assignment", "cases.toml", "--statement", "task.md", "--starter", "echo.asm"};
    std::vector<std::string> withOpen = args;
    withOpen.insert(withOpen.end(), {"--data", "open.dat"});
    const TCliResult link = RunCli(withOpen, folder);
    ASSERT_EQ(link.status, 0) << link.err;
    const std::string dumped = Decoded(link.out, "").dump();
    for (const char* hidden : {"the secret hint", "secret.dat", "0042", "the secret case"})
        EXPECT_FALSE(Has(dumped, hidden)) << hidden;

    std::vector<std::string> withSecret = withOpen;
    withSecret.insert(withSecret.end(), {"--data", "secret.dat"});
    const TCliResult secret = RunCli(withSecret, folder);
    EXPECT_EQ(secret.status, 2);
    EXPECT_EQ(secret.err, "secret.dat: only hidden cases read it, and nothing of a hidden case goes to students\n");
    const TCliResult without = RunCli(args, folder);
    EXPECT_EQ(without.status, 2);
    EXPECT_EQ(without.err, "cases.toml: a visible case reads open.dat; give it with --data\n");
}

// Every fault is exit 2 naming the file and the reason; nothing is printed.
TEST(Assignment, BadInputsAndSizeLimitsNameTheirFile)
{
    std::mt19937 random(29);
    std::string noise;
    for (int i = 0; i < 40000; ++i)
        noise += "abcdefghijklmnopqrstuvwxyz0123456789"[random() % 36];
    const std::string big = WriteScratch("big.md", "# Big\n" + std::string(64 << 10, 'x'));
    const std::string noisy = WriteScratch("noisy.md", "# Noisy\n" + noise + "\n");
    const std::string latin1 = WriteScratch("latin1.md", "# Zo\xEB\n");
    const std::string headless = WriteScratch("headless.md", "no heading here\n");
    const std::string badData = WriteScratch("bad.dat", "0003\n12345\n");
    const std::string out = Scratch("noisy.telk-assignment");
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err;
    } rows[] = {
        {{"assignment", "running-sum.toml", "--statement", big}, 2, big + ": too large (64 KiB at most)\n"},
        {{"assignment", "running-sum.toml", "--statement", latin1}, 2, latin1 + ": not UTF-8 text\n"},
        {{"assignment", "running-sum.toml", "--statement", headless, "--hand-in", "a.asm"}, 2,
         headless + ": the statement has no heading to take the title from; give --title\n"},
        {{"assignment", "running-sum.toml", "--statement", "assignment/statement.md"}, 2,
         "--hand-in: give the name the program is handed in under (or a --starter)\n"},
        {{"assignment", "running-sum.toml", "--statement", "assignment/statement.md", "--starter", "assignment/three.dat"}, 2,
         "assignment/three.dat: a starter is a program (.asm or .tlk); give a data set with --data\n"},
        {{"assignment", "running-sum.toml", "--statement", "assignment/statement.md", "--hand-in", "a.asm", "--data", badData}, 2,
         badData + ":2: not a number a data set can hold (four digits, or a minus sign and three digits)\n"},
        {{"assignment", "none.toml", "--statement", "assignment/statement.md"}, 2, "Unable to read file none.toml from disk.\n"},
        {{"assignment", "running-sum.toml", "--statement", noisy, "--hand-in", "a.asm"}, 2, ""},
        {{"assignment", "running-sum.toml", "--statement", noisy, "--hand-in", "a.asm", "--out", out}, 0, ""},
        {{"assignment", "running-sum.toml", "--statement", "assignment/statement.md", "--hand-in", "a.asm", "--page", "p#x"}, 2,
         "--page: p#x: give the page's address without a fragment (#...)\n"},
    };
    for (const auto& row : rows) {
        const TCliResult r = RunCli(row.args);
        EXPECT_EQ(r.status, row.status) << row.args[3] << r.err;
        if (row.status != 0)
            EXPECT_EQ(r.out, "");
        if (!row.err.empty())
            EXPECT_EQ(r.err, row.err);
    }
    const TCliResult tooLong = RunCli({"assignment", "running-sum.toml", "--statement", noisy, "--hand-in", "a.asm"});
    EXPECT_TRUE(Has(tooLong.err, "characters long (32000 at most); write the assignment to a file with --out"))
        << tooLong.err;
    EXPECT_EQ(json::parse(ReadFile(out))["title"], "Noisy");
}

} // namespace
