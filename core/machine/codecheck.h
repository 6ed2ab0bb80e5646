#ifndef TELK_MACHINE_CODECHECK_H
#define TELK_MACHINE_CODECHECK_H

#include <string>

#include "core/machine/documentlines.h"
#include "core/machine/livemarks.h"

class TTelkStruct;

// The live check of a machine-code document: every line the loader would
// refuse, each marked with the report the loader gives for it, and the
// report of a document the loader would end itself (no end word, too many
// lines) on the last line. The loads run on scratch, a machine of the
// caller's own; its memory and report are overwritten.
void CheckMachineCode(const TDocumentLines& doc, TTelkStruct& scratch, TLiveReport& report);

// What a machine-code word does, for the editor's tip, in the operation
// table's words: "14 IAD: A := A + word 06". field is the start of a line (at least its first five bytes, or
// all of a shorter line); empty for one that is not a word.
std::string DescribeWord(const char* field);

#endif
