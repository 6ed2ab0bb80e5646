#include "desktop/extras/extracommands.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "desktop/platform/messagebox.h"
#include "desktop/resources/commandids.h"
#include "desktop/resources/strings.h"
#include "desktop/extras/editorkeys.h"
#include "desktop/extras/examplesdlg.h"
#include "desktop/extras/helpwindow.h"
#include "desktop/app/lineends.h"
#include "desktop/app/mainframe.h"
#include "desktop/extras/recentfiles.h"
#include "desktop/extras/recovery.h"
#include "desktop/app/selvo.h"
#include "desktop/extras/settings.h"
#include "desktop/extras/symbolsdlg.h"
#include "desktop/app/tmyeditf.h"
#include "desktop/app/tmymdichild.h"
#include "desktop/app/tmymdiclient.h"

namespace {

// Windows already open before the warning comes first, as for New and Open.
constexpr int kWindowsBeforeWarning = 5;

const char kWatchedProperty[] = "telkWatched";

// The menu is found by its exact text, mnemonic included; with no match the result is null and
// Start attaches no recent files.
QMenu* FileMenu(QMenuBar* bar)
{
    for (QAction* entry : bar->actions()) {
        if (entry->menu() != nullptr && entry->text() == QLatin1String("&File"))
            return entry->menu();
    }
    return nullptr;
}

// The numbers recovery copies give the kind of an untitled document, the
// same since the first copies were written: 0 assembly, 1 machine code, 2
// any other; 3 a data set (which a run that knows no 3 takes as other).
int RecoveryNumberOf(telk::DocumentKind kind)
{
    switch (kind) {
    case telk::DocumentKind::Assembly: return 0;
    case telk::DocumentKind::MachineCode: return 1;
    case telk::DocumentKind::DataSet: return 3;
    case telk::DocumentKind::Other: break;
    }
    return 2;
}

// The inverse of RecoveryNumberOf: 2 and any number not known here, such as 7, give Other.
telk::DocumentKind KindOfRecoveryNumber(int number)
{
    return number == 0 ? telk::DocumentKind::Assembly
           : number == 1 ? telk::DocumentKind::MachineCode
           : number == 3 ? telk::DocumentKind::DataSet
                         : telk::DocumentKind::Other;
}

// An untitled document takes kind: its menus and checks follow it, and
// every way to a name (Save, Save As, the save that closing asks for)
// offers the kind's filter of filterList first and adds its extension.
void GiveUntitledKind(TMyMDIChild& child, telk::DocumentKind kind, const QString& filterList)
{
    child.SetUntitledKind(kind);
    if (kind == telk::DocumentKind::Other)
        return;
    child.tedit->SetFilter(filterList);
    child.tedit->SetOfferedFilter(ProgramKindInfo(kind).saveFilter);
}

} // namespace

TExtraCommands::TExtraCommands(TSelvoApp& app)
    : app_(app),
      recent_(std::make_unique<TRecentFiles>([this](const QString& path) { OpenRecent(path); })),
      recovery_(std::make_unique<TRecovery>(TRecovery::DefaultRoot(), [this] {
          std::vector<TDocumentSnapshot> documents;
          for (TMDIChild* window : app_.Client->Children()) {
              auto* child = dynamic_cast<TMyMDIChild*>(window);
              if (child == nullptr)
                  continue;
              TMyEditFile* editor = child->tedit;
              documents.push_back({quintptr(child), editor->FileName(), RecoveryNumberOf(child->UntitledKind),
                                   editor->IsModified(), [editor] { return editor->GetText(); },
                                   [editor] { return LineEndsOf(*editor->document(), editor->Format().newLineEnd); }});
          }
          return documents;
      }))
{
}

THelpWindow* TExtraCommands::HelpWindow() const
{
    return help_;
}

