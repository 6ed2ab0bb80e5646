#ifndef TELK_TESTS_GUI_APPFIXTURE_H
#define TELK_TESTS_GUI_APPFIXTURE_H

#include <QAction>
#include <QEventLoop>
#include <QTimer>
#include <QLabel>
#include <QMenuBar>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <memory>

#include "desktop/platform/answers.h"
#include "desktop/resources/commandids.h"
#include "desktop/app/mainframe.h"
#include "desktop/app/selvo.h"
#include "desktop/app/tmyeditf.h"
#include "desktop/app/tmymdichild.h"
#include "desktop/app/tmymdiclient.h"

// A running application: its frame shown on the offscreen platform, every
// message box and dialog answered from the test (TNextAnswer), unanswered
// ones recorded as misses.
class TAppFixture {
public:
    TAppFixture()
    {
        TNextAnswer::Reset();
        TNextAnswer::SetUnattended(true);
        app = std::make_unique<TSelvoApp>();
        app->InitMainWindow();
        app->Frame->show();
        app->Frame->activateWindow();
        if (!QTest::qWaitForWindowActive(app->Frame))
            qWarning("the frame did not become active");
    }

    ~TAppFixture()
    {
        // Leave without the unsaved-changes questions.
        for (TMDIChild* child : app->Client->Children())
            child->ConfirmClose();
        app.reset();
    }

    QAction* Action(int id) { return app->Commands().Action(id); }

    // Triggers command id as the user would: only if its enabler allows it.
    bool Trigger(int id)
    {
        app->Commands().UpdateCommands();
        QAction* action = Action(id);
        if (!action->isEnabled())
            return false;
        action->trigger();
        return true;
    }

    bool Enabled(int id)
    {
        app->Commands().UpdateCommands();
        return Action(id)->isEnabled();
    }

    QStringList MenuTitles() const
    {
        QStringList titles;
        for (QAction* entry : app->Frame->menuBar()->actions())
            titles << entry->text();
        return titles;
    }

    TMyMDIChild* Active() const { return app->Client->ActiveDocument(); }
    int Documents() const { return app->Client->NumChildren(); }

    // Opens path through File > Open, answering the open dialog.
    TMyMDIChild* Open(const QString& path)
    {
        TNextAnswer::File(path);
        if (!Trigger(CM_FILEOPEN))
            return nullptr;
        return Active();
    }

    TMyMDIChild* New()
    {
        if (!Trigger(CM_FILENEW))
            return nullptr;
        return Active();
    }

    // Lets the event loop wait once, so the idle work (enablers, idle action) runs.
    static void Idle()
    {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }

    QString CaretField() const { return app->tg->text(); }

    std::unique_ptr<TSelvoApp> app;
};

// Writes bytes to path; false if that failed.
inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#endif
