#include "desktop/app/documentkind.h"

#include "desktop/resources/commandids.h"

TDocumentKind DocumentKindOf(const QString& fileName)
{
    const int slash = fileName.lastIndexOf(QLatin1Char('/'));
    const QString name = fileName.mid(slash + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return TDocumentKind::Other;
    const QString extension = name.mid(dot + 1);
    if (extension.compare(QLatin1String("asm"), Qt::CaseInsensitive) == 0)
        return TDocumentKind::Assembly;
    if (extension.compare(QLatin1String("tlk"), Qt::CaseInsensitive) == 0)
        return TDocumentKind::MachineCode;
    return TDocumentKind::Other;
}

int MenuIdOf(TDocumentKind kind)
{
    switch (kind) {
    case TDocumentKind::Assembly:
        return IDM_ASSEMBLY;
    case TDocumentKind::MachineCode:
        return IDM_MACHINECODE;
    case TDocumentKind::Other:
        return IDM_OTHER;
    }
    return IDM_OTHER;
}
