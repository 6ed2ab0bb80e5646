/*
 * Starts the program in stages: requests answered with plain text, then the command line, then the
 * main window and its event loop. Each early stage can end the run with its own exit status.
 */
#include <QApplication>

#include <cstdio>
#include <exception>

#include "desktop/platform/messagebox.h"
#include "desktop/resources/strings.h"
#include "desktop/extras/commandline.h"
#include "desktop/extras/extracommands.h"
#include "desktop/app/selvo.h"
#include "desktop/extras/settings.h"

int OwlMain(int argc, char* argv[])
{
    int status = 0;
    // Comes before QApplication, so a text answer needs no display.
    if (AnswerWithText(argc, argv, status))
        return status;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kAppName));
    QApplication::setOrganizationName(QStringLiteral("TELK"));
    QApplication::setDesktopFileName(QStringLiteral("telk"));
    // Qt has taken its own options out of argv; the rest are files.
    const TCommandLine line = ReadCommandLine(ArgumentsOf(argc, argv));
    if (line.action == TCommandLine::Refuse) {
        std::fprintf(stderr, "telk: %s\n%s", qPrintable(line.problem), qPrintable(UsageText()));
        return 2;
    }
    SetKeepBetweenRuns(true);
    try {
        // Declared after application and so destroyed before it, as widgets must not outlive
        // QApplication. The handler below can still open a box.
        TSelvoApp app;
        app.InitMainWindow();
        app.Extras()->OpenAtStart(line.files);
        return app.Run();
    } catch (const std::exception& failure) {
        MessageBox(nullptr, Caption::Exception, QString::fromLocal8Bit(failure.what()));
        return -1;
    }
}
