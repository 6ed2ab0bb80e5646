#include "desktop/resources/rundialogs.h"

namespace {

// The memory views hold the 20 rows of the dump without scrolling: a line
// of text takes a little more than the font's height, which eight vertical
// units measure.
constexpr int kMemoryRowsHeight = 182;

// The debugger's width: the memory box, the register column, and room for
// the register column's widest label, "Next Instruction:" (17 characters of
// four units each), with a margin before the dialog's edge.
constexpr int kDebuggerWidth = 215 + 17 * 4 + 12;

// The debugger's second column, beside the specified ones: the next
// instruction in words, breakpoints, Go, Back and Animate.
constexpr int kDebuggerColumn = kDebuggerWidth + 2;
constexpr int kDebuggerColumnWidth = 150;
constexpr int kDebuggerFullWidth = kDebuggerColumn + kDebuggerColumnWidth + 4;

} // namespace

// Run options: the Debug and DataSet boxes and the data set name, with a
// Browse... button that picks the file.
const TDialogTemplate kDebugDataDialog = {
    IDD_DEBUGDATA, "Options", "Courier New", 8, 126, 21, 296, 109, dsAbsolute,
    {
        {TControlKind::CheckBox, IDC_USEDEBUG, "&Debug", 8, 22, 60, 12, csNone},
        {TControlKind::CheckBox, IDC_USEDATASET, "D&ataSet", 8, 48, 47, 12, csNone},
        {TControlKind::Edit, IDC_DATANAME, "", 57, 48, 174, 12, csBorder},
        {TControlKind::PushButton, IDC_BROWSEDATA, "&Browse...", 236, 47, 52, 14, csNone},
        {TControlKind::DefPushButton, 1, "OK", 14, 84, 50, 14, csNone},
        {TControlKind::PushButton, 2, "Cancel", 72, 85, 50, 14, csNone},
    },
};

// The number a read instruction asks for.
const TDialogTemplate kInputDialog = {
    IDD_INPUT, "Input", "MS Sans Serif", 8, 0, 0, 136, 109, dsCentered,
    {
        {TControlKind::Static, -1, "Input A Number", 8, 8, 120, 10, csCenter},
        {TControlKind::Static, -1, "    Between   ", 8, 20, 120, 10, csCenter},
        {TControlKind::Static, -1, "9999 and -999 ", 8, 32, 120, 10, csCenter},
        {TControlKind::Edit, IDC_INPUTNUMBER, "", 43, 50, 50, 13, csBorder | csCenter},
        {TControlKind::DefPushButton, 1, "OK", 10, 84, 50, 14, csNone},
        {TControlKind::PushButton, 2, "Cancel", 76, 84, 50, 14, csNone},
        // Empty except when the debugger asks: names the reading instruction.
        {TControlKind::Static, IDC_INPUTREADER, "", 4, 65, 128, 18, csCenter},
    },
};

// MemDump: the memory and both registers.
const TDialogTemplate kMemDisplayDialog = {
    IDD_MEMDISPLAY, "TELK Computer", "LetterGothic", 8, 50, 0, 208, 240, dsCentered | dsResizable,
    {
        {TControlKind::Static, -1, "Memory", 2, 4, 60, 8, csNone},
        {TControlKind::MultiLineEdit, IDC_MEMVIEW, "", 1, 13, 205, kMemoryRowsHeight,
         csReadOnly | csCenter | csBorder | csGrowRight | csGrowDown},
        {TControlKind::Static, -1, "Q-Register", 13, 203, 40, 8, csMoveDown},
        {TControlKind::Edit, IDC_MEMQREG, "", 59, 201, 31, 12, csReadOnly | csBorder | csMoveDown},
        {TControlKind::Static, -1, "A-Register", 103, 203, 40, 8, csMoveDown},
        {TControlKind::Edit, IDC_MEMAREG, "", 149, 201, 31, 12, csReadOnly | csBorder | csMoveDown},
        {TControlKind::DefPushButton, 1, "OK", 47, 222, 50, 14, csMoveDown},
        {TControlKind::PushButton, IDC_PRINTMEM, "Print...", 107, 222, 50, 14, csMoveDown},
        {TControlKind::PushButton, IDC_PREVIEWMEM, "Preview", 160, 222, 44, 14, csMoveDown},
    },
};

// The result of a continuous run: its lines and the memory it left.
const TDialogTemplate kOutputDialog = {
    IDD_OUTPUT, "TELK Output", "LetterGothic", 8, 0, 0, 368, 216, dsCentered | dsResizable,
    {
        {TControlKind::Static, -1, "Output", 2, 4, 60, 8, csNone},
        {TControlKind::MultiLineEdit, IDC_OUTPUTVIEW, "", 1, 13, 155, kMemoryRowsHeight,
         csReadOnly | csVScroll | csHScroll | csBorder | csGrowRight | csGrowDown},
        {TControlKind::Static, -1, "Memory", 162, 4, 60, 8, csMoveRight},
        {TControlKind::MultiLineEdit, IDC_OUTPUTMEM, "", 161, 13, 205, kMemoryRowsHeight,
         csReadOnly | csBorder | csMoveRight | csGrowDown},
        {TControlKind::PushButton, IDC_PRINTOUTPUT, "Print Output...", 6, 198, 70, 14, csMoveDown},
        {TControlKind::PushButton, IDC_PREVIEWOUTPUT, "Preview", 79, 198, 44, 14, csMoveDown},
        {TControlKind::DefPushButton, 1, "Exit", 149, 198, 70, 14, csMoveDown},
        {TControlKind::PushButton, IDC_PRINTOUTMEM, "Print Memory...", 244, 198, 70, 14,
         csMoveDown | csMoveRight},
        {TControlKind::PushButton, IDC_PREVIEWOUTMEM, "Preview", 317, 198, 44, 14,
         csMoveDown | csMoveRight},
    },
};

