#ifndef TELK_EXTRAS_PAGESETUPDLG_H
#define TELK_EXTRAS_PAGESETUPDLG_H

#include <QDialog>

class QRadioButton;

// File > Page Setup: how a line wider than the page is printed, either
// going on over continuation rows marked at the left or cut at the right
// margin. OK keeps the choice in the settings (ContinueWideLines); paper
// and margins stay with Printer Setup, which the dialog points to.
class TPageSetupDlg : public QDialog {
    Q_OBJECT

public:
    explicit TPageSetupDlg(QWidget* owner);

    // Runs the dialog modally (a queued answer may act on it); on OK the
    // choice is stored. The dialog's result.
    int Execute();

    QRadioButton* ContinueButton() const { return continue_; }
    QRadioButton* CutButton() const { return cut_; }

private:
    QRadioButton* continue_;
    QRadioButton* cut_;
};

#endif
