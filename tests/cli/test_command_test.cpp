// `telk-cli test` as a process: the table, the JSON object, the JUnit and
// autograder files, the order under several jobs, bad input, and agreement
// with `telk-cli run --json` on every case.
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

std::string ReadFile(const std::string& path) { return ReadWholeFile(path); }
// Runs telk-cli with arguments separated by blanks (no test path holds
// one), standard input at its end, standard output to out when given.
TCliResult RunCli(const std::string& args, const std::string& out = "")
{
    TCliProcess process;
    process.binary = TELK_CLI_PATH;
    process.out = out;
    // Extraction skips runs of blanks, so a trailing or doubled space adds no argument. It also
    // means an empty argument cannot be passed this way; the test of empty report names fills
    // process.args itself.
    std::istringstream words(args);
    for (std::string word; words >> word;)
        process.args.push_back(word);
    const TCliResult result = RunCliProcess(process, RunFolder());
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and this function
    // must return one. After a timeout the caller still goes on with whatever result there is.
    EXPECT_FALSE(result.timedOut) << args;
    return result;
}

std::string Source(const std::string& name)
{
    // A path that cannot be opened is reported here by name, but the path is still returned, so
    // the checks that use it fail as well.
    const std::string path = std::string(TELK_SOURCE_DIR) + "/" + name;
    EXPECT_TRUE(std::ifstream(path).good()) << path;
    return path;
}

const std::string& AverageCases()
{
    // Built on the first call and kept until the process ends, so the reference returned stays
    // valid and the check that the file exists runs once.
    static const std::string path = Source("examples/average.toml");
    return path;
}

TEST(CliTest, ExampleCasesPassOnTheExampleProgram)
{
    const std::string program = Source("examples/average.asm");
    const TCliResult r = RunCli("test " + AverageCases() + " " + program);
    EXPECT_EQ(r.status, 0);
    // The points exceed the cases because a case can carry more than one: the JSON test below
    // shows the example data set scoring 2, so six cases give 7 points.
    EXPECT_EQ(r.out, program + "  6/6 cases  7/7 points\n");
    EXPECT_EQ(r.err, "");
}

