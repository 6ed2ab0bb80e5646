#ifndef TELK_API_TELK_H
#define TELK_API_TELK_H

// The TELK machine and assembler called with a document's text and options,
// answering in values: the one entry the desktop's live checks, telk-cli and
// the browser page share. Every text in a result is the system's own text,
// composed by the core; nothing here holds a pointer a caller must manage,
// and nothing calls back, so the page's engine binds it as it stands.
//
// Conventions: lines and columns count from 1; locations are 0..99; a word
// is the machine's five characters, a sign (blank or '-') and four digits
// (" 0012", "-0003"). Texts in `...Text` members keep the system's own line
// ends ("\r\n" for listings and run output, "\n" for load reports); lists of
// lines hold them without their line ends.

#include <memory>
#include <string>
#include <vector>

#include "core/run/haltkind.h"

class TDocumentLines;
class TNumberSource;
class TRunObserver;

namespace telk {

// ---- Documents -----------------------------------------------------------

// What a document holds.
enum class DocumentKind { MachineCode, Assembly, DataSet, Other };

// The kind of a document: decided by the extension of the file name's own
// part (after the last '/', the text after its last '.'), in any case:
// ".tlk" machine code, ".asm" assembly, ".dat" a data set, anything else
// other. A document without a name (an empty fileName) has the kind chosen
// when it was made (New Program), `untitled`.
DocumentKind DocumentKindOf(const std::string& fileName, DocumentKind untitled = DocumentKind::Other);

// ---- Assembly ------------------------------------------------------------

// The fields of a source line, as the listing header names its columns.
enum class Field {
    Location,  // columns 1-4
    Blank1,    // columns 5-6
    Operation, // columns 7-9
    Blank2,    // column 10
    Address,   // columns 11-14
    Sign,      // column 15
    Number,    // column 16
    Blank3,    // columns 17-19
    Line,      // the whole line: an error of the program, not of one field
    Word       // columns 1-5 of a machine-code or data set line
};

// One error the assembler found, recorded as it found it.
struct Diagnostic {
    int line = 0;            // source line
    Field field = Field::Line;
    int firstColumn = 1;     // the field's columns; lastColumn 0: the whole line
    int lastColumn = 0;
    std::string letter;      // the listing's letter ("O"); "" for an error without one
    std::string legend;      // the legend's text for it ("O=OpCode"), or the listing's own line
    std::string message;     // what is wrong, in the student's terms ("TOTL is not defined")
};

// A source line and the memory location its statement fills.
struct LineLocation {
    int line = 0;
    int location = 0;
};

// A symbol of the symbol table.
struct Symbol {
    std::string label;       // as written, without trailing blanks
    int location = 0;
    std::string value;       // the object word assembled at location ("" for a reserved word)
};

// One row of object code, as the loader reads it.
struct ObjectWord {
    int line = 0;            // source line (0 for a word a BSS reserves after its first)
    int location = 0;
    std::string word;        // four characters: digits, "-" and three digits, or "????"
};

struct AssemblyResult {
    bool success = false;
    int errors = 0;
    std::vector<std::string> listing; // the listing's lines, without line ends
    std::string listingText;          // the listing exactly, "\r\n" line ends
    std::string verdict;              // "Assembly Successful" or "Assembly Not Successful"
    std::vector<Diagnostic> diagnostics; // in line order; on one line in column order
    std::vector<ObjectWord> objectCode;  // rows that take a location
    std::vector<LineLocation> lineMap;   // source line <-> location (first line of a location first)
    std::vector<Symbol> symbols;         // in the order defined
};

// Assembles text as the Asm command does, on an assembler of its own.
AssemblyResult Assemble(const std::string& text);
// The same for a document's lines as an editor holds them.
AssemblyResult Assemble(const TDocumentLines& doc);

// The live check of a document while it is written: an assembly's
// diagnostics; for machine code each line the loader refuses (legend: the
// load report it would give) and a missing end word (Field::Line); for a
// data set each line a read refuses (legend: the Input dialog's text). An
// error of the whole document has Field::Line. Other kinds have none.
std::vector<Diagnostic> Check(const std::string& text, DocumentKind kind);
std::vector<Diagnostic> Check(const TDocumentLines& doc, DocumentKind kind);

// ---- Machine state and loading ---------------------------------------------

struct MachineState {
    std::vector<std::string> memory; // 100 words
    std::string A;
    std::string Q;
    int next = 0;                    // location of the next instruction
    int instructions = 0;            // instructions fetched since the load
    int prints = 0;                  // print instructions carried out
    bool halted = false;
};

struct LoadOptions {
    std::string fill;                // "" random start values, else a word as a data set line writes it ("0000", "-012")
};

struct LoadResult {
    bool loaded = false;             // false: an assembly with errors (or a bad fill word), nothing loaded
    bool assembled = false;          // the document was assembled first
    AssemblyResult assembly;         // when assembled
    std::string report;              // the load report, "\n" between lines
    std::string error;               // why nothing loaded, when not because of the assembly
    MachineState machine;
    std::string memoryDump;          // the memory dump text, "\r\n" line ends
};

// Loads a document of the given kind as its Load command does: an assembly
// document is assembled and, without errors, its object code loaded; any
// other kind is read as machine code.
LoadResult Load(const std::string& text, DocumentKind kind, const LoadOptions& options = LoadOptions());

// True when text is a word as a data set line writes it: four digits, or
// a minus sign and three digits.
bool IsWordField(const std::string& text);

// ---- Running ---------------------------------------------------------------

// How a run ended: the core's one kind of halt (core/run/haltkind.h), and
// the name telk-cli's cases give it ("halt", "illegal-operation", ...).
using HaltKind = ::THaltKind;
using ::HaltKindName;

struct RunOptions {
    std::string fill;                // as LoadOptions::fill
    bool useDataSet = false;         // read instructions read dataSet; else they ask (awaiting input)
    std::string dataSet;             // the data set's bytes, one number a line
    std::string dataSetPath;         // or, when not empty, the data set file read from disk (a regular file only)
    int maxInstructions = 9999;      // 1..9999
    int maxPrints = 999;             // 1..999
};

enum class RunState {
    NotRun,        // nothing loaded: the assembly has errors, or the options are bad
    Loaded,        // loaded, not run yet (Load)
    AwaitingInput, // a read instruction waits for a number: Answer or Cancel
    Halted         // the run has ended
};

struct RunResult {
    RunState state = RunState::NotRun;
    std::string loadReport;          // "\n" between lines
    AssemblyResult assembly;         // for an assembly document
    std::string error;               // why nothing ran, when not the assembly
    bool dataSetUnreadable = false;  // the data set file cannot be opened (error holds the system's text)
    std::vector<std::string> output; // the output view's lines so far, without line ends
    std::string outputText;          // the same, exactly as the output window gets it
    std::vector<std::string> prints; // the printed words, in order
    std::vector<std::string> warnings; // overflow and underflow warnings, without line ends
    HaltKind halt = HaltKind::None;
    std::string haltText;            // the text the halt appended (reason and halt report)
    MachineState machine;
    std::string memoryDump;
    // While awaiting input: the reading instruction and the word it fills.
    int readLocation = -1;
    int readAddress = -1;
    std::string readText;            // "Read instruction at (05) stores the number in word 12"
    std::string refusal;             // the Input dialog's "Incorrect Data" text after a refused answer
};

// One continuous run of a document, to its halt. A read instruction without
// a data set pauses the run ("awaiting input") until Answer or Cancel; the
// page never blocks. telk-cli may instead give a number source that answers
// at once.
class RunSession {
public:
    RunSession();
    ~RunSession();
    RunSession(const RunSession&) = delete;
    RunSession& operator=(const RunSession&) = delete;

