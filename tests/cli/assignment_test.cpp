// `telk-cli assignment` as a process: its link decoded as the page decodes
// it (base64url, raw inflate, JSON), hidden cases kept out of it, the
// visible cases grading as the whole file grades them, and every refusal
// with its file's name, its reason and nothing written.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <zlib.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "clirun.h"

namespace {

using nlohmann::json;

// Runs telk-cli as a separate process and checks its exit status, its standard output and error,
// and the assignment it produces. A link is taken apart in steps: DecodeLink strips the page
// address and the line end, DecodeFragment the prefix, and FromBase64Url and InflateRaw recover
// the JSON text. The tests then compare that JSON with the input files, with the verdicts of the
// test command, or with the document written by --out. Inputs are the running-sum example or
// scratch files written by the tests themselves, and the refusal rows share one set of scratch
// files.
std::string ReadFile(const std::string& path) { return ReadWholeFile(path); }
// A timeout is reported here as a failed expectation; the caller still gets the result and judges
// the status and output itself.
TCliResult RunCli(const std::vector<std::string>& args, long fileSizeLimit = -1)
{
    TCliProcess process;
    process.binary = TELK_CLI_PATH;
    process.args = args;
    process.fileSizeLimit = fileSizeLimit;
    const TCliResult result = RunCliProcess(process, RunFolder());
    EXPECT_FALSE(result.timedOut);
    return result;
}

// Checks that the file opens, so a missing example is reported by its path and not only as a
// puzzling refusal from the program.
std::string Example(const std::string& name)
{
    const std::string path = std::string(TELK_SOURCE_DIR) + "/examples/grading/running-sum/" + name;
    EXPECT_TRUE(std::ifstream(path).good()) << path;
    return path;
}

// The page's way back from a fragment: base64url without padding, then raw
// inflate (no header, no checksum), then JSON.
std::string FromBase64Url(const std::string& text)
{
    // A character's position in this string is its 6-bit value, so the order matters; the last
    // two, - and _, set base64url apart from plain base64.
    static const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char c : text) {
        const size_t value = kAlphabet.find(c);
        EXPECT_NE(value, std::string::npos) << "not base64url: " << c;
        bits = bits << 6 | static_cast<unsigned>(value);
        count += 6;
        // Each character adds 6 bits and a byte leaves as soon as 8 are there. "TWE" gives 19, 22
        // and 4: after W there are 12 bits, "M" leaves and 4 remain; after E there are 10, "a"
        // leaves and the last 2 are dropped. Older bits still in the accumulator are masked off by
        // 0xff.
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> count) & 0xff);
        }
    }
    return bytes;
}

std::string InflateRaw(const std::string& compressed)
{
    z_stream stream = {};
    // Negative window bits tell zlib to expect raw deflate data, without the zlib header and
    // checksum; 15 allows the full 32 KB window.
    EXPECT_EQ(inflateInit2(&stream, -15), Z_OK);
    // The single inflate call below has to fit its whole output into these 4 MiB; a larger
    // document would not reach Z_STREAM_END and would fail the test.
    std::string out(4 << 20, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    EXPECT_EQ(stream.avail_in, 0u) << "bytes after the last block";
    // Cuts the buffer to the bytes produced; otherwise the trailing NULs would go to the JSON
    // parser.
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return out;
}

// An array and not a pointer, so that sizeof kPrefix - 1 is the prefix's length: 13 bytes with the
// closing NUL, 12 without it.
const char kPrefix[] = "#assignment=";

json DecodeFragment(const std::string& fragment)
{
    EXPECT_EQ(fragment.rfind(kPrefix, 0), 0u) << fragment.substr(0, 40);
    // This variable hides the type alias json, except before "::", where only types and namespaces
    // are looked up; json::parse below therefore still names the type.
    const std::string json = InflateRaw(FromBase64Url(fragment.substr(sizeof kPrefix - 1)));
    // Compact: no blank between tokens, members in the format's order.
    EXPECT_EQ(nlohmann::ordered_json::parse(json).dump(), json);
    return json::parse(json);
}

// The link's JSON from standard output: one line, PAGE then the fragment.
json DecodeLink(const TCliResult& r, const std::string& page)
{
    // Standard error must be empty too, so a test that expects warnings has to check and clear
    // r.err before calling this.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.rfind(page + kPrefix, 0), 0u) << r.out.substr(0, 80);
    // The first line feed is also the last character, which makes the output exactly one line.
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1);
    // Starts after the page address and leaves out the final line feed; with an empty page the
    // whole line is the fragment.
    return DecodeFragment(r.out.substr(page.size(), r.out.size() - page.size() - 1));
}

