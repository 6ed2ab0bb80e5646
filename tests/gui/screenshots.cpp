// Pictures of the printing and window layout for docs/: a document window
// with a long path, the output window made larger, the debugger, a print
// preview, File > Page Setup and the tool bar with no document open; and
// printed-pages.pdf and printed-memory.pdf, an output with a wide line and
// the memory of the program at a long path, printed on A4 with 20 mm
// margins; printed-listing.pdf, the listing of a program of 96 lines on A4
// at the printer's own margins (pdftoppm makes pictures of their pages).
//
//   telk_screenshots FOLDER [dark]
//
// Run it under Xvfb or the offscreen platform, with QT_SCALE_FACTOR=2 for
// the 2x pictures; "dark" gives the program a dark palette first.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QToolBar>

#include "desktop/debugger/debugdlg.h"
#include "desktop/extras/pagesetupdlg.h"
#include "desktop/platform/printer.h"
#include "core/machine/telkstrc.h"
#include "desktop/platform/answers.h"
#include "desktop/resources/commandids.h"
#include "desktop/resources/rundialogs.h"
#include "desktop/app/mainframe.h"
#include "desktop/app/selvo.h"
#include "desktop/app/tmyeditf.h"
#include "desktop/app/tmymdichild.h"
#include "desktop/app/tmymdiclient.h"
#include "core/util/mylistln.h"
#include "desktop/views/asmdlg.h"
#include "desktop/views/memdisplaydlg.h"
#include "desktop/views/outputdlg.h"
#include "desktop/views/printjob.h"
#include "desktop/views/tmyedi.h"
#include "shotpalette.h"

