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

// Runs the telk-cli binary as a child process and compares its exit status, output streams and
// report files with exact expected text. Most tests that look at the example's reports share one
// graded result, which GradedExample builds on first use; the others run the program again, either
// in the example's folder or on small programs they write to scratch folders. Across these runs,
// status 0 means every case passed, 1 that some case failed or a program could not be read, 2 that
// the run stopped before grading, and 4 that an output could not be written. Tests pick programs
// by position, so the submission order above the results matters.
const char kAssignment[] = TELK_SOURCE_DIR "/examples/grading/running-sum";

// The example's submissions, in the order its reports list them.
const std::vector<std::string> kSubmissions = {"running-sum.asm", "copied.asm", "sum-at-end.asm", "no-exit.asm",
                                               "typo.asm",        "by-hand.tlk", "running_sum.asm"};

// The feedback files the example's folder keeps, one per submission.
const std::vector<std::string> kFeedbackFiles = {"s101.txt", "s102.txt", "s103.txt", "s104.txt",
                                                 "s105.txt", "s106.txt", "running_sum.asm.txt"};

// The existence check does not end the test. It puts the path in the failure message, so a report
// that was never written is not mistaken for an empty one.
std::string ReadFile(const std::string& path)
{
    EXPECT_TRUE(std::ifstream(path).good()) << path;
    return ReadWholeFile(path);
}
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// telk-cli run in folder with args.
TCliResult RunCli(const std::vector<std::string>& args, const std::string& folder = "")
{
    // An exit status other than 0 is not a failure here, because many tests expect one; each
    // caller checks the status it needs. Only a timeout is reported for all of them.
    TCliProcess process;
    process.binary = TELK_CLI_PATH;
    process.args = args;
    process.workingFolder = folder;
    const TCliResult result = RunCliProcess(process, RunFolder());
    EXPECT_FALSE(result.timedOut);
    return result;
}

// The example graded as its cases file says, the reports in scratch files.
struct TGradedExample {
    // Standard output here is the plain table, from a run without --json or any report file.
    TCliResult table;
    TCliResult json;
    // The next three fields hold the contents of the reports, not their paths, unlike the feedback
    // field.
    std::string csv;
    std::string html;
    std::string junit;
    std::string feedback; // the scratch folder of the feedback files
};