const std::vector<std::string> kSubmissions = {"running-sum.asm", "copied.asm", "sum-at-end.asm",
                                               "no-exit.asm",     "typo.asm",   "by-hand.tlk"};

// What a student sees of each case's verdict.
json Verdicts(const json& report, bool visibleOnly)
{
    json verdicts = json::array();
    for (const json& program : report["programs"])
        for (const json& c : program["cases"])
            if (!visibleOnly || !c["hidden"].get<bool>())
                verdicts.push_back({program["program"], c["name"], c["passed"], c["reason"], c["feedback"], c["hint"],
                                    c["score"], c["max_score"], c["output"]});
    return verdicts;
}

// Grades every submission in one run. Status 1 is expected together with a complete JSON report,
// so it does not mean here that the command failed to run.
json GradeJson(const std::string& cases)
{
    std::vector<std::string> args = {"test", cases, "--json"};
    for (const std::string& name : kSubmissions)
        args.push_back(Example(name));
    const TCliResult r = RunCli(args);
    EXPECT_EQ(r.status, 1) << r.err;
    return json::parse(r.out);
}

TEST(Assignment, LinkAndFileCarryTheWholeAssignmentAndItsCasesGradeAsTheTeachersDo)
{
    const std::string cases = Example("running-sum.toml");
    const std::string statement = Example("assignment/statement.md");
    const std::string starter = Example("assignment/starter.asm");
    // A starter written in Latin-1 travels as the same characters in UTF-8.
    const std::string latin1 = WriteScratch("Extra.ASM", "      HLT                 caf\xe9\n      END\n");
    const std::string data = Example("assignment/three.dat");
    const std::string page = "https://telk.example.org/telk/";
    const std::vector<std::string> args = {"assignment", cases,   "--statement", statement, "--starter",
                                           starter,      "--data", data,          "--starter", latin1};
    // The same arguments serve three runs, with --page, with neither option and with --out, so any
    // difference in the result comes from the option.
    std::vector<std::string> withPage = args;
    withPage.insert(withPage.end(), {"--page", page});
    const json link = DecodeLink(RunCli(withPage), page);

    // nlohmann's json sorts keys; the order of the members is checked on the file.
    EXPECT_EQ(link["format"], 1);
    EXPECT_EQ(link["title"], "The running sum");
    EXPECT_EQ(link["statement"], ReadFile(statement));
    // Takes what follows the last slash. For a path without one, rfind gives npos, and npos + 1
    // wraps to 0, so the whole name is kept.
    const auto own = [](const std::string& path) { return path.substr(path.rfind('/') + 1); };
    // Starters come first and data sets after them, each under its name without the folder,
    // although the command line puts --data between the two starters.
    EXPECT_EQ(link["files"], json::array({{{"name", "starter.asm"}, {"text", ReadFile(starter)}},
                                          {{"name", own(latin1)}, {"text", "      HLT                 caf\u00e9\n      END\n"}},
                                          {{"name", "three.dat"}, {"text", ReadFile(data)}}}));
    // No --hand-in: the first starter's name.
    EXPECT_EQ(link["hand_in"], "starter.asm");
    EXPECT_EQ(link["hidden_cases"], 1);
    const json graded = GradeJson(cases);
    // The digest is that of the teacher's whole file, as the test command reports it, not that of
    // the visible cases the link carries.
    EXPECT_EQ(link["cases_sha256"], graded["cases_sha256"]);
    // SHA-256 has 256 bits, written as 64 hexadecimal digits of 4 bits each.
    EXPECT_EQ(graded["cases_sha256"].get<std::string>().size(), 64u);

    // The visible cases grade every submission as the whole file grades
    // its visible cases: same verdicts, reasons, feedback, hints, points.
    const std::string visible = WriteScratch("visible.toml", link["cases"].get<std::string>());
    // The visible file is compared in full (false), the teacher's report without its hidden cases
    // (true). Names and order count as well, so a lost or moved case fails.
    EXPECT_EQ(Verdicts(GradeJson(visible), false), Verdicts(graded, true));

    // Without --page only the fragment; with --out the same document as a
    // file, its members in the format's order, laid out for reading.
    EXPECT_EQ(DecodeLink(RunCli(args), ""), link);
    const std::string out = Scratch("running-sum.telk-assignment");
    std::vector<std::string> toFile = args;
    toFile.insert(toFile.end(), {"--out", out});
    const TCliResult written = RunCli(toFile);
    EXPECT_EQ(written.status, 0) << written.err;
    // With --out the document goes to the file alone; neither stream says anything.
    EXPECT_EQ(written.out + written.err, "");
    const std::string text = ReadFile(out);
    EXPECT_EQ(text.rfind("{\n  \"format\": 1,\n  \"title\": \"The running sum\",\n  \"statement\": ", 0), 0u) << text;
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(json::parse(text), link);
    // Read again as ordered_json, because the comparison with link above ignores the order of
    // members.
    const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(text);
    std::vector<std::string> order;
    for (auto it = ordered.begin(); it != ordered.end(); ++it)
        order.push_back(it.key());
    EXPECT_EQ(order, (std::vector<std::string>{"format", "title", "statement", "files", "hand_in", "cases",
                                               "hidden_cases", "cases_sha256"}));
}