// Compares the whole table as one string, for a program that passes, one that assembles but prints
// too little, and one that does not assemble. Any change to the wording, indentation or order of
// the table has to be repeated here.
TEST(CliTest, TableListsEachFailingCaseWithItsReasonUnderItsProgram)
{
    const std::string good = Source("examples/average.asm");
    const std::string sumOnly = Source("examples/grading/sum-only.asm");
    const std::string broken = Source("examples/mistakes.asm");
    const TCliResult r = RunCli("test " + AverageCases() + " " + good + " " + sumOnly + " " + broken);
    EXPECT_EQ(r.status, 1);
    // The names are padded to the longest one, which has to be sumOnly: both lengths are
    // subtracted from its length as unsigned numbers. The source folder cancels out, leaving 29 -
    // 20 = 9 blanks for average.asm and 29 - 21 = 8 for mistakes.asm.
    const std::string pad(sumOnly.size() - good.size(), ' ');
    const std::string padBroken(sumOnly.size() - broken.size(), ' ');
    // The 19 errors are the code letters of the listed lines plus the missing END: 2 + 1 + 1 + 1 +
    // 2 + 7 + 1 + 1 + 1 + 1 = 18, and 1 more. The lines are listed under the first case only;
    // later cases repeat just the count. Tabs are expected as arrows, and the literal is split
    // after two of them because a following F or a would be read as part of the hex escape.
    EXPECT_EQ(r.out, good + pad + "  6/6 cases  7/7 points\n"
                     + sumOnly + "  0/6 cases  0/7 points\n"
                     "    the example data set: print 2: expected 0009, got none (1 print)\n"
                     "        expected: 0036 0009\n"
                     "        printed:  0036\n"
                     "    one number: print 2: expected 0042, got none (1 print)\n"
                     "        expected: 0042 0042\n"
                     "        printed:  0042\n"
                     "    negative numbers: print 2: expected -0012, got none (1 print)\n"
                     "        expected: -0036 -0012\n"
                     "        printed:  -0036\n"
                     "    the average is cut toward zero: print 2: expected 0004, got none (1 print)\n"
                     "        expected: 0009 0004\n"
                     "        printed:  0009\n"
                     "    sum and average stay in memory: memory (24): expected 0300, got 0000\n"
                     "    no numbers: division by zero: output line 1: expected \"(24) 0000\", got \"(20) 0000\"\n"
                     + broken + padBroken + "  0/6 cases  0/7 points\n"
                     "    the example data set: assembly has 19 errors\n"
                     "        line 2: \" LOOP IAD ONE               label one column too far right\": "
                     "LB (L=Location Field, B=Blank Field)\n"
                     "        line 3: \"      iad ONE               mnemonic in lower case\": O (O=OpCode)\n"
                     "        line 4: \"      STA 0012              a number where a symbol belongs\": A (A=Address)\n"
                     "        line 5: \"      PRI TOTL              a misspelt symbol\": U (U=Undefined Symbol)\n"
                     "        line 6: \"      PRI TOTAL             a symbol of five letters\": "
                     "SN (S=Sign Field, N=Number Field)\n"
                     "        line 7: \"\xE2\x86\x92LDA\xE2\x86\x92" "FRST\xE2\x86\x92" "a line typed with tabs\": LBOASNB (L=Location Field, "
                     "B=Blank Field, O=OpCode, A=Address, S=Sign Field, N=Number Field)\n"
                     "        line 8: \"      UNJ STRT-1            an address before 00\": "
                     "X (X=Address out of Range)\n"
                     "        line 9: \"FRST  DEC +5                a constant with a plus sign\": A (A=Address)\n"
                     "        line 11: \"ONE   DEC 0002              the same label twice\": "
                     "M (M=Multiply Defined Symbol)\n"
                     "        line 12: \"TOTAL BSS 0001              a label of five letters\": B (B=Blank Field)\n"
                     "        Program Missing End\n"
                     "    one number: assembly has 19 errors\n"
                     "    negative numbers: assembly has 19 errors\n"
                     "    the average is cut toward zero: assembly has 19 errors\n"
                     "    sum and average stay in memory: assembly has 19 errors\n"
                     "    no numbers: division by zero: assembly has 19 errors\n");
}

TEST(CliTest, JsonGivesEveryProgramAndCase)
{
    const std::string good = Source("examples/average.asm");
    const std::string tooMany = Source("examples/grading/one-too-many.asm");
    const TCliResult r = RunCli("test " + AverageCases() + " " + good + " " + tooMany + " --json");
    // One failing case in one program is enough for status 1, although the first program passes
    // completely.
    EXPECT_EQ(r.status, 1);
    const json result = json::parse(r.out);
    EXPECT_EQ(result["cases"], AverageCases());
    // Fatal, because result is const and indexing a const JSON array past its end is undefined.
    ASSERT_EQ(result["programs"].size(), 2u);
    const json& first = result["programs"][0];
    EXPECT_EQ(first["program"], good);
    EXPECT_EQ(first["passed"], 6);
    EXPECT_EQ(first["total"], 6);
    EXPECT_EQ(first["score"], 7);
    EXPECT_EQ(first["max_score"], 7);
    const json& example = first["cases"][0];
    EXPECT_EQ(example["name"], "the example data set");
    EXPECT_EQ(example["passed"], true);
    // The key is present with a null value when a case passes, so a reader can tell it from an
    // empty reason.
    EXPECT_TRUE(example["reason"].is_null());
    EXPECT_EQ(example["score"], 2);
    EXPECT_EQ(example["output"], json({"(24) 0036", "(25) 0009", "Halt 0000 Encountered at Loc (20)",
                                       "53 Instructions Executed"}));
    // Each printed word keeps its sign place, blank when there is no minus sign, so 36 is a blank
    // and four digits. The registers below are written the same way.
    EXPECT_EQ(example["prints"], json({" 0036", " 0009"}));
    // The same number as in the last output line above, here as a JSON number and not as text.
    EXPECT_EQ(example["instructions"], 53);
    EXPECT_EQ(example["A"], " 0009");
    EXPECT_EQ(example["Q"], " 0000");
    // This program passes some of its cases or none without ending the report: a case that halts
    // early carries the halt message as its reason and scores 0 of its 1 point.
    const json& failing = result["programs"][1]["cases"][1];
    EXPECT_EQ(failing["passed"], false);
    EXPECT_EQ(failing["reason"], "halted: Unexpected End of Data File at (05)");
    EXPECT_EQ(failing["score"], 0);
    EXPECT_EQ(failing["max_score"], 1);
}

