#ifndef TELK_CLI_ASSIGNMENT_ASSIGNMENTTEXTS_H
#define TELK_CLI_ASSIGNMENT_ASSIGNMENTTEXTS_H

#include <string>

// Every message of telk-cli assignment, composed here. A fault in a file
// names the file first ("NAME: ..." or "NAME:LINE: ..."), as the cases
// reader's messages do; a fault in an option names the option.

// Bounds the assignment's format sets (docs/assignment.md).
enum : size_t {
    kMostTextBytes = 65534,       // a statement, a file's text, the visible cases: a document's size
    kMostJsonBytes = 2097152,     // the whole JSON document
    kMostFiles = 16,
    kMostTitleCharacters = 200,
    kMostNameCharacters = 100,
    kMostLinkCharacters = 32000,  // a whole link, page address included
};

// Files.
std::string FileTooLargeText(const std::string& name);
std::string TextTooLargeText(const std::string& name, size_t bytes);
std::string DataSetFaultText(const std::string& name, int line, const std::string& what);
std::string StarterWarningText(const std::string& name, int line, const std::string& what);
std::string NameFaultText(const std::string& path, const std::string& what);
std::string SameNameText(const std::string& first, const std::string& second, const std::string& name);
std::string TooManyFilesText(size_t count);

// What is wrong with a name for an assignment's file; kinds is how the
// name must end, as "in .asm or .tlk".
enum class TNameFault { None, Empty, NotUtf8, TooLong, PathSeparator, ControlCharacter, BlankAtEnd, WrongKind };
std::string NameFaultReasonText(TNameFault fault, const char* kinds);
extern const char kProgramKinds[];
extern const char kDocumentKinds[];
extern const char kDataSetKinds[];
std::string StarterKindText();
std::string DataSetKindText();

// The cases.
std::string NoVisibleCaseText(const std::string& cases);
std::string CasesChangedText(const std::string& cases);
std::string VisibleCasesTooLargeText(const std::string& cases, size_t bytes);
std::string DataFileNotUtf8Text(const std::string& cases, int line, const std::string& dataFile);
std::string CasesNotWrittenText(const std::string& cases, const std::string& reason);
std::string CaseNotKeptText(const std::string& cases, const std::string& caseName);
std::string NoHandInNameText(const std::string& cases, const std::string& name, const std::string& what);

// Options.
std::string EmptyOptionText(const char* option, const char* what);
std::string BadTitleText();
std::string BadHandInText(const std::string& what);
std::string BadPageText();
std::string PageWithOutText();
std::string OutIsInputText(const std::string& out);
std::string OutNameWarningText(const std::string& out);

// The whole assignment.
std::string LinkTooLongText(size_t characters);
std::string DocumentTooLargeText(size_t bytes);
std::string CannotPackText(const std::string& reason);
std::string CannotWriteText(const std::string& reason);

#endif
