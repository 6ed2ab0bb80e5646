#ifndef TELK_SHELL_ABOUTDLG_H
#define TELK_SHELL_ABOUTDLG_H

#include "desktop/platform/dialog.h"

// The About box: the program's icon, name and version, and OK.
class TAboutDlg : public TDialog {
    Q_OBJECT

public:
    explicit TAboutDlg(QWidget* parent);
};

#endif