const TGradedExample& GradedExample()
{
    // A function-local static is built once per process, by whichever test asks first, so a failed
    // expectation inside the lambda shows up under that test. Tests share the result and must not
    // change it, which is why it is handed out as a const reference.
    static const TGradedExample graded = [] {
        std::vector<std::string> args = {"test", "running-sum.toml"};
        // This order fixes the positions used below. The JSON counts from 0 and the HTML anchors
        // from 1, so sum-at-end.asm is programs[2] and #p3, and typo.asm is programs[4]. Inserting
        // a submission in the middle shifts them all.
        args.insert(args.end(), kSubmissions.begin(), kSubmissions.end());
        args.insert(args.end(), {"--roster", "roster.csv"});
        TGradedExample g;
        // The table needs its own run, before the report options are added, because --json puts
        // JSON on standard output instead of the table.
        g.table = RunCli(args, kAssignment);
        g.feedback = Scratch("feedback");
        args.insert(args.end(), {"--csv", Scratch("report.csv"), "--html", Scratch("report.html"), "--junit",
                                 Scratch("junit.xml"), "--reference", "teacher/solution.asm", "--feedback-dir", g.feedback,
                                 "--json"});
        // The child works in the example's folder while this process opens the reports from its
        // own, so the scratch paths have to name the same file from both places.
        g.json = RunCli(args, kAssignment);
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
    // Status 1 is the right outcome, since several of the submissions are meant to fail cases.
    EXPECT_EQ(g.json.status, 1);
    // The comparison is byte for byte, so any deliberate change to a report's wording or layout
    // also needs the kept copies in the example's folder written again.
    EXPECT_EQ(g.json.out, ReadFile(std::string(kAssignment) + "/report.json"));
    EXPECT_EQ(g.csv, ReadFile(std::string(kAssignment) + "/report.csv"));
    EXPECT_EQ(g.html, ReadFile(std::string(kAssignment) + "/report.html"));
    for (const std::string& file : kFeedbackFiles)
        EXPECT_EQ(ReadFile(g.feedback + "/" + file), ReadFile(std::string(kAssignment) + "/feedback/" + file)) << file;
}

TEST(ClassReports, CsvHasARowPerProgramWithEachCasesPoints)
{
    const std::string& csv = GradedExample().csv;
    // Rows end in CR LF, so the header is everything before the first pair. Only the case name
    // that contains a comma is quoted.
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "program,id,name,status,points,max_points,three numbers,negative numbers,\"one number, quickly\","
              "an overflow is reported,no overflow on small numbers,no data set,a count of zero,too few numbers");
    // The last eight cells are the points per case and add up to the total: 2 + 1 + 1 + 1 + 1 + 1
    // + 1 + 1.5 = 9.5. Matching the line ends on both sides makes this a check of the whole row.
    EXPECT_TRUE(Has(csv, "\r\nrunning-sum.asm,s101,\"Ng, Ada\",graded,9.5,9.5,2,1,1,1,1,1,1,1.5\r\n"));
    // A program that does not assemble is still graded: it gets a real 0 in every case, unlike the
    // empty cells of a missing program.
    EXPECT_TRUE(Has(csv, "\r\ntypo.asm,s105,\"Tanaka, Dai\",graded,0,9.5,0,0,0,0,0,0,0,0\r\n"));
    // The roster's leftovers: a program without a row, a row without a
    // program (no points, not even zero), both after the graded ones.
    EXPECT_TRUE(Has(csv, "\r\nrunning_sum.asm,,,unmatched,9.5,9.5,2,1,1,1,1,1,1,1.5\r\n"
                         "park.asm,s107,\"Park, Jun\",missing,,,,,,,,,,\r\n"));
}

// The page opens from disk: nothing in it reaches for a network or a file.
TEST(ClassReports, HtmlIsOneSelfContainedPage)
{
    const std::string& html = GradedExample().html;
    // These are plain substring searches over the whole page, text included. A submission, hint or
    // case name that contained // would fail this too, even if it linked to nothing.
    for (const char* outside : {"http:", "https:", "//", "<script", " src=", "<link", "@import", "url("})
        EXPECT_FALSE(Has(html, outside)) << outside;
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the page begins with the doctype.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_TRUE(Has(html, "<svg class=\"histogram\""));
    EXPECT_TRUE(Has(html, "<th>mean</th><td class=\"n\">6</td>"));
    EXPECT_TRUE(Has(html, "<th>median</th><td class=\"n\">5.5</td>"));
    EXPECT_TRUE(Has(html, "<a href=\"#p3\">sum-at-end.asm</a></td><td>Lindqvist, Zoë (s103)</td>"));
    // The program prints once, after the last number, so its first print is 15 where the running
    // sums 4, 9, 15 call for 4.
    EXPECT_TRUE(Has(html, "<b>three numbers</b>: <span class=\"reason\">print 1: expected 0004, got 0015</span>"));
    EXPECT_TRUE(Has(html, "hint: print the sum after every number, not only at the end"));
    EXPECT_TRUE(Has(html, "<b>too few numbers</b> <span class=\"hidden\">(hidden from students)</span>"));
    EXPECT_TRUE(Has(html, "Assembly Not Successful")) << "the listing of the program that does not assemble";
    EXPECT_TRUE(Has(html, "<li>same loaded words: <a href=\"#p1\">running-sum.asm</a>, <a href=\"#p2\">copied.asm</a>"));
    EXPECT_TRUE(Has(html, "<li>near: <a href=\"#p1\">running-sum.asm</a> ~ <a href=\"#p4\">no-exit.asm</a> (16)</li>"));
    EXPECT_TRUE(Has(html, "<li>missing: s107 Park, Jun (park.asm)</li>"));
    EXPECT_TRUE(Has(html, "<li>unmatched: <a href=\"#p7\">running_sum.asm</a></li>"));
    // The closing tag has 7 characters and the newline makes 8, so nothing may follow the end of
    // the page.
    EXPECT_EQ(html.substr(html.size() - 8), "</html>\n");
}

