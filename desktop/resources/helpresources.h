#ifndef TELK_RESOURCES_HELPRESOURCES_H
#define TELK_RESOURCES_HELPRESOURCES_H

// Makes the help pages (":/help/") and the example programs (":/examples/")
// available. They are registered on first use, not at start.
void InitHelpResources();

#endif
