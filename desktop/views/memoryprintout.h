#ifndef TELK_VIEWS_MEMORYPRINTOUT_H
#define TELK_VIEWS_MEMORYPRINTOUT_H

#include <QString>
#include <QStringList>

class TTelkStruct;

// What a printed memory dump adds below the dump, so the page says whose
// memory it is: an empty line, "Program: " and the program's name, and the
// two registers as "Q-Register " and "A-Register " followed by their words.
// programName empty: "Untitled" (a document never saved). A program line
// wider than the page is printed shortened from its start ("…" and the end
// of the path), so it keeps the file name.
QStringList MemoryPrintTrailer(const QString& programName, const TTelkStruct& machine);

#endif
