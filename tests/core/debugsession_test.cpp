// The debugger's run beside the single step: Back undoes steps exactly, Go
// stops at breakpoints and at every halt, the changed-word test, the line
// that names a reading instruction and the source lines of an assembly.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/assembler/linemap.h"
#include "core/assembler/telkasm.h"
#include "core/run/debugsession.h"
#include "core/machine/dataset.h"
#include "operationuse.h"
#include "testsupport.h"
#include "core/util/textlines.h"

namespace {

// The file read is checked with EXPECT, since gtest's ASSERT macros only work in functions that
// return void. When the file can't be read, the failure names the path and the caller goes on with
// whatever text holds.
std::string ReadExample(const std::string& name)
{
    std::string text;
    const std::string path = std::string(TELK_EXAMPLES_DIR) + "/" + name;
    EXPECT_TRUE(ReadDocumentFile(path, text)) << path;
    return text;
}

// Assembly source has an END statement; machine code ends with a 99 word.
bool IsAssembly(const std::string& source) { return source.find(" END") != std::string::npos; }

// A program loaded into a machine of zeros, with its data set open when it
// has one and its keyboard answers scripted.
struct TLoadedProgram {
    // Load order matters here: the source and the data set are attached first, then memory is
    // filled by one of two routes, and the session is told last. Failures are reported with
    // EXPECT, because a constructor can't use gtest's ASSERT macros, so a test goes on even with a
    // program that did not load.
    TLoadedProgram(const std::string& source, const std::string& dataText,
                   std::deque<std::string> answers = {})
        : machine(std::make_unique<TTelkStruct>(ZeroMachine())), lines(source), input(std::move(answers)),
          session(*machine)
    {
        // Neither Assemble nor LoadMem is handed the source text, so it has to reach them through
        // the machine. The pointer refers to this object's own member and must be set before
        // either call.
        machine->editfileptr = &lines;
        if (!dataText.empty()) {
            machine->UseDataSet = 1;
            dataPath = TempFile(dataText);
            EXPECT_TRUE(OpenDataSetFile(*machine, dataPath));
        }
        if (IsAssembly(source)) {
            TList<char*> listing;
            EXPECT_EQ(Assemble(assembler, *machine, listing), 0);
            Drain(listing);
            LoadObjectCode(*machine, assembler);
        } else {
            machine->LoadMem();
        }
        session.Loaded();
    }
    ~TLoadedProgram()
    {
        // The file is closed before it is removed, as some platforms refuse to delete an open
        // file. A program without a data set has an empty dataPath and nothing to remove.
        CloseDataSet(*machine);
        if (!dataPath.empty())
            std::remove(dataPath.c_str());
    }

    // Steps until count steps are done or the program halts; the steps done.
    int StepTimes(int count)
    {
        // The halt is tested before each step, so the step that halts the program is still counted
        // but none is tried after it. A result below count therefore means that the program halted
        // early.
        int done = 0;
        while (done < count && !machine->haltprogram) {
            session.Step(input);
            ++done;
        }
        return done;
    }

