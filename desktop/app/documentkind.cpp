/*
 * Picks a document kind's menu resource through a switch, with IDM_OTHER also returned for a value
 * that no case names.
 */
#include "desktop/app/documentkind.h"

#include "desktop/resources/commandids.h"

int MenuIdOf(telk::DocumentKind kind)
{
    switch (kind) {
    case telk::DocumentKind::Assembly:
        return IDM_ASSEMBLY;
    case telk::DocumentKind::MachineCode:
        return IDM_MACHINECODE;
    case telk::DocumentKind::DataSet:
    case telk::DocumentKind::Other:
        return IDM_OTHER;
    }
    return IDM_OTHER;
}
