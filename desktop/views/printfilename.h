#ifndef TELK_VIEWS_PRINTFILENAME_H
#define TELK_VIEWS_PRINTFILENAME_H

#include <QString>

// The suggested file of a print job: NAME-suffix.pdf (NAME.pdf for an empty
// suffix), NAME being documentPath's file name without its last extension
// ("Untitled" when empty), in the document's folder when that folder is
// writable, else in the home folder.
QString PrintFileName(const QString& documentPath, const QString& suffix);

// The name the print system lists a job under: documentPath's file name
// ("Untitled" when empty), followed for a part of it other than its text
// by the part in brackets, as "squares.asm (listing)".
QString PrintJobName(const QString& documentPath, const QString& part);

// What a print job of a document is called outside the program.
struct TPrintJobNames {
    QString fileName;  // the PDF file the print dialog offers
    QString jobName;   // the name the print system lists the job under
};

// The names of a job printing part of the document at documentPath:
// "listing", "output", "memory", or empty for the document's own text.
TPrintJobNames PrintJobNames(const QString& documentPath, const QString& part);

#endif