TEST(ClassReports, RosterNamesTheStudentInEveryOutput)
{
    const TGradedExample& g = GradedExample();
    // Three failed cases cost 2 + 1 + 1 points: three numbers, negative numbers and a count of
    // zero. That leaves 5 of 8 cases and 9.5 - 4 = 5.5 points.
    EXPECT_TRUE(Has(g.table.out, "\nsum-at-end.asm   Lindqvist, Zoë (s103)  5/8 cases  5.5/9.5 points\n"))
        << g.table.out;
    const json result = json::parse(g.json.out);
    EXPECT_EQ(result["programs"][2]["student"], json({{"id", "s103"}, {"name", "Lindqvist, Zoë"}}));
    EXPECT_TRUE(Has(g.junit, "<property name=\"student\" value=\"Lindqvist, Zoë (s103)\"/>"));
    EXPECT_TRUE(Has(g.csv, "sum-at-end.asm,s103,\"Lindqvist, Zoë\",graded,"));
    EXPECT_TRUE(Has(g.html, "sum-at-end.asm &mdash; Lindqvist, Zoë (s103)"));

    // The Gradescope results come from a separate run with a single program, and the student's
    // name is in their top-level output field.
    const std::string results = Scratch("results.json");
    RunCli({"test", "running-sum.toml", "sum-at-end.asm", "--roster", "roster.csv", "--gradescope", results},
        kAssignment);
    EXPECT_EQ(json::parse(ReadFile(results))["output"], "Lindqvist, Zoë (s103)");
}

// Hidden cases keep their details from students in every output a
// student may see: the table, JUnit, Gradescope and the feedback files show
// only that one passed or failed and its points; the teacher's JSON and HTML
// keep everything.
TEST(ClassReports, HiddenCasesShowOnlyThatTheyPassedOrFailed)
{
    const TGradedExample& g = GradedExample();
    // The expected text runs on into the next program's name, so an extra line of detail after the
    // hidden case would break the match.
    EXPECT_TRUE(Has(g.table.out, "    a count of zero: assembly has 4 errors\n    hidden case failed (0/1.5 points)\n"
                                 "by-hand.tlk"));
    const std::string typoFeedback = ReadFile(g.feedback + "/s105.txt");
    EXPECT_TRUE(Has(typoFeedback, "\nhidden case failed (0/1.5 points)\n"));
    EXPECT_TRUE(Has(ReadFile(g.feedback + "/s101.txt"), "\nhidden case passed (1.5/1.5 points)\n"));
    // The number counts hidden cases, not all cases: this is the eighth case of the file but the
    // first hidden one.
    EXPECT_TRUE(Has(g.junit, "<testcase name=\"hidden case 1\" classname=\"typo.asm\""));
    EXPECT_TRUE(Has(g.junit, "<failure message=\"hidden case failed (0/1.5 points)\" type=\"failure\"/>"));
    // The hidden case's name, its hint and what it expects.
    for (const std::string hidden : {"too few numbers", "a data set may end before the count says", "illegal-data"}) {
        // The searches cover the whole output, not just the hidden case's own lines, so the
        // details may not turn up under any other program or heading either.
        EXPECT_FALSE(Has(g.table.out, hidden)) << hidden;
        EXPECT_FALSE(Has(g.junit, hidden)) << hidden;
        EXPECT_FALSE(Has(typoFeedback, hidden)) << hidden;
    }
    const json result = json::parse(g.json.out);
    // Program 4 is typo.asm, and case 7 is the last of the eight, the only one these tests expect
    // to be hidden.
    const json& hidden = result["programs"][4]["cases"][7];
    EXPECT_EQ(hidden["hidden"], true);
    EXPECT_EQ(hidden["name"], "too few numbers");
    EXPECT_EQ(hidden["reason"], "assembly has 4 errors");
    EXPECT_TRUE(Has(g.html, "<b>too few numbers</b>"));

    const std::string results = Scratch("hidden.json");
    RunCli({"test", "running-sum.toml", "typo.asm", "--gradescope", results}, kAssignment);
    const json tests = json::parse(ReadFile(results))["tests"];
    // The whole object is compared, so any additional field, such as one giving the reason, would
    // fail the test. The score 0 is an integer here, but the JSON library compares numbers by
    // value.
    EXPECT_EQ(tests[7], json({{"name", "hidden case 1"}, {"score", 0}, {"max_score", 1.5}, {"status", "failed"},
                              {"output", "hidden case failed (0/1.5 points)"}, {"visibility", "hidden"}}));
    // A case that students may see has no visibility key at all, rather than one with another
    // value.
    EXPECT_FALSE(tests[0].contains("visibility"));
}

