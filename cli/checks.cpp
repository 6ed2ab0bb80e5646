// The comparisons of a graded run with what its case expects, each giving
// the reason a teacher reads under the program's line.
#include "cli/checks.h"

#include "core/machine/telkstrc.h"

namespace {

bool SameValue(const std::string& a, const std::string& b) { return WordValue(a.c_str()) == WordValue(b.c_str()); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Count(size_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The reason lines of the halt text in mesg, without the halt report that
// follows them, joined into one line.
std::string HaltText(const TTelkStruct& m)
{
    const std::string text = m.mesg;
    std::string joined;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 2;
        if (line.rfind("Halt", 0) == 0 || line.find(" Instructions Executed") != std::string::npos)
            break;
        joined += (joined.empty() ? "" : " ") + line;
    }
    return joined;
}

std::string CheckHalt(const TGradeCase& c, const TTelkStruct& m, const TRunRecord& run)
{
    if (c.expectHalt == THaltExpectation::Any || (run.haltedByInstruction && run.haltCode == 0))
        return "";
    const bool inMemory = m.current_instruct >= 0 && m.current_instruct < 100;
    const bool printLimit = run.haltedByInstruction && run.haltCode == 66;
    if ((!run.haltedByInstruction && inMemory) || printLimit)
        return "ran past the limit: " + HaltText(m);
    if (!inMemory)
        return "halted: " + HaltText(m);
    return "halted: " + HaltText(m) + " at " + m.loc[m.current_instruct];
}

// How one kind of list is compared and named in a reason.
struct TListKind {
    const char* item;  // "print", "output line": names a position
    const char* one;   // "print", "line": counts them
    const char* many;  // "prints", "lines"
    std::string (*show)(const std::string&);
    bool (*same)(const std::string&, const std::string&);
};

// The first position at which got differs from expected: a different
// entry, one missing, or one too many.
std::string FirstDifference(const TListKind& kind, const std::vector<std::string>& expected,
                            const std::vector<std::string>& got)
{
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

std::string CheckWord(const char* what, const std::string& expected, const char* got)
{
    if (SameValue(expected, got))
        return "";
    return std::string(what) + ": expected " + ShowWord(expected) + ", got " + ShowWord(got);
}

std::string CheckMemory(const TGradeCase& c, const TTelkStruct& m)
{
    for (const auto& [location, word] : c.expectMemory) {
        const std::string what = std::string("memory ") + m.loc[location];
        const std::string failure = CheckWord(what.c_str(), word, m.memory[location]);
        if (!failure.empty())
            return failure;
    }
    return "";
}

} // namespace

std::string ShowWord(const std::string& word) { return !word.empty() && word[0] == ' ' ? word.substr(1) : word; }

std::string FirstFailure(const TGradeCase& c, const TTelkStruct& m, const TRunRecord& run)
{
    std::string failure = CheckHalt(c, m, run);
    if (failure.empty() && c.expectPrints)
        failure = FirstDifference(kPrints, *c.expectPrints, run.prints);
    if (failure.empty() && c.expectOutput)
        failure = FirstDifference(kOutputLines, *c.expectOutput, run.output);
    if (failure.empty() && c.expectA)
        failure = CheckWord("A", *c.expectA, m.AReg);
    if (failure.empty() && c.expectQ)
        failure = CheckWord("Q", *c.expectQ, m.QReg);
    if (failure.empty())
        failure = CheckMemory(c, m);
    return failure;
}
