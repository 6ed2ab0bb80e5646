/*
 * The about box adds nothing to TDialog beyond passing it kAboutDialog.
 */
#include "shell/aboutdlg.h"

#include "resources/dialogs.h"

TAboutDlg::TAboutDlg(QWidget* parent) : TDialog(parent, kAboutDialog) {}