TEST(ClassReports, JsonCarriesFeedbackAndHints)
{
    const json result = json::parse(GradedExample().json.out);
    const json& typo = result["programs"][4]["cases"][0];
    EXPECT_EQ(typo["reason"], "assembly has 4 errors");
    // Each faulty source line becomes one feedback entry, with the line quoted as the student
    // typed it, spacing included, and then the error codes spelled out.
    EXPECT_EQ(typo["feedback"], json({"line 10: \"      iad X                 lower case\": O (O=OpCode)",
                                      "line 12: \"      PRI TOTAL             a name that is not defined\": "
                                      "USN (U=Undefined Symbol, S=Sign Field, N=Number Field)"}));
    EXPECT_EQ(typo["hint"], "print the sum after every number, not only at the end");
    const json& byHand = result["programs"][5]["cases"][0];
    // The expected and printed words come first, then the machine's own messages. The spaces after
    // printed: line the two rows up, so the wrong signs stand out.
    EXPECT_EQ(byHand["feedback"], json({"expected: 0004 0009 0015", "printed:  -0004 -0009 -0015",
                                        "Program Missing End", "9900 Inserted at Loc (23)",
                                        "Begin Execution at (00)"}));
    const json& passed = result["programs"][0]["cases"][0];
    // A passed case keeps both keys, with an empty array and a null, so a reader of the JSON need
    // not test whether they exist.
    EXPECT_EQ(passed["feedback"], json::array());
    EXPECT_TRUE(passed["hint"].is_null()) << "a hint is for a case that failed";
}

// Copies are one group; programs a word or two apart are listed pair by
// pair with the locations, never chained into the group; the roster's
// leftovers follow.
TEST(ClassReports, LookAlikesAndTheRostersLeftoversFollowTheTable)
{
    const TGradedExample& g = GradedExample();
    // no-exit.asm differs from running-sum.asm at 16 and by-hand.tlk differs from it at 09, so
    // those two differ from each other at both places. copied.asm appears in no near line, because
    // running-sum.asm, the first of its group, already stands for it.
    const std::string tail = "same loaded words: running-sum.asm, copied.asm\n"
                             "near: running-sum.asm ~ no-exit.asm (16)\n"
                             "near: running-sum.asm ~ by-hand.tlk (09)\n"
                             "near: no-exit.asm ~ by-hand.tlk (09, 16)\n"
                             "missing: s107 Park, Jun (park.asm)\n"
                             "unmatched: running_sum.asm\n";
    // Comparing the end of the output, not searching it, also proves that these lines come last
    // and in this order.
    EXPECT_EQ(g.table.out.substr(g.table.out.size() - tail.size()), tail);
    const json result = json::parse(g.json.out);
    // The value is a list of groups and each group a list of programs, hence the nested arrays
    // even for a single group.
    EXPECT_EQ(result["look_alike"], json::array({json::array({"running-sum.asm", "copied.asm"})}));
    EXPECT_EQ(result["near_pairs"][2], json({{"programs", {"no-exit.asm", "by-hand.tlk"}}, {"locations", {"09", "16"}}}));
    // The outermost braces make an array with one object in it; without them this would be
    // compared as a bare object.
    EXPECT_EQ(result["missing"], json({{{"file", "park.asm"}, {"id", "s107"}, {"name", "Park, Jun"}}}));
    EXPECT_EQ(result["unmatched"], json({"running_sum.asm"}));
}