// Marks everything that must stay out with SECRET or a value used nowhere else, then searches the
// decoded document for it. The exact text expected for the visible case also catches a leak that
// the search has no word for.
TEST(Assignment, NothingOfAHiddenCaseReachesTheLink)
{
    // Hidden by the top-level default and by its own key; the comments (one
    // inside an array), a data file and a hint only hidden cases take from
    // the defaults, and every value of theirs unique. The visible case's values in other TOML forms come
    // back in one form of each.
    WriteScratch("SECRET-TOP.dat", "SECRET-TOPLINE\n");
    WriteScratch("SECRET-FILE.dat", "SECRET-FILELINE\n");
    // The literal is split after \xbf because a hex escape takes every hex digit that follows;
    // joined, it would swallow the 0006. The byte order mark, the CR LF and the final line feed
    // each test how the file becomes a list of lines.
    WriteScratch("shown.dat", "\xef\xbb\xbf" "0006\r\n-012\n");
    // Three cases: the first overrides the hidden default, the second repeats it and the third
    // inherits it. ScratchPrefix is spliced into the raw string so that each data_file names the
    // scratch file written above.
    const std::string cases = WriteScratch("hidden.toml", R"(# SECRET-COMMENT: the last case checks the overflow
fill = "-012"
hidden = true
hint = "SECRET-TOP-HINT"
data_file = ")" + ScratchPrefix() + R"(-SECRET-TOP.dat"

[[case]]
name = "shown"   # SECRET-COMMENT-2
hidden = false
data_file = ")" + ScratchPrefix() + R"(-shown.dat"
expect_memory."7" = "-012"
expect_memory.12 = " 0006"
expect_halt = [
  "illegal-data",  # SECRET-ARRAY-COMMENT
  "halt",
]
points = 1.50
hint = 'a "quoted" hint with a \ backslash'

[[case]]
name = "SECRET-NAME"
hidden = true
data_file = ")" + ScratchPrefix() + R"(-SECRET-FILE.dat"
expect_output = ["SECRET-EXPECT"]
hint = "SECRET-HINT"
points = 7.25

[[case]]
name = "SECRET-DEFAULT"
expect_prints = ["9876"]
)");
    const json link = DecodeLink(RunCli({"assignment", cases, "--statement", Example("assignment/statement.md")}), "");
    const std::string all = link.dump();
    // These are sought in the cases text alone. Besides the secrets, the key names hidden and
    // data_file and any comment sign must be gone, as the visible case is written out with its
    // data in place.
    for (const char* secret : {"SECRET", "9876", "7.25", "hidden = ", "data_file", "#"})
        EXPECT_EQ(link["cases"].get<std::string>().find(secret), std::string::npos) << secret;
    EXPECT_EQ(all.find("SECRET"), std::string::npos) << all;
    EXPECT_EQ(all.find("9876"), std::string::npos) << all;
    // Only the number of hidden cases is told: SECRET-NAME and SECRET-DEFAULT.
    EXPECT_EQ(link["hidden_cases"], 2);
    EXPECT_EQ(link["cases"], "fill = \"-012\"\n"
                             "\n"
                             "[[case]]\n"
                             "name = \"shown\"\n"
                             "data = [\"\\uFEFF0006\", \"-012\"]\n"
                             "expect_halt = [\"illegal-data\", \"halt\"]\n"
                             "expect_memory = { 12 = \" 0006\", 7 = \"-012\" }\n"
                             "hint = \"a \\\"quoted\\\" hint with a \\\\ backslash\"\n"
                             "points = 1.5\n");
    // No starter: the program is handed in under the cases file's name.
    EXPECT_EQ(link["hand_in"], ScratchPrefix() + "-hidden.asm");
    EXPECT_EQ(link["cases_sha256"].get<std::string>().size(), 64u);
}