    // Loads text (of kind) as the Run command does and runs it until it
    // halts or a read waits for a number: Load, then Continue.
    RunResult Start(const std::string& text, DocumentKind kind, const RunOptions& options);

    // Loads text as the Run command does, without running it yet: the
    // load report is there to show before the run.
    RunResult Load(const std::string& text, DocumentKind kind, const RunOptions& options);
    // Runs a loaded program until it halts or a read waits for a number.
    RunResult Continue();

    // The number for the waiting read, as the Input dialog takes it; a
    // refused text keeps the run waiting, with `refusal` set.
    RunResult Answer(const std::string& number);
    // Cancels the waiting read: the program halts with "Invalid Read".
    RunResult Cancel();

    // Runs a loaded or waiting program to its halt, asking input for every
    // read without a data set (telk-cli's terminal), and telling observer,
    // if any, after each instruction.
    RunResult RunWith(TNumberSource& input, TRunObserver* observer = nullptr);

    // The result as it stands.
    RunResult Result() const;

    // The output view's text so far ("\r\n" line ends), also while RunWith
    // runs: a number source may show the lines printed before it asks, as a
    // terminal does.
    std::string OutputSoFar() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// ---- Debugging -------------------------------------------------------------

// What one Step, Go or Back showed. The words and the sentence tell the
// instruction carried out (for Go, its last, also when it stops at a read
// that waits; for Answer and Cancel, the read); for Back, the step or hand edit undone: "Back: undid IAD 12 at
// (05)" with the words that step read and wrote, "Back: undid setting word
// 07". A call that carried out nothing has none.
struct StepResult {
    bool stepped = false;            // an instruction was carried out (or undone, for Back)
    bool awaitingInput = false;      // the next instruction reads: Answer or Cancel
    std::string caption;             // the message box's caption; "" for none
    std::string boxText;             // its text
    bool boxFirst = false;           // the box comes before the boxes are refreshed
    std::string printed;             // the line a print instruction added ("" for none)
    std::vector<int> changedWords;   // locations whose words this call changed
    bool changedA = false;
    bool changedQ = false;
    std::vector<int> readWords;      // memory words the instruction read (its operand; not the fetch)
    std::vector<int> writtenWords;   // memory words it wrote, changed or not
    std::string sentence;            // what it did, in the student's words ("IAD 12: A := A + word 12 = 0042")
    MachineState machine;
    std::string readText;            // while awaiting input, as RunResult::readText
    std::string refusal;             // as RunResult::refusal
};

// The result of setting a word by hand.
struct EditResult {
    bool accepted = false;
    std::string refusal;             // the word checks' message when refused
    MachineState machine;
};

// The step debugger over one loaded program: Step, Back (to the load), Go,
// breakpoints, words set by hand (Back undoes them too), the source line of
// a location and the decoded next instruction.
class DebugSession {
public:
    DebugSession();
    ~DebugSession();
    DebugSession(const DebugSession&) = delete;
    DebugSession& operator=(const DebugSession&) = delete;