// The JSON names the version of the cases file that graded: its SHA-256.
TEST(ClassReports, JsonCarriesTheCasesFilesSha256)
{
    // An independent tool computes the digest, so the test does not depend on the hashing code it
    // checks.
    FILE* sum = ::popen("sha256sum " TELK_SOURCE_DIR "/examples/grading/running-sum/running-sum.toml", "r");
    ASSERT_NE(sum, nullptr);
    // sha256sum prints 64 hex digits and then the file name. Only the digits are read, and the
    // 65th byte stays zero to end the string.
    char digest[65] = {};
    ASSERT_EQ(std::fread(digest, 1, 64, sum), 64u);
    ::pclose(sum);
    EXPECT_EQ(json::parse(GradedExample().json.out)["cases_sha256"], digest);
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
    // Two programs with eight cases each make 16 tests. The 3 failures belong to sum-at-end.asm,
    // and the 8 errors to missing.asm, where every case counts as an error because there was
    // nothing to run.
    EXPECT_TRUE(Has(xml, "<testsuites name=\"running-sum.toml\" tests=\"16\" failures=\"3\" errors=\"8\""));
    EXPECT_TRUE(Has(xml, "<testsuite name=\"missing.asm\" tests=\"8\" failures=\"0\" errors=\"8\""));
    EXPECT_TRUE(Has(xml, "<error message=\"Unable to read file missing.asm from disk.\" type=\"error\">"));
    // The element's text gives the reason first, then the feedback lines, then the hint.
    EXPECT_TRUE(Has(xml, ">print 1: expected 0004, got 0015\nexpected: 0004 0009 0015\nprinted:  0015\n"
                         "hint: print the sum after every number, not only at the end</failure>"));
    // Besides the text, the file must be valid against the JUnit schema kept with the tests.
    // xmllint exits with 0 only when it is, and it has to be installed for this to pass.
    const std::string check = "xmllint --noout --schema " TELK_SOURCE_DIR "/tests/cli/junit.xsd " + junit + " 2>&1";
    EXPECT_EQ(std::system(check.c_str()), 0);
}

TEST(ClassReports, PointsShowAtMostTwoDecimals)
{
    const std::string program = WriteScratch("add.tlk", "1205\n1406\n2007\n6607\n0000\n0012\n-003\n9900\n");
    // Points set at the top of the file apply to each case that gives none. The total is three
    // times 0.1, which in binary floating point adds up to slightly more than 0.3, so unrounded
    // output would show a long tail of digits.
    const std::string cases = WriteScratch("points.toml", "points = 0.1\n[[case]]\nname = \"a\"\n[[case]]\n"
                                                          "name = \"b\"\n[[case]]\nname = \"c\"\n");
    const TCliResult tenths = RunCli({"test", cases, program, "--json"});
    // The raw text is searched because parsing the JSON would hide how the number was written.
    EXPECT_TRUE(Has(tenths.out, "\"passed\":3,\"total\":3,\"score\":0.3,\"max_score\":0.3,")) << tenths.out;

    // Two cases of a million points check the other end: the total must be written out in full,
    // not in exponent form such as 2e+06.
    const std::string big = WriteScratch("big.toml", "points = 1000000\n[[case]]\nname = \"a\"\n[[case]]\n"
                                                     "name = \"b\"\n");
    EXPECT_EQ(RunCli({"test", big, program}).out, program + "  2/2 cases  2000000/2000000 points\n");
}

