#ifndef TELK_MACHINE_TEXTS_H
#define TELK_MACHINE_TEXTS_H

// The texts of the core, the words the student sees from the machine, the
// loaders, the assembler, the run and the data input, in one place. The
// desktop program and telk-cli both show them. They are the system's own:
// blanks, capitals and line ends are part of each text. "%s" and "%d" are
// filled in where the text is used, as the comment beside each says.
// The desktop program's own texts (menus, hints, dialogs) are in resources/.

// The machine's halt and warning reports.
// The halt line: the word, its label, the instructions executed.
inline constexpr char kHaltReportText[] = "Halt%s Encountered at Loc %s\r\n%d Instructions Executed\r\n";
// The instructions executed.
inline constexpr char kRanPastText[] = "Program Ran Past Location (99)\r\n%d Instructions Executed\r\n";
inline constexpr char kInstructionLimitText[] = "Number of Instructions\r\nExceeds Maximum of 9999\r\n";
inline constexpr char kPrintLimitText[] = "Number of Print Instructions\r\nExceeds Maximum of 999\r\n";
// A run's own limits below the machine's (a grading case's): the limit.
inline constexpr char kOwnInstructionLimitText[] = "Number of Instructions\r\nExceeds Maximum of %d\r\n";
inline constexpr char kOwnPrintLimitText[] = "Number of Print Instructions\r\nExceeds Maximum of %d\r\n";
inline constexpr char kInvalidReadText[] = "Invalid Read\r\n";
inline constexpr char kDivisionByZeroText[] = "Illegal Division by Zero\r\n";
inline constexpr char kIllegalOperationText[] = "Illegal Operation Code\r\n";
// An overflow or underflow warning: one of the two, the label, the tail.
inline constexpr char kOverflowText[] = "Overflow at ";
inline constexpr char kUnderflowText[] = "Underflow at ";
inline constexpr char kExecutionContinuedText[] = "  Execution Continued\r\n";

// The data set.
inline constexpr char kEndOfDataText[] = "Unexpected End of Data File\r\n";
inline constexpr char kIllegalDataText[] = "Illegal Data in Data File\r\n";
inline constexpr char kCannotOpenDataSetText[] = "Can't Open Data File for Reading\r\n"
                                                 "   Choose Another Data Set, or \r\n"
                                                 " Run the Program without a Data Set";

// The machine-code loader's reports. The label of the bad line, then "".
inline constexpr char kLoadErrorText[] = "Program Error Loading %s\n9900 Inserted\nBegin Execution At (00)%s";
// The label of the end word, then its address digits.
inline constexpr char kLoadSuccessfulText[] = "Load Successful\n99 at %s\nBegin Execution At Loc (%s)";
// The label where 9900 went, then "".
inline constexpr char kLoadMissingEndText[] =
    "Program Missing End\n9900 Inserted at Loc %s\nBegin Execution at (00)%s";
inline constexpr char kLoadTooManyLinesText[] = "Too Many Lines in Program\nProgram Truncated at (98)\n"
                                                "and 9900 Inserted at (99)\n";

// The object code loader's report: the label of the end word, its address digits.
inline constexpr char kAssemblyLoadedText[] =
    "Assembly & Load Successful\n99 at %s\nBegin Execution At Loc (%s)";

// The assembler's listing.
inline constexpr char kListingTitlesText[] = "             OBJ  LINE    SOURCE CODE     REMARKS\r\n";
inline constexpr char kListingFieldsText[] = "ERROR   ADDR CODE  NO  LLLLBBOOOBAAAASNBBB\r\n";
inline constexpr char kListingRuleText[] = "==========================================="
                                           "============================================\r\n";
inline constexpr char kAsmTooManyLinesText[] = "Too Many Lines in Program\r\nProgram Truncated at Line No 100\r\n";
inline constexpr char kAsmMemoryOverflowText[] = "Memory Overflow in Previous Instruction\r\n";
inline constexpr char kAsmMissingEndText[] = "Program Missing End\r\n";
inline constexpr char kAssemblySuccessfulText[] = "Assembly Successful\r\n";
// The error count, then kErrorWord or kErrorsWord.
inline constexpr char kErrorCountText[] = "%d %s exceeds maximum allowed of 0\r\n\r\n";
inline constexpr char kErrorWord[] = "error";
inline constexpr char kErrorsWord[] = "errors";
inline constexpr char kErrorLegendText1[] = "Error Codes: \r\n"
                                            "  L=Location Field     B=Blank Field   M=Multiply Defined Symbol\r\n";