// Checks the file in two ways: xmllint validates its structure against the schema in the source
// tree, then plain text searches check names, counts and one message. It needs xmllint on the
// path.
TEST(CliTest, JunitFileMeetsTheSchemaAndCountsFailures)
{
    const std::string junit = Scratch("junit.xml");
    const std::string good = Source("examples/average.asm");
    const std::string sumOnly = Source("examples/grading/sum-only.asm");
    const TCliResult r = RunCli("test " + AverageCases() + " " + good + " " + sumOnly + " --junit " + junit);
    EXPECT_EQ(r.status, 1);
    // Standard error is joined to the pipe so that the schema complaints, or the shell's message
    // when xmllint is not installed, end up in the text shown on failure.
    const std::string check = "xmllint --noout --schema " + Source("tests/cli/junit.xsd") + " " + junit + " 2>&1";
    FILE* lint = ::popen(check.c_str(), "r");
    ASSERT_TRUE(lint);
    char said[512] = "";
    // One byte is held back for the terminator, so at most 511 bytes of the message are kept.
    const size_t n = std::fread(said, 1, sizeof said - 1, lint);
    said[n] = '\0';
    // pclose gives the wait status of the command, which is zero only when xmllint ran and
    // accepted the file.
    EXPECT_EQ(::pclose(lint), 0) << said;
    const std::string xml = ReadFile(junit);
    // The text searched for stops inside the tag, so further attributes may follow, but the order
    // of name, tests and failures is fixed by it.
    EXPECT_NE(xml.find("<testsuite name=\"" + good + "\" tests=\"6\" failures=\"0\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("<testsuite name=\"" + sumOnly + "\" tests=\"6\" failures=\"6\""), std::string::npos);
    EXPECT_NE(xml.find("<testcase name=\"one number\" classname=\"" + sumOnly + "\""), std::string::npos);
    // The reason holds double quotes, which must be escaped inside an XML attribute; the table
    // test shows the same reason with plain quotes.
    EXPECT_NE(xml.find("message=\"output line 1: expected &quot;(24) 0000&quot;, got &quot;(20) 0000&quot;\""),
              std::string::npos);
}

TEST(CliTest, GradescopeFileScoresTheOneProgram)
{
    const std::string results = Scratch("results.json");
    const TCliResult r = RunCli("test " + AverageCases() + " " + Source("examples/grading/sum-only.asm")
                               + " --gradescope " + results);
    EXPECT_EQ(r.status, 1);
    const json file = json::parse(ReadFile(results));
    EXPECT_EQ(file["score"], 0);
    EXPECT_EQ(file["max_score"], 7);
    ASSERT_EQ(file["tests"].size(), 6u);
    // A braced list whose elements are all pairs starting with a string becomes a JSON object. The
    // whole object is compared, so a key added to the report fails here. Its output is the table's
    // text for the case without the indentation and without a final line break.
    EXPECT_EQ(file["tests"][0], json({{"name", "the example data set"}, {"score", 0}, {"max_score", 2},
                                      {"status", "failed"},
                                      {"output", "print 2: expected 0009, got none (1 print)\n"
                                                 "expected: 0036 0009\n"
                                                 "printed:  0036"}}));

    // Written to the same file as the failing run: an earlier report may be replaced, and it must
    // be replaced entirely, since parsing fails if old text is left behind.
    const TCliResult passing =
        RunCli("test " + AverageCases() + " " + Source("examples/average.asm") + " --gradescope " + results);
    EXPECT_EQ(passing.status, 0);
    const json passed = json::parse(ReadFile(results));
    EXPECT_EQ(passed["score"], 7);
    EXPECT_EQ(passed["tests"][5]["status"], "passed");
    EXPECT_EQ(passed["tests"][5]["output"], "");
}

