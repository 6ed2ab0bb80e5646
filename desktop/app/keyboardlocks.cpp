// The keyboard's lock state from the X server's keyboard extension. Kept in
// a file of its own: the X headers define names that clash with Qt's.
#include <QGuiApplication>

#include "desktop/app/statusbar.h"

#ifdef TELK_HAVE_XKB
#include <X11/XKBlib.h>
#include <X11/keysym.h>

bool ReadKeyboardLocks(bool& caps, bool& num)
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr)
        return false;
    XkbStateRec state;
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success)
        return false;
    const unsigned numMask = XkbKeysymToModifiers(display, XK_Num_Lock);
    caps = (state.locked_mods & LockMask) != 0;
    num = numMask != 0 && (state.locked_mods & numMask) != 0;
    return true;
}
#else
bool ReadKeyboardLocks(bool& /*caps*/, bool& /*num*/)
{
    return false;
}
#endif