    // Members are built in the order of declaration, whatever the initializer list says. The
    // machine must stay above session, which is constructed from *machine. The unique_ptr also
    // makes the struct impossible to copy, so the pointer to lines can't end up referring to
    // another object's member.
    std::unique_ptr<TTelkStruct> machine;
    TTextLines lines;
    TAsmStruct assembler;
    TScriptedInput input;
    TDebugSession session;
    std::string dataPath;
};

// Everything a step can change, and the output list, as one text.
std::string StateOf(const TLoadedProgram& p)
{
    // The scripted input is left out on purpose of the comparison: answers already taken are not
    // part of the machine, and stepping back does not return them. The data set position is in, so
    // a Back that restored memory but not the place in the file would show up as a difference.
    const TTelkStruct& m = *p.machine;
    std::ostringstream s;
    for (int i = 0; i < 100; ++i)
        s << m.memory[i] << (i % 10 == 9 ? "\n" : "");
    s << "A" << m.AReg << " Q" << m.QReg << " in" << m.inputdata << " next " << m.current_instruct
      << " addr " << m.memaddr << " exec " << m.countexec << " prints " << m.count66 << " halted "
      << m.haltprogram << " data at " << DataSetPosition(m) << "\n";
    for (const std::string& line : p.session.Output())
        s << line << "\n";
    return s.str();
}

// One program to walk back through. The name becomes part of the gtest test name, so it may hold
// only letters, digits and underscores and must be unique in its table.
struct TProgramCase {
    const char* name;
    const char* source; // an example's file name, or the program text itself
    const char* data;   // data set text; empty for keyboard reads
    std::deque<std::string> answers;
};

// gtest finds this by argument-dependent lookup and prints the case by name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const TProgramCase& c, std::ostream* os) { *os << c.name; }

std::string SourceOf(const TProgramCase& c)
{
    // A line break tells the two kinds of source apart: "6510\n6510\n..." is program text, while
    // "readsum.tlk" has no line break and is read from the examples folder. A one-line program
    // must therefore still end in \n.
    return std::strchr(c.source, '\n') ? std::string(c.source) : ReadExample(c.source);
}

// EndOfDataSet reads twice from a one-line data set, so its last step is a failed read that Back
// must undo too. LoopToTheInstructionLimit doubles word 05 on each round: 0001, 0002, 0004 and so
// on to 8192, after which the sum 16384 no longer fits four digits, so the overflow path is walked
// as well.
const TProgramCase kPrograms[] = {
    {"AverageAssembled", "average.asm", "0004\n0012\n0007\n-003\n0020\n", {}},
    {"ReadSumFromDataSet", "readsum.tlk", "0012\n-003\n1234 the third number\n", {}},
    {"ReadSumFromKeyboard", "readsum.tlk", "", {"0012", "-003", "1234"}},
    {"SquaresAssembled", "squares.asm", "", {}},
    {"Countdown", "countdown.tlk", "", {}},
    {"DivisionByZero", "divzero.tlk", "", {}},
    {"EndOfDataSet", "6510\n6510\n7500\n9900\n", "0001\n", {}},
    {"LoopToTheInstructionLimit", "1205\n1405\n2005\n7500\n9900\n0001\n", "", {}},
};

class BackOf : public ::testing::TestWithParam<TProgramCase> {};

// Back after k of n steps leaves exactly the state of a fresh run stepped
// n - k times: memory, registers, counters, output list, data set position.
TEST_P(BackOf, StepsRestoresWhatAFreshRunHasAfterFewerSteps)
{
    const TProgramCase& c = GetParam();
    const std::string source = SourceOf(c);
    TLoadedProgram walked(source, c.data, c.answers);
    // The bound is above the 10000 steps at which the instruction limit halts a program, so a
    // looping program also reaches its halt here.
    const int total = walked.StepTimes(20000);
    ASSERT_TRUE(walked.machine->haltprogram) << "the program must halt";
    // Every step must have been kept, the halting one included; otherwise the walk back to the
    // start below could not succeed.
    ASSERT_EQ(walked.session.StepsKept(), static_cast<size_t>(total));
    int undone = 0;
    for (const int back : {1, 50, total}) {
        // The three values are totals counted from the halt, not further steps, and undone carries
        // over between rounds. With a total of 30 the targets are 1, 30 and 30: the second is cut
        // to the total and the last round undoes nothing more.
        const int target = back < total ? back : total;
        while (undone < target) {
            ASSERT_TRUE(walked.session.Back());
            ++undone;
        }
        TLoadedProgram fresh(source, c.data, c.answers);
        ASSERT_EQ(fresh.StepTimes(total - undone), total - undone);
        EXPECT_EQ(StateOf(walked), StateOf(fresh)) << "after " << undone << " of " << total << " steps back";
    }
    EXPECT_FALSE(walked.session.Back());
    // Stepped forward again, the walked-back run ends as the first one did.
    TLoadedProgram once(source, c.data, c.answers);
    once.StepTimes(20000);
    // Back does not put used answers back, so the input starts over here. Otherwise the second run
    // would read on from where the first one stopped in the script.
    walked.input = TScriptedInput(c.answers);
    walked.StepTimes(20000);
    EXPECT_EQ(StateOf(walked), StateOf(once));
}

INSTANTIATE_TEST_SUITE_P(Debugger, BackOf, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

// Random programs of real operations, reading from the keyboard: code in
// locations 00-59 whose jumps land in the code, data in 60-98 that the other
// operations read and write. Back from the halt to a random count equals a
// fresh run to that count.
class BackOfRandomProgram : public ::testing::TestWithParam<unsigned> {};

// Builds one program of 100 lines, where the line's index is its location, and appends the
// keyboard answers to the caller's deque. All choices come from the seed alone, so a failing seed
// can be run again by itself.
std::string RandomProgram(unsigned seed, std::deque<std::string>& answers)
{
    static const std::vector<int> kDataCodes = OperationCodes({TOperationUse::Quiet, TOperationUse::Outcome});
    static const std::vector<int> kJumpCodes = OperationCodes({TOperationUse::Jump});
    unsigned state = seed * 2654435761u + 1u;
    // A linear congruential step; the result is taken from the upper bits because the low bits of
    // such a generator repeat after short periods. The bound must not be 0, and values above 65535
    // can't be reached.
    const auto next = [&state](unsigned bound) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % bound;
    };
    std::string program;
    char word[16];
    // About one code word in sixty is the halt 0000, and a fifth of the others are jumps, to
    // 00-59. The rest address 60 + (0 to 38), that is 60-98, so the program overwrites neither its
    // own code nor word 99. Data words start as 0001 to 0999 or -001 to -999, never as zero.
    for (int i = 0; i < 99; ++i) {
        if (i >= 60)
            std::snprintf(word, sizeof word, next(3) == 0 ? "-%03u" : "%04u", 1 + next(999));
        else if (next(60) == 0)
            std::snprintf(word, sizeof word, "0000");
        else if (next(5) == 0)
            std::snprintf(word, sizeof word, "%02d%02u", kJumpCodes[next(static_cast<unsigned>(kJumpCodes.size()))], next(60));
        else
            std::snprintf(word, sizeof word, "%02d%02u", kDataCodes[next(static_cast<unsigned>(kDataCodes.size()))], 60 + next(39));
        program += word;
        program += '\n';
    }
    program += "9900\n";
    // A program that uses up all the answers still halts, as a read without an answer ends in a
    // halt (see CancelledRead below). The draw may give "-000", which the input check accepts as
    // zero.
    for (int i = 0; i < 3000; ++i) {
        std::snprintf(word, sizeof word, next(3) == 0 ? "-%03u" : "%04u", next(1000));
        answers.emplace_back(word);
    }
    return program;
}

TEST_P(BackOfRandomProgram, ToARandomCountEqualsAFreshRun)
{
    std::deque<std::string> answers;
    const std::string program = RandomProgram(GetParam(), answers);
    TLoadedProgram walked(program, "", answers);
    const int total = walked.StepTimes(20000);
    ASSERT_TRUE(walked.machine->haltprogram);
    // The modulus is total + 1, so the count ranges from 0 to total, both ends included. For seed
    // 1 and a total of 100 it is 7919 % 101 = 41.
    const int back = static_cast<int>((GetParam() * 7919u) % static_cast<unsigned>(total + 1));
    for (int i = 0; i < back; ++i)
        ASSERT_TRUE(walked.session.Back());
    TLoadedProgram fresh(program, "", answers);
    fresh.StepTimes(total - back);
    EXPECT_EQ(StateOf(walked), StateOf(fresh)) << back << " of " << total << " steps back";
}

// Range leaves out its end, so the seeds are 1 to 40.
INSTANTIATE_TEST_SUITE_P(Debugger, BackOfRandomProgram, ::testing::Range(1u, 41u));

TEST(Back, KeyboardReadSteppedAgainAsksAgain)
{
    TLoadedProgram p("6510\n0000\n9900\n", "", {"0042", "0043"});
    p.session.Step(p.input);
    EXPECT_STREQ(p.machine->memory[10], " 0042");
    ASSERT_TRUE(p.session.Back());
    EXPECT_STREQ(p.machine->memory[10], " 0000");
    EXPECT_EQ(p.machine->current_instruct, 0);
    p.session.Step(p.input);
    // The second read took a new answer: undoing a read restores word 10 but does not hand 0042
    // back to the input.
    EXPECT_EQ(p.input.asked, 2);
    EXPECT_STREQ(p.machine->memory[10], " 0043");
}

TEST(Back, UndoesAHaltAndTheInstructionLimitAcrossTenThousandSteps)
{
    TLoadedProgram p("7500\n9900\n", "");
    const int total = p.StepTimes(20000);
    EXPECT_EQ(total, 10000); // 9999 jumps, then the limit's halt
    ASSERT_TRUE(p.machine->haltprogram);
    ASSERT_TRUE(p.session.Back());
    EXPECT_EQ(p.machine->haltprogram, 0);
    // The halting step was number 10000, so undoing it leaves the 9999 jumps counted.
    EXPECT_EQ(p.machine->countexec, 9999);
    while (p.session.Back()) {
    }
    EXPECT_EQ(p.machine->countexec, 0);
    EXPECT_EQ(p.session.StepsKept(), 0u);
}

TEST(Back, NothingToUndoOnAHaltedMachineAskedToStep)
{
    TLoadedProgram p("0000\n9900\n", "");
    p.session.Step(p.input);
    ASSERT_TRUE(p.machine->haltprogram);
    // A step refused by a halted machine only returns a box and is not kept. If it were, the next
    // Back would appear to do nothing instead of undoing the halt.
    const TDebugStep again = p.session.Step(p.input);
    EXPECT_STREQ(again.text, "Restart Program");
    EXPECT_EQ(p.session.StepsKept(), 1u);
}

TEST(Go, StopsAtABreakpointBeforeItRuns)
{
    TLoadedProgram p(ReadExample("countdown.tlk"), "");
    TBreakpoints breakpoints;
    breakpoints.Toggle(3); // PRI out
    TDebugStep step = p.session.Go(p.input, breakpoints);
    // A null caption means that Go stopped without a box to show, here at the breakpoint.
    EXPECT_EQ(step.caption, nullptr);
    EXPECT_EQ(p.machine->current_instruct, 3);
    EXPECT_EQ(p.machine->countexec, 3);
    EXPECT_TRUE(p.session.Output().empty());
    // Going on from the breakpoint runs it, then stops there the next time round.
    step = p.session.Go(p.input, breakpoints);
    EXPECT_EQ(p.machine->current_instruct, 3);
    // One round of the loop is five instructions, from the print at 03 until control is back
    // there: 3 + 5 = 8.
    EXPECT_EQ(p.machine->countexec, 8);
    ASSERT_EQ(p.session.Output().size(), 1u);
    EXPECT_EQ(p.session.Output()[0], "(10) 0005");
    // Without breakpoints it runs to the halt.
    breakpoints.Toggle(3);
    step = p.session.Go(p.input, breakpoints);
    EXPECT_STREQ(step.caption, "PROGRAM HALTED");
    EXPECT_EQ(p.session.Output().size(), 5u);
}

// One way for Go to stop with a box. halted is 0 for a warning, after which the program may still
// go on.
struct THaltCase {
    const char* name;
    const char* program;
    const char* data;
    const char* caption;
    const char* textStart;
    int halted;
};

void PrintTo(const THaltCase& c, std::ostream* os) { *os << c.name; }

class GoStopsAt : public ::testing::TestWithParam<THaltCase> {};

TEST_P(GoStopsAt, TheBoxAStepWouldShow)
{
    const THaltCase& c = GetParam();
    TLoadedProgram p(c.program, c.data);
    const TBreakpoints none;
    // With no breakpoints set, only a box can end the run.
    const TDebugStep step = p.session.Go(p.input, none);
    ASSERT_NE(step.caption, nullptr);
    EXPECT_STREQ(step.caption, c.caption);
    // rfind with position 0 can match at the start only, which makes this a prefix test; the rest
    // of the message is not pinned.
    EXPECT_EQ(std::string(step.text).rfind(c.textStart, 0), 0u) << step.text;
    EXPECT_EQ(p.machine->haltprogram, c.halted);
}

// In OverflowWarning 9000 + 9000 = 18000 does not fit four digits, yet the machine is not halted.
// CancelledRead has neither a data set nor scripted answers, so its read gets no number.
const THaltCase kHalts[] = {
    {"Halt", "5000\n0000\n9900\n", "", "PROGRAM HALTED", "Halt 0000 Encountered at Loc (01)", 1},
    {"DivisionByZero", "1203\n2504\n0000\n0007\n0000\n9900\n", "", "PROGRAM HALTED", "Illegal Division by Zero", 1},
    {"IllegalCode", "5000\n4400\n9900\n", "", "PROGRAM HALTED", "Illegal Operation Code", 1},
    {"EndOfDataSet", "6510\n7500\n9900\n", "0001\n", "PROGRAM HALTED", "Unexpected End of Data File", 1},
    {"BadDataLine", "6510\n7500\n9900\n", "12x4\n", "PROGRAM HALTED", "Illegal Data in Data File", 1},
    {"CancelledRead", "6510\n7500\n9900\n", "", "PROGRAM HALTED", "Invalid Read", 1},
    {"PrintLimit", "6603\n7500\n9900\n", "", "PROGRAM HALTED", "Number of Print Instructions", 1},
    {"InstructionLimit", "7500\n9900\n", "", "PROGRAM HALTED", "Number of Instructions", 1},
    {"PastLocation99", "7598\n9900\n", "", "PROGRAM HALTED", "", 1},
    {"OverflowWarning", "1203\n1403\n0000\n9000\n9900\n", "", "A-Register", "Overflow at (01)", 0},
};

INSTANTIATE_TEST_SUITE_P(Debugger, GoStopsAt, ::testing::ValuesIn(kHalts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Go, PrintLimitHaltsAfter999Lines)
{
    TLoadedProgram p("6603\n7500\n9900\n", "");
    const TBreakpoints none;
    // The loop is a print and a jump, so 999 lines take about 2000 instructions, well under the
    // instruction limit; the print limit is what stops it.
    p.session.Go(p.input, none);
    EXPECT_EQ(p.session.Output().size(), 999u);
    EXPECT_EQ(p.machine->current_instruct, 0);
}

// What the last of steps steps should mark as changed: at most one memory word, and either
// register. next is the location to run afterwards.
struct TChangeCase {
    const char* name;
    const char* program;
    int steps;
    int changedWord; // -1: none
    bool a;
    bool q;
    int next;
};

void PrintTo(const TChangeCase& c, std::ostream* os) { *os << c.name; }

class ChangesOf : public ::testing::TestWithParam<TChangeCase> {};

TEST_P(ChangesOf, TheLastStep)
{
    const TChangeCase& c = GetParam();
    TLoadedProgram p(c.program, "", {"0042"});
    p.StepTimes(c.steps - 1);
    // The snapshot is taken after all steps but the last, so the changes of earlier steps don't
    // show.
    TShownState shown;
    TakeShownState(shown, *p.machine);
    p.StepTimes(1);
    const TShownChanges changes = ChangesSince(shown, *p.machine);
    // The count makes sure that no other word is marked; the test below it checks that the marked
    // one is the right one.
    EXPECT_EQ(changes.words.count(), c.changedWord < 0 ? 0u : 1u);
    if (c.changedWord >= 0) {
        EXPECT_TRUE(changes.words.test(static_cast<size_t>(c.changedWord)));
    }
    EXPECT_EQ(changes.a, c.a);
    EXPECT_EQ(changes.q, c.q);
    EXPECT_EQ(p.machine->current_instruct, c.next);
}

// Memory and both registers start at 0000; in this program word 09 holds 0007.
const char kChangesProgram[] = "1209\n2010\n7503\n6511\n0000\n0000\n0000\n0000\n0000\n0007\n9900\n";

// A change is a difference in value, not a write: loading 0000 into a Q that holds 0000 marks
// nothing. In the shared program, step 1 loads 0007 from word 09, step 2 stores it in word 10,
// step 3 jumps to 03 and step 4 reads 0042 into word 11.
const TChangeCase kChanges[] = {
    {"Load", kChangesProgram, 1, -1, true, false, 1},
    {"Store", kChangesProgram, 2, 10, false, false, 2},
    {"Jump", kChangesProgram, 3, -1, false, false, 3},
    {"Read", kChangesProgram, 4, 11, false, false, 4},
    {"LoadQ", "1603\n0000\n0000\n0007\n9900\n", 1, -1, false, true, 1},
    {"LoadQWithTheWordItHolds", "1603\n0000\n0000\n0000\n9900\n", 1, -1, false, false, 1},
    {"StoreQ", "1603\n2104\n0000\n0007\n0000\n9900\n", 2, 4, false, false, 2},
    // 0100 * 0100 = 10000: Q gets the high digits, A the low ones (0000).
    {"Multiply", "1203\n2403\n0000\n0100\n9900\n", 2, -1, true, true, 2},
    // A small product leaves Q at 0000: only A changes.
    {"MultiplySmall", "1203\n2403\n0000\n0007\n9900\n", 2, -1, true, false, 2},
    // 0007 / 0002: A 0003, Q the remainder 0001.
    {"Divide", "1203\n2504\n0000\n0007\n0002\n9900\n", 2, -1, true, true, 2},
};

INSTANTIATE_TEST_SUITE_P(Debugger, ChangesOf, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadingInstruction, NamesTheReadAndTheWordItFills)
{
    TTelkStruct m = ZeroMachine();
    m.current_instruct = 5;
    // Memory is all zeros here, so the 12 in the text can only come from memaddr and not from the
    // instruction word at 05.
    m.memaddr = 12;
    char text[80];
    ReadingInstructionText(m, text, sizeof text);
    EXPECT_STREQ(text, "Read instruction at (05) stores the number in word 12");
    // Location 100 is just outside memory, where there is no instruction to name, so the text is
    // emptied.
    m.current_instruct = 100;
    ReadingInstructionText(m, text, sizeof text);
    EXPECT_STREQ(text, "");
}

TEST(Breakpoints, ToggleOnlyInsideMemory)
{
    TBreakpoints b;
    EXPECT_TRUE(b.Toggle(0));
    EXPECT_TRUE(b.Toggle(99));
    EXPECT_FALSE(b.Toggle(100));
    EXPECT_FALSE(b.Toggle(-1));
    EXPECT_EQ(b.Locations(), (std::vector<int>{0, 99}));
    // The result says whether the location is valid, not whether a breakpoint is now set: this
    // call returns true while it removes the one at 00.
    EXPECT_TRUE(b.Toggle(0));
    EXPECT_FALSE(b.Has(0));
    EXPECT_FALSE(b.Has(100));
}

TEST(AssembledLines, EachSourceLineFindsItsLocation)
{
    const std::string source = "      LDA K\n"        // 1: 00
                               "      PRI K\n"        // 2: 01
                               "TAB   BSS 0003\n"     // 3: 02 (03, 04 reserved)
                               "NONE  BSS 0000\n"     // 4: no word
                               "K     DEC 0007\n"     // 5: 05
                               "      HLT\n"          // 6: 06
                               "      END\n"          // 7: 07
                               "      NOP\n";         // 8: after END, not assembled
    TTelkStruct m = ZeroMachine();
    TTextLines lines(source);
    m.editfileptr = &lines;
    TAsmStruct a;
    TList<char*> listing;
    ASSERT_EQ(Assemble(a, m, listing), 0) << Drain(listing);
    Drain(listing);
    const TAssembledLines map = AssembledLines(a);
    const int expected[] = {0, 1, 2, -1, 5, 6, 7, -1, -1};
    for (int line = 1; line <= 9; ++line)
        EXPECT_EQ(map.AddressOf(line), expected[line - 1]) << "line " << line;
    EXPECT_EQ(map.LineOf(5), 5);
    EXPECT_EQ(map.LineOf(3), 0);
    EXPECT_FALSE(map.Empty());
    EXPECT_TRUE(TAssembledLines().Empty());
}

} // namespace