TEST(CliTest, ResultsKeepTheArgumentOrderUnderEightJobs)
{
    // Programs that pass, fail, halt early, do not assemble or cannot be read are mixed, so that
    // jobs have different work to do and a result in the wrong place can be noticed.
    const std::vector<std::string> kinds = {Source("examples/average.asm"), Source("examples/grading/sum-only.asm"),
                                            Source("examples/grading/one-too-many.asm"),
                                            Source("examples/mistakes.asm"), Scratch("missing.asm")};
    std::string programs;
    std::vector<std::string> order;
    for (int i = 0; i < 40; ++i) {
        // 7 and 5 share no factor, so the index runs 0, 2, 4, 1, 3 and repeats. Each kind comes up
        // 8 times in the 40 and neighbours always differ.
        order.push_back(kinds[(i * 7) % kinds.size()]);
        programs += " " + order.back();
    }
    const TCliResult parallel = RunCli("test " + AverageCases() + programs + " --json --jobs 8");
    const TCliResult serial = RunCli("test " + AverageCases() + programs + " --json --jobs 1");
    EXPECT_EQ(parallel.status, 1);
    // Equal output alone would also hold if both runs had the same wrong order, which is why the
    // names are compared with the argument list below.
    EXPECT_EQ(parallel.out, serial.out);
    const json result = json::parse(parallel.out);
    ASSERT_EQ(result["programs"].size(), order.size());
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(result["programs"][i]["program"], order[i]) << i;
    const TCliResult table = RunCli("test " + AverageCases() + programs + " --jobs 8");
    EXPECT_EQ(table.out, RunCli("test " + AverageCases() + programs + " --jobs 1").out);
    EXPECT_EQ(table.err, "") << "no progress bar when standard error is not a terminal";
}

