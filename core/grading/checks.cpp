// The comparisons of a graded run with what its case expects, each giving
// the reason a teacher reads under the program's line and what explains it.
#include "core/grading/checks.h"

#include "core/machine/opcodes.h"
#include "core/run/boundedrun.h"
#include "core/machine/telkstrc.h"
#include "core/machine/texts.h"

namespace {

// Turns the state a run left behind into a verdict: a reason for the first check that failed, or
// an empty string when the run passed. CheckRun classifies the halt and then goes through the
// other checks, a later one running only while the reason is still empty. The helpers read the
// machine, its mesg text and the run record without changing them, so they belong after the run
// and before the machine is loaded again. Prints, output lines and warnings share one list
// comparison, steered by a TListKind.
bool SameValue(const std::string& a, const std::string& b) { return WordValue(a.c_str()) == WordValue(b.c_str()); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Count(size_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The lines of mesg without their line ends.
std::vector<std::string> MesgLines(const TTelkStruct& m)
{
    const std::string text = m.mesg;
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        // A last line without a line end still counts; start then passes the end of text and the
        // loop stops. A closing line end adds no empty line.
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The reason lines of the halt text in mesg, without the halt report that
// follows them, joined into one line.
std::string HaltText(const TTelkStruct& m)
{
    std::string joined;
    for (const std::string& line : MesgLines(m)) {
        // rfind from position 0 matches only at the start of the line, so a "Halt" further along
        // does not cut the text short.
        if (line.rfind("Halt", 0) == 0 || line.find(" Instructions Executed") != std::string::npos)
            break;
        joined += (joined.empty() ? "" : " ") + line;
    }
    return joined;
}

bool StartsWith(const char* text, const char* start) { return std::string(text).rfind(start, 0) == 0; }

// "halted: Illegal Division by Zero at (01)": how the run ended, as a
// reason says it.
std::string HowItEnded(THaltKind kind, const TTelkStruct& m, const TRunRecord& run, int maxSteps)
{
    switch (kind) {
    case THaltKind::Halt: {
        // HaltText would stop at a line that starts with "Halt", so this case takes the first line
        // of mesg as it is.
        const std::vector<std::string> lines = MesgLines(m);
        return "halted: " + (lines.empty() ? std::string("a halt instruction") : lines.front());
    }
    case THaltKind::InstructionLimit:
        // The case's own max_steps ends the run without a report, so the reason is built from the
        // number and not from mesg.
        if (run.stoppedAtMaxSteps)
            return "stopped: max_steps of " + std::to_string(maxSteps) + " instructions reached";
        return "ran past the limit: " + HaltText(m);
    case THaltKind::PrintLimit: return "ran past the limit: " + HaltText(m);
    case THaltKind::PastLocation99: return "halted: " + HaltText(m);
    case THaltKind::IllegalOperation:
    case THaltKind::DivisionByZero:
    case THaltKind::InvalidRead:
    case THaltKind::IllegalData:
    case THaltKind::None: break;
    }
    // The location is added only when current_instruct can index loc, that is from 0 to 99.
    const bool inMemory = m.current_instruct >= 0 && m.current_instruct < 100;
    return "halted: " + HaltText(m) + (inMemory ? std::string(" at ") + m.loc[m.current_instruct] : "");
}

// Walks the bits in enum order, so the names come out in that order whatever order the case gave
// them in, joined by " or ".
std::string ExpectedKinds(THaltKinds kinds)
{
    std::string names;
    for (unsigned k = 0; k < kHaltKindCount; ++k) {
        if (kinds & HaltKindBit(static_cast<THaltKind>(k)))
            names += (names.empty() ? "" : " or ") + std::string(HaltKindName(static_cast<THaltKind>(k)));
    }
    return names;
}

std::string CheckHalt(const TGradeCase& c, const TTelkStruct& m, const TRunRecord& run)
{
    const THaltKind kind = HaltKindOf(m, run);
    // The case may accept several kinds; one shared bit is enough to pass.
    if (c.expectHalt & HaltKindBit(kind))
        return "";
    const std::string ended = HowItEnded(kind, m, run, c.maxSteps);
    // When a plain halt is the only kind accepted, which is the default, the reason leaves the
    // expectation out.
    if (c.expectHalt == HaltKindBit(THaltKind::Halt))
        return ended;
    return ended + "; expected " + ExpectedKinds(c.expectHalt);
}

// How one kind of list is compared and named in a reason.
struct TListKind {
    const char* item;  // "print", "output line": names a position
    const char* one;   // "print", "line": counts them
    const char* many;  // "prints", "lines"
    // Gives an entry the form it has in a reason: a word without its blank sign, or a line in
    // quotes.
    std::string (*show)(const std::string&);
    // Decides whether two entries match: words by value, lines character by character.
    bool (*same)(const std::string&, const std::string&);
};

// The first position at which got differs from expected: a different
// entry, one missing, or one too many.
std::string FirstDifference(const TListKind& kind, const std::vector<std::string>& expected,
                            const std::vector<std::string>& got)
{
    // Runs to the end of the longer list, so a difference in length shows up at the first position
    // only one list has. Expecting three prints and getting the first two gives "print 3: expected
    // 0007, got none (2 prints)".
    for (size_t i = 0; i < expected.size() || i < got.size(); ++i) {
        const std::string where = std::string(kind.item) + " " + std::to_string(i + 1) + ": ";
        if (i >= got.size())
            return where + "expected " + kind.show(expected[i]) + ", got none ("
                   + Count(got.size(), kind.one, kind.many) + ")";
        if (i >= expected.size())
            return where + "got " + kind.show(got[i]) + ", expected " + Count(expected.size(), kind.one, kind.many);
        if (!kind.same(expected[i], got[i]))
            return where + "expected " + kind.show(expected[i]) + ", got " + kind.show(got[i]);
    }
    return "";
}

bool SameText(const std::string& a, const std::string& b) { return a == b; }

const TListKind kPrints = {"print", "print", "prints", ShowWord, SameValue};
const TListKind kOutputLines = {"output line", "line", "lines", Quoted, SameText};
const TListKind kWarnings = {"warning", "warning", "warnings", Quoted, SameText};

// Enough words to see the difference without a page of them.
enum { kWordsShown = 20 };

std::string WordList(const std::vector<std::string>& words)
{
    if (words.empty())
        return "none";
    std::string list;
    // With 25 words the first 20 are listed, followed by " ... (25 in all)".
    for (size_t i = 0; i < words.size() && i < kWordsShown; ++i)
        list += (i == 0 ? "" : " ") + ShowWord(words[i]);
    if (words.size() > kWordsShown)
        list += " ... (" + std::to_string(words.size()) + " in all)";
    return list;
}

// The expected and the printed words, one above the other.
std::vector<std::string> PrintsFeedback(const std::string& expectedLabel, const std::vector<std::string>& expected,
                                        const TRunRecord& run)
{
    std::string printedLabel = "printed:";
    // Pads the label with blanks to the width of the other one, so that the two rows of words line
    // up: "printed:" grows from 8 to 10 columns under "expected: ".
    printedLabel.resize(expectedLabel.size(), ' ');
    return {expectedLabel + WordList(expected), printedLabel + WordList(run.prints)};
}

// The first expected word not printed after those before it, other words
// allowed between.
std::string MissingFromPrints(const std::vector<std::string>& expected, const std::vector<std::string>& prints)
{
    size_t at = 0;
    for (size_t k = 0; k < expected.size(); ++k) {
        // Taking the earliest match leaves the most prints for the words still to come. Expecting
        // 0005 0007 from prints 0005 0009, the search for 0007 starts at 0009, runs off the end
        // and reports word 2 of 2.
        while (at < prints.size() && !SameValue(expected[k], prints[at]))
            ++at;
        if (at == prints.size())
            return "prints: expected " + ShowWord(expected[k]) + (k == 0 ? "" : " after " + ShowWord(expected[k - 1]))
                   + ", not printed (word " + std::to_string(k + 1) + " of " + std::to_string(expected.size())
                   + " in order)";
        // A print is used up by its match, so a word expected twice must be printed twice.
        ++at;
    }
    return "";
}

// Picks the warnings out of the output by how a line begins; they stay in the output too, where
// expectOutput also compares them.
std::vector<std::string> WarningLines(const std::vector<std::string>& output)
{
    std::vector<std::string> warnings;
    for (const std::string& line : output)
        if (StartsWith(line.c_str(), kOverflowText) || StartsWith(line.c_str(), kUnderflowText))
            warnings.push_back(line);
    return warnings;
}

std::string CheckWarnings(const TGradeCase& c, const TRunRecord& run)
{
    const std::vector<std::string> warnings = WarningLines(run.output);
    // An exact list decides alone: the count is not looked at when both are given.
    if (c.expectWarnings)
        return FirstDifference(kWarnings, *c.expectWarnings, warnings);
    if (c.expectWarningCount && static_cast<size_t>(*c.expectWarningCount) != warnings.size())
        return "warnings: expected " + std::to_string(*c.expectWarningCount) + ", got "
               + std::to_string(warnings.size());
    return "";
}

std::string CheckSteps(const TGradeCase& c, const TTelkStruct& m)
{
    // Executing exactly the permitted number of instructions still passes.
    if (!c.expectStepsAtMost || m.countexec <= *c.expectStepsAtMost)
        return "";
    return "instructions: expected at most " + std::to_string(*c.expectStepsAtMost) + ", executed "
           + std::to_string(m.countexec);
}

// Compares by value but shows both words as text; what names the place, such as "A" or a memory
// location.
std::string CheckWord(const char* what, const std::string& expected, const char* got)
{
    if (SameValue(expected, got))
        return "";
    return std::string(what) + ": expected " + ShowWord(expected) + ", got " + ShowWord(got);
}

std::string CheckMemory(const TGradeCase& c, const TTelkStruct& m)
{
    // Goes in the order the case lists its words and reports the first mismatch only. The location
    // indexes loc and memory directly, so it must be from 0 to 99.
    for (const auto& [location, word] : c.expectMemory) {
        const std::string what = std::string("memory ") + m.loc[location];
        const std::string failure = CheckWord(what.c_str(), word, m.memory[location]);
        if (!failure.empty())
            return failure;
    }
    return "";
}

// The checks of the printed words, with the words as feedback.
TVerdict CheckPrints(const TGradeCase& c, const TRunRecord& run)
{
    TVerdict verdict;
    if (c.expectPrints) {
        verdict.reason = FirstDifference(kPrints, *c.expectPrints, run.prints);
        if (!verdict.reason.empty())
            verdict.feedback = PrintsFeedback("expected: ", *c.expectPrints, run);
    }
    // A case may ask for both forms; the looser one is tried only when the exact list is absent or
    // met, so its feedback never replaces that of an earlier failure.
    if (verdict.reason.empty() && c.expectPrintsContain) {
        verdict.reason = MissingFromPrints(*c.expectPrintsContain, run.prints);
        if (!verdict.reason.empty())
            verdict.feedback = PrintsFeedback("expected in order: ", *c.expectPrintsContain, run);
    }
    return verdict;
}

} // namespace

// Only a blank sign is dropped: " 0006" gives "0006", while "-0012" and an empty text come back
// unchanged.
std::string ShowWord(const std::string& word) { return !word.empty() && word[0] == ' ' ? word.substr(1) : word; }

THaltKind HaltKindOf(const TTelkStruct& m, const TRunRecord& run)
{
    // A haltCode of 0 is also the code of a halt instruction, so haltedByInstruction decides
    // whether it counts or kNoInstruction is passed.
    return HaltKindOf(m, run.haltedByInstruction ? run.haltCode : kNoInstruction, run.stoppedAtMaxSteps);
}

TVerdict CheckRun(const TGradeCase& c, const TTelkStruct& m, const TRunRecord& run)
{
    TVerdict verdict;
    verdict.reason = CheckHalt(c, m, run);
    if (verdict.reason.empty())
        verdict.reason = CheckSteps(c, m);
    // Replaces the whole verdict, to bring the feedback along; nothing is lost, as the reason is
    // empty and no earlier check sets feedback.
    if (verdict.reason.empty())
        verdict = CheckPrints(c, run);
    if (verdict.reason.empty() && c.expectOutput)
        verdict.reason = FirstDifference(kOutputLines, *c.expectOutput, run.output);
    if (verdict.reason.empty())
        verdict.reason = CheckWarnings(c, run);
    if (verdict.reason.empty() && c.expectA)
        verdict.reason = CheckWord("A", *c.expectA, m.AReg);
    if (verdict.reason.empty() && c.expectQ)
        verdict.reason = CheckWord("Q", *c.expectQ, m.QReg);
    if (verdict.reason.empty())
        verdict.reason = CheckMemory(c, m);
    return verdict;
}
