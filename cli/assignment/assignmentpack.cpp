// An assignment's parts read from disk and checked, one file at a time.
#include "cli/assignment/assignmentpack.h"

#include "cli/assignment/assignmentnames.h"
#include "cli/assignment/assignmenttexts.h"
#include "cli/assignment/utf8text.h"
#include "cli/assignment/visiblecases.h"
#include "cli/casefile.h"
#include "core/api/telk.h"
#include "core/util/regularfile.h"
#include "core/util/sha256.h"
#include "core/util/textlines.h"

namespace {

// A file's bytes, fewer than a document's limit; the message when it
// cannot be read or is too large.
bool ReadInput(const std::string& path, std::string& bytes, std::string& error)
{
    std::string reason;
    if (ReadSmallFile(path, kMostTextBytes + 1, bytes, reason))
        return true;
    error = IsTooLarge(reason) ? FileTooLargeText(path) : UnableToReadText(path);
    return false;
}

// A file's text as a document reads it, within the limit as UTF-8.
bool ReadDocumentText(const std::string& path, std::string& text, std::string& error)
{
    std::string bytes;
    if (!ReadInput(path, bytes, error))
        return false;
    text = DocumentText(bytes);
    if (text.size() <= kMostTextBytes)
        return true;
    error = TextTooLargeText(path, text.size());
    return false;
}

bool ReadCases(const std::string& path, TAssignment& assignment, std::string& error)
{
    std::string bytes;
    TCaseFile read;
    if (!ReadInput(path, bytes, error) || !LoadCaseFile(path, read, error))
        return false;
    // Read twice: once as telk-cli test reads it, once for its values.
    assignment.casesSha256 = Sha256Hex(bytes);
    if (read.sha256 != assignment.casesSha256) {
        error = CasesChangedText(path);
        return false;
    }
    if (!WriteVisibleCases(bytes, read, assignment.cases, error))
        return false;
    if (assignment.cases.size() > kMostTextBytes) {
        error = VisibleCasesTooLargeText(path, assignment.cases.size());
        return false;
    }
    assignment.hiddenCases = HiddenCaseCount(read);
    return true;
}

bool CheckFileName(const std::string& path, const char* kinds, std::string& error)
{
    const TNameFault fault = FileNameFault(OwnName(path), kinds);
    if (fault == TNameFault::None)
        return true;
    const bool program = kinds == kProgramKinds;
    const std::string what = fault != TNameFault::WrongKind ? NameFaultReasonText(fault, kinds)
                             : program                      ? StarterKindText()
                                                            : DataSetKindText();
    error = NameFaultText(path, what);
    return false;
}

// A starter or a data set: a good name of its kind, within a document's
// size. A data set's every line is a word a read takes; a program the live
// check marks is only noted, since a skeleton may be unfinished.
bool ReadStarter(const std::string& path, const char* kinds, TAssignment& assignment,
                 std::vector<std::string>& warnings, std::string& error)
{
    std::string bytes;
    if (!CheckFileName(path, kinds, error) || !ReadInput(path, bytes, error))
        return false;
    const std::string name = OwnName(path);
    const telk::DocumentKind kind = telk::DocumentKindOf(name);
    const std::vector<telk::Diagnostic> faults = telk::Check(bytes, kind);
    if (!faults.empty() && kind == telk::DocumentKind::DataSet) {
        error = DataSetFaultText(path, faults.front().line, faults.front().message);
        return false;
    }
    if (!faults.empty())
        warnings.push_back(StarterWarningText(path, faults.front().line, faults.front().message));
    const std::string text = DocumentText(bytes);
    if (text.size() > kMostTextBytes) {
        error = TextTooLargeText(path, text.size());
        return false;
    }
    assignment.files.push_back({name, text});
    return true;
}

// A name with its ASCII and Latin-1 letters in lower case, as the page
// compares names.
std::string LowerCase(const std::string& name)
{
    std::string lower = name;
    for (size_t i = 0; i < lower.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(lower[i]);
        const unsigned char next = i + 1 < lower.size() ? static_cast<unsigned char>(lower[i + 1]) : 0;
        if (c >= 'A' && c <= 'Z')
            lower[i] = static_cast<char>(c - 'A' + 'a');
        else if (c == 0xc3 && next >= 0x80 && next <= 0x9e && next != 0x97)
            lower[++i] = static_cast<char>(next + 0x20);
    }
    return lower;
}

bool CheckSameNames(const std::vector<std::string>& paths, const TAssignment& assignment, std::string& error)
{
    for (size_t i = 0; i < assignment.files.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (LowerCase(assignment.files[i].name) == LowerCase(assignment.files[j].name)) {
                error = SameNameText(paths[j], paths[i], assignment.files[i].name);
                return false;
            }
    return true;
}

bool ReadFiles(const TAssignmentOptions& options, TAssignment& assignment, std::vector<std::string>& warnings,
               std::string& error)
{
    for (const std::string& path : options.starters)
        if (!ReadStarter(path, kProgramKinds, assignment, warnings, error))
            return false;
    for (const std::string& path : options.dataSets)
        if (!ReadStarter(path, kDataSetKinds, assignment, warnings, error))
            return false;
    std::vector<std::string> paths = options.starters;
    paths.insert(paths.end(), options.dataSets.begin(), options.dataSets.end());
    return CheckSameNames(paths, assignment, error);
}

// Given, the first starter's name, or the cases file's name as a program.
bool ChooseHandIn(const TAssignmentOptions& options, TAssignment& assignment, std::string& error)
{
    if (options.handInGiven) {
        assignment.handIn = options.handIn;
        return true;
    }
    if (!options.starters.empty()) {
        assignment.handIn = OwnName(options.starters.front());
        return true;
    }
    assignment.handIn = HandInFromCases(options.cases);
    const TNameFault fault = FileNameFault(assignment.handIn, kProgramKinds);
    if (fault == TNameFault::None)
        return true;
    error = NoHandInNameText(options.cases, assignment.handIn, NameFaultReasonText(fault, kProgramKinds));
    return false;
}

} // namespace

bool PackAssignment(const TAssignmentOptions& options, TAssignment& assignment, std::vector<std::string>& warnings,
                    std::string& error)
{
    if (!ReadCases(options.cases, assignment, error) || !ReadDocumentText(options.statement, assignment.statement, error)
        || !ReadFiles(options, assignment, warnings, error) || !ChooseHandIn(options, assignment, error))
        return false;
    assignment.title = options.titleGiven ? options.title : DefaultTitle(assignment.statement, assignment.handIn);
    return true;
}
