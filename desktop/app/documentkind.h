#ifndef TELK_SHELL_DOCUMENTKIND_H
#define TELK_SHELL_DOCUMENTKIND_H

#include <QString>

#include "core/api/telk.h"

// What a document holds, decided by the core from its file name (the
// extension of the name itself, in any case); an untitled document has the
// kind it was made with.
inline telk::DocumentKind DocumentKindOf(const QString& fileName,
                                         telk::DocumentKind untitled = telk::DocumentKind::Other)
{
    return telk::DocumentKindOf(fileName.toStdString(), untitled);
}

// The menu resource of a kind (IDM_ASSEMBLY, IDM_MACHINECODE, IDM_OTHER: a
// data set has the menu of any other document).
int MenuIdOf(telk::DocumentKind kind);

#endif
