/*
 * Passes kAboutDialog to the TDialog base and adds nothing itself.
 */
#include "desktop/app/aboutdlg.h"

#include "desktop/resources/dialogs.h"

TAboutDlg::TAboutDlg(QWidget* parent) : TDialog(parent, kAboutDialog) {}
