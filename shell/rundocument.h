#ifndef TELK_SHELL_RUNDOCUMENT_H
#define TELK_SHELL_RUNDOCUMENT_H

#include <QString>

class TTelkStruct;

// The document the load, assembler and run commands work on: the one whose
// editor the machine's editfileptr names (the active document).

// Its file name; empty for a document never saved (or none).
QString RunDocumentName(const TTelkStruct& machine);

// The folder a relative data set name is looked up in: the document's own
// folder; empty (the current folder) for a document never saved.
QString RunDocumentFolder(const TTelkStruct& machine);

#endif
