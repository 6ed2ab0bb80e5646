#ifndef TELK_SHELL_SELVO_H
#define TELK_SHELL_SELVO_H

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>

#include "desktop/platform/commands.h"
#include "desktop/views/printservice.h"

class QLabel;
class QMenu;
class QToolBar;
class TDecoratedMDIFrame;
class TExtraCommands;
class TModeIndicators;
class TMyMDIChild;
class TMyMDIClient;
class TToolBarHints;

// Settings and result of the file-open dialog.
struct TOpenSaveData {
    enum TFlags : unsigned {
        FileMustExist = 1u << 0,
        HideReadOnly = 1u << 1,
    };
    unsigned Flags = 0;
    // Pairs of description and pattern, each followed by "|".
    QString Filter;
    // The chosen file's full path.
    QString FileName;
};

// The application object: it builds the frame with its menu bar, tool bar
// and status bar, and carries the commands of the file menu, the tool bar's
// position and hint mode, the About box, and the load, assembler, run,
// options and memory display commands of the documents. Commands reach it
// last, after the active editor, its document window, the MDI client and
// the frame. It owns the print service that the windows which print are
// given, and shows the caret text that the active editor signals.
class TSelvoApp : public QObject, public TCommandTarget {
    Q_OBJECT

public:
    enum THintMode { PressHints = 1, EnterHints = 2 };

    TSelvoApp();
    ~TSelvoApp() override;

    // Builds the frame and its decorations and the open dialog's settings.
    void InitMainWindow();
    // Shows the frame and runs the message loop; the loop's exit code.
    int Run();
    // After the enablers at idle: an empty client clears the caret field.
    bool IdleAction(long idleCount);

    void CmToggleHint();
    void CeToggleHint(TCommandEnabler& ce);
    void CmToggleBar();
    void CmAbout();

    // Document windows and file commands.
    bool CheckNumFile();
    void CmFileNew();
    void CmFileOpen();
    void CmFileSave();
    void CmFileSaveAs();
    void CeSaveEnable(TCommandEnabler& ce);
    void CeSaveAsEnable(TCommandEnabler& ce);

    // Run driver.
    void CmRunR();
    void CmRunA();
    void CheckForRun(int fromAssembler);
    void RunTelk();
    // Loaders and assembler.
    void CmLoadR();
    void CmLoadA();
    int CallLoadA();
    void CmAssemble();
    // Memory display and run options.
    void CmMemDisplay();
    void CmOptions();

    // The printer object and the count of print jobs in progress.
    TPrintService& Prints() { return prints_; }

    // The commands: one action per id, routed down the chain of targets.
    TCommandRouter& Commands() { return *router_; }
    // The document windows' hint display and keyboard indicators.
    TModeIndicators* ModeIndicators() const { return modes_; }

    bool ProcessCommand(int id) override;
    bool EnableCommand(TCommandEnabler& ce) override;

    // New Program, recent files, help, settings, recovery (made by InitMainWindow).
    TExtraCommands* Extras() const { return extras_.get(); }
    // Makes a document window for fileName (empty: a new document) and shows
    // it. A file that cannot be read gets its message and no window (null).
    TMyMDIChild* OpenDocument(const QString& fileName);
    // The window that holds fileName (the same file by its canonical path); null if none.
    TMyMDIChild* FindDocument(const QString& fileName) const;

    QLabel* tg;
    TOpenSaveData FileData;
    TMyMDIClient* Client;
    THintMode HintMode;
    TDecoratedMDIFrame* Frame;
    QToolBar* ControlBar;
    int16_t ControlBarLoc;

private:
    void CreateCommands();
    void ChildActivated(TMyMDIChild* child);
    void ClientActivated();
    // Lists the open documents in the Window menu below its commands.
    void ListWindows(QMenu* menu, int commands);
    void SaveActiveDocument(bool saveAs);
    std::vector<TCommandTarget*> CommandChain();

    static const std::vector<TCommandEntry<TSelvoApp>>& CommandTable();

    TPrintService prints_;
    std::unique_ptr<TCommandRouter> router_;
    TToolBarHints* hints_ = nullptr;
    TModeIndicators* modes_ = nullptr;
    QPointer<TMyMDIChild> activeChild_;
    std::unique_ptr<TExtraCommands> extras_;
    // The text of an example's data set copy that a run reads, kept while
    // the data set is open.
    std::string CopiedDataSet;
};

// The entry point: builds the application object, runs it and returns its
// exit code; a platform exception is shown in a box captioned "Exception"
// and gives -1.
int OwlMain(int argc, char* argv[]);

#endif
