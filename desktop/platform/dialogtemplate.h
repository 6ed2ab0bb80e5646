#ifndef TELK_PLATFORM_DIALOGTEMPLATE_H
#define TELK_PLATFORM_DIALOGTEMPLATE_H

#include <vector>

// The description of a dialog from which TDialog builds it: its caption,
// font, place and size, and its controls, each with its id, text, place and
// size. Places and sizes are in dialog units: a horizontal unit is a quarter
// of the dialog font's average character width, a vertical unit an eighth of
// its height.

enum class TControlKind {
    PushButton,
    DefPushButton,
    CheckBox,
    RadioButton,
    Edit,           // one line
    MultiLineEdit,  // the multi-line edit control (TEditControl)
    ListBox,
    Static,         // a label
    GroupBox,
    Icon,           // a picture; the text names the icon resource
    Slider,         // a horizontal slider
};

// Style flags of a control.
enum TControlStyle : unsigned {
    csNone = 0,
    csReadOnly = 1u << 0,
    csBorder = 1u << 1,
    csVScroll = 1u << 2,
    csHScroll = 1u << 3,
    csCenter = 1u << 4,
    csRight = 1u << 5,
    csDisabled = 1u << 6,
    csGroupStart = 1u << 7,
    // How a control follows a resizable dialog's growth beyond its template
    // size: its right or bottom edge moves with the dialog's (it grows), or
    // the whole control moves with that edge.
    csGrowRight = 1u << 8,
    csGrowDown = 1u << 9,
    csMoveRight = 1u << 10,
    csMoveDown = 1u << 11,
};

struct TControlTemplate {
    TControlKind kind;
    int id;  // -1 for a control nobody refers to
    const char* text;
    int x, y, cx, cy;
    unsigned style;
};

// Style flags of a dialog.
enum TDialogStyle : unsigned {
    dsNone = 0,
    // The place is counted from the screen's top left corner, not the owner's.
    dsAbsolute = 1u << 0,
    // Centred over the owner; the place is ignored.
    dsCentered = 1u << 1,
    // The user may make it larger than its template size, never smaller;
    // the controls follow as their csGrow/csMove styles say.
    dsResizable = 1u << 2,
};

struct TDialogTemplate {
    int id;
    const char* caption;
    // "MS Sans Serif" (or null) is the system's dialog font; any other face is
    // taken as a fixed-pitch face ("Courier New", "LetterGothic").
    const char* fontFace;
    int fontPoints;
    int x, y, cx, cy;
    unsigned style;
    std::vector<TControlTemplate> controls;
};

#endif
