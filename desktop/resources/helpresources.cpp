/*
 * Registers the help resource once, however often it is called.
 */
#include "desktop/resources/helpresources.h"

#include <QtGlobal>

void InitHelpResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(help);
        return true;
    }();
    (void)registered;
}
