#ifndef TELK_SHELL_DOCUMENTKIND_H
#define TELK_SHELL_DOCUMENTKIND_H

#include <QString>

// What a document holds, decided by its file name: the extension of the
// name itself (the text after the last "." of the last path component), in
// any case. ".asm" is assembly, ".tlk" machine code, anything else (and no
// name at all) other.
enum class TDocumentKind { Assembly, MachineCode, Other };

TDocumentKind DocumentKindOf(const QString& fileName);

// The menu resource of a kind (IDM_ASSEMBLY, IDM_MACHINECODE, IDM_OTHER).
int MenuIdOf(TDocumentKind kind);

#endif
