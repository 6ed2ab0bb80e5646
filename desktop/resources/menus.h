#ifndef TELK_RESOURCES_MENUS_H
#define TELK_RESOURCES_MENUS_H

#include "desktop/platform/menus.h"

// The menu of resource id (IDM_FRAME, IDM_MACHINECODE, IDM_ASSEMBLY,
// IDM_OTHER) with its group counts.
TMenuDescr MenuDescr(int id);

#endif
