#ifndef TELK_SHELL_RUNDOCUMENT_H
#define TELK_SHELL_RUNDOCUMENT_H

#include <QString>

#include <string>

class TMyMDIChild;

// The document the load, assembler and run commands work on is the active
// document window (null: none is open).

// Its file name; empty for a document never saved (or none).
QString RunDocumentName(const TMyMDIChild* document);

// The folder a relative data set name is looked up in, as the document's
// run options hold it; empty (the current folder) for a document never
// saved (or none).
std::string RunDocumentFolder(const TMyMDIChild* document);

// The folder of the document file fileName, as the file system spells it;
// empty for a document never saved.
std::string DocumentFolder(const QString& fileName);

#endif