// Columns are counted in what a terminal shows, and bytes that are not
// UTF-8 stay visible as \xNN where the format must be UTF-8.
TEST(ClassReports, NamesKeepTheirColumnsAndTheirBytes)
{
    const std::string text = "1205\n1406\n2007\n6607\n0000\n0012\n-003\n9900\n";
    // The accented name is one byte longer than the plain one but just as wide on a terminal.
    // Padding counted in bytes would put an extra space after zoe.tlk in the table below.
    const std::string accented = WriteScratch("zo\xC3\xAB.tlk", text);
    const std::string plain = WriteScratch("zoe.tlk", text);
    // A lone EB byte followed by a hyphen is not valid UTF-8, though it is allowed in a file name.
    const std::string latin1 = WriteScratch("zo\xEB-1.tlk", text);
    const std::string cases = WriteScratch("names.toml", "[[case]]\nname = \"a\"\n");
    const TCliResult table = RunCli({"test", cases, accented, plain});
    EXPECT_EQ(table.out, accented + "  1/1 cases  1/1 points\n" + plain + "  1/1 cases  1/1 points\n"
                             + "same loaded words: " + accented + ", " + plain + "\n");

    const std::string junit = Scratch("names.xml");
    const TCliResult named = RunCli({"test", cases, latin1, "--json", "--junit", junit});
    // The doubled backslash makes this the visible text \xEB, four ordinary characters, and not
    // the byte itself.
    const std::string shown = Scratch("zo\\xEB-1.tlk");
    EXPECT_EQ(json::parse(named.out)["programs"][0]["program"], shown);
    EXPECT_TRUE(Has(ReadFile(junit), "<testsuite name=\"" + shown + "\""));
}

// A student chooses the file name and anyone the roster's names: a cell
// that a spreadsheet would run as a formula is written with a leading '.
TEST(ClassReports, CsvCellsNeverRunAsFormulas)
{
    const std::string folder = Scratch("formulas");
    ::mkdir(folder.c_str(), 0700);
    const std::string text = "1205\n1406\n2007\n6607\n0000\n0012\n-003\n9900\n";
    // The program runs inside this folder so that the names can be given bare; with a full path in
    // front, no cell would begin with = or -.
    for (const char* name : {"=HYPERLINK(x).tlk", "=2+3", "-1", "plain.tlk"})
        std::ofstream(folder + "/" + name, std::ios::binary) << text;
    std::ofstream(folder + "/cases.toml") << "[[case]]\nname = \"+sum\"\n[[case]]\nname = \"-1\"\n";
    // The roster covers only two of the four programs, so the id and name cells are tested as well
    // as the program cell.
    std::ofstream(folder + "/roster.csv") << "file,id,name\n=2+3,@SUM(A1),\"-2+3\"\nplain.tlk,\"=1,2\",Ada\n";
    const TCliResult r = RunCli({"test", "cases.toml", "=HYPERLINK(x).tlk", "=2+3", "-1", "plain.tlk", "--roster",
                                 "roster.csv", "--csv", "out.csv"},
                                folder);
    // The two programs without a roster row do not change the status: every case passed, so it is
    // 0.
    EXPECT_EQ(r.status, 0) << r.err;
    // A plain number such as -1 is left alone, while -2+3 gets the quote mark because it is an
    // expression. The mark goes on before the CSV quoting, so the id =1,2 ends up as '=1,2 inside
    // double quotes.
    EXPECT_EQ(ReadFile(folder + "/out.csv"), "program,id,name,status,points,max_points,'+sum,-1\r\n"
                                             "'=HYPERLINK(x).tlk,,,unmatched,2,2,1,1\r\n"
                                             "'=2+3,'@SUM(A1),'-2+3,graded,2,2,1,1\r\n"
                                             "-1,,,unmatched,2,2,1,1\r\n"
                                             "plain.tlk,\"'=1,2\",Ada,graded,2,2,1,1\r\n");
}