// One row of the refusal table: a command that must fail and the exact words it must fail with.
struct TRefusal {
    const char* what;
    std::vector<std::string> args; // after "assignment"; "@NAME" is the scratch file NAME
    std::string message;           // standard error exactly; "@NAME" as in args
};

// Replaces each @NAME by its scratch path. NAME runs to the next blank or colon or to the end of
// the text: in "@word.dat:2: abc" it is word.dat, and ":2: abc" is copied as it stands. Any other
// @ in a row would be expanded too, so rows cannot hold a plain one.
std::string Expanded(const std::string& text)
{
    std::string out;
    for (size_t at = 0; at < text.size();) {
        const size_t mark = text.find('@', at);
        // Without a further mark, find gives npos and this copies the rest of the text.
        out += text.substr(at, mark - at);
        if (mark == std::string::npos)
            break;
        const size_t end = text.find_first_of(" :", mark);
        out += Scratch(text.substr(mark + 1, end - mark - 1));
        // When the name ends the text, end is npos and the loop stops here.
        at = end;
    }
    return out;
}

// Letters that do not compress: a statement whose link is too long.
std::string Incompressible(size_t size)
{
    std::string text;
    unsigned state = 12345;
    while (text.size() < size) {
        // The unsigned product wraps around by definition. The character comes from the upper
        // bits, as the low bits of such a generator repeat after short periods.
        state = state * 1103515245u + 12345u;
        text += static_cast<char>('!' + (state >> 16) % 90);
    }
    return text;
}

class AssignmentRefusal : public testing::TestWithParam<TRefusal> {
public:
    // Runs once before all the rows, which share these files; a row that changed one would disturb
    // the others.
    static void SetUpTestSuite()
    {
        // One visible and one hidden case, so the file is accepted by itself and a row that uses
        // it fails for its own reason.
        WriteScratch("c.toml", "[[case]]\nname = \"one\"\ndata = [\"0001\"]\n\n[[case]]\nname = \"two\"\nhidden = true\n");
        WriteScratch("s.md", "# Sum\n");
        // One byte over the limit of 65,534.
        WriteScratch("big.md", std::string(65535, 'x'));
        // Within the limit on disk, but each \xe9 takes two bytes in UTF-8: 40,000 become 80,000.
        // This reaches the check made after conversion, not the one on the file's size.
        WriteScratch("latin1.md", std::string(40000, '\xe9'));
        WriteScratch("big.toml", "[[case]]\nname = \"one\"\n#" + std::string(65535, 'x'));
        WriteScratch("key.toml", "[[case]]\nname = \"one\"\ncolour = \"red\"\n");
        WriteScratch("allhidden.toml", "hidden = true\n[[case]]\nname = \"one\"\n");
        WriteScratch("latin1data.toml", "[[case]]\nname = \"one\"\ndata_file = \"" + ScratchPrefix()
                                            + "-latin1.dat\"\n");
        WriteScratch("latin1.dat", "0001\n\xe9\n");
        WriteScratch("hlt.asm", "      HLT\n      END\n");
        WriteScratch("word.dat", "0003\nabc\n");
        // Differs from hlt.asm only in case, which needs a file system that tells the two apart;
        // otherwise this would overwrite the first file.
        WriteScratch("HLT.ASM", "      HLT\n      END\n");
    }
};

TEST_P(AssignmentRefusal, SaysWhichFileAndWhyAndWritesNothing)
{
    // Both the arguments and the message go through Expanded, so the paths in them agree. The
    // whole of standard error is compared, which rules out a second message or a missing line end.
    const TRefusal& row = GetParam();
    std::vector<std::string> args = {"assignment"};
    for (const std::string& arg : row.args)
        args.push_back(Expanded(arg));
    const TCliResult r = RunCli(args);
    EXPECT_EQ(r.status, 2) << row.what;
    EXPECT_EQ(r.out, "") << row.what;
    EXPECT_EQ(r.err, Expanded(row.message) + "\n") << row.what;
}

