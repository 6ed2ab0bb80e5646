// Pictures for docs/ of what a student meets first: an untitled New Program
// document with its marks, the debugger at 150% with its one next-word mark
// (and a selection left behind, outlined), the source line marked while
// stepping, the Symbols window, the debugger's Set Word and the Find box
// with the keyboard in its search text after Ctrl+F.
//
//   telk_student_shots FOLDER [dark]
//
// Run it under Xvfb for the real fonts, with QT_SCALE_FACTOR=2 for the 2x
// pictures; "dark" gives the program a dark palette first. Settings go to
// the XDG folders of the environment it runs in.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QPixmap>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <QTextBlock>

#include <string>

#include "core/assembler/telkasm.h"
#include "core/machine/telkstrc.h"
#include "core/util/mylistln.h"
#include "core/util/textlines.h"
#include "desktop/app/mainframe.h"
#include "desktop/app/searchdialog.h"
#include "desktop/app/selvo.h"
#include "desktop/app/tmyeditf.h"
#include "desktop/app/tmymdichild.h"
#include "desktop/app/tmymdiclient.h"
#include "desktop/debugger/debugdlg.h"
#include "desktop/editor/editordecorations.h"
#include "desktop/editor/editorsettings.h"
#include "desktop/editor/livemarker.h"
#include "desktop/extras/symbolsdlg.h"
#include "desktop/platform/answers.h"
#include "shotpalette.h"
#include "desktop/resources/commandids.h"
#include "desktop/resources/dialogs.h"
#include "desktop/resources/rundialogs.h"
#include "desktop/resources/studentdialogs.h"