inline constexpr char kErrorLegendText2[] = "  O=OpCode             A=Address       X=Address out of Range\r\n"
                                            "  U=Undefined Symbol   S=Sign Field    N=Number Field\r\n";
inline constexpr char kErrorLegendText3[] = "  T=Too Many Symbols\r\n\r\n";
inline constexpr char kAssemblyNotSuccessfulText[] = "Assembly Not Successful\r\n";

// The legend's entries, one per letter, as the legend above writes them
// (the assembler's records name them; a check below ties them to it).
inline constexpr char kLegendLocationText[] = "L=Location Field";
inline constexpr char kLegendBlankText[] = "B=Blank Field";
inline constexpr char kLegendMultiplyText[] = "M=Multiply Defined Symbol";
inline constexpr char kLegendOpCodeText[] = "O=OpCode";
inline constexpr char kLegendAddressText[] = "A=Address";
inline constexpr char kLegendRangeText[] = "X=Address out of Range";
inline constexpr char kLegendUndefinedText[] = "U=Undefined Symbol";
inline constexpr char kLegendSignText[] = "S=Sign Field";
inline constexpr char kLegendNumberText[] = "N=Number Field";
inline constexpr char kLegendTooManyText[] = "T=Too Many Symbols";

namespace telk_texts {
// True when text holds part, standing between two blanks (or a line end).
constexpr bool HoldsEntry(const char* text, const char* part)
{
    for (int i = 0; text[i]; ++i) {
        int k = 0;
        while (part[k] && text[i + k] == part[k])
            ++k;
        if (!part[k] && (i == 0 || text[i - 1] == ' ') && (text[i + k] == ' ' || text[i + k] == '\r'))
            return true;
    }
    return false;
}
} // namespace telk_texts

static_assert(telk_texts::HoldsEntry(kErrorLegendText1, kLegendLocationText)
                  && telk_texts::HoldsEntry(kErrorLegendText1, kLegendBlankText)
                  && telk_texts::HoldsEntry(kErrorLegendText1, kLegendMultiplyText)
                  && telk_texts::HoldsEntry(kErrorLegendText2, kLegendOpCodeText)
                  && telk_texts::HoldsEntry(kErrorLegendText2, kLegendAddressText)
                  && telk_texts::HoldsEntry(kErrorLegendText2, kLegendRangeText)
                  && telk_texts::HoldsEntry(kErrorLegendText2, kLegendUndefinedText)
                  && telk_texts::HoldsEntry(kErrorLegendText2, kLegendSignText)
                  && telk_texts::HoldsEntry(kErrorLegendText2, kLegendNumberText)
                  && telk_texts::HoldsEntry(kErrorLegendText3, kLegendTooManyText),
              "each legend entry is the legend's own text");

// The editor's live check: the mark on a BSS whose reserved words run past
// the 100th row, an error the listing counts without a letter or a line.
inline constexpr char kReservedPastLastRowText[] = "BSS Reserves Words Past the 100th Row";
// The editor's tip on a machine-code word: a negative word, and the end word
// (its start address).
inline constexpr char kNegativeWordTipText[] = "a negative number, not an instruction";
inline constexpr char kEndWordTipText[] = "end of the program, start at %02d";

