#ifndef TELK_RESOURCES_ICONS_H
#define TELK_RESOURCES_ICONS_H

#include <QIcon>

class QStyle;

// The picture of tool bar command id: the desktop theme's icon where it has
// one, else our own. A null icon for a command without a picture.
QIcon CommandIcon(int id);

// icon with its disabled pictures made clearly grey: the style's disabled
// mode of each picture, faded further, so that a tool bar button that cannot
// be used stands apart from the grey pictures of those that can.
QIcon GreyedWhenDisabled(const QIcon& icon, const QStyle& style);

// The icon of resource id: IDI_FRAME (the program) or IDI_DOCUMENT.
QIcon ResourceIcon(int id);

// The resource path of the program's icon, for the About box.
inline constexpr char kFrameIconPath[] = ":/icons/telk.svg";

// Makes the pictures of the resource file available (they live in a static
// library, whose start-up registration the linker may leave out).
void InitResources();

#endif
