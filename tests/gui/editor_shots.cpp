// Takes the pictures of the editor's additions for docs/: an assembly
// document with several errors marked, in the default and in a dark
// palette. Run under a real display (xvfb-run), not as a test:
//   telk_editor_shots <examples/mistakes.asm> <out-folder>
#include <QApplication>
#include <QStyleFactory>
#include <QScreen>
#include <QTextBlock>
#include <QToolTip>
#include <QTimer>
#include <QtTest>

#include "desktop/platform/answers.h"
#include "desktop/resources/commandids.h"
#include "desktop/editor/editordecorations.h"
#include "desktop/app/mainframe.h"
#include "desktop/app/selvo.h"
#include "desktop/app/tmyeditf.h"
#include "desktop/app/tmymdichild.h"
#include "desktop/app/tmymdiclient.h"
#include "shotpalette.h"

namespace {

bool Shoot(const QString& document, const QString& path, bool dark)
{
    if (dark)
        QApplication::setPalette(ShotDarkPalette());
    TNextAnswer::Reset();
    TSelvoApp app;
    app.InitMainWindow();
    app.Frame->resize(1000, 640);
    app.Frame->show();
    TNextAnswer::File(document);
    app.Commands().Execute(CM_FILEOPEN);
    TMyMDIChild* child = app.Client->ActiveDocument();
    if (child == nullptr)
        return false;
    child->showMaximized();
    QTest::qWait(400);
    // The caret on the lower-case mnemonic: the status bar names its field.
    QTextCursor cursor = child->tedit->textCursor();
    cursor.setPosition(child->tedit->document()->findBlockByNumber(2).position() + 7);
    child->tedit->setTextCursor(cursor);
    child->tedit->setFocus();
    child->tedit->FixPos();
    QTest::qWait(300);
    bool saved = app.Frame->grab().save(path + QStringLiteral(".png"));
    // The tip of the lower-case mnemonic, as the mouse over it shows it.
    TMyEditFile* edit = child->tedit;
    const QRect line = edit->cursorRect(QTextCursor(edit->document()->findBlockByNumber(2)));
    const QPoint over(line.left() + 7 * edit->fontMetrics().horizontalAdvance(QLatin1Char('M')), line.center().y());
    const QString tip = TEditorDecorations::Of(edit)->TipAt(over);
    QToolTip::showText(edit->viewport()->mapToGlobal(over), tip, edit->viewport());
    QTest::qWait(600);
    const QRect area(app.Frame->mapToGlobal(QPoint(0, 0)), QSize(560, 240));
    saved = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                .save(path + QStringLiteral("-tip.png"))
            && saved;
    child->ConfirmClose();
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (argc < 3)
        return 2;
    const QString document = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const bool light = Shoot(document, folder + QStringLiteral("/editor-marks"), false);
    const bool dark = Shoot(document, folder + QStringLiteral("/editor-marks-dark"), true);
    return light && dark ? 0 : 1;
}
