// Unsaved work survives a run that is killed: the program is started as a
// process of its own, edits two documents, copies them for recovery and is
// killed with SIGKILL; the next start offers them back.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

#include "appfixture.h"
#include "desktop/extras/extracommands.h"
#include "desktop/extras/recovery.h"
#include "desktop/extras/settings.h"

namespace {

const char kCrashingRun[] = "--crashing-run";
// The student's file: its lines end in CRLF, a lone CR and LF.
const char kProgramBytes[] = "1203\r\n6603\r6604\n";
const char kOfferStart[] = "TELK found unsaved work from a run that ended unexpectedly: ";

// The killed run: opens file, types at the end of its first line, types a
// line into a new assembly document, copies both for recovery every 50 ms and says "ready" once the
// copies are there. Then it waits to be killed.
int CrashingRun(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TNextAnswer::SetUnattended(true);
    SetKeepBetweenRuns(true);
    TSelvoApp app;
    app.InitMainWindow();
    app.Frame->show();
    app.Extras()->OpenFiles({QString::fromLocal8Bit(argv[2])});
    app.Client->ActiveDocument()->tedit->moveCursor(QTextCursor::EndOfLine);
    app.Client->ActiveDocument()->tedit->insertPlainText(QStringLiteral(" typed before the crash"));
    TMyEditFile* untitled = app.Extras()->NewProgram(telk::DocumentKind::Assembly)->tedit;
    untitled->moveCursor(QTextCursor::End);
    untitled->insertPlainText(QStringLiteral("X     DEC 0001\n"));
    app.Extras()->Recovery().Start(50);
    QTimer::singleShot(300, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return application.exec();
}

QStringList FilesUnder(const QString& folder)
{
    QStringList files;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    return files;
}

} // namespace

class TRecoveryTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;
    QString program_;
    QString state_;

    // Runs the program to its kill; the copies it left.
    QStringList KilledRun()
    {
        QProcess run;
        run.setProgram(QCoreApplication::applicationFilePath());
        run.setArguments({kCrashingRun, program_});
        run.start();
        if (!run.waitForStarted(5000))
            return {"did not start"};
        while (!run.readAllStandardOutput().contains("ready")) {
            if (!run.waitForReadyRead(10000))
                return {"never ready"};
        }
        run.kill();  // SIGKILL: no clean-up of any kind runs
        run.waitForFinished(5000);
        return FilesUnder(state_);
    }

private slots:
    void initTestCase()
    {
        state_ = home_.filePath("state");
        qputenv("XDG_STATE_HOME", state_.toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home_.filePath("config"));
        program_ = home_.filePath("work.tlk");
        QVERIFY(WriteFile(program_, kProgramBytes));
    }

