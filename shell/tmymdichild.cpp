#include "shell/tmymdichild.h"

#include <QLabel>

#include <cstdio>

#include "machine/telkstrc.h"
#include "resources/menus.h"
#include "resources/strings.h"
#include "shell/documentkind.h"
#include "shell/selvo.h"
#include "shell/tmyeditf.h"

TMyMDIChild::TMyMDIChild(TMDIClient& parent, const char* title, TMyEditFile* clientWnd,
                         bool /*shrinkToClient*/)
    : TMDIChild(&parent), tedit(clientWnd), DebugIt(0), DataSet(0), DataName{},
      CaptionFont(std::make_unique<QFont>(TMyEditFile::DisplayFont()))
{
    setWindowTitle(QString::fromLatin1(title));
    setWidget(tedit);
    connect(tedit, &TMyEditFile::fileNameChanged, this, &TMyMDIChild::UpdateCaption);
}

TMyMDIChild::~TMyMDIChild()
{
    // The machine must never read a closed document's editor.
    if (TheMachine.editfileptr == tedit)
        TheMachine.editfileptr = nullptr;
}

bool TMyMDIChild::SetupWindow()
{
    const bool read = tedit->SetupWindow();
    tedit->setFont(*CaptionFont);
    UpdateCaption();
    return read;
}

void TMyMDIChild::UpdateCaption()
{
    const QString& name = tedit->FileName();
    setWindowTitle(name.isEmpty() ? QString::fromLatin1(kUntitled) : name);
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
    // DataName never holds more than the machine's 49 characters.
    std::snprintf(TheMachine.UseDataName, sizeof TheMachine.UseDataName, "%.*s",
                  int(sizeof TheMachine.UseDataName - 1), DataName);
    TheMachine.UseDebugger = DebugIt;
    TheMachine.UseDataSet = DataSet;
    TheMachine.editfileptr = tedit;
}

bool TMyMDIChild::CanClose()
{
    return tedit->CanClose();
}
