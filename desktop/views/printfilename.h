#ifndef TELK_VIEWS_PRINTFILENAME_H
#define TELK_VIEWS_PRINTFILENAME_H

#include <QString>

// The suggested file of a print job: NAME-suffix.pdf (NAME.pdf for an empty
// suffix), NAME being documentPath's file name without its last extension
// ("Untitled" when empty), in the document's folder when that folder is
// writable, else in the home folder.
QString PrintFileName(const QString& documentPath, const QString& suffix);

#endif
