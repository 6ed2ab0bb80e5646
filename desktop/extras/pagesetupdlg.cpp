/*
 * Offers two radio buttons for lines wider than the page and keeps the choice as a setting. The
 * constructor reads the setting to decide which button starts checked. Execute writes it back only
 * after OK, so Cancel or closing the dialog leaves the stored choice as it was.
 */
#include "desktop/extras/pagesetupdlg.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "desktop/extras/printsettings.h"
#include "desktop/platform/answers.h"

TPageSetupDlg::TPageSetupDlg(QWidget* owner)
    : QDialog(owner),
      continue_(new QRadioButton(QStringLiteral("&Go on over the next rows, each marked \u00BB at the left"))),
      cut_(new QRadioButton(QStringLiteral("&Cut at the right margin")))
{
    setObjectName(QStringLiteral("PageSetupDialog"));
    setWindowTitle(QStringLiteral("Page Setup"));
    continue_->setObjectName(QStringLiteral("ContinueWideLines"));
    cut_->setObjectName(QStringLiteral("CutWideLines"));
    (ContinueWideLines() ? continue_ : cut_)->setChecked(true);

    auto* wide = new QGroupBox(QStringLiteral("Lines wider than the page"));
    auto* choices = new QVBoxLayout(wide);
    // Both buttons become children of the same group box through its layout, and radio buttons
    // with one parent exclude each other. That is why Execute can read continue_ alone: unchecked
    // means cut_ is chosen.
    choices->addWidget(continue_);
    choices->addWidget(cut_);
    auto* note = new QLabel(QStringLiteral(
        "Paper, orientation and margins are set in File > Printer Setup..., and kept for each printer."));
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wide);
    layout->addWidget(note);
    layout->addWidget(buttons);
}

int TPageSetupDlg::Execute()
{
    const int result = RunModal(*this);
    if (result == QDialog::Accepted)
        SetContinueWideLines(continue_->isChecked());
    return result;
}
