#ifndef TELK_API_PROGRAMLOAD_H
#define TELK_API_PROGRAMLOAD_H

#include <string>

#include "core/api/telk.h"

class TAsmStruct;
class TDocumentLines;
class TTelkStruct;
template <class T>
class TList;

// The one load path of every run: telk-cli's run and test, the page's run
// and debug sessions. A program is read once (assembled, for an assembly
// document) and can then be loaded any number of times, each load as the
// Run command makes it.

// The start word of a run, from a word as a data set line writes it ("0000",
// "-012"); false for anything else. An empty text leaves the machine's
// start values.
bool FillFromField(TTelkStruct& machine, const std::string& field);

// Assembles doc into assembler, its listing appended to lines (the
// document is bound to machine while it is read). Returns the error count.
int AssembleDocument(TAsmStruct& assembler, TTelkStruct& machine, TList<char*>& lines,
                     const TDocumentLines& doc);

// Loads a program: the object code of assembler for an assembly document
// (assembled without errors), else the machine-code text of doc, for which
// assembler is not used and may be null. The load report is left in
// machine.mesg.
void LoadDocument(TTelkStruct& machine, const TAsmStruct* assembler, const TDocumentLines& doc,
                  telk::DocumentKind kind);

#endif
