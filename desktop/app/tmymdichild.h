#ifndef TELK_SHELL_TMYMDICHILD_H
#define TELK_SHELL_TMYMDICHILD_H

#include <QFont>

#include <cstdint>
#include <memory>

#include "core/assembler/linemap.h"
#include "core/run/debugbreakpoints.h"
#include "core/run/runoptions.h"
#include "desktop/platform/mdi.h"
#include "desktop/app/documentkind.h"

class TMyEditFile;

// A document window: one editor control with the document's run options.
// Its menu follows the document's kind; whenever it becomes active it
// publishes its options and its editor into the machine. The options'
// folder follows the document's file name.
class TMyMDIChild : public TMDIChild {
    Q_OBJECT

public:
    // The window takes clientWnd as its client and owns it.
    TMyMDIChild(TMDIClient& parent, const char* title, TMyEditFile* clientWnd,
                bool shrinkToClient = false);
    ~TMyMDIChild() override;

    // Sets the editor up (it reads its file) and gives it the window's font.
    // False when the file could not be read (the document is then empty and untitled).
    bool SetupWindow();
    // SetupWindow has finished. A window system may activate the window
    // before (while the read's message is up, say).
    bool IsSetUp() const { return setUp_; }
    // Chooses the window's menu by the kind of its document.
    void CheckMenuOptions();
    // The window became active: the caret field, the menu and the machine's
    // run options and editor follow it.
    void EvMDIActivate();

    bool CanClose() override;

    // View > Toggle Breakpoint: sets or clears the debugger's breakpoint at
    // the location the caret's line fills (by the last assembly without
    // errors; a machine-code line k fills location k - 1).
    void CmToggleBreakpoint();
    void CeToggleBreakpoint(TCommandEnabler& enabler);
    // Marks the lines whose locations hold a breakpoint in the editor.
    void ShowBreakpoints();
    // Marks the source line that fills location, the debugger's next
    // instruction (-1: none).
    void ShowNextLocation(int location);
    bool ProcessCommand(int id) override;
    bool EnableCommand(TCommandEnabler& enabler) override;

    TMyEditFile* tedit;
    // The document's run options; the Options dialog edits them.
    TRunOptions Options;
    // The Options dialog stored new options: they are kept for the file.
    void OptionsStored();
    std::unique_ptr<QFont> CaptionFont;
    // The debugger's breakpoints: they outlive the debugger and a Restart,
    // not the document window.
    TBreakpoints Breakpoints;
    // The locations of the source lines after the last assembly without errors.
    TAssembledLines AssembledLines;
    // The kind of the document while it has no name (File > New Program, a
    // copy of an example); once named, the name decides. Set it with
    // SetUntitledKind, so the menus and the editor's checks follow.
    telk::DocumentKind UntitledKind = telk::DocumentKind::Other;
    void SetUntitledKind(telk::DocumentKind kind);
    // An untitled copy of an example goes by the example's name (its title
    // "add.tlk (Untitled)", the name Save As offers).
    void SetSuggestedName(const QString& name);
    // What the document holds: by its name, or while untitled its UntitledKind.
    telk::DocumentKind Kind() const;

signals:
    // SetupWindow finished; read: the file (if any) was read.
    void setUpDone(bool read);

private:
    // The caption and the options' folder follow the file name.
    void FileNameChanged();
    // The location line (counted from 1) fills; -1 for none.
    int LocationOfLine(int line) const;
    // The line that fills location; 0 for none.
    int LineOfLocation(int location) const;
    static const std::vector<TCommandEntry<TMyMDIChild>>& CommandTable();

    // Set up: a new file name is a Save As, not the file being read.
    bool setUp_ = false;
};

// The title of an untitled copy that goes by name: "readsum.tlk (Untitled)".
QString UntitledCopyTitle(const QString& name);

#endif