// Each row spoils a single thing in a command that is otherwise complete, so its message can be
// put down to that one fault. Sizes lie just past their limits where possible, such as 65,535
// bytes against 65,534 and 201 characters against 200.
INSTANTIATE_TEST_SUITE_P(
    Inputs, AssignmentRefusal,
    testing::Values(
        TRefusal{"a statement of 65,535 bytes", {"@c.toml", "--statement", "@big.md"},
                 "@big.md: too large (65534 bytes at most)"},
        TRefusal{"Latin-1 that grows past the limit as UTF-8", {"@c.toml", "--statement", "@latin1.md"},
                 "@latin1.md: too large: 80000 bytes as UTF-8 text (65534 at most)"},
        TRefusal{"a cases file too large", {"@big.toml", "--statement", "@s.md"},
                 "@big.toml: too large (65534 bytes at most)"},
        TRefusal{"a cases file that is not there", {"@none.toml", "--statement", "@s.md"},
                 "Unable to read file @none.toml from disk."},
        TRefusal{"a key of no cases file", {"@key.toml", "--statement", "@s.md"},
                 "@key.toml:3: colour: not a key of a cases file (the keys are name, fill, data, data_file, "
                 "expect_prints, expect_prints_contain, expect_output, expect_halt, expect_steps_at_most, "
                 "expect_warnings, max_steps, expect_A, expect_Q, expect_memory, points, hint, hidden)"},
        TRefusal{"every case hidden", {"@allhidden.toml", "--statement", "@s.md"},
                 "@allhidden.toml: every case is hidden; an assignment needs at least one visible case for a "
                 "student to check"},
        TRefusal{"a visible data file that is not UTF-8", {"@latin1data.toml", "--statement", "@s.md"},
                 "@latin1data.toml:3: data_file: " + ScratchPrefix()
                     + "-latin1.dat is not UTF-8 text, so its lines cannot be written into the assignment's cases"},
        TRefusal{"a data set line that is no word", {"@c.toml", "--statement", "@s.md", "--data", "@word.dat"},
                 "@word.dat:2: abc: a word is four digits, or a minus sign and three digits; a read would stop at "
                 "this line"},
        TRefusal{"a data set given as a starter", {"@c.toml", "--statement", "@s.md", "--starter", "@word.dat"},
                 "@word.dat: a starter is a program: its name must end in .asm or .tlk (give a data set with --data)"},
        TRefusal{"two names alike but for case",
                 {"@c.toml", "--statement", "@s.md", "--starter", "@hlt.asm", "--starter", "@HLT.ASM"},
                 "@hlt.asm and @HLT.ASM: both would be called " + ScratchPrefix()
                     + "-HLT.ASM in the assignment (letters compared regardless of case); rename one"},
        TRefusal{"an empty title", {"@c.toml", "--statement", "@s.md", "--title", ""},
                 "--title: empty, but it must be the assignment's title"},
        TRefusal{"a title of 201 characters", {"@c.toml", "--statement", "@s.md", "--title", std::string(201, 't')},
                 "--title: must be one line of 1 to 200 characters"},
        TRefusal{"a hand-in name that is no program's", {"@c.toml", "--statement", "@s.md", "--hand-in", "hw3"},
                 "--hand-in: the name must end in .asm or .tlk, with a character before the dot"},
        TRefusal{"a hand-in name in a folder", {"@c.toml", "--statement", "@s.md", "--hand-in", "../hw3.asm"},
                 "--hand-in: the name has a path separator (/ or \\)"},
        TRefusal{"a page with a fragment of its own", {"@c.toml", "--statement", "@s.md", "--page", "https://x.org/#a"},
                 "--page: the page's address may hold no #, blank or control character (the assignment follows it "
                 "after #assignment=)"},
        TRefusal{"the file over an input", {"@c.toml", "--statement", "@s.md", "--out", "@s.md"},
                 "--out: @s.md is also an input; give the assignment a file of its own"}),
    [](const testing::TestParamInfo<TRefusal>& info) {
        // Test names may hold only letters, digits and underscores, so "an empty title" becomes
        // an_empty_title. Names must also be unique: two descriptions that differ only in
        // punctuation would clash. The cast keeps a negative char away from isalnum, which is
        // undefined for it.
        std::string name;
        for (const char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// Contrasts with the refusals: a starter that would not assemble or load is still a valid starter,
// so the link is made, the status is 0 and the trouble is only told.
TEST(Assignment, AnUnfinishedStarterGoesInWithAWarning)
{
    const std::string cases = WriteScratch("u.toml", "[[case]]\nname = \"one\"\n");
    const std::string statement = WriteScratch("u.md", "# U\n");
    const std::string undefined = WriteScratch("undefined.asm", "      LDA X\n      PRI TOTL\nX     DEC 0001\n      END\n");
    const std::string noEnd = WriteScratch("noend.tlk", "0100\n6600\n");
    TCliResult r = RunCli({"assignment", cases, "--statement", statement, "--starter", undefined, "--starter", noEnd});
    const std::string tail = "; the starter goes in as it is, for the student to finish\n";
    EXPECT_EQ(r.err, "telk-cli: warning: " + undefined + ":2: TOTL is not defined" + tail + "telk-cli: warning: "
                         + noEnd + ":2: no end word: the program ends with a word that begins with 99" + tail);
    // The warnings have been checked, and DecodeLink demands an empty standard error.
    r.err.clear();
    const json link = DecodeLink(r, "");
    EXPECT_EQ(link["files"][0]["text"], ReadFile(undefined));
    EXPECT_EQ(link["files"][1]["text"], ReadFile(noEnd));
}

TEST(Assignment, ALinkTooLongIsRefusedAndTheFileTakesIt)
{
    const std::string cases = WriteScratch("long.toml", "[[case]]\nname = \"one\"\n");
    const std::string statement = WriteScratch("long.md", Incompressible(60000));
    const TCliResult refused = RunCli({"assignment", cases, "--statement", statement, "--page", "https://x.org/"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    const std::string head = "telk-cli: the assignment's link would be ";
    const std::string tail = " characters (32000 at most); write it to a file with --out FILE\n";
    ASSERT_EQ(refused.err.rfind(head, 0), 0u) << refused.err;
    // Stops the test if the message is too short: the subtraction below would wrap around and
    // substr would throw.
    ASSERT_GT(refused.err.size(), head.size() + tail.size());
    EXPECT_EQ(refused.err.substr(refused.err.size() - tail.size()), tail);
    // stoul reads the digits right after the head and stops at the blank, giving the length the
    // program reported.
    EXPECT_GT(std::stoul(refused.err.substr(head.size())), 32000u);

    const std::string out = Scratch("long.telk-assignment");
    // The same inputs without a link: the limit of 32,000 characters holds for links, not for the
    // file.
    const TCliResult written = RunCli({"assignment", cases, "--statement", statement, "--out", out});
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(json::parse(ReadFile(out))["statement"], ReadFile(statement));

    // A statement of exactly a document's size is taken.
    const std::string full = WriteScratch("full.md", std::string(65534, 'x'));
    // With the refusal of 65,535 bytes this fixes the limit from both sides. The repeated x
    // compresses to very little, so the link's own limit does not interfere.
    EXPECT_EQ(RunCli({"assignment", cases, "--statement", full}).status, 0);
}

TEST(Assignment, AFileThatCannotBeWrittenLeavesTheOldOneAndExitsFour)
{
    const std::string cases = WriteScratch("w.toml", "[[case]]\nname = \"one\"\n");
    // The 4,000 letters make sure the document is well over the 100 bytes allowed below.
    const std::string statement = WriteScratch("w.md", "# W\n" + std::string(4000, 'w'));
    const std::string out = WriteScratch("old.telk-assignment", "the old assignment\n");
    // The file may grow to 100 bytes: the new one cannot be written whole.
    const TCliResult r = RunCli({"assignment", cases, "--statement", statement, "--out", out}, 100);
    EXPECT_EQ(r.status, 4);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("telk-cli: cannot write output: ", 0), 0u) << r.err;
    EXPECT_EQ(ReadFile(out), "the old assignment\n");

    // /dev/full is a Linux device that opens normally but fails each write as if the disk were
    // full, so the error has to be noticed on writing, not on opening.
    const TCliResult full = RunCli({"assignment", cases, "--statement", statement, "--out", "/dev/full"});
    EXPECT_EQ(full.status, 4);
    EXPECT_EQ(full.err.rfind("telk-cli: cannot write output: ", 0), 0u) << full.err;
}

} // namespace