TEST(CliTest, UnreadableProgramsFailTheirCasesAndTheOthersStillRun)
{
    // The result of mkdir is ignored because a folder left by an earlier run serves as well.
    const std::string folder = Scratch("folder.asm");
    ::mkdir(folder.c_str(), 0755);
    // Nothing ever writes to this pipe, so a plain open for reading would wait for ever; such a
    // hang would show as a timeout in RunCli. A leftover pipe is removed first because mkfifo
    // fails on an existing name.
    const std::string fifo = Scratch("fifo.tlk");
    ::unlink(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string missing = Scratch("missing.tlk");
    const std::string good = Source("examples/average.asm");
    const TCliResult r = RunCli("test " + AverageCases() + " " + folder + " " + fifo + " " + missing + " " + good
                               + " --json");
    EXPECT_EQ(r.status, 1);
    const json result = json::parse(r.out);
    const std::vector<std::string> unreadable = {folder, fifo, missing};
    for (size_t i = 0; i < unreadable.size(); ++i) {
        const json& p = result["programs"][i];
        EXPECT_EQ(p["passed"], 0);
        // A folder, a pipe and a missing file all give the same reason; the cause is not told
        // apart.
        EXPECT_EQ(p["cases"][0]["reason"], "Unable to read file " + unreadable[i] + " from disk.");
        // No program ran, so the register is null and not a word of zeros.
        EXPECT_TRUE(p["cases"][0]["A"].is_null());
    }
    // The readable program comes last on purpose of the check: three failures before it must not
    // stop the run.
    EXPECT_EQ(result["programs"][3]["passed"], 6);
    ::unlink(fifo.c_str());
}

// One refused command line. The name serves twice, as the suffix of the test's name, where only
// letters, digits and underscores are allowed, and as the stem of the row's own scratch files, so
// it must be unique.
struct BadInputRow {
    const char* name;
    const char* cases;     // the cases file's text; nullptr: no such file
    const char* options;   // after the program
    const char* message;   // standard error after the cases file's name ("" for the usage rows)
};

class CliTestBadInput : public testing::TestWithParam<BadInputRow> {};

TEST_P(CliTestBadInput, RunsNothingAndExitsTwo)
{
    const BadInputRow& row = GetParam();
    const std::string cases = row.cases ? WriteScratch(std::string(row.name) + ".toml", row.cases)
                                        : Scratch("no-such-cases.toml");
    // Any report from an earlier run is removed first; otherwise the check that nothing was
    // written could fail on an old file.
    const std::string junit = Scratch(std::string(row.name) + "-junit.xml");
    ::unlink(junit.c_str());
    // Empty options only leave two blanks in a row, which RunCli skips.
    const TCliResult r = RunCli("test " + cases + " " + Source("examples/average.asm") + " " + row.options
                               + " --junit " + junit);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(std::ifstream(junit).good()) << "nothing may be written";
    if (row.message[0] != '\0') {
        // The expected message starts with the colon and line number that follow the file's name,
        // so the path of the scratch file need not be known in the table.
        EXPECT_EQ(r.err, (row.cases ? cases : "") + row.message);
    } else {
        EXPECT_NE(r.err, "");
    }
}

const BadInputRow kBadInputRows[] = {
    {"NotToml", "[[case]\nname = \"a\"\n", "", ":1:8: not valid TOML: Error while parsing table header: "
                                                "expected ']', saw '\\n'\n"},
    {"NoName", "[[case]]\nfill = \"0000\"\n", "", ":1: name: the case has no name\n"},
    {"UnknownKey", "[[case]]\nname = \"a\"\nexpect_B = \"0000\"\n", "",
     ":3: expect_B: not a key of a cases file (the keys are name, fill, data, data_file, expect_prints, "
     "expect_prints_contain, expect_output, expect_halt, expect_steps_at_most, expect_warnings, max_steps, "
     "expect_A, expect_Q, expect_memory, points, hint, hidden)\n"},
    {"BadWord", "[[case]]\nname = \"a\"\nexpect_prints = [\"12\"]\n", "",
     ":3: expect_prints: \"12\" is not a word (four digits, a minus sign and three digits, or a sign and four "
     "digits, as in \"0006\", \"-012\", \" 0006\", \"-6123\")\n"},
    {"DataFileMissing", "[[case]]\nname = \"a\"\ndata_file = \"/no/such/file.dat\"\n", "",
     ":3: data_file: cannot read /no/such/file.dat: No such file or directory\n"},
    {"CasesFileMissing", nullptr, "", ""},
    {"GradescopeWithTwoPrograms", "[[case]]\nname = \"a\"\n", "examples/average.asm --gradescope x.json", ""},
    {"NoJobs", "[[case]]\nname = \"a\"\n", "--jobs 0", ""},
};

TEST(CliTest, BadInputWithJsonAlsoAnswersWithTheJsonErrorObject)
{
    const std::string cases = WriteScratch("json-bad.toml", "[[case]]\nname = \"a\"\nfill = 12\n");
    const TCliResult r = RunCli("test " + cases + " " + Source("examples/average.asm") + " --json");
    EXPECT_EQ(r.status, 2);
    const std::string message = cases + ":3: fill: must be a word written as a string (four digits, a minus sign "
                                        "and three digits, or a sign and four digits, as in \"0006\", \"-012\", "
                                        "\" 0006\", \"-6123\")";
    EXPECT_EQ(r.err, message + "\n");
    // Standard output holds the message without its line break, together with the exit status, so
    // a caller that reads only the JSON misses nothing.
    EXPECT_EQ(json::parse(r.out), json({{"error", message}, {"status", 2}}));
}

INSTANTIATE_TEST_SUITE_P(Rows, CliTestBadInput, testing::ValuesIn(kBadInputRows),
                         [](const testing::TestParamInfo<BadInputRow>& info) { return info.param.name; });

TEST(CliTest, AReportOverAnInputIsRefusedAndTheInputKept)
{
    // Copies are used because a failure of this check would overwrite the inputs, which must not
    // be the examples in the source tree.
    const std::string program = WriteScratch("submission.asm", ReadFile(Source("examples/average.asm")));
    const std::string cases = WriteScratch("kept.toml", ReadFile(AverageCases()));
    const std::string link = Scratch("link.asm");
    ::unlink(link.c_str());
    // The link has another name than the program but leads to the same file, so comparing the
    // paths as text would not be enough to refuse it.
    ASSERT_EQ(::symlink(program.c_str(), link.c_str()), 0);
    // The refused targets are the program, the cases file, the program through a link, and one
    // file named for two reports at once.
    for (const std::string& options : {" --gradescope " + program, " --junit " + cases, " --junit " + link,
                                       " --junit " + Scratch("same.xml") + " --gradescope " + Scratch("same.xml")}) {
        const TCliResult r = RunCli("test " + cases + " " + program + options);
        EXPECT_EQ(r.status, 2) << options;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("give the report a file of its own"), std::string::npos) << r.err;
    }
    // Read again after all four attempts, since a refusal that came after opening the file for
    // writing would already have emptied it.
    EXPECT_EQ(ReadFile(program), ReadFile(Source("examples/average.asm")));
    EXPECT_EQ(ReadFile(cases), ReadFile(AverageCases()));
    ::unlink(link.c_str());
}