namespace {

QString g_folder;
QString g_suffix;

void Save(QWidget& widget, const QString& name)
{
    QApplication::processEvents();
    widget.grab().save(QDir(g_folder).filePath(name + g_suffix + QStringLiteral(".png")));
}

std::string Example(const char* name)
{
    std::string text;
    ReadDocumentFile(std::string(TELK_EXAMPLES_DIR) + "/" + name, text);
    return text;
}

// File > New Program > Assembly, with two mistakes typed into the skeleton.
void NewProgramWithMarks(TSelvoApp& app)
{
    app.Commands().UpdateCommands();
    app.Commands().Action(CM_NEWASSEMBLY)->trigger();
    TMyMDIChild* child = app.Client->ActiveDocument();
    if (child == nullptr)
        return;
    child->showMaximized();
    TMyEditFile* editor = child->tedit;
    QTextCursor line(editor->document()->findBlockByNumber(1));
    line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    line.insertText(QStringLiteral("      iad YY                A := A + Y"));
    QTextCursor number(editor->document()->findBlockByNumber(5));
    number.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    number.insertText(QStringLiteral("X     DEC 12345             a number"));
    editor->setTextCursor(QTextCursor(editor->document()->findBlockByNumber(1)));
    editor->setFocus();
    editor->FixPos();
    TEditorDecorations::Of(editor)->Marker()->CheckNow();
    Save(*app.Frame, QStringLiteral("new-program-marks"));
    child->ConfirmClose();
    child->close();
}

// The squares example stepped past its loop's jump at 150%: the next word
// has the one strong mark, the selection the last store left is outlined.
void DebuggerAt150()
{
    TEditorSettings::Instance().SetZoom(150);
    const std::string source = Example("squares.asm");
    TTextLines lines(source);
    TTelkStruct machine(3u);
    FillMachine(machine, " 0000");
    machine.editfileptr = &lines;
    TList<char*> listing;
    if (Assemble(TheAssembler, machine, listing) != 0)
        return;
    listing.Clear();
    TTELKDebugDlg debugger(nullptr, 1, machine);
    TNextAnswer::Box(TBoxAnswer::Ok);
    debugger.show();
    for (int i = 0; i < 9; ++i) // to AMJ NEXT, and back to 00
        debugger.MyStep();
    Save(debugger, QStringLiteral("debugger-next-mark-150"));
    TNextAnswer::Dialog([](QDialog& dialog) {
        static_cast<TDialog&>(dialog).LineEdit(IDC_SETWORDVALUE)->setText(QStringLiteral("-003"));
        Save(dialog, QStringLiteral("set-word"));
        dialog.reject();
    });
    debugger.MySetWord();
    TEditorSettings::Instance().ZoomReset();
}

// Opens path as File > Open does and maximizes its window; null when it
// did not open.
TMyMDIChild* OpenMaximized(TSelvoApp& app, const QString& path)
{
    TNextAnswer::File(path);
    app.Commands().UpdateCommands();
    app.Commands().Action(CM_FILEOPEN)->trigger();
    TMyMDIChild* child = app.Client->ActiveDocument();
    if (child != nullptr)
        child->showMaximized();
    return child;
}

// The squares example open as a document, stepped in the debugger with a
// breakpoint: the frame behind shows the next line and the breakpoint line.
void SourceStepping(TSelvoApp& app, const QString& path)
{
    TMyMDIChild* child = OpenMaximized(app, path);
    if (child == nullptr)
        return;
    TNextAnswer::Dialog([](QDialog& dialog) {
        static_cast<TDialog&>(dialog).CheckBox(IDC_USEDEBUG)->setChecked(true);
        static_cast<TDialog&>(dialog).Button(TDialog::IdOk)->click();
    });
    TNextAnswer::Box(TBoxAnswer::Ok);
    app.Commands().UpdateCommands();
    app.Commands().Action(CM_OPTIONS)->trigger();
    TNextAnswer::Dialog([&app](QDialog& dialog) {
        auto& debugger = static_cast<TTELKDebugDlg&>(dialog);
        debugger.ToggleBreakpoint(3);
        for (int i = 0; i < 6; ++i)
            debugger.MyStep();
        debugger.move(app.Frame->geometry().right() - debugger.width(), app.Frame->geometry().bottom() - debugger.height());
        Save(*app.Frame, QStringLiteral("source-stepping"));
        Save(debugger, QStringLiteral("source-stepping-debugger"));
        dialog.reject();
    });
    TNextAnswer::Box(TBoxAnswer::Ok);
    app.Commands().UpdateCommands();
    app.Commands().Action(CM_RUNA)->trigger();

    app.Commands().UpdateCommands();
    app.Commands().Action(CM_SYMBOLS)->trigger();
    if (auto* symbols = app.Frame->findChild<TSymbolsDlg*>()) {
        Save(*symbols, QStringLiteral("symbols"));
        symbols->close();
    }
}

// The squares example open, Ctrl+F pressed in its editor and "STA" typed
// where the keyboard then is: the Find box in front of the document, its
// search text holding what was typed. The screen's part under the frame.
void FindBoxWithFocus(TSelvoApp& app, const QString& path)
{
    TMyMDIChild* child = OpenMaximized(app, path);
    if (child == nullptr)
        return;
    // The frame as a window manager leaves it when the student clicks in it.
    app.Frame->activateWindow();
    if (!QTest::qWaitForWindowActive(app.Frame))
        return;
    child->tedit->setFocus();
    QTest::keyClick(child->tedit, Qt::Key_F, Qt::ControlModifier);
    TSearchDlg* find = child->tedit->SearchDialog();
    if (find == nullptr || !QTest::qWaitFor([find] { return QApplication::focusWidget() == find->LineEdit(IDC_FINDWHAT); })) {
        qWarning("the Find box did not take the keyboard");
        return;
    }
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("STA"));
    QTest::qWait(100);
    const QPixmap screen = app.Frame->screen()->grabWindow(0);
    screen.copy(app.Frame->frameGeometry()).save(QDir(g_folder).filePath(QStringLiteral("find-box-focus") + g_suffix + QStringLiteral(".png")));
    find->close();
    child->ConfirmClose();
    child->close();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 2) {
        qWarning("usage: telk_student_shots FOLDER [dark]");
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_folder);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const bool dark = argc > 2 && qstrcmp(argv[2], "dark") == 0;
    if (dark)
        QApplication::setPalette(ShotDarkPalette());
    const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1;
    g_suffix = (dark ? QStringLiteral("-dark") : QString()) + (scale > 1 ? QStringLiteral("-%1x").arg(scale) : QString());

    TEditorSettings& settings = TEditorSettings::Instance();
    for (int f = 0; f < TEditorSettings::kFeatureCount; ++f)
        settings.SetOn(static_cast<TEditorSettings::TFeature>(f), true);
    settings.ZoomReset();
    TNextAnswer::SetUnattended(true);
    TSelvoApp app;
    app.InitMainWindow();
    app.Frame->resize(980, 640);
    app.Frame->show();
    QApplication::processEvents();
    NewProgramWithMarks(app);
    DebuggerAt150();
    const QString path = QDir::tempPath() + QStringLiteral("/telk-student-shots/squares.asm");
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray::fromStdString(Example("squares.asm")));
    file.close();
    SourceStepping(app, path);
    for (TMDIChild* child : app.Client->Children())
        child->ConfirmClose();
    FindBoxWithFocus(app, path);
    for (TMDIChild* child : app.Client->Children())
        child->ConfirmClose();
    return 0;
}
