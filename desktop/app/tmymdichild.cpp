/*
 * Joins one editor to its window title, its run options, its breakpoints and the machine.
 * SetupWindow reads the file before the kept options are looked up by its name, and from then on a
 * change of name also stores the options. On activation the window hands its options and editor to
 * the shared TheMachine, and the destructor takes the editor back out. Breakpoints are held as
 * memory locations, so Kind() decides how a location and an editor line are turned into each other
 * for toggling and marking.
 */
#include "desktop/app/tmymdichild.h"

#include "core/machine/telkstrc.h"
#include "desktop/platform/messagebox.h"
#include "desktop/resources/commandids.h"
#include "desktop/resources/menus.h"
#include "desktop/resources/strings.h"
#include "desktop/editor/breakpointlines.h"
#include "desktop/editor/steplines.h"
#include "desktop/app/documentkind.h"
#include "desktop/editor/editordecorations.h"
#include "desktop/editor/editormargin.h"
#include "desktop/app/rundocument.h"
#include "desktop/app/tmyeditf.h"
#include "desktop/extras/keptrunoptions.h"

TMyMDIChild::TMyMDIChild(TMDIClient& parent, const char* title, TMyEditFile* clientWnd,
                         bool /*shrinkToClient*/)
    : TMDIChild(&parent), tedit(clientWnd),
      CaptionFont(std::make_unique<QFont>(TMyEditFile::DisplayFont()))
{
    setWindowTitle(QString::fromLatin1(title));
    setWidget(tedit);
    connect(tedit, &TMyEditFile::fileNameChanged, this, &TMyMDIChild::FileNameChanged);
}

// The pointer is cleared only if it is still this window's editor, since another window activated
// later has put its own there.
TMyMDIChild::~TMyMDIChild()
{
    // The machine must never read a closed document's editor.
    if (TheMachine.editfileptr == tedit)
        TheMachine.editfileptr = nullptr;
}

// FileNameChanged is called directly so that title and folder are set even if reading emitted no
// signal. It runs while setUp_ is still false, so the options are not stored before KeptRunOptions
// has been asked for them.
bool TMyMDIChild::SetupWindow()
{
    const bool read = tedit->SetupWindow();
    tedit->setFont(*CaptionFont);
    AttachEditorDecorations(tedit);
    FileNameChanged();
    // A file opened again runs as it ran last time.
    KeptRunOptions(tedit->FileName(), Options);
    // Set before the signal, so that a slot of setUpDone already finds IsSetUp() true.
    setUp_ = true;
    emit setUpDone(read);
    return read;
}

void TMyMDIChild::FileNameChanged()
{
    const QString& name = tedit->FileName();
    setWindowTitle(!name.isEmpty()                    ? name
                   : tedit->SuggestedName().isEmpty() ? QString::fromLatin1(kUntitled)
                                                      : UntitledCopyTitle(tedit->SuggestedName()));
    Options.Folder = DocumentFolder(name);
    // Saved under a new name, the document's options go with it.
    if (setUp_)
        KeepRunOptions(name, Options);
}

QString UntitledCopyTitle(const QString& name)
{
    return name + QStringLiteral(" (") + QString::fromLatin1(kUntitled) + QLatin1Char(')');
}

void TMyMDIChild::OptionsStored()
{
    KeepRunOptions(tedit->FileName(), Options);
}

void TMyMDIChild::CheckMenuOptions()
{
    SetMenuDescr(MenuDescr(MenuIdOf(Kind())));
}

// Worked out anew at each call, so a Save As under another kind of name changes the answer without
// any stored kind to update.
telk::DocumentKind TMyMDIChild::Kind() const
{
    return DocumentKindOf(tedit->FileName(), UntitledKind);
}

void TMyMDIChild::SetUntitledKind(telk::DocumentKind kind)
{
    UntitledKind = kind;
    if (TEditorDecorations* decorations = TEditorDecorations::Of(tedit))
        decorations->SetUntitledKind(kind);
    CheckMenuOptions();
}

