// The class reports of `telk-cli test` as a process: the CSV gradebook,
// the HTML page, the roster in every output, hidden cases, look-alike
// programs, JUnit errors, points, and names that are not plain ASCII.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "clirun.h"

namespace {

using nlohmann::json;

// Adjacent string literals join at compile time, so TELK_SOURCE_DIR must expand to a quoted
// literal. The folder serves twice: runs start in it, so the reports hold bare names like
// typo.asm, and the stored reports are read from it.
const char kAssignment[] = TELK_SOURCE_DIR "/examples/grading/running-sum";

// The example's submissions, in the order its reports list them.
const std::vector<std::string> kSubmissions = {"running-sum.asm", "copied.asm", "sum-at-end.asm",
                                               "no-exit.asm",     "typo.asm",   "by-hand.tlk"};

// Binary mode keeps the CSV's "\r\n" as written. A missing file is recorded as a failure here, yet
// the test goes on with an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The process id keeps test processes running side by side apart. Within one process a name gives
// the same path each time, so a test can pass Scratch("report.csv") to telk-cli and later read the
// file under the same call.
std::string Scratch(const std::string& name)
{
    return testing::TempDir() + "telk-class-" + std::to_string(::getpid()) + "-" + name;
}

std::string WriteScratch(const std::string& name, const std::string& text)
{
    const std::string path = Scratch(name);
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // path is handed to telk-cli.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The folder where the runner keeps a run's captured streams: one per test
// process, since ctest runs tests side by side.
const std::string& RunFolder()
{
    // The static initializer creates the folder on the first call only. The runner uses fixed file
    // names inside it, so the runs of one process must follow one another.
    static const std::string folder = [] {
        const std::string path = Scratch("runs");
        ::mkdir(path.c_str(), 0700);
        return path;
    }();
    return folder;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// telk-cli run in folder with args.
TCliResult RunCli(const std::vector<std::string>& args, const std::string& folder = "")
{
    // The arguments go to the program without a shell, so an empty string or a name with odd bytes
    // arrives as it stands.
    TCliProcess process;
    process.binary = TELK_CLI_PATH;
    process.args = args;
    process.workingFolder = folder;
    const TCliResult result = RunCliProcess(process, RunFolder());
    // An ASSERT cannot be used in a function that returns a value; the caller gets the result even
    // after a timeout.
    EXPECT_FALSE(result.timedOut);
    return result;
}

// The example graded as its cases file says, the reports in scratch files.
struct TGradedExample {
    TCliResult table;
    // Standard output of the second run, which also wrote the three report files below. Outside
    // this struct, json:: still means the library alias.
    TCliResult json;
    std::string csv;
    std::string html;
    std::string junit;
};

// The two runs are made once per process and shared by the tests, which must treat the result as
// read-only.
const TGradedExample& GradedExample()
{
    static const TGradedExample graded = [] {
        std::vector<std::string> args = {"test", "running-sum.toml"};
        args.insert(args.end(), kSubmissions.begin(), kSubmissions.end());
        args.insert(args.end(), {"--roster", "roster.csv"});
        TGradedExample g;
        // The table needs a run of its own, because --json replaces it on standard output. It
        // comes before the report options are appended, so only the second run writes files.
        g.table = RunCli(args, kAssignment);
        args.insert(args.end(), {"--csv", Scratch("report.csv"), "--html", Scratch("report.html"), "--junit",
                                 Scratch("junit.xml"), "--json"});
        g.json = RunCli(args, kAssignment);
        // The report files exist only after the run above has ended, so they are read here and not
        // earlier.
        g.csv = ReadFile(Scratch("report.csv"));
        g.html = ReadFile(Scratch("report.html"));
        g.junit = ReadFile(Scratch("junit.xml"));
        return g;
    }();
    return graded;
}

// The reports kept beside the example are what telk-cli writes today.
TEST(ClassReports, TheExampleReportsAreCurrent)
{
    const TGradedExample& g = GradedExample();
    // Status 1 says that grading worked but some program failed a case; a usage error would give
    // 2.
    EXPECT_EQ(g.json.status, 1);
    // The comparison is byte for byte, so a deliberate change of a report's format also needs the
    // stored copies written anew.
    EXPECT_EQ(g.json.out, ReadFile(std::string(kAssignment) + "/report.json"));
    EXPECT_EQ(g.csv, ReadFile(std::string(kAssignment) + "/report.csv"));
    EXPECT_EQ(g.html, ReadFile(std::string(kAssignment) + "/report.html"));
}

TEST(ClassReports, CsvHasARowPerProgramWithEachCasesPoints)
{
    const std::string& csv = GradedExample().csv;
    // The first row is cut at the first "\r\n". The case name with a comma must come out quoted,
    // or it would count as two columns.
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "program,student,points,max_points,three numbers,negative numbers,\"one number, quickly\","
              "an overflow is reported,no overflow on small numbers,no data set,a count of zero,too few numbers");
    // The line ends on both sides pin the whole row. The case points add up to the total: 2 + 6
    // times 1 + 1.5 = 9.5.
    EXPECT_TRUE(Has(csv, "\r\nrunning-sum.asm,\"Ng, Ada (s101)\",9.5,9.5,2,1,1,1,1,1,1,1.5\r\n"));
    EXPECT_TRUE(Has(csv, "\r\ntypo.asm,\"Tanaka, Dai (s105)\",0,9.5,0,0,0,0,0,0,0,0\r\n"));
}

// The page opens from disk: nothing in it reaches for a network or a file.
TEST(ClassReports, HtmlIsOneSelfContainedPage)
{
    const std::string& html = GradedExample().html;
    // The bare "//" also catches addresses written without a scheme.
    for (const char* outside : {"http:", "https:", "//", "<script", " src=", "<link", "@import", "url("})
        EXPECT_FALSE(Has(html, outside)) << outside;
    // Searching backwards from position 0 can match only at the start, so this is a starts-with
    // test.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_TRUE(Has(html, "<svg class=\"histogram\""));
    EXPECT_TRUE(Has(html, "<th>mean</th><td class=\"n\">5.42</td>"));
    EXPECT_TRUE(Has(html, "<th>median</th><td class=\"n\">5.5</td>"));
    // The page's anchors count from 1 in the order of kSubmissions, so the third program is p3
    // here but programs[2] in the JSON.
    EXPECT_TRUE(Has(html, "<a href=\"#p3\">sum-at-end.asm</a></td><td>Lindqvist, Zoë (s103)</td>"));
    EXPECT_TRUE(Has(html, "<b>three numbers</b>: <span class=\"reason\">print 1: expected 0004, got 0015</span>"));
    EXPECT_TRUE(Has(html, "hint: print the sum after every number, not only at the end"));
    EXPECT_TRUE(Has(html, "<b>too few numbers</b> <span class=\"hidden\">(hidden from students)</span>"));
    EXPECT_TRUE(Has(html, "Assembly Not Successful")) << "the listing of the program that does not assemble";
    EXPECT_TRUE(Has(html, "<li><a href=\"#p1\">running-sum.asm</a>, <a href=\"#p2\">copied.asm</a>"));
    // The last 8 bytes are the 7 of the closing tag and the newline, so nothing may follow the
    // page.
    EXPECT_EQ(html.substr(html.size() - 8), "</html>\n");
}

TEST(ClassReports, RosterNamesTheStudentInEveryOutput)
{
    const TGradedExample& g = GradedExample();
    // The program column is as wide as running-sum.asm, 15 characters. The 14 of sum-at-end.asm
    // get one space of padding and then the two that separate columns.
    EXPECT_TRUE(Has(g.table.out, "\nsum-at-end.asm   Lindqvist, Zoë (s103)  5/8 cases  5.5/9.5 points\n"))
        << g.table.out;
    const json result = json::parse(g.json.out);
    // The library reads a braced list of pairs that start with a string as an object, so this
    // compares id and name whatever their order.
    EXPECT_EQ(result["programs"][2]["student"], json({{"id", "s103"}, {"name", "Lindqvist, Zoë"}}));
    EXPECT_TRUE(Has(g.junit, "<property name=\"student\" value=\"Lindqvist, Zoë (s103)\"/>"));
    EXPECT_TRUE(Has(g.csv, "sum-at-end.asm,\"Lindqvist, Zoë (s103)\""));
    EXPECT_TRUE(Has(g.html, "sum-at-end.asm &mdash; Lindqvist, Zoë (s103)"));

    const std::string results = Scratch("results.json");
    RunCli({"test", "running-sum.toml", "sum-at-end.asm", "--roster", "roster.csv", "--gradescope", results},
        kAssignment);
    EXPECT_EQ(json::parse(ReadFile(results))["output"], "Lindqvist, Zoë (s103)");
}

// Hidden cases keep their details from students: one line in the table,
// the autograder's visibility field; the teacher's JSON keeps everything.
TEST(ClassReports, HiddenCasesShowOnlyThatTheyFailed)
{
    const TGradedExample& g = GradedExample();
    // The next program's name follows directly, which shows that the hidden case adds this one
    // line and no reason after it.
    EXPECT_TRUE(Has(g.table.out, "    a count of zero: assembly has 4 errors\n    hidden case failed\nby-hand.tlk"));
    EXPECT_FALSE(Has(g.table.out, "too few numbers"));
    // A const json does not create missing members on lookup, so the keys and indexes used below
    // must exist in the output.
    const json result = json::parse(g.json.out);
    // Program 4 is typo.asm and case 7 is "too few numbers", both counted from 0.
    const json& hidden = result["programs"][4]["cases"][7];
    EXPECT_EQ(hidden["hidden"], true);
    EXPECT_EQ(hidden["reason"], "assembly has 4 errors");

    const std::string results = Scratch("hidden.json");
    RunCli({"test", "running-sum.toml", "no-exit.asm", "--gradescope", results}, kAssignment);
    // The member is copied out before the parsed temporary goes away; a reference here would
    // dangle.
    const json tests = json::parse(ReadFile(results))["tests"];
    EXPECT_EQ(tests[7]["visibility"], "hidden");
    // A visible case leaves the field out altogether, so the test asks for the key and not for a
    // value.
    EXPECT_FALSE(tests[0].contains("visibility"));
}

TEST(ClassReports, JsonCarriesFeedbackAndHints)
{
    const json result = json::parse(GradedExample().json.out);
    const json& typo = result["programs"][4]["cases"][0];
    EXPECT_EQ(typo["reason"], "assembly has 4 errors");
    EXPECT_EQ(typo["feedback"], json({"line 10: \"      iad X                 lower case\": O (O=OpCode)",
                                      "line 12: \"      PRI TOTAL             a name that is not defined\": "
                                      "USN (U=Undefined Symbol, S=Sign Field, N=Number Field)"}));
    EXPECT_EQ(typo["hint"], "print the sum after every number, not only at the end");
    const json& byHand = result["programs"][5]["cases"][0];
    // For a machine-code program the loader's messages follow the comparison of expected and
    // printed numbers.
    EXPECT_EQ(byHand["feedback"], json({"expected: 0004 0009 0015", "printed:  -0004 -0009 -0015",
                                        "Program Missing End", "9900 Inserted at Loc (23)",
                                        "Begin Execution at (00)"}));
    const json& passed = result["programs"][0]["cases"][0];
    // A passed case has an empty list for feedback but null for the hint, so a reader can loop
    // over feedback without a check.
    EXPECT_EQ(passed["feedback"], json::array());
    EXPECT_TRUE(passed["hint"].is_null()) << "a hint is for a case that failed";
}

TEST(ClassReports, LookAlikeProgramsAreListedTogether)
{
    const TGradedExample& g = GradedExample();
    // The group keeps the order of kSubmissions and mixes assembler sources with a machine-code
    // file. Comparing the end of the output also proves that this line comes last.
    const std::string line = "same loaded words: running-sum.asm, copied.asm, no-exit.asm, by-hand.tlk\n";
    EXPECT_EQ(g.table.out.substr(g.table.out.size() - line.size()), line);
    // The outer list holds groups. The inner one has four names, so the library keeps it an array
    // and does not take it for a key and its value.
    EXPECT_EQ(json::parse(g.json.out)["look_alike"],
              json({{"running-sum.asm", "copied.asm", "no-exit.asm", "by-hand.tlk"}}));
}

// The explanation reaches JUnit's failure text; a program that cannot be
// read is an error there, not a failure.
TEST(ClassReports, JunitCarriesFeedbackAndErrors)
{
    const std::string junit = Scratch("errors.xml");
    const TCliResult r = RunCli({"test", "running-sum.toml", "sum-at-end.asm", "missing.asm", "--junit", junit},
                             kAssignment);
    EXPECT_EQ(r.status, 1);
    const std::string xml = ReadFile(junit);
    // Two programs with 8 cases each make 16 tests. sum-at-end.asm passes 5 of its 8, which leaves
    // 3 failures, and missing.asm counts an error for each of its 8.
    EXPECT_TRUE(Has(xml, "<testsuites name=\"running-sum.toml\" tests=\"16\" failures=\"3\" errors=\"8\""));
    EXPECT_TRUE(Has(xml, "<testsuite name=\"missing.asm\" tests=\"8\" failures=\"0\" errors=\"8\""));
    EXPECT_TRUE(Has(xml, "<error message=\"Unable to read file missing.asm from disk.\" type=\"error\">"));
    // The match runs from the end of the opening tag to the closing one, so it fixes the order:
    // reason, both number lines, hint.
    EXPECT_TRUE(Has(xml, ">print 1: expected 0004, got 0015\nexpected: 0004 0009 0015\nprinted:  0015\n"
                         "hint: print the sum after every number, not only at the end</failure>"));
    const std::string check = "xmllint --noout --schema " TELK_SOURCE_DIR "/tests/cli/junit.xsd " + junit + " 2>&1";
    // The test needs xmllint on the path: a shell that cannot find it returns a nonzero status,
    // which fails here just as a schema error does.
    EXPECT_EQ(std::system(check.c_str()), 0);
}

TEST(ClassReports, PointsShowAtMostTwoDecimals)
{
    // The program adds 12 and -3 and prints 9. The cases below give only names, so it passes them
    // all and only the points matter.
    const std::string program = WriteScratch("add.tlk", "1205\n1406\n2007\n6607\n0000\n0012\n-003\n9900\n");
    const std::string cases = WriteScratch("points.toml", "points = 0.1\n[[case]]\nname = \"a\"\n[[case]]\n"
                                                          "name = \"b\"\n[[case]]\nname = \"c\"\n");
    const TCliResult tenths = RunCli({"test", cases, program, "--json"});
    // Adding 0.1 three times in binary floating point gives 0.30000000000000004, which must still
    // be written as 0.3.
    EXPECT_TRUE(Has(tenths.out, "\"passed\":3,\"total\":3,\"score\":0.3,\"max_score\":0.3,")) << tenths.out;

    const std::string big = WriteScratch("big.toml", "points = 1000000\n[[case]]\nname = \"a\"\n[[case]]\n"
                                                     "name = \"b\"\n");
    // Two cases of 1000000 must show as 2000000; a format with six significant digits would turn
    // this into 2e+06.
    EXPECT_EQ(RunCli({"test", big, program}).out, program + "  2/2 cases  2000000/2000000 points\n");
}

// Columns are counted in what a terminal shows, and bytes that are not
// UTF-8 stay visible as \xNN where the format must be UTF-8.
TEST(ClassReports, NamesKeepTheirColumnsAndTheirBytes)
{
    const std::string text = "1205\n1406\n2007\n6607\n0000\n0012\n-003\n9900\n";
    // A hex escape takes every hex digit that follows, so the character after it matters: the dot
    // here and the dash in the third name end it.
    const std::string accented = WriteScratch("zo\xC3\xAB.tlk", text);
    const std::string plain = WriteScratch("zoe.tlk", text);
    const std::string latin1 = WriteScratch("zo\xEB-1.tlk", text);
    const std::string cases = WriteScratch("names.toml", "[[case]]\nname = \"a\"\n");
    const TCliResult table = RunCli({"test", cases, accented, plain});
    // The accented letter takes two bytes but one column, so both names are equally wide and get
    // two spaces each. Counting bytes would give the plain name a third.
    EXPECT_EQ(table.out, accented + "  1/1 cases  1/1 points\n" + plain + "  1/1 cases  1/1 points\n"
                             + "same loaded words: " + accented + ", " + plain + "\n");

    const std::string junit = Scratch("names.xml");
    const TCliResult named = RunCli({"test", cases, latin1, "--json", "--junit", junit});
    // The doubled backslash makes four visible characters, \xEB, in place of the one byte in the
    // real file name.
    const std::string shown = Scratch("zo\\xEB-1.tlk");
    EXPECT_EQ(json::parse(named.out)["programs"][0]["program"], shown);
    EXPECT_TRUE(Has(ReadFile(junit), "<testsuite name=\"" + shown + "\""));
}

TEST(ClassReports, ARosterThatIsWrongStopsEverything)
{
    // The header lacks the id column. The message must name the file and row 1, and empty standard
    // output shows that no program was graded.
    const std::string roster = WriteScratch("roster.csv", "file,name\n");
    const TCliResult r = RunCli({"test", "running-sum.toml", "typo.asm", "--roster", roster}, kAssignment);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, roster + ":1: the first row must be the columns file,id,name\n");
    for (const char* option : {"--csv", "--html", "--roster"}) {
        // The empty string is passed as a real argument, so the option does have a value and
        // telk-cli itself has to refuse it.
        const TCliResult empty = RunCli({"test", "running-sum.toml", "typo.asm", option, ""}, kAssignment);
        EXPECT_EQ(empty.status, 2) << option;
        EXPECT_EQ(empty.err, std::string(option) + ": empty, but it must name a file\n");
    }
}

} // namespace