TExtraCommands::~TExtraCommands()
{
    // Without a frame there are no settings to read from it, but the recovery is still ended.
    if (app_.Frame != nullptr)
        StoreFrameSettings(app_);
    recovery_->EndNormally();
}

void TExtraCommands::Start()
{
    RestoreFrameSettings(app_);
    if (QMenu* file = FileMenu(app_.Frame->menuBar()))
        recent_->AttachTo(file);
    sizes_ = new TResultWindowSizes(this);
    // Installed on the application, so it also sees the events of windows made later.
    qApp->installEventFilter(sizes_);
    // The signal comes with null when no window is active, and the cast passes that on as null.
    // Later activations of the same window end at the first test in Watch.
    connect(app_.Client, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        if (auto* child = dynamic_cast<TMyMDIChild*>(window))
            Watch(child);
    });
    QAction* contents = app_.Commands().Action(CM_HELPCONTENTS);
    // F1 as the menu names it, whatever the desktop's own key for help.
    contents->setShortcut(QKeySequence(Qt::Key_F1));
    contents->setShortcutContext(Qt::WindowShortcut);
    // As an action of the frame itself it keeps its key whichever menus are in the bar.
    app_.Frame->addAction(contents);
    CreateEditorKeys(app_.Commands(), app_.Frame);
    modified_ = new TModifiedMark(*app_.Client, *app_.Frame->statusBar());
}

void TExtraCommands::StartRecovery()
{
    // Without keeping between runs there is neither an offer nor any copying.
    if (!KeepBetweenRuns())
        return;
    // What an earlier run left is found and settled before this run starts its own regular
    // copying.
    const std::vector<TRecoveredDocument> found = recovery_->FindLeftBehind();
    if (!found.empty())
        OfferRecovered(found);
    recovery_->Start();
}

void TExtraCommands::OfferRecovered(const std::vector<TRecoveredDocument>& documents)
{
    const TBoxAnswer answer = MessageBox(app_.Frame, Caption::Application, RecoveryOfferText(documents),
                                         TBoxButtons::RecoverDiscard, TBoxIcon::Question);
    if (answer == TBoxAnswer::Yes) {
        for (const TRecoveredDocument& document : documents)
            OpenRecovered(document);
        // The recovered texts are safe in this run's folder before the
        // crashed run's copies go.
        recovery_->SaveNow();
    }
    // Reached after either answer: on a discard the copies go without having been opened.
    recovery_->RemoveLeftBehind();
}

TMyMDIChild* TExtraCommands::OpenRecovered(const TRecoveredDocument& document)
{
    // A file that is still there is read first, so the document keeps its
    // encoding and line ends; its text is then the recovered one.
    const QFileInfo file(document.fileName);
    const bool readable = !document.fileName.isEmpty() && file.isFile() && file.isReadable();
    TMyMDIChild* child = readable ? app_.OpenDocument(document.fileName) : nullptr;
    if (child == nullptr)
        child = app_.OpenDocument(QString());
    TMyEditFile* editor = child->tedit;
    GiveUntitledKind(*child, KindOfRecoveryNumber(document.untitledKind), app_.FileData.Filter);
    if (!document.fileName.isEmpty() && editor->FileName().isEmpty())
        editor->AdoptFileName(document.fileName);
    editor->SetText(document.text);
    // Each line ends as it did; a copy without ends leaves the file's first.
    ApplyLineEnds(*editor->document(), document.lineEnds, editor->Format().newLineEnd);
    editor->document()->setModified(true);
    child->CheckMenuOptions();
    app_.Frame->MergeMenu(&child->GetMenuDescr());
    return child;
}

