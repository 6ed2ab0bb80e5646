// The file commands of the application: New, Open, Save, Save As, their
// enablers, and the warning before a seventh document window.
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QStyle>

#include <algorithm>

#include "desktop/platform/filedialog.h"
#include "desktop/platform/messagebox.h"
#include "desktop/resources/commandids.h"
#include "desktop/resources/icons.h"
#include "desktop/resources/strings.h"
#include "desktop/app/mainframe.h"
#include "desktop/app/selvo.h"
#include "desktop/extras/settings.h"
#include "desktop/app/tmyeditf.h"
#include "desktop/app/tmymdichild.h"
#include "desktop/app/tmymdiclient.h"

namespace {

// More open document windows than this bring the warning first.
constexpr int kWindowsBeforeWarning = 5;

const char kTooManyFilesText[] =
    "You have too many files open.\n\n"
    "To avoid losing data, close some windows before\n"
    "opening another file.\n\n"
    "Do you want to close some windows before continuing?\n";

// Where a new document window goes: a step down and right of the active
// one, back at the top left corner when it would leave the client area.
QPoint CascadePlace(const TMDIChild* active, const QSize& size, const QSize& room)
{
    if (active == nullptr || active->isMaximized() || active->isMinimized())
        return QPoint(0, 0);
    const int step = active->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, active) + 4;
    const QPoint place = active->pos() + QPoint(step, step);
    if (place.x() + size.width() > room.width() || place.y() + size.height() > room.height())
        return QPoint(0, 0);
    return place;
}

} // namespace

bool TSelvoApp::CheckNumFile()
{
    return MessageBox(Client, Caption::Warning, QString::fromLatin1(kTooManyFilesText),
                      TBoxButtons::YesNo, TBoxIcon::Stop) == TBoxAnswer::Yes;
}

TMyMDIChild* TSelvoApp::OpenDocument(const QString& fileName)
{
    TMDIChild* active = Client->GetActiveMDIChild();
    const bool maximized = active != nullptr && active->isMaximized();
    auto* editor = new TMyEditFile(nullptr, fileName);
    connect(editor, &TMyEditFile::caretTextChanged, tg, &QLabel::setText);
    auto* child = new TMyMDIChild(*Client, "", editor, false);
    child->setWindowIcon(ResourceIcon(IDI_DOCUMENT));
    // The client may already have taken the window in as its child while it
    // was being set up; adding it twice only earns a warning.
    if (!Client->subWindowList().contains(child))
        Client->addSubWindow(child);
    // A document window opens at a size to work in: most of the client area.
    const QSize room = Client->viewport()->size();
    child->resize(std::max(room.width() * 3 / 5, 480), std::max(room.height() * 3 / 5, 320));
    child->move(CascadePlace(active, child->size(), room));
    if (!child->SetupWindow() && !fileName.isEmpty()) {
        // A file that cannot be read opens no window: after its message the
        // frame is as it was.
        delete child;
        return nullptr;
    }
    if (maximized)
        child->showMaximized();
    else
        child->show();
    Client->setActiveSubWindow(child);
    editor->setFocus();
    return child;
}

void TSelvoApp::CmFileNew()
{
    if (Client->NumChildren() > kWindowsBeforeWarning && CheckNumFile())
        return;
    OpenDocument(QString());
}

void TSelvoApp::CmFileOpen()
{
    if (Client->NumChildren() > kWindowsBeforeWarning && CheckNumFile())
        return;
    FileData.FileName.clear();
    const QString name = OpenFileName(Frame, FileData.Filter, LastOpenFolder());
    if (name.isEmpty())
        return;
    SetLastOpenFolder(QFileInfo(name).absolutePath());
    FileData.FileName = name;
    // A file already open in a window is not opened twice (two windows on
    // one file: the first one saved would be overwritten by the second).
    if (TMyMDIChild* open = FindDocument(name)) {
        Client->setActiveSubWindow(open);
        open->tedit->setFocus();
        return;
    }
    OpenDocument(name);
}

TMyMDIChild* TSelvoApp::FindDocument(const QString& fileName) const
{
    // Canonical paths: "./", "..", and symbolic links name the same file.
    const QString wanted = QFileInfo(fileName).canonicalFilePath();
    if (wanted.isEmpty())
        return nullptr;
    for (TMDIChild* window : Client->Children()) {
        auto* child = qobject_cast<TMyMDIChild*>(window);
        if (child != nullptr && !child->IsClosed() && !child->tedit->FileName().isEmpty() &&
            QFileInfo(child->tedit->FileName()).canonicalFilePath() == wanted)
            return child;
    }
    return nullptr;
}

void TSelvoApp::SaveActiveDocument(bool saveAs)
{
    TMyMDIChild* child = Client->ActiveDocument();
    if (child == nullptr)
        return;
    child->tedit->SetFilter(FileData.Filter);
    if (saveAs)
        child->tedit->SaveAs();
    else
        child->tedit->Save();
    // The name, and with it the kind, may have changed: the menu follows at once.
    child->CheckMenuOptions();
    Frame->MergeMenu(&child->GetMenuDescr());
}

void TSelvoApp::CmFileSave()
{
    SaveActiveDocument(false);
}

void TSelvoApp::CmFileSaveAs()
{
    SaveActiveDocument(true);
}

void TSelvoApp::CeSaveEnable(TCommandEnabler& ce)
{
    const TMyMDIChild* child = Client->ActiveDocument();
    ce.Enable(child != nullptr && child->tedit->IsModified());
}

void TSelvoApp::CeSaveAsEnable(TCommandEnabler& ce)
{
    ce.Enable(Client->NumChildren() > 0);
}