TEST(CliTest, AReportThatCannotBeWrittenExitsFour)
{
    const std::string program = Source("examples/average.asm");
    const TCliResult noFolder = RunCli("test " + AverageCases() + " " + program + " --junit /no/such/folder/j.xml");
    EXPECT_EQ(noFolder.status, 4);
    EXPECT_EQ(noFolder.err, "telk-cli: cannot write output: /no/such/folder/j.xml: No such file or directory\n");

    // On Linux /dev/full opens normally and fails each write with "No space left on device", which
    // tests the results' own output without filling a disk.
    const TCliResult full = RunCli("test " + AverageCases() + " " + program, "/dev/full");
    EXPECT_EQ(full.status, 4);
    EXPECT_EQ(full.err, "telk-cli: cannot write output: No space left on device\n");

    // A report that opens but fails on the way: standard output already
    // holds the results, so only standard error and the status say it.
    for (const char* option : {" --junit", " --html", " --csv", " --gradescope"}) {
        const TCliResult late = RunCli("test " + AverageCases() + " " + program + option + " /dev/full --json");
        EXPECT_EQ(late.status, 4) << option;
        EXPECT_EQ(late.err, "telk-cli: cannot write output: /dev/full: No space left on device\n");
        // The parse also proves that standard output is one complete JSON object, with no error
        // object added after the results.
        EXPECT_EQ(json::parse(late.out)["programs"][0]["passed"], 6);
    }
}