void TExtraCommands::Watch(TMyMDIChild* child)
{
    if (child->property(kWatchedProperty).toBool())
        return;
    child->setProperty(kWatchedProperty, true);
    // Only a file the document has read goes on the list: a window made
    // active while its file is still being read (its read error on the
    // screen) waits for the read.
    if (child->IsSetUp())
        recent_->Add(child->tedit->FileName());
    else
        connect(child, &TMyMDIChild::setUpDone, recent_.get(), [this, child](bool read) {
            if (read)
                recent_->Add(child->tedit->FileName());
        });
    modified_->Watch(child);
    connect(child->tedit, &TMyEditFile::fileNameChanged, recent_.get(), &TRecentFiles::Add);
    const quintptr id = quintptr(child);
    connect(child, &QObject::destroyed, recovery_.get(), [this, id] { recovery_->Forget(id); });
    connect(child->tedit->document(), &QTextDocument::modificationChanged, recovery_.get(),
            [this, id](bool modified) {
                if (!modified)
                    recovery_->Forget(id);
            });
}

TMyMDIChild* TExtraCommands::OpenAsOpenWould(const QString& path, bool* declined)
{
    if (declined != nullptr)
        *declined = false;
    // A file already open in a window is not opened twice.
    if (TMyMDIChild* open = app_.FindDocument(path)) {
        app_.Client->setActiveSubWindow(open);
        open->tedit->setFocus();
        return open;
    }
    if (!MayOpenAnother()) {
        if (declined != nullptr)
            *declined = true;
        return nullptr;
    }
    return app_.OpenDocument(path);
}

bool TExtraCommands::MayOpenAnother(int windows)
{
    // Asked as if before the last of them, which New or Open would ask about.
    const int before = app_.Client->NumChildren() + windows - 1;
    return !(before > kWindowsBeforeWarning && app_.CheckNumFile());
}

void TExtraCommands::OpenAtStart(const QStringList& files)
{
    // After the frame has shown: the check for recovered work is all that
    // runs before it.
    QTimer::singleShot(0, this, [this, files] {
        // Recovered documents come first, so a named file that was just recovered is found open
        // and activated with its recovered text.
        StartRecovery();
        OpenFiles(files);
    });
}

void TExtraCommands::OpenFiles(const QStringList& files)
{
    // Declining to open more windows ends the list; a file that cannot be
    // read (its message shown) does not.
    for (const QString& file : files) {
        bool declined = false;
        // Made absolute from the current directory, so the search for an open window and the
        // recent list work with full paths: "a.tlk" in /work becomes /work/a.tlk.
        OpenAsOpenWould(QFileInfo(file).absoluteFilePath(), &declined);
        if (declined)
            return;
    }
}

void TExtraCommands::OpenRecent(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        MessageBox(app_.Frame, Caption::Application, FormatText(kUnableToReadText, path),
                   TBoxButtons::Ok, TBoxIcon::Warning);
        recent_->Remove(path);
        return;
    }
    bool declined = false;
    // Null without a refusal means the read failed after all, so the entry goes. If the user
    // merely declined another window, it stays.
    if (OpenAsOpenWould(path, &declined) == nullptr && !declined)
        recent_->Remove(path);
}

TMyMDIChild* TExtraCommands::NewOfKind(telk::DocumentKind kind, const QString& text)
{
    return MayOpenAnother() ? MakeOfKind(kind, text) : nullptr;
}

TMyMDIChild* TExtraCommands::MakeOfKind(telk::DocumentKind kind, const QString& text)
{
    const TProgramKindInfo& info = ProgramKindInfo(kind);
    TMyMDIChild* child = app_.OpenDocument(QString());
    GiveUntitledKind(*child, info.documentKind, app_.FileData.Filter);
    child->tedit->SetText(text);
    child->tedit->ClearModify();
    child->CheckMenuOptions();
    app_.Frame->MergeMenu(&child->GetMenuDescr());
    app_.Commands().UpdateCommands();
    return child;
}

TMyMDIChild* TExtraCommands::NewCopy(const QString& exampleName, const QString& text)
{
    return MayOpenAnother() ? MakeCopy(exampleName, text) : nullptr;
}