namespace {

QString g_folder;
QString g_suffix;

void Save(QWidget& widget, const QString& name)
{
    QApplication::processEvents();
    widget.grab().save(QDir(g_folder).filePath(name + g_suffix + QStringLiteral(".png")));
}

QString WriteLongPathProgram(const QString& root)
{
    const QString folder = root + QStringLiteral("/home/student/course_data/cs101/hw/week03");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/squares.tlk");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("1205 LDA\n1406 IAD\n2007 STA\n6607 PRI\n0000 HLT\n0012\n-003\n9900\n");
    return path;
}

// An output with a line wider than an A4 page, printed with 20 mm margins,
// and the memory display's memory of the program at path.
void PrintPages(TSelvoApp& app, const QString& path, TMemDisplayDlg2& memory)
{
    QPrinter& printer = app.Prints().GetPrinter()->Device();
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
    TMyEdit view;
    view.SetEditName(QStringLiteral("TELK Output for ") + path);
    QString text;
    for (int i = 1; i <= 12; ++i)
        text += QStringLiteral("(%1) %2\n").arg(i, 2, 10, QLatin1Char('0')).arg(i * i, 4, 10, QLatin1Char('0'));
    text += QStringLiteral("A remark much wider than the page: every word of it is printed, the rest going on "
                           "over the next row, which the mark at its left shows as the same line.\n");
    text += QStringLiteral("Halt 0000 Encountered at Loc (04)");
    view.SetText(text);
    TNextAnswer::PrintTo(QDir(g_folder).filePath(QStringLiteral("printed-pages.pdf")));
    PrintView(&app.Prints(), app.Frame, &view, QString::fromLatin1(kPrintJobTitle));
    TNextAnswer::PrintTo(QDir(g_folder).filePath(QStringLiteral("printed-memory.pdf")));
    memory.Button(IDC_PRINTMEM)->click();
}

// A program of 96 lines: the sum of a table of 44 words, with remarks.
QString SumOfATable()
{
    QString source = QStringLiteral("BEGN  LDA ZERO              start from zero\n");
    for (int word = 1; word <= 44; ++word)
        source += QStringLiteral("      IAD W%1               add word %1 of the table\n").arg(word, 2, 10, QLatin1Char('0'));
    source += QStringLiteral("      STA SUM               keep the sum\n"
                             "      PRI SUM               and print it\n"
                             "LAST  NOP                   nothing more to do\n"
                             "      HLT\n"
                             "ZERO  DEC 0000\n");
    for (int word = 1; word <= 44; ++word)
        source += QStringLiteral("W%1   DEC %2              the table\n")
                      .arg(word, 2, 10, QLatin1Char('0'))
                      .arg(word * 7 % 100, 4, 10, QLatin1Char('0'));
    return source + QStringLiteral("SUM   BSS 0001\n      END\n");
}

// The listing of SumOfATable, printed on A4 at the printer's own margins.
void PrintListing(TSelvoApp& app, const QString& root)
{
    const QString path = root + QStringLiteral("/sumtable.asm");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(SumOfATable().toLatin1()) < 0)
        return;
    file.close();
    QPrinter& printer = app.Prints().GetPrinter()->Device();
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QPrinter(QPrinter::HighResolution).pageLayout().margins(QPageLayout::Millimeter),
                           QPageLayout::Millimeter);
    TNextAnswer::File(path);
    app.Commands().UpdateCommands();
    app.Commands().Action(CM_FILEOPEN)->trigger();
    TNextAnswer::Box(TBoxAnswer::Ok);
    TNextAnswer::Dialog([](QDialog& dialog) {
        TNextAnswer::PrintTo(QDir(g_folder).filePath(QStringLiteral("printed-listing.pdf")));
        if (auto* listing = qobject_cast<TAsmDlg*>(&dialog))
            listing->Button(IDC_PRINTLISTING)->click();
    });
    app.Commands().UpdateCommands();
    app.Commands().Action(CM_ASSEMBLE)->trigger();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 2) {
        qWarning("usage: telk_screenshots FOLDER [dark]");
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_folder);
    const bool dark = argc > 2 && qstrcmp(argv[2], "dark") == 0;
    if (dark)
        QApplication::setPalette(ShotDarkPalette());
    const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1;
    g_suffix = (dark ? QStringLiteral("-dark") : QString()) +
               (scale > 1 ? QStringLiteral("-%1x").arg(scale) : QString());

    TNextAnswer::SetUnattended(true);
    TSelvoApp app;
    app.InitMainWindow();
    app.Frame->resize(1100, 700);
    app.Frame->show();
    QApplication::processEvents();
    Save(*app.Frame, QStringLiteral("toolbar-no-document"));

    const QString path = WriteLongPathProgram(QDir::tempPath() + QStringLiteral("/telk-shots"));
    TNextAnswer::File(path);
    app.Commands().UpdateCommands();
    app.Commands().Action(CM_FILEOPEN)->trigger();
    if (TMyMDIChild* child = app.Client->ActiveDocument()) {
        child->resize(420, 260);
        Save(*app.Frame, QStringLiteral("document-title-end"));
    }

    FillMachine(TheMachine, " 0000");
    OutputLines.Clear();
    for (const char* line : {"(07) 0009\r\n", "Halt 0000 Encountered at Loc (04)\r\n"}) {
        OutputLines.Tail();
        OutputLines.InsertAfter(line);
    }
    TOutputDlg output(app.Frame, path, TheMachine, OutputLines, &app.Prints());
    output.show();
    output.resize(output.minimumSize() + QSize(320, 200));
    Save(output, QStringLiteral("output-resized"));
    output.hide();

    TMemDisplayDlg2 memory(app.Frame, TheMachine, &app.Prints(), path);
    memory.show();
    Save(memory, QStringLiteral("memory"));
    TNextAnswer::Dialog([](QDialog& dialog) {
        dialog.resize(900, 700);
        Save(dialog, QStringLiteral("print-preview"));
    });
    memory.Button(IDC_PREVIEWMEM)->click();
    if (!dark && scale == 1)
        PrintPages(app, path, memory);
    memory.hide();
    if (!dark && scale == 1)
        PrintListing(app, QDir::tempPath() + QStringLiteral("/telk-shots"));

    TPageSetupDlg pageSetup(app.Frame);
    pageSetup.show();
    Save(pageSetup, QStringLiteral("page-setup"));
    pageSetup.hide();

    TNextAnswer::Reset();
    TTELKDebugDlg debugger(app.Frame, 0);
    debugger.show();
    Save(debugger, QStringLiteral("debugger"));
    debugger.hide();
    return 0;
}