TEST(CliTest, AnEmptyReportNameIsAUsageErrorAndAnUnwritableOneAnswersInJson)
{
    const std::string program = Source("examples/average.asm");
    for (const char* option : {"--junit", "--gradescope"}) {
        // The arguments are set directly because RunCli splits on blanks and would drop the empty
        // one.
        TCliProcess process;
        process.binary = TELK_CLI_PATH;
        process.args = {"test", AverageCases(), program, option, ""};
        const TCliResult empty = RunCliProcess(process, RunFolder());
        EXPECT_EQ(empty.status, 2) << option;
        EXPECT_EQ(empty.out, "");
        EXPECT_EQ(empty.err, std::string(option) + ": empty, but it must name a file\n");

        const TCliResult unwritable = RunCli("test " + AverageCases() + " " + program + " " + option
                                             + " /no/such/folder/report --json");
        EXPECT_EQ(unwritable.status, 4);
        const std::string message = "telk-cli: cannot write output: /no/such/folder/report: No such file or directory";
        EXPECT_EQ(unwritable.err, message + "\n");
        // Here the file cannot even be opened, and the error object takes the place of the
        // results. Parsing fails on a second object, unlike the late failure in the test above,
        // where the results are already out.
        EXPECT_EQ(json::parse(unwritable.out), json({{"error", message}, {"status", 4}})) << "nothing else either";
    }
}

TEST(CliTest, ProgressBarOnlyOnATerminalAndForMoreThanOneProgram)
{
    const std::string program = Source("examples/average.asm");
    TCliProcess process;
    process.binary = TELK_CLI_PATH;
    process.args = {"test", AverageCases(), program, program, program};
    process.errOnTerminal = true;
    const TCliResult several = RunCliProcess(process, RunFolder());
    EXPECT_EQ(several.status, 0);
    // The carriage return at the front redraws the bar on the same line; this is its last state,
    // with all three programs done.
    EXPECT_NE(several.err.find("\r[########################] 3/3 programs  "), std::string::npos) << several.err;
    // The last four characters are a carriage return and the three-character sequence that erases
    // to the end of the line.
    EXPECT_EQ(several.err.substr(several.err.size() - 4), "\r\033[K") << "the bar erases itself";

    // Each condition is taken away in turn. Standard error is still on the terminal here, so the
    // single program alone must suppress the bar; then two programs run with the terminal switched
    // off.
    process.args = {"test", AverageCases(), program};
    EXPECT_EQ(RunCliProcess(process, RunFolder()).err, "");
    process.args = {"test", AverageCases(), program, program};
    process.errOnTerminal = false;
    EXPECT_EQ(RunCliProcess(process, RunFolder()).err, "");
}

TEST(CliTest, ControlCharactersInNamesAreShownAsQuestionMarksOnATerminal)
{
    // The name holds a real bell character, which a terminal would act on instead of showing.
    const std::string program = WriteScratch("bell\a.asm", ReadFile(Source("examples/average.asm")));
    TCliProcess process;
    process.binary = TELK_CLI_PATH;
    process.args = {"test", AverageCases(), program};
    process.outOnTerminal = true;
    const TCliResult shown = RunCliProcess(process, RunFolder());
    EXPECT_EQ(shown.out, Scratch("bell?.asm") + "  6/6 cases  7/7 points\n");
    process.outOnTerminal = false;
    // Away from a terminal the name is written byte for byte, so that a script can use it as a
    // path.
    EXPECT_EQ(RunCliProcess(process, RunFolder()).out, program + "  6/6 cases  7/7 points\n");
}

// The cases of the agreement check: each is run by `test` and by `run`.
struct AgreementCase {
    const char* name;
    const char* fill;
    std::vector<std::string> data; // empty with hasData false: no data set
    bool hasData;
};

const std::vector<AgreementCase>& AgreementCases()
{
    // The order matters: AgreementToml writes the cases in it and the comparison finds each result
    // by the same index. In the example the first word counts the values after it, 0004 and then
    // four words; short data announces 3 and gives one. 12345 is not a word, as it has five digits
    // and no sign.
    static const std::vector<AgreementCase> cases = {
        {"example", "0000", {"0004", "0012", "0007", "-003", "0020"}, true},
        {"negative fill", "-012", {"0002", "9999", "0001"}, true},
        {"short data", "0000", {"0003", "0001"}, true},
        {"bad line", "0000", {"0002", "12345", "0001"}, true},
        {"empty data set", "0000", {}, true},
        {"no data set", "0000", {}, false},
        {"zero count", "0777", {"0000"}, true},
    };
    return cases;
}