// The step debugger. Its specified controls fill the left part; the
// column beside them holds the decoded next instruction, the breakpoint
// entry and the Go, Back and Animate controls.
const TDialogTemplate kDebuggerDialog = {
    // Wider than the memory and register columns need, so that the whole
    // "Next Instruction:" label stands clear of the dialog's edge.
    IDD_DEBUGGER, "TELK Debugger", "LetterGothic", 8, 0, 0, kDebuggerFullWidth, 220, dsCentered | dsResizable,
    {
        {TControlKind::Static, -1, "Memory", 2, 4, 60, 8, csNone},
        {TControlKind::MultiLineEdit, IDC_DEBUGMEM, "", 1, 13, 208, kMemoryRowsHeight,
         csReadOnly | csCenter | csBorder | csGrowRight | csGrowDown},
        {TControlKind::Static, -1, "Q-Reg", 215, 4, 36, 8, csMoveRight},
        {TControlKind::Edit, IDC_DEBUGQREG, "", 214, 13, 27, 12, csReadOnly | csBorder | csMoveRight},
        {TControlKind::Static, -1, "A-Reg", 245, 4, 36, 8, csMoveRight},
        {TControlKind::Edit, IDC_DEBUGAREG, "", 244, 13, 27, 12,
         csReadOnly | csCenter | csBorder | csMoveRight},
        {TControlKind::Static, -1, "Next Instruction:", 215, 33, kDebuggerWidth - 215 - 4, 8, csMoveRight},
        {TControlKind::Edit, IDC_DEBUGNEXT, "", 214, 42, 59, 12, csReadOnly | csBorder | csMoveRight},
        {TControlKind::Static, -1, "Output", 215, 61, 60, 8, csMoveRight},
        {TControlKind::ListBox, IDC_DEBUGOUTPUT, "", 214, 70, 64, 13 + kMemoryRowsHeight - 70,
         csVScroll | csBorder | csMoveRight | csGrowDown},
        // Step is the default button, so Enter steps.
        {TControlKind::DefPushButton, IDC_DEBUGSTEP, "Step", 35, 202, 50, 14, csMoveDown},
        {TControlKind::PushButton, IDC_DEBUGRESTART, "Restart", 115, 202, 50, 14, csMoveDown},
        {TControlKind::PushButton, 2, "Exit", 195, 202, 50, 14, csMoveDown},
        {TControlKind::Static, -1, "In words:", kDebuggerColumn + 1, 33, 80, 8, csMoveRight},
        // Two lines, for the longest words of an operation.
        {TControlKind::Static, IDC_DEBUGDECODED, "", kDebuggerColumn, 42, kDebuggerColumnWidth, 20, csMoveRight},
        {TControlKind::Static, -1, "Breakpoint at:", kDebuggerColumn + 1, 69, 80, 8, csMoveRight},
        {TControlKind::Edit, IDC_DEBUGBREAKAT, "", kDebuggerColumn, 79, 20, 12, csBorder | csCenter | csMoveRight},
        {TControlKind::PushButton, IDC_DEBUGBREAK, "&Break", kDebuggerColumn + 26, 78, 50, 14, csMoveRight},
        {TControlKind::PushButton, IDC_DEBUGGO, "&Go", kDebuggerColumn, 103, 60, 14, csMoveRight},
        {TControlKind::PushButton, IDC_DEBUGBACK, "Bac&k", kDebuggerColumn + 66, 103, 60, 14, csMoveRight},
        {TControlKind::PushButton, IDC_DEBUGANIMATE, "&Animate", kDebuggerColumn, 127, 60, 14, csMoveRight},
        {TControlKind::Static, IDC_DEBUGPACELABEL, "", kDebuggerColumn + 66, 130, 84, 8, csMoveRight},
        {TControlKind::Slider, IDC_DEBUGPACE, "", kDebuggerColumn, 147, kDebuggerColumnWidth, 14, csMoveRight},
        {TControlKind::PushButton, IDC_DEBUGSETWORD, "Set &Word...", kDebuggerColumn, 171, 60, 14, csMoveRight},
    },
};

// The listing of an assembly: wide enough for its 87 columns, tall enough
// for a screenful of a program.
const TDialogTemplate kAssemblerDialog = {
    IDD_ASSEMBLER, "TELK Assembler", "Courier New", 8, 0, 0, 376, 300, dsCentered | dsResizable,
    {
        {TControlKind::DefPushButton, 1, "Exit", 111, 282, 70, 14, csMoveDown},
        {TControlKind::PushButton, IDC_PRINTLISTING, "Print Output...", 195, 282, 70, 14, csMoveDown},
        {TControlKind::PushButton, IDC_PREVIEWLISTING, "Preview", 269, 282, 50, 14, csMoveDown},
        {TControlKind::MultiLineEdit, IDC_LISTING, "", 1, 13, 374, 264,
         csReadOnly | csVScroll | csHScroll | csBorder | csGrowRight | csGrowDown},
        {TControlKind::Static, -1, "Assembler", 2, 4, 60, 8, csNone},
    },
};