    // Loads text as the debugger does (options.maxInstructions and
    // maxPrints are the machine's own); false loaded: nothing to step.
    LoadResult Start(const std::string& text, DocumentKind kind, const RunOptions& options);
    // Loads the same program again (Restart): the data set from its start.
    LoadResult Restart();

    StepResult Step();
    // Steps until the next instruction holds a breakpoint, the program
    // halts, a step has a box to show, or a read waits for a number.
    StepResult Go();
    // Undoes the newest step or edit; stepped false when there is none.
    StepResult Back();
    bool CanBack() const;

    // The number for a read that waits (Step or Go reached it); the step is
    // then carried out. A refused number keeps it waiting.
    StepResult Answer(const std::string& number);
    StepResult Cancel();

    void SetBreakpoint(int location, bool on);
    bool HasBreakpoint(int location) const;
    std::vector<int> Breakpoints() const;

    // Sets a memory word, A or Q from a word as a data set line writes it;
    // refused (with the Input dialog's text) when it fails the word check.
    EditResult SetWord(int location, const std::string& word);
    EditResult SetA(const std::string& word);
    EditResult SetQ(const std::string& word);

    // The first source line filling location (an assembly document), the
    // line of location + 1 for machine code; 0 when none.
    int LineOfLocation(int location) const;
    // The location a source line fills; -1 when none.
    int LocationOfLine(int line) const;
    // The next-instruction box: its label and word ("(05) 1205"), "" past 99.
    std::string NextInstruction() const;
    // What the next instruction does ("LDA 05  (A := word 05)").
    std::string DecodedNext() const;

    MachineState State() const;
    std::string MemoryDump() const;
    // The lines printed since the load (the debugger's output list).
    std::vector<std::string> Output() const;
    std::vector<Symbol> Symbols() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace telk

#endif