// The assembler's errors in the student's words, one for each letter and
// case ("%s" is the field as written, trimmed), as the editor and the page
// explain a mark.
inline constexpr char kWhyTabText[] = "a tab: fields are placed by blanks";
inline constexpr char kWhyLabelStartText[] = "%s: a label begins with a capital letter";
inline constexpr char kWhyLabelBlankText[] = "a label starts in column 1 and has no blank in it";
inline constexpr char kWhyLabelCharText[] = "%s: a label holds only capital letters and digits";
inline constexpr char kWhyMultiplyText[] = "%s is already defined";
inline constexpr char kWhyTooManyText[] = "too many labels: at most 99";
inline constexpr char kWhyBlank1Text[] = "columns 5-6 must be blank: the operation starts in column 7";
inline constexpr char kWhyBlank2Text[] = "column 10 must be blank: the address starts in column 11";
inline constexpr char kWhyBlank3Text[] = "columns 17-19 must be blank: remarks start in column 20";
inline constexpr char kWhyNoOperationText[] = "no operation in columns 7-9";
inline constexpr char kWhyLowerCaseText[] = "%s: an operation is written in capitals";
inline constexpr char kWhyUnknownOperationText[] = "%s is not an operation";
inline constexpr char kWhyNumberAddressText[] = "%s: an instruction names its address by a label";
inline constexpr char kWhyBadAddressText[] = "%s: not a label";
inline constexpr char kWhyBSSCountText[] = "%s: a BSS count is 0000 to 0100";
inline constexpr char kWhyDECConstantText[] = "%s: a constant is four digits, or a minus sign and three";
inline constexpr char kWhyUndefinedText[] = "%s is not defined";
inline constexpr char kWhyOutOfRangeText[] = "%s lies outside locations 00 to 99";
inline constexpr char kWhyFiveDigitsText[] = "five digits: a number has at most four";
inline constexpr char kWhyLongNumberText[] = "%s: a number has at most four digits";
inline constexpr char kWhyLongLabelText[] = "%s: a label has at most four letters";
inline constexpr char kWhyDirectiveSignText[] = "%s takes no sign";
inline constexpr char kWhySignText[] = "the sign is +, - or blank";
inline constexpr char kWhyDirectiveNumberText[] = "%s takes nothing in column 16";
inline constexpr char kWhyNumberWithoutSignText[] = "a digit in column 16 needs + or - in column 15";
inline constexpr char kWhyNumberAfterSignText[] = "after + or -, one digit in column 16";
inline constexpr char kWhyMissingEndText[] = "the program has no END";
inline constexpr char kWhyMemoryOverflowText[] = "the program needs more than 100 words";
inline constexpr char kWhyTooManyLinesText[] = "only the first 100 lines are assembled";
// A machine-code or data set line in the student's words.
inline constexpr char kWhyEmptyLineText[] = "an empty line: each line holds one word";
inline constexpr char kWhyLeadingBlankText[] = "a word starts in column 1";
inline constexpr char kWhyShortWordText[] = "%s: a word has four digits";
inline constexpr char kWhyBadWordText[] = "%s: a word is four digits, or a minus sign and three digits";
inline constexpr char kWhyNoEndWordText[] = "no end word: the program ends with a word that begins with 99";

// The step debugger's boxes.
inline constexpr char kHaltedCaption[] = "PROGRAM HALTED";
inline constexpr char kRegisterACaption[] = "A-Register";
inline constexpr char kRestartProgramText[] = "Restart Program";

// The data input and the run options.
inline constexpr char kIncorrectDataText[] = "          Incorrect Data \n"
                                             "You Must Choose a Number\n"
                                             "    Between 9999 and -999\n\n"
                                             "      Ex: 0001,-023,7823\n";
inline constexpr char kIncorrectDataCaption[] = "Input Data";
// A keyboard read's question on a terminal: the Input dialog's three
// lines as one.
inline constexpr char kTerminalPromptText[] = "Input A Number Between 9999 and -999: ";
inline constexpr char kNameDataSetText[] = " You Must Name a Data Set\n            OR\nYou Must Uncheck DATA SET";
// The data set name, then kTraceWord or kNoTraceWord.
inline constexpr char kDataSetInputText[] = "Input from Data Set \n%s\n%s";
// kTraceWord or kNoTraceWord.
inline constexpr char kInteractiveInputText[] = "Input is Interactive\n%s";
inline constexpr char kTraceWord[] = "Trace";
inline constexpr char kNoTraceWord[] = "No Trace";
inline constexpr char kHaltDebugCaption[] = "HALT DEBUG";
inline constexpr char kHaltRunCaption[] = "HALT RUN";

// The debugger's Input dialog: the label of the reading instruction, the
// address of the word it fills ("%02d").
inline constexpr char kReadingInstructionText[] = "Read instruction at %s stores the number in word %02d";

// The documents: the file name.
inline constexpr char kUnableToReadText[] = "Unable to read file %s from disk.";

#endif