TMyMDIChild* TExtraCommands::MakeCopy(const QString& exampleName, const QString& text)
{
    TMyMDIChild* child = MakeOfKind(DocumentKindOf(exampleName), text);
    child->SetSuggestedName(exampleName);
    return child;
}

TMyMDIChild* TExtraCommands::OpenExample(const TExample& example)
{
    const bool withData = !example.dataSet.isEmpty();
    if (!MayOpenAnother(withData ? 2 : 1))
        return nullptr;
    if (withData)
        MakeCopy(example.dataSet, ExampleText(example.dataSet));
    TMyMDIChild* program = MakeCopy(example.file, ExampleText(example.file));
    if (!withData)
        return program;
    // Run reads the data set's copy at once, by its name.
    program->Options.DataSet = 1;
    program->Options.DataName = example.dataSet.toStdString();
    program->EvMDIActivate();
    return program;
}

TMyMDIChild* TExtraCommands::NewProgram(telk::DocumentKind kind)
{
    return NewOfKind(kind, QString::fromLatin1(ProgramKindInfo(kind).skeleton));
}

void TExtraCommands::CmNewMachineCode()
{
    NewProgram(telk::DocumentKind::MachineCode);
}

void TExtraCommands::CmNewAssembly()
{
    NewProgram(telk::DocumentKind::Assembly);
}

void TExtraCommands::CmNewDataSet()
{
    NewProgram(telk::DocumentKind::DataSet);
}

void TExtraCommands::CmHelpContents()
{
    // A QPointer turns null when its window is destroyed, so a new one is made then; otherwise the
    // same window is shown again.
    if (help_ == nullptr)
        help_ = new THelpWindow(app_.Frame);
    help_->ShowPage(QString());
}

void TExtraCommands::CmHelpExamples()
{
    TExamplesDlg examples(app_.Frame);
    if (examples.Execute() != QDialog::Accepted)
        return;
    // Null when the list is empty, even though the dialog was accepted.
    const TExample* chosen = examples.Chosen();
    if (chosen == nullptr)
        return;
    OpenExample(*chosen);
}

void TExtraCommands::CmSymbols()
{
    TMyMDIChild* document = app_.Client->ActiveDocument();
    if (document == nullptr)
        return;
    // Made anew on each call and shown without blocking, so several tables can stand side by side.
    auto* symbols = new TSymbolsDlg(app_.Frame, document);
    symbols->show();
}

void TExtraCommands::CeSymbols(TCommandEnabler& enabler)
{
    const TMyMDIChild* document = app_.Client->ActiveDocument();
    // CmSymbols tests only that a document is active; the limit to assembly is kept here.
    enabler.Enable(document != nullptr && document->Kind() == telk::DocumentKind::Assembly);
}

const std::vector<TCommandEntry<TExtraCommands>>& TExtraCommands::CommandTable()
{
    // Built on the first call and shared by both dispatchers. A null third entry means the command
    // has no enabler here.
    static const std::vector<TCommandEntry<TExtraCommands>> table = {
        {CM_NEWMACHINECODE, &TExtraCommands::CmNewMachineCode, nullptr},
        {CM_NEWASSEMBLY, &TExtraCommands::CmNewAssembly, nullptr},
        {CM_NEWDATASET, &TExtraCommands::CmNewDataSet, nullptr},
        {CM_HELPCONTENTS, &TExtraCommands::CmHelpContents, nullptr},
        {CM_HELPEXAMPLES, &TExtraCommands::CmHelpExamples, nullptr},
        {CM_SYMBOLS, &TExtraCommands::CmSymbols, &TExtraCommands::CeSymbols},
    };
    return table;
}

bool TExtraCommands::ProcessCommand(int id)
{
    return DispatchCommand(this, CommandTable(), id);
}

bool TExtraCommands::EnableCommand(TCommandEnabler& enabler)
{
    return DispatchEnabler(this, CommandTable(), enabler);
}
