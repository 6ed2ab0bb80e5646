#ifndef TELK_SHELL_EXTRACOMMANDS_H
#define TELK_SHELL_EXTRACOMMANDS_H

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

#include "desktop/platform/commands.h"
#include "desktop/extras/newprogram.h"

class TExample;
class TModifiedMark;
class THelpWindow;
class TMyMDIChild;
class TRecentFiles;
class TRecovery;
class TResultWindowSizes;
class TSelvoApp;
struct TRecoveredDocument;

// The commands and services beside the specified menus: File > New
// Program, the recent files, Help with its pages and examples, the settings
// kept between starts, the recovery copies of unsaved work and the files
// named on the command line. It is the last target of the command chain.
class TExtraCommands : public QObject, public TCommandTarget {
    Q_OBJECT

public:
    explicit TExtraCommands(TSelvoApp& app);
    // Keeps the settings and ends the recovery: the run ended normally.
    ~TExtraCommands() override;

    // After the frame is built, before it is shown: the settings are put
    // back and the recent files joined to the File menu.
    void Start();
    // Once the frame is shown: offers the work a crashed run left behind,
    // then copies unsaved work every interval.
    void StartRecovery();

    // Once the event loop runs (the frame is shown): StartRecovery, then
    // OpenFiles(files).
    void OpenAtStart(const QStringList& files);
    // Opens each file as File > Open does.
    void OpenFiles(const QStringList& files);
    // Opens a file from the recent list: a file that is gone gets the read
    // error and leaves the list.
    void OpenRecent(const QString& path);

    TMyMDIChild* NewProgram(telk::DocumentKind kind);
    // Opens an untitled copy of example text of the kind its name gives,
    // going by the example's name until it is saved.
    TMyMDIChild* NewCopy(const QString& exampleName, const QString& text);
    // Help > Examples' choice: its copy, and its data set's copy first with
    // the program's run options set to read it. The example opens whole or
    // not at all: the warning about too many windows comes once, before
    // either copy opens, and Yes opens neither.
    TMyMDIChild* OpenExample(const TExample& example);

    void CmNewMachineCode();
    void CmNewAssembly();
    void CmNewDataSet();
    void CmHelpContents();
    void CmHelpExamples();
    // Symbols: the active assembly document's symbol table in a window.
    void CmSymbols();
    void CeSymbols(TCommandEnabler& enabler);

    TRecentFiles& Recent() { return *recent_; }
    TRecovery& Recovery() { return *recovery_; }
    THelpWindow* HelpWindow() const;

    bool ProcessCommand(int id) override;
    bool EnableCommand(TCommandEnabler& enabler) override;

private:
    void Watch(TMyMDIChild* child);
    TMyMDIChild* NewOfKind(telk::DocumentKind kind, const QString& text);
    // As NewOfKind and NewCopy, without the warning about too many windows.
    TMyMDIChild* MakeOfKind(telk::DocumentKind kind, const QString& text);
    TMyMDIChild* MakeCopy(const QString& exampleName, const QString& text);
    void OfferRecovered(const std::vector<TRecoveredDocument>& documents);
    TMyMDIChild* OpenRecovered(const TRecoveredDocument& document);
    // False when the user, warned that too many windows are open, chose to
    // close some first; windows: how many the command is about to open.
    bool MayOpenAnother(int windows = 1);
    // Activates the window that holds path, or opens it. Null when it was
    // not opened: declined says whether the user declined another window
    // (otherwise the file could not be read).
    TMyMDIChild* OpenAsOpenWould(const QString& path, bool* declined = nullptr);

    static const std::vector<TCommandEntry<TExtraCommands>>& CommandTable();

    TSelvoApp& app_;
    std::unique_ptr<TRecentFiles> recent_;
    std::unique_ptr<TRecovery> recovery_;
    TResultWindowSizes* sizes_ = nullptr;
    QPointer<THelpWindow> help_;
    TModifiedMark* modified_ = nullptr;
};

#endif
