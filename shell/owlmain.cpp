/*
 * Starts Qt, builds the main window and runs it until it ends, turning a standard exception into a
 * message box and exit code -1.
 */
#include <QApplication>

#include <exception>

#include "platform/messagebox.h"
#include "resources/strings.h"
#include "shell/selvo.h"

int OwlMain(int argc, char* argv[])
{
    // Qt needs the application object before any widget, the box in the catch included.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kAppName));
    QApplication::setDesktopFileName(QStringLiteral("telk"));
    try {
        TSelvoApp app;
        app.InitMainWindow();
        return app.Run();
    } catch (const std::exception& failure) {
        MessageBox(nullptr, Caption::Exception, QString::fromLocal8Bit(failure.what()));
        return -1;
    }
}
