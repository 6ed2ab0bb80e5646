// telk-cli assignment: the options checked, the assignment packed, then
// its link printed or its file written whole.
#include "cli/assignment/assignmentcommand.h"

#include <sys/stat.h>

#include "cli/assignment/assignmentnames.h"
#include "cli/assignment/assignmentpack.h"
#include "cli/assignment/assignmenttexts.h"
#include "cli/assignment/utf8text.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/outputfile.h"

namespace {

const char kFileExtension[] = ".telk-assignment";

int Refuse(const std::string& message, int status)
{
    WriteText(stderr, message + "\n");
    return status;
}

// Device and inode numbers catch one file reached by two spellings or through a link. When either
// stat fails, as for an output that does not exist yet, only equal names count as the same file.
bool SameFile(const std::string& a, const std::string& b)
{
    struct stat first;
    struct stat second;
    return a == b
           || (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev
               && first.st_ino == second.st_ino);
}

// The assignment written over one of its own inputs would lose the
// teacher's work.
bool OutIsInput(const TAssignmentOptions& o)
{
    // Options left out stay in the list as empty names. They cannot match, because CheckOptions
    // has already turned down an empty --out.
    std::vector<std::string> inputs = {o.cases, o.statement};
    inputs.insert(inputs.end(), o.starters.begin(), o.starters.end());
    inputs.insert(inputs.end(), o.dataSets.begin(), o.dataSets.end());
    for (const std::string& input : inputs)
        if (SameFile(o.out, input))
            return true;
    return false;
}

// A page address the fragment can follow: no fragment of its own, nothing
// a mail program would cut the link at.
bool IsGoodPage(const std::string& page)
{
    // Read as unsigned, the bytes of a non-ASCII UTF-8 character lie above 0x7f and pass this
    // loop; as signed chars they would be negative and count as control characters.
    for (const unsigned char c : page)
        if (c <= ' ' || c == 0x7f || c == '#')
            return false;
    return IsUtf8(page);
}

// The Given flags tell an option left out, which is fine, from one given with an empty value. Only
// the first such option is reported.
std::string EmptyOption(const TAssignmentOptions& o)
{
    if (o.statementGiven && o.statement.empty())
        return EmptyOptionText("--statement", "the statement's file (Markdown)");
    if (o.handInGiven && o.handIn.empty())
        return EmptyOptionText("--hand-in", "the name the program is handed in under");
    if (o.titleGiven && o.title.empty())
        return EmptyOptionText("--title", "the assignment's title");
    if (o.pageGiven && o.page.empty())
        return EmptyOptionText("--page", "the page's address");
    if (o.outGiven && o.out.empty())
        return EmptyOptionText("--out", "a file name");
    return "";
}

// What is wrong with the options; empty when nothing is.
std::string CheckOptions(const TAssignmentOptions& o)
{
    // Empty values go first, so the checks below can take every given value as non-empty.
    const std::string empty = EmptyOption(o);
    if (!empty.empty())
        return empty;
    if (o.titleGiven && (!IsUtf8(o.title) || !IsGoodTitle(o.title)))
        return BadTitleText();
    // A name that was not given counts as None and passes.
    const TNameFault handIn = o.handInGiven ? FileNameFault(o.handIn, kProgramKinds) : TNameFault::None;
    if (handIn != TNameFault::None)
        return BadHandInText(NameFaultReasonText(handIn, kProgramKinds));
    if (o.pageGiven && !IsGoodPage(o.page))
        return BadPageText();
    // The page is put in front of the fragment only by PrintLink, which does not run when --out is
    // given.
    if (o.pageGiven && o.outGiven)
        return PageWithOutText();
    // Starters and data sets share one limit.
    if (o.starters.size() + o.dataSets.size() > kMostFiles)
        return TooManyFilesText(o.starters.size() + o.dataSets.size());
    if (o.outGiven && OutIsInput(o))
        return OutIsInputText(o.out);
    return "";
}

// A file the page would not offer to open: a regular or new file whose
// name does not end in .telk-assignment (a device or a pipe is no file to
// open).
bool NeedsNameWarning(const std::string& out)
{
    // Only the letters A to Z are lowered, whatever the locale, so "WEEK1.TELK-ASSIGNMENT" needs
    // no warning.
    std::string lower = out;
    for (char& c : lower)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    const std::string ending = kFileExtension;
    // The size test must come first: for a name shorter than the ending the subtraction would wrap
    // round and compare() would throw.
    if (lower.size() >= ending.size() && lower.compare(lower.size() - ending.size(), ending.size(), ending) == 0)
        return false;
    struct stat info;
    // A failed stat is taken to mean a new file, which gets the warning too.
    return ::stat(out.c_str(), &info) != 0 || S_ISREG(info.st_mode);
}

int WriteAssignmentFile(const TAssignmentOptions& options, const TAssignment& assignment)
{
    // The limit is applied to the indented text as it will be written, which is longer than the
    // compact JSON that PrintLink measures.
    const std::string text = AssignmentFileText(assignment);
    if (text.size() > kMostJsonBytes)
        return Refuse(DocumentTooLargeText(text.size()), kExitUsage);
    // This only warns; the file is still written under the name given.
    if (NeedsNameWarning(options.out))
        WriteText(stderr, OutNameWarningText(options.out) + "\n");
    std::string reason;
    if (!WriteWholeFile(options.out, text, reason))
        return Refuse(CannotWriteText(reason), kExitOutput);
    return kExitDone;
}

// Two limits apply: one to the JSON's bytes before compression, one to the finished link's
// characters, page address included. The link goes to standard output only after both have passed,
// so a refusal leaves that output empty.
int PrintLink(const TAssignmentOptions& options, const TAssignment& assignment)
{
    const std::string json = AssignmentJson(assignment);
    if (json.size() > kMostJsonBytes)
        return Refuse(DocumentTooLargeText(json.size()), kExitUsage);
    std::string fragment;
    std::string reason;
    if (!AssignmentFragment(json, fragment, reason))
        return Refuse(CannotPackText(reason), kExitUsage);
    const std::string link = (options.pageGiven ? options.page : "") + fragment;
    const size_t characters = CharacterCount(link);
    if (characters > kMostLinkCharacters)
        return Refuse(LinkTooLongText(characters), kExitUsage);
    WriteText(stdout, link + "\n");
    return kExitDone;
}

} // namespace

int CommandAssignment(const TAssignmentOptions& options)
{
    const std::string wrong = CheckOptions(options);
    if (!wrong.empty())
        return Refuse(wrong, kExitUsage);
    TAssignment assignment;
    std::vector<std::string> warnings;
    std::string error;
    const bool packed = PackAssignment(options, assignment, warnings, error);
    // Warnings are printed before the result is looked at, so they also appear ahead of the error
    // when packing fails.
    for (const std::string& warning : warnings)
        WriteText(stderr, warning + "\n");
    if (!packed)
        return Refuse(error, kExitUsage);
    return options.outGiven ? WriteAssignmentFile(options, assignment) : PrintLink(options, assignment);
}
