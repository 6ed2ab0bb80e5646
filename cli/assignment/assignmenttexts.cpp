// The messages of telk-cli assignment.
#include "cli/assignment/assignmenttexts.h"

// Builds the command's messages from the values passed in and the limits in the header; it prints
// nothing and decides nothing. The strings carry no line feed at their end. A fault in one file
// starts with the path, a fault in an option with the option, and a warning or a failure of the
// whole assignment with "telk-cli:". NameFaultReasonText gives a bare reason, which NameFaultText
// or NoHandInNameText sets into a full message.
const char kProgramKinds[] = "in .asm or .tlk";
// These phrases are data as well as wording: EndsInKind searches them for the endings allowed, and
// CheckFileName compares kinds with kProgramKinds by address, so pass the arrays themselves, not
// copies.
const char kDocumentKinds[] = "in .asm, .tlk or .dat";
const char kDataSetKinds[] = "in .dat";


std::string FileTooLargeText(const std::string& name)
{
    // States only the limit, since ReadInput has no size to pass on.
    return name + ": too large (" + std::to_string(kMostTextBytes) + " bytes at most)";
}

std::string TextTooLargeText(const std::string& name, size_t bytes)
{
    // bytes is the size of the converted text, not of the file on disk: a file can pass ReadInput
    // and still be refused here.
    return name + ": too large: " + std::to_string(bytes) + " bytes as UTF-8 text (" + std::to_string(kMostTextBytes)
           + " at most)";
}

std::string DataSetFaultText(const std::string& name, int line, const std::string& what)
{
    return name + ":" + std::to_string(line) + ": " + what + "; a read would stop at this line";
}

std::string StarterWarningText(const std::string& name, int line, const std::string& what)
{
    // Brings its own prefix, unlike the file errors, because ReadStarter puts it in the list of
    // warnings and carries on.
    return "telk-cli: warning: " + name + ":" + std::to_string(line) + ": " + what
           + "; the starter goes in as it is, for the student to finish";
}

std::string NameFaultText(const std::string& path, const std::string& what)
{
    return path + ": " + what;
}

std::string SameNameText(const std::string& first, const std::string& second, const std::string& name)
{
    // CheckSameNames passes the earlier path first and the later file's spelling as name:
    // "Sum.asm" and then "sum.ASM" are reported as both called sum.ASM.
    return first + " and " + second + ": both would be called " + name
           + " in the assignment (letters compared regardless of case); rename one";
}

std::string TooManyFilesText(size_t count)
{
    return "an assignment holds " + std::to_string(kMostFiles) + " files at most (starters and data sets), and "
           + std::to_string(count) + " are given";
}

std::string NameFaultReasonText(TNameFault fault, const char* kinds)
{
    // There is no default label, so a compiler that warns of unhandled enum values can point out a
    // fault added without a text.
    switch (fault) {
    case TNameFault::Empty: return "the name is empty";
    case TNameFault::NotUtf8: return "the name is not UTF-8 text";
    case TNameFault::TooLong: return "the name is longer than " + std::to_string(kMostNameCharacters) + " characters";
    case TNameFault::PathSeparator: return "the name has a path separator (/ or \\)";
    case TNameFault::ControlCharacter: return "the name has a control character";
    case TNameFault::BlankAtEnd: return "the name begins or ends with a blank";
    // The std::string is needed because a literal and a char pointer cannot be added. The last
    // clause covers a bare ".asm", which EndsWithNoCase refuses.
    case TNameFault::WrongKind: return std::string("the name must end ") + kinds + ", with a character before the dot";
    case TNameFault::None: break;
    }
    return "";
}

std::string StarterKindText()
{
    // CheckFileName uses this in place of the general WrongKind reason, to point to the option
    // that does take a data set.
    return std::string("a starter is a program: its name must end ") + kProgramKinds + " (give a data set with --data)";
}

std::string DataSetKindText()
{
    return std::string("a data set's name must end ") + kDataSetKinds + " (give a program with --starter)";
}

std::string NoVisibleCaseText(const std::string& cases)
{
    return cases + ": every case is hidden; an assignment needs at least one visible case for a student to check";
}

std::string CasesChangedText(const std::string& cases)
{
    // ReadCases reads the file twice and gives this when the two SHA-256 values differ.
    return cases + ": the file changed while it was read; run the command again";
}

std::string VisibleCasesTooLargeText(const std::string& cases, size_t bytes)
{
    // bytes measures the rewritten TOML, which includes the contents of data files, so a small
    // cases file can still exceed the limit.
    return cases + ": the visible cases, data files written out, come to " + std::to_string(bytes)
           + " bytes of TOML (" + std::to_string(kMostTextBytes) + " at most)";
}

std::string DataFileNotUtf8Text(const std::string& cases, int line, const std::string& dataFile)
{
    return cases + ":" + std::to_string(line) + ": data_file: " + dataFile
           + " is not UTF-8 text, so its lines cannot be written into the assignment's cases";
}

std::string CasesNotWrittenText(const std::string& cases, const std::string& reason)
{
    return cases + ": the visible cases cannot be written into the assignment: " + reason;
}

std::string CaseNotKeptText(const std::string& cases, const std::string& caseName)
{
    return cases + ": the case \"" + caseName
           + "\" would not read back the same from the assignment's cases; write its data as data lines";
}

std::string NoHandInNameText(const std::string& cases, const std::string& name, const std::string& what)
{
    // what must read on after "but". A cases file named with 98 letters and .toml gives a hand-in
    // name of 102 characters, over the 100 allowed, and ends up here.
    return cases + ": with no --starter, the program is handed in as " + name + ", but " + what
           + "; give --hand-in NAME";
}

std::string EmptyOptionText(const char* option, const char* what)
{
    // option is spelled with its dashes; what completes the words "it must be".
    return std::string(option) + ": empty, but it must be " + what;
}

std::string BadTitleText()
{
    return "--title: must be one line of 1 to " + std::to_string(kMostTitleCharacters) + " characters";
}

std::string BadHandInText(const std::string& what)
{
    return "--hand-in: " + what;
}

std::string BadPageText()
{
    // An address's fragment begins at its first '#', so one already in the page's address would
    // take #assignment= into itself.
    return "--page: the page's address may hold no #, blank or control character (the assignment follows it "
           "after #assignment=)";
}

std::string PageWithOutText()
{
    return "--page: not with --out; the file holds the assignment itself, not a link";
}

std::string OutIsInputText(const std::string& out)
{
    return "--out: " + out + " is also an input; give the assignment a file of its own";
}

std::string OutNameWarningText(const std::string& out)
{
    return "telk-cli: warning: " + out + " does not end in .telk-assignment; the page opens only files that do";
}

std::string LinkTooLongText(size_t characters)
{
    return "telk-cli: the assignment's link would be " + std::to_string(characters) + " characters ("
           + std::to_string(kMostLinkCharacters) + " at most); write it to a file with --out FILE";
}

std::string DocumentTooLargeText(size_t bytes)
{
    return "telk-cli: the assignment would be " + std::to_string(bytes) + " bytes of JSON ("
           + std::to_string(kMostJsonBytes) + " at most)";
}

std::string CannotPackText(const std::string& reason)
{
    // The reason is added unchanged, so it should not bring a prefix of its own.
    return "telk-cli: " + reason;
}

std::string CannotWriteText(const std::string& reason)
{
    return "telk-cli: cannot write output: " + reason;
}