void TMyMDIChild::SetSuggestedName(const QString& name)
{
    tedit->SetSuggestedName(name);
    // The editor's setter emits no signal, so the title is refreshed by hand.
    FileNameChanged();
}

void TMyMDIChild::EvMDIActivate()
{
    tedit->FixPos();
    CheckMenuOptions();
    PublishRunOptions(Options, TheMachine);
    TheMachine.editfileptr = tedit;
    if (TEditorDecorations* decorations = TEditorDecorations::Of(tedit))
        decorations->Activated();
}

bool TMyMDIChild::CanClose()
{
    return tedit->CanClose();
}

int TMyMDIChild::LocationOfLine(int line) const
{
    switch (Kind()) {
    case telk::DocumentKind::Assembly: return AssembledLines.AddressOf(line);
    case telk::DocumentKind::MachineCode: return line >= 1 && line <= 100 ? line - 1 : -1;
    case telk::DocumentKind::DataSet:
    case telk::DocumentKind::Other: break;
    }
    return -1;
}

int TMyMDIChild::LineOfLocation(int location) const
{
    switch (Kind()) {
    case telk::DocumentKind::Assembly: return AssembledLines.LineOf(location);
    // Past the end word (or a refused line) a location has no line of the
    // document: the empty line after the last one is none either.
    case telk::DocumentKind::MachineCode: return location < LoadedLineCount(*tedit) ? location + 1 : 0;
    case telk::DocumentKind::DataSet:
    case telk::DocumentKind::Other: break;
    }
    return 0;
}

void TMyMDIChild::CmToggleBreakpoint()
{
    // blockNumber counts from 0, the line numbers used here from 1.
    const int line = tedit->textCursor().blockNumber() + 1;
    const int location = LocationOfLine(line);
    if (location < 0) {
        char text[80];
        const bool assembly = Kind() == telk::DocumentKind::Assembly;
        std::snprintf(text, sizeof text, assembly ? kLineFillsNoWordText : kLinePastMemoryText, line);
        MessageBox(window(), QString::fromLatin1(Caption::TelkAsm), QString::fromLatin1(text));
        return;
    }
    Breakpoints.Toggle(location);
    ShowBreakpoints();
}

void TMyMDIChild::CeToggleBreakpoint(TCommandEnabler& enabler)
{
    const telk::DocumentKind kind = Kind();
    // Until an assembly has recorded lines, no source line has a location to toggle.
    enabler.Enable(kind == telk::DocumentKind::MachineCode
                   || (kind == telk::DocumentKind::Assembly && !AssembledLines.Empty()));
}

void TMyMDIChild::ShowBreakpoints()
{
    std::vector<int> lines;
    for (const int location : Breakpoints.Locations()) {
        const int line = LineOfLocation(location);
        if (line > 0)
            lines.push_back(line);
    }
    ShowBreakpointLines(*tedit, lines);
    // The editor's margin marks the same lines.
    if (TEditorDecorations* decorations = TEditorDecorations::Of(tedit)) {
        QMap<int, QString> marks;
        for (const int line : lines)
            marks.insert(line - 1, QString());
        decorations->Margin()->SetLineMarks(TMarginMark::Breakpoint, marks);
    }
}

void TMyMDIChild::ShowNextLocation(int location)
{
    ShowStepLine(*tedit, location >= 0 && location < 100 ? LineOfLocation(location) : 0);
}

// Built once and shared by all document windows. ProcessCommand and EnableCommand both look here,
// so one row gives a command its action and its enabler.
const std::vector<TCommandEntry<TMyMDIChild>>& TMyMDIChild::CommandTable()
{
    static const std::vector<TCommandEntry<TMyMDIChild>> table = {
        {CM_TOGGLEBREAKPOINT, &TMyMDIChild::CmToggleBreakpoint, &TMyMDIChild::CeToggleBreakpoint},
    };
    return table;
}

bool TMyMDIChild::ProcessCommand(int id)
{
    return DispatchCommand(this, CommandTable(), id);
}

bool TMyMDIChild::EnableCommand(TCommandEnabler& enabler)
{
    return DispatchEnabler(this, CommandTable(), enabler);
}
