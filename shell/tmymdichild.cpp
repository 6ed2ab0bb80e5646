/*
 * Ties one editor to a document window and keeps three things in step with it: the title and
 * folder, which follow the file name, the menu, which follows the document kind, and the machine,
 * which gets the options and editor of the window activated last. The destructor takes that editor
 * back out of the machine.
 */
#include "shell/tmymdichild.h"

#include "machine/telkstrc.h"
#include "resources/menus.h"
#include "resources/strings.h"
#include "shell/documentkind.h"
#include "shell/rundocument.h"
#include "shell/tmyeditf.h"

TMyMDIChild::TMyMDIChild(TMDIClient& parent, const char* title, TMyEditFile* clientWnd,
                         bool /*shrinkToClient*/)
    : TMDIChild(&parent), tedit(clientWnd),
      CaptionFont(std::make_unique<QFont>(TMyEditFile::DisplayFont()))
{
    setWindowTitle(QString::fromLatin1(title));
    setWidget(tedit);
    connect(tedit, &TMyEditFile::fileNameChanged, this, &TMyMDIChild::FileNameChanged);
}

TMyMDIChild::~TMyMDIChild()
{
    // The machine must never read a closed document's editor.
    if (TheMachine.editfileptr == tedit)
        TheMachine.editfileptr = nullptr;
}

bool TMyMDIChild::SetupWindow()
{
    // The result is kept until the end, so font, title and folder are set even when the read
    // fails.
    const bool read = tedit->SetupWindow();
    tedit->setFont(*CaptionFont);
    FileNameChanged();
    return read;
}

void TMyMDIChild::FileNameChanged()
{
    const QString& name = tedit->FileName();
    setWindowTitle(name.isEmpty() ? QString::fromLatin1(kUntitled) : name);
    // EvMDIActivate publishes this folder along with the other options.
    Options.Folder = DocumentFolder(name);
}

void TMyMDIChild::CheckMenuOptions()
{
    const QString& name = tedit->FileName();
    SetMenuDescr(MenuDescr(MenuIdOf(name.isEmpty() ? UntitledKind : DocumentKindOf(name))));
}

void TMyMDIChild::EvMDIActivate()
{
    tedit->FixPos();
    CheckMenuOptions();
    PublishRunOptions(Options, TheMachine);
    TheMachine.editfileptr = tedit;
}

bool TMyMDIChild::CanClose()
{
    return tedit->CanClose();
}