std::string AgreementToml()
{
    // This has to precede the first case, because TOML gives a key written after a [[case]] header
    // to that case.
    std::string toml = "expect_halt = \"any\"\n";
    for (const AgreementCase& c : AgreementCases()) {
        toml += std::string("[[case]]\nname = \"") + c.name + "\"\nfill = \"" + c.fill + "\"\n";
        // No data key at all is a different input from an empty list, so the case without a data
        // set must not get "data = []".
        if (!c.hasData)
            continue;
        // Each value is followed by a comma, the last one too, which TOML allows in an array:
        // short data becomes ["0003", "0001", ].
        toml += "data = [";
        for (const std::string& line : c.data)
            toml += "\"" + line + "\", ";
        toml += "]\n";
    }
    return toml;
}

// Writes one value per line, and an empty file for an empty data set. The same file name is used
// for every case, so the run that reads it must finish before the next call.
std::string DataFile(const AgreementCase& c)
{
    std::string text;
    for (const std::string& line : c.data)
        text += line + "\n";
    return WriteScratch("agreement.dat", text);
}

TEST(CliTest, EveryCaseAgreesWithRunJson)
{
    const std::string cases = WriteScratch("agreement.toml", AgreementToml());
    const std::vector<std::string> programs = {
        Source("examples/average.asm"), Source("examples/grading/one-too-many.asm"),
        Source("examples/grading/sum-only.asm"), Source("examples/readsum.tlk"), Source("examples/countdown.tlk"),
        Source("examples/divzero.tlk"), Source("examples/squares.asm")};
    std::string arguments;
    for (const std::string& p : programs)
        arguments += " " + p;
    // One grading process covers all programs and cases under four jobs, while the loop below
    // starts a separate run for each of the 7 x 7 = 49 pairs.
    const TCliResult graded = RunCli("test " + cases + arguments + " --json --jobs 4");
    const json result = json::parse(graded.out);
    ASSERT_EQ(result["programs"].size(), programs.size());
    for (size_t p = 0; p < programs.size(); ++p) {
        for (size_t k = 0; k < AgreementCases().size(); ++k) {
            const AgreementCase& c = AgreementCases()[k];
            const std::string data = c.hasData ? " --data " + DataFile(c) : "";
            const TCliResult ran = RunCli("run " + programs[p] + " --fill " + c.fill + data + " --json");
            // Fatal, because the output is parsed next. The status is expected to be 0 for every
            // pair, also where the data is short or holds a bad line: a halted program is not a
            // failed command.
            ASSERT_EQ(ran.status, 0) << ran.err;
            const json run = json::parse(ran.out);
            const json& test = result["programs"][p]["cases"][k];
            SCOPED_TRACE(programs[p] + " / " + c.name);
            EXPECT_EQ(test["output"], run["output"]);
            EXPECT_EQ(test["instructions"], run["instructions"]);
            // The two reports differ in form here: test lists the printed words, run gives only
            // their number.
            EXPECT_EQ(test["prints"].size(), run["prints"]);
            EXPECT_EQ(test["A"], run["A"]);
            EXPECT_EQ(test["Q"], run["Q"]);
        }
    }
}

TEST(CliTest, AssemblyErrorsAgreeWithRunJson)
{
    const std::string program = Source("examples/mistakes.asm");
    const json run = json::parse(RunCli("run " + program + " --json").out);
    const json test = json::parse(RunCli("test " + AverageCases() + " " + program + " --json").out);
    // The count from run is put into the sentence test uses, so this check holds for any number of
    // errors in the example, unlike the table test, which fixes it at 19.
    EXPECT_EQ(test["programs"][0]["cases"][0]["reason"],
              "assembly has " + std::to_string(run["errors"].get<int>()) + " errors");
}

} // namespace
