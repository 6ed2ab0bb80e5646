// The least a Qt 6 MDI program shows: a main window with a menu bar (one
// menu), the MDI area in the middle and a status bar, at the size telk's
// frame takes. Nothing else: no tool bar, no icons, no documents.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Bare MDI"));
    frame.setCentralWidget(new QMdiArea);
    frame.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &frame, &QWidget::close);
    frame.statusBar()->showMessage(QStringLiteral("Ready"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    frame.move(0, 0);
    frame.resize(screen.width(), screen.height() - 60);
    frame.show();
    return application.exec();
}
