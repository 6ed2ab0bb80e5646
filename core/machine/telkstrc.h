#ifndef TELK_MACHINE_TELKSTRC_H
#define TELK_MACHINE_TELKSTRC_H

#include <cstdint>
#include <cstdio>

#include "core/machine/datatext.h"
#include "core/machine/documentlines.h"
#include "core/machine/memoryword.h"

// The whole state of the TELK computer: 100 words, the A and Q registers, the
// program counter, the counters of the current run, the run options of the
// active document, the open data set file and the message buffer through
// which every load, warning and halt is reported.
class TTelkStruct {
public:
    char UseDataName[50];
    int16_t UseDebugger;
    int16_t UseDataSet;
    int16_t current_instruct;
    char loc[100][kLabelSize];
    char memory[100][kWordSize];
    char QReg[kWordSize];
    char AReg[kWordSize];
    char inputdata[kWordSize];
    int16_t haltprogram;
    int16_t countexec;
    int16_t memaddr;
    int16_t count66;
    char tempordata[8];
    char mesg[200];
    FILE* datasetfileptr;
    // A data set in memory, read instead of datasetfileptr when it has bytes.
    TDataText datasettext;
    TDocumentLines* editfileptr;

    // Random start state, seeded from the clock.
    TTelkStruct();
    // The same start state from a given seed (reproducible, for tests).
    explicit TTelkStruct(unsigned seed);

    // Loads machine-code text from editfileptr and leaves the load report in mesg.
    void LoadMem();
    // Loads the object code of the last assembly (TheAssembler).
    void LoadMem(int);

    int16_t do00();
    int16_t do12();
    int16_t do16();
    int16_t do20();
    int16_t do21();
    int16_t do14();
    int16_t do15();
    int16_t do24();
    int16_t do25();
    int16_t do36();
    int16_t do37();
    int16_t do75();
    int16_t do65(int interactive);
    int16_t do66(char* line);
    int16_t do50();
    int16_t doNone();
    void WriteHaltMsg();

private:
    void Randomize(unsigned seed);
};

// Readies the machine for a new run: not halted, no instruction and no
// print counted yet.
void ResetRunCounters(TTelkStruct& machine);

// Appends text to mesg, cutting it to what fits.
void AppendMesg(TTelkStruct& machine, const char* text);
// Replaces mesg with text, cut to what fits.
void SetMesg(TTelkStruct& machine, const char* text);

// Sets every memory word, both registers and the input word to one word
// (for reproducible runs).
void FillMachine(TTelkStruct& machine, const char* word);

// 1 if the first five characters of text form a valid word field: "-" or a
// digit, three digits, then a space character or the end of the text.
int VerifyLine(const char* text);

// How many lines of a machine-code document LoadMem() takes, line k into
// location k: up to the end word or the first line it refuses (each taken
// as well), at most 100. A location from this count on has no line.
int LoadedLineCount(const TDocumentLines& doc);

// The value of a valid word field (its first four characters) as a word:
// "-000" gives " 0000", "0012" gives " 0012".
void FieldToWord(char* word, const char* field);

extern TTelkStruct TheMachine;

#include "core/machine/instructions.h"

#endif