// A roster row that names two programs by their last component would give
// one student both grades: nothing runs.
TEST(ClassReports, ARosterRowMatchingTwoProgramsStopsEverything)
{
    const std::string folder = Scratch("sections");
    // The empty entry comes first because mkdir does not create parents: the folder itself must
    // exist before sec1 and sec2.
    for (const std::string sub : {"", "/sec1", "/sec2"})
        ::mkdir((folder + sub).c_str(), 0700);
    for (const char* name : {"/sec1/hw.tlk", "/sec2/hw.tlk"})
        std::ofstream(folder + name) << "9900\n";
    std::ofstream(folder + "/cases.toml") << "[[case]]\nname = \"a\"\n";
    // The clash is on the file's third line, after the header and a row that matches no program,
    // and the message has to point at that line.
    std::ofstream(folder + "/roster.csv") << "file,id,name\nother.tlk,s2,Bob\nhw.tlk,s1,Ada\n";
    const TCliResult r = RunCli({"test", "cases.toml", "sec1/hw.tlk", "./sec2/hw.tlk", "--roster", "roster.csv"},
                                folder);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // Both programs are named exactly as they were typed, including the leading ./ on the second.
    EXPECT_EQ(r.err, "roster.csv:3: hw.tlk matches two programs: sec1/hw.tlk and ./sec2/hw.tlk\n");
}

// The teacher's solution is graded first; when it fails, no student is.
TEST(ClassReports, AReferenceThatFailsStopsBeforeAnyStudent)
{
    const std::string feedback = Scratch("no-feedback");
    const TCliResult r = RunCli({"test", "running-sum.toml", "running-sum.asm", "--reference", "sum-at-end.asm",
                                 "--feedback-dir", feedback, "--json"},
                                kAssignment);
    EXPECT_EQ(r.status, 2);
    // The message lists each failed case with its reason. Standard error gets it with a final
    // newline and the JSON without one, so both checks are built from the same string.
    const std::string message = "--reference: sum-at-end.asm fails 3 of 8 cases, so no program is graded:\n"
                                "    three numbers: print 1: expected 0004, got 0015\n"
                                "    negative numbers: prints: expected -0010, not printed (word 1 of 2 in order)\n"
                                "    a count of zero: print 1: got 0000, expected 0 prints";
    EXPECT_EQ(r.err, message + "\n");
    EXPECT_EQ(json::parse(r.out), json({{"error", message}, {"status", 2}}));
    struct stat info;
    // stat must fail, which shows that the feedback folder was not even created before the run
    // stopped.
    EXPECT_NE(::stat(feedback.c_str(), &info), 0) << "nothing written";
    const TCliResult unreadable = RunCli({"test", "running-sum.toml", "running-sum.asm", "--reference", "none.asm"},
                                         kAssignment);
    EXPECT_EQ(unreadable.status, 2);
    EXPECT_EQ(unreadable.err, "--reference: Unable to read file none.asm from disk.\n");
}