    void killedRunIsOfferedAndRecoveredWithNamesAndUnsavedChanges()
    {
        const QStringList copies = KilledRun();
        QVERIFY2(copies.filter(".telk-recovery").size() == 2, qPrintable(copies.join('\n')));
        // The student's file was never touched.
        QCOMPARE(ReadFile(program_), QByteArray(kProgramBytes));

        SetKeepBetweenRuns(true);
        {
            TAppFixture next;
            TNextAnswer::Box(TBoxAnswer::Yes);
            next.app->Extras()->StartRecovery();
            QCOMPARE(TNextAnswer::Shown().size(), size_t(1));
            const QString offer = TNextAnswer::Shown()[0].text;
            QVERIFY2(offer.startsWith(kOfferStart), qPrintable(offer));
            QVERIFY(offer.contains(program_));
            QVERIFY(offer.contains("Untitled"));
            QCOMPARE(next.Documents(), 2);
            TMyEditFile* named = nullptr;
            TMyEditFile* untitled = nullptr;
            for (TMDIChild* window : next.app->Client->Children()) {
                TMyEditFile* editor = static_cast<TMyMDIChild*>(window)->tedit;
                (editor->FileName().isEmpty() ? untitled : named) = editor;
            }
            QVERIFY(named != nullptr && untitled != nullptr);
            QCOMPARE(named->FileName(), program_);
            QVERIFY(named->IsModified());
            QCOMPARE(named->GetText(), QStringLiteral("1203 typed before the crash\n6603\n6604\n"));
            QVERIFY(untitled->IsModified());
            QVERIFY(untitled->GetText().endsWith("X     DEC 0001\n"));
            QCOMPARE(static_cast<TMyMDIChild*>(untitled->parentWidget())->UntitledKind, telk::DocumentKind::Assembly);
            // Save writes where the student meant, and changes only the
            // line that was edited: the other lines keep their own ends.
            next.app->Client->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(named->parentWidget()));
            QVERIFY(next.Trigger(CM_FILESAVE));
            QCOMPARE(ReadFile(program_), QByteArray("1203 typed before the crash\r\n6603\r6604\n"));
            // The recovered assembly stays assembly on every way to a name:
            // Ctrl+S offers the assembler's filter, and so does the save that
            // closing asks for, which adds the assembler's extension.
            auto* untitledWindow = qobject_cast<QMdiSubWindow*>(untitled->parentWidget());
            next.app->Client->setActiveSubWindow(untitledWindow);
            TNextAnswer::CancelFile();
            QTest::keyClick(untitled, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(TNextAnswer::LastFileFilterOffered(), 1);
            QCOMPARE(static_cast<TMyMDIChild*>(untitledWindow)->Kind(), telk::DocumentKind::Assembly);
            TNextAnswer::Box(TBoxAnswer::Yes);
            TNextAnswer::File(home_.filePath("recov"));
            untitledWindow->close();
            QCOMPARE(TNextAnswer::LastFileFilter(), next.app->FileData.Filter);
            QCOMPARE(TNextAnswer::LastFileFilterOffered(), 1);
            QVERIFY(ReadFile(home_.filePath("recov.asm")).endsWith("X     DEC 0001\n"));
            QVERIFY(TNextAnswer::Misses().isEmpty());
            // The crashed run's folder is gone; this run keeps the recovered work.
            QVERIFY(FilesUnder(state_).filter(".telk-recovery").size() <= 1);
        }
        // This run ended normally: nothing is left to recover.
        QCOMPARE(FilesUnder(state_), QStringList());
        SetKeepBetweenRuns(false);
        QVERIFY(WriteFile(program_, kProgramBytes));
    }

    void discardedWorkIsNotOfferedAgain()
    {
        QCOMPARE(KilledRun().filter(".telk-recovery").size(), 2);
        SetKeepBetweenRuns(true);
        {
            TAppFixture next;
            TNextAnswer::Box(TBoxAnswer::No);
            next.app->Extras()->StartRecovery();
            QCOMPARE(next.Documents(), 0);
            QCOMPARE(FilesUnder(state_), QStringList());
        }
        TAppFixture again;
        again.app->Extras()->StartRecovery();
        QCOMPARE(TNextAnswer::Shown().size(), size_t(0));
        SetKeepBetweenRuns(false);
    }

    void aDocumentClosedNormallyLosesItsCopy()
    {
        SetKeepBetweenRuns(true);
        TAppFixture run;
        TMyMDIChild* child = run.New();
        QTest::keyClicks(child->tedit, QStringLiteral("6601"));
        run.app->Extras()->Recovery().SaveNow();
        QCOMPARE(FilesUnder(state_).filter(".telk-recovery").size(), 1);
        TNextAnswer::Box(TBoxAnswer::No);
        child->close();
        QTRY_COMPARE(FilesUnder(state_).filter(".telk-recovery").size(), 0);
        SetKeepBetweenRuns(false);
    }
};

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], kCrashingRun) == 0)
        return CrashingRun(argc, argv);
    QApplication application(argc, argv);
    TRecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "recovery_test.moc"
