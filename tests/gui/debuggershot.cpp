// Draws the step debugger stopped at a breakpoint with the changed words
// marked, into a PNG file: debuggershot FILE [dark] [input] [zoom=PERCENT]
// [screen]. For the pictures in docs/; run it under a real X server
// (xvfb-run) for the real fonts, with QT_SCALE_FACTOR=2 for the large one.
// zoom= zooms the text views first; screen draws the whole screen with the
// debugger on it instead of the debugger alone.
#include <QApplication>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QStringList>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

#include "core/assembler/telkasm.h"
#include "desktop/debugger/datainputdlg.h"
#include "desktop/debugger/debugdlg.h"
#include "desktop/editor/editorsettings.h"
#include "desktop/platform/answers.h"
#include "shotpalette.h"
#include "core/util/mylistln.h"
#include "core/util/textlines.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The zoom is a setting the program keeps: this tool keeps it nowhere.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    if (argc < 2) {
        std::fprintf(stderr, "usage: debuggershot FILE [dark] [input] [zoom=PERCENT] [screen]\n");
        return 2;
    }
    QStringList options;
    for (int i = 2; i < argc; ++i)
        options << QString::fromLocal8Bit(argv[i]);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (options.contains(QStringLiteral("dark")))
        QApplication::setPalette(ShotDarkPalette());
    for (const QString& option : options)
        if (option.startsWith(QStringLiteral("zoom=")))
            TEditorSettings::Instance().SetZoom(option.mid(5).toInt());
    TNextAnswer::SetUnattended(true);
    if (options.contains(QStringLiteral("input"))) {
        TTelkStruct machine(3u);
        TDataInputDlg input(nullptr, machine);
        input.NameReader(QStringLiteral("Read instruction at (05) stores the number in word 12"));
        input.show();
        QApplication::processEvents();
        return input.grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
    }

    std::string source;
    if (!ReadDocumentFile(std::string(TELK_EXAMPLES_DIR) + "/squares.asm", source))
        return 1;
    TTextLines lines(source);
    TTelkStruct machine(3u);
    FillMachine(machine, " 0000");
    machine.editfileptr = &lines;
    TList<char*> listing;
    if (Assemble(TheAssembler, machine, listing) != 0)
        return 1;
    listing.Clear();

    TBreakpoints breakpoints;
    breakpoints.Toggle(3); // PRI SQ
    TTELKDebugDlg debugger(nullptr, 1, machine, &breakpoints);
    TNextAnswer::Box(TBoxAnswer::Ok);
    debugger.show();
    debugger.MyGo();
    debugger.MyGo();
    debugger.MyGo();
    QApplication::processEvents();
    const QPixmap shot = options.contains(QStringLiteral("screen")) ? debugger.screen()->grabWindow(0) : debugger.grab();
    if (!shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