// One feedback file a program, named by the roster id or the path; a name
// two programs would share stops everything, a write that fails is exit 4.
TEST(ClassReports, FeedbackFilesAreNamedOnceAndWrittenOrReported)
{
    const std::string folder = Scratch("feedback-names");
    for (const std::string sub : {"", "/a"})
        ::mkdir((folder + sub).c_str(), 0700);
    // The slash in a/b.tlk turns into an underscore in the feedback file's name, so both programs
    // would end up as a_b.tlk.txt.
    for (const char* name : {"/a/b.tlk", "/a_b.tlk"})
        std::ofstream(folder + name) << "1205\n1406\n2007\n6607\n0000\n0012\n-003\n9900\n";
    std::ofstream(folder + "/cases.toml") << "[[case]]\nname = \"a\"\n";
    const TCliResult shared = RunCli({"test", "cases.toml", "a/b.tlk", "a_b.tlk", "--feedback-dir", "out"}, folder);
    EXPECT_EQ(shared.status, 2);
    EXPECT_EQ(shared.err, "--feedback-dir: a/b.tlk and a_b.tlk would share the file a_b.tlk.txt\n");

    const TCliResult written = RunCli({"test", "cases.toml", "a/b.tlk", "--feedback-dir", "out"}, folder);
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(ReadFile(folder + "/out/a_b.tlk.txt"),
              "program: a/b.tlk\n\npassed: a (1/1 points)\n\ntotal: 1/1 cases, 1/1 points\n");

    // cases.toml is a regular file, so no folder can be made under it. That fails for any user,
    // whereas a folder without write permission would not stop root.
    const TCliResult blocked = RunCli({"test", "cases.toml", "a/b.tlk", "--feedback-dir", "cases.toml/out"}, folder);
    EXPECT_EQ(blocked.status, 4);
    // Nothing reaches standard output when the feedback cannot be written, so the grades are not
    // shown as if the run had succeeded.
    EXPECT_EQ(blocked.out, "");
    EXPECT_EQ(blocked.err, "telk-cli: cannot write output: cases.toml/out: Not a directory\n");
}

// A data set that a byte-order mark spoils is graded as it is, and the
// teacher is told: on standard error and in the JSON.
TEST(ClassReports, SpoiledDataSetsAreWarnedOf)
{
    const std::string folder = Scratch("spoiled");
    ::mkdir(folder.c_str(), 0700);
    // The literal is split in two because a hex escape takes in every hex digit that follows;
    // joined up, the last mark byte and 0003 would be read as one escape.
    std::ofstream(folder + "/average.dat", std::ios::binary) << "\xEF\xBB\xBF" "0003\n";
    std::ofstream(folder + "/read.tlk") << "6505\n6605\n0000\n0000\n0000\n0000\n9900\n";
    std::ofstream(folder + "/cases.toml") << "[[case]]\nname = \"a\"\ndata_file = \"average.dat\"\n";
    const TCliResult r = RunCli({"test", "cases.toml", "read.tlk", "--json"}, folder);
    // Status 1, not 2: the warning does not stop the run, and the program is graded on the spoiled
    // data and fails.
    EXPECT_EQ(r.status, 1);
    const std::string warning = "cases.toml:3: data_file: average.dat line 1 begins with a byte-order mark, so the "
                                "machine reads it as illegal data";
    EXPECT_EQ(r.err, "warning: " + warning + "\n");
    EXPECT_EQ(json::parse(r.out)["warnings"], json({warning}));
}

TEST(ClassReports, ARosterThatIsWrongStopsEverything)
{
    // The id column is left out, so the first row is rejected before any program is graded, and
    // the message repeats the roster's path as it was given.
    const std::string roster = WriteScratch("roster.csv", "file,name\n");
    const TCliResult r = RunCli({"test", "running-sum.toml", "typo.asm", "--roster", roster}, kAssignment);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, roster + ":1: the first row must be the columns file,id,name\n");
    // An empty value, as an unset shell variable would give, must be refused by name for each of
    // these options and not treated as if the option were absent.
    for (const char* option : {"--csv", "--html", "--roster", "--feedback-dir", "--reference"}) {
        const TCliResult empty = RunCli({"test", "running-sum.toml", "typo.asm", option, ""}, kAssignment);
        EXPECT_EQ(empty.status, 2) << option;
        EXPECT_EQ(empty.err, std::string(option) + ": empty, but it must name a file\n");
    }
}

} // namespace
