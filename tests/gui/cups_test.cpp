// Printing through a print system as a user's printer: a private cupsd
// with two PDF queues (tests/gui/privatecups.sh), the first the default.
// Every print path of the program prints to it and the PDF the queue made
// is read back; a change of the default printer is followed; a job the
// print system does not take ends in the Print Error box. When no private
// cupsd can run on the machine, every test here reports itself skipped.
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QPageSetupDialog>
#include <QRegularExpression>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include "appfixture.h"
#include "desktop/extras/printsettings.h"
#include "desktop/views/asmdlg.h"
#include "core/machine/telkstrc.h"
#include "desktop/platform/printer.h"
#include "desktop/resources/rundialogs.h"
#include "core/util/mylistln.h"
#include "desktop/views/memdisplaydlg.h"
#include "desktop/views/outputdlg.h"
#include "desktop/views/pagerender.h"
#include "desktop/views/tmyedi.h"
#include "printedpdf.h"

namespace {

// Five instructions fill locations 00 to 04, so 0012 lies in 05, -003 in 06 and 9900 in 07. The
// run loads 12, adds -3, stores 9 in 07 and prints it. That gives the "(07) 0009" and "A-Register
// +0009" the tests look for, and 9900 shows up if the store never happened.
const char kAddProgram[] = "1205 LDA\n1406 IAD\n2007 STA\n6607 PRI\n0000 HLT\n0012\n-003\n9900\n";
// The same sum with labels: five instructions precede X, so X, Y and Z follow at 05, 06 and 07.
const char kAddAssembly[] = "      LDA X\n      IAD Y\n      STA Z\n      PRI Z\n      HLT\n"
                            "X     DEC 0012\nY     DEC -003\nZ     DEC 0000\n      END\n";
// File > Print's job is titled as the MDI client: without a title.
const char kPrintError[] = "'' not printed. Error encountered during print.";

QString Script()
{
    // TELK_SOURCE_DIR has to be a string literal, because it is joined with the next one at
    // compile time.
    return QStringLiteral(TELK_SOURCE_DIR "/tests/gui/privatecups.sh");
}

// Runs a command of the print system against the private server.
bool Run(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    // The child inherits this process's environment. The CUPS_SERVER that initTestCase sets there
    // is what sends lpadmin, cupsreject and cupsaccept to the private server.
    QProcess process;
    process.start(program, arguments);
    // This is also false when the program could not be started. After 30 seconds the return
    // destroys the QProcess, which kills a child that is still running.
    if (!process.waitForFinished(30000))
        return false;
    // The output is handed over before the exit code is judged, so a failing command can still
    // explain itself; Start returns that text as its reason.
    if (output != nullptr)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The private print system: its folder, server and queues.
class TPrivateCups {
public:
    // Starts the server; the reason when it could not.
    QString Start()
    {
        if (!folder_.isValid())
            return QStringLiteral("no temporary folder");
        // QTemporaryDir gives access to its owner alone. Read and search rights for the others let
        // processes under another user id reach the socket and the output folders inside.
        QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::ExeGroup |
                                                  QFile::ReadOther | QFile::ExeOther);
        QString output;
        if (!Run(Script(), {QStringLiteral("start"), folder_.path()}, &output))
            return output.trimmed();
        return QString();
    }
    // The result is dropped, since a server may be stopped twice: the "stop" row of the last test
    // does so before it starts the server again.
    void Stop() { Run(Script(), {QStringLiteral("stop"), folder_.path()}); }

    QString Socket() const { return folder_.filePath(QStringLiteral("cups.sock")); }
    // Queue 1 is TELKPDF, the default, and queue 2 is TELKPDF2.
    QString Out(int queue) const { return folder_.filePath(QStringLiteral("out%1").arg(queue)); }

    // The names of the jobs the server finished, oldest first, from its page
    // log: "QUEUE USER JOB [TIME] total PAGES BILLING HOST NAME MEDIA SIDES".
    QStringList JobNames() const
    {
        // A log that cannot be opened counts as no finished jobs, which suits a server that has
        // printed nothing yet.
        QFile log(folder_.filePath(QStringLiteral("log/page_log")));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        // A job name may contain spaces, so the greedy group takes everything up to the last two
        // fields. An entry ending in "add.tlk (output) A4 one-sided" yields "add.tlk (output)".
        // Lines of another form, such as the empty piece after the last newline, are passed over.
        static const QRegularExpression line(
            QStringLiteral("^\\S+ \\S+ \\d+ \\[[^\\]]*\\] total \\d+ \\S+ \\S+ (.*) \\S+ \\S+$"));
        QStringList names;
        for (const QByteArray& entry : log.readAll().split('\n'))
            if (const QRegularExpressionMatch match = line.match(QString::fromUtf8(entry)); match.hasMatch())
                names << match.captured(1);
        return names;
    }

    // The name of the next job the server finishes after the count it had.
    QString NextJobName(int finishedBefore) const
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20000) {
            const QStringList names = JobNames();
            // The earlier count doubles as the index of the new entry: with 3 jobs finished
            // before, names.at(3) is the fourth. This holds as long as the log only grows.
            if (names.size() > finishedBefore)
                return names.at(finishedBefore);
            QTest::qWait(100);
        }
        return QString();
    }

private:
    QTemporaryDir folder_{QDir::tempPath() + QStringLiteral("/telkcupsXXXXXX")};
};

// The text of the PDF the queue writes next into folder, once complete.
QString NextPdfText(const QString& folder, const QStringList& before)
{
    // A new PDF is recognised by a name missing from before, so the caller must take that list
    // before it starts the job. After 20 seconds without one the result is empty, and the callers'
    // checks on the text fail.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        const QStringList now = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
        for (const QString& name : now) {
            if (before.contains(name))
                continue;
            QString text;
            // A PDF still being written makes pdftotext fail or yields no text; the file is then
            // tried again on the next round. The "-" sends the text to standard output, where Run
            // collects it, and -layout keeps the spacing that tests for indented lines need.
            if (Run(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QDir(folder).filePath(name), QStringLiteral("-")}, &text) &&
                !text.trimmed().isEmpty())
                return text;
        }
        QTest::qWait(100);
    }
    return QString();
}

QStringList PdfsIn(const QString& folder)
{
    // Without a sort flag QDir orders by name, so two lists of the same files compare equal
    // whatever their times.
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

// The path of the PDF the queue writes next into folder, once it holds text.
QString NextPdf(const QString& folder, const QStringList& before)
{
    if (NextPdfText(folder, before).isEmpty())
        return QString();
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time))
        if (!before.contains(name))
            return QDir(folder).filePath(name);
    return QString();
}

// A PDF the queue printed on printer's page, its words laid back onto the
// grid of the print font (one logical unit of a page is one screen pixel).
TPrintedPdf ReadPdf(const QString& path, const QPrinter& printer)
{
    const QFontMetrics metrics(PageFont());
    const double points = 72.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Point);
    return TPrintedPdf(path, (metrics.height() + metrics.leading()) * points,
                       QFontMetricsF(PageFont()).horizontalAdvance(QLatin1Char('0')) * points,
                       paint.left() + 20 * points, paint.top());
}

// The rows of text of every page, in order: between the header and the foot.
QStringList TextRows(const TPrintedPdf& pdf)
{
    static const QRegularExpression foot(QStringLiteral("^ *Page \\d+ of \\d+$"));
    QStringList rows;
    for (int page = 1; page <= pdf.PageCount(); ++page) {
        const QMap<int, QString> printed = pdf.Rows(page);
        for (auto row = printed.begin(); row != printed.end(); ++row)
            if (row.key() >= 5 && !foot.match(row.value()).hasMatch())
                rows << row.value();
    }
    return rows;
}

// An assembly program of 96 lines whose remarks reach the listing's last
// column: each row of its listing is 87 characters, blanks at the end.
QByteArray NinetySixLines()
{
    QByteArray source = "LOOP  LDA N                 count down from the number in N to zero, once a pass\n";
    for (int step = 1; step <= 93; ++step)
        source += QStringLiteral("      NOP                   step %1 of the long program, with a remark to the end\n")
                      .arg(step, 2, 10, QLatin1Char('0'))
                      .toLatin1();
    return source + "N     DEC 0005\n      END\n";
}

// The application with the print system's default queue as its printer.
class TCupsApp : public TAppFixture {
public:
    // OutputLines is shared by all tests in the process, so lines left by an earlier run are
    // removed before a test prints its own.
    TCupsApp() { OutputLines.Clear(); }

    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        // The QFile is closed as it goes out of scope, so the bytes are in the file before the
        // caller opens the path.
        return path;
    }

    // As a member of the derived class it is destroyed before the base destructor runs: the files
    // are gone by the time the application closes its windows.
    QTemporaryDir folder;
};

bool ShownPrintError()
{
    // The record covers every box shown since the last TNextAnswer::Reset, which each new fixture
    // calls. Caption and text must both match exactly.
    for (const TShownBox& box : TNextAnswer::Shown()) {
        if (box.caption == QStringLiteral("Print Error") && box.text == QString::fromLatin1(kPrintError))
            return true;
    }
    return false;
}

} // namespace

class TCupsTest : public QObject {
    Q_OBJECT

    TPrivateCups cups_;
    bool running_ = false;

private slots:
    void initTestCase()
    {
        // CUPS takes a value that starts with a slash as the path of a local socket. It is set
        // before the first question about printers, so that the user's own print system is not
        // asked.
        qputenv("CUPS_SERVER", cups_.Socket().toLocal8Bit());
        const QString failure = cups_.Start();
        // A skip here skips every test, but cleanupTestCase still runs; running_ tells it whether
        // there is a server to stop.
        if (!failure.isEmpty())
            QSKIP(qPrintable(QStringLiteral("private cupsd could not start: ") + failure));
        // Set before the comparison, so the server is stopped even when the default queue turns
        // out to be wrong.
        running_ = true;
        QCOMPARE(SystemDefaultPrinter(), QStringLiteral("TELKPDF"));
    }

    void cleanupTestCase()
    {
        if (running_)
            cups_.Stop();
    }

    void cleanup()
    {
        // This runs after every test and every data row. A miss is a box or dialog the test did
        // not foresee; a pending answer belongs to one that never came.
        QVERIFY2(TNextAnswer::Misses().isEmpty(), qPrintable(TNextAnswer::Misses().join("; ")));
        QCOMPARE(TNextAnswer::Pending(), 0);
    }

    void filePrintGoesToTheDefaultQueue()
    {
        TCupsApp fx;
        const QString path = fx.Write(QStringLiteral("squares.asm"), "      HLT\n      END\n");
        QVERIFY(fx.Open(path));
        // The PDFs and the job count are both noted before the trigger; otherwise a fast queue
        // could finish first and its job would pass for an old one.
        const QStringList before = PdfsIn(cups_.Out(1));
        const int finished = cups_.JobNames().size();
        TNextAnswer::PrintToPrinter();
        QVERIFY(fx.Trigger(CM_FILEPRINT));
        const QString text = NextPdfText(cups_.Out(1), before);
        QVERIFY2(text.contains(path) && text.contains(QStringLiteral("DATE: ")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("      HLT")));
        QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
        QVERIFY(!ShownPrintError());
        // The queue lists the job under the document's name.
        QCOMPARE(cups_.NextJobName(finished), QStringLiteral("squares.asm"));
    }

    void resultWindowsPrintToTheDefaultQueue()
    {
        TCupsApp fx;
        // TheMachine outlives the application, so it is cleared to keep an earlier result from
        // passing for this run's.
        FillMachine(TheMachine, " 0000");
        const QString program = fx.Write(QStringLiteral("add.tlk"), kAddProgram);
        QVERIFY(fx.Open(program));
        const QString out = cups_.Out(1);

        QStringList before = PdfsIn(out);
        const int finished = cups_.JobNames().size();
        TNextAnswer::Box(TBoxAnswer::Ok);
        QString outputText;
        QString memoryText;
        // The callback runs inside Trigger(CM_RUNR), while the output window is open. A QVERIFY
        // that fails in it leaves only the callback, so the texts are declared outside and checked
        // afterwards, where an empty one fails the test.
        TNextAnswer::Dialog([&](QDialog& dialog) {
            auto* output = qobject_cast<TOutputDlg*>(&dialog);
            QVERIFY(output != nullptr);
            TNextAnswer::PrintToPrinter();
            output->Button(IDC_PRINTOUTPUT)->click();
            outputText = NextPdfText(out, before);
            // The list is taken anew, or the output's PDF would count as the next one and be read
            // as the memory print.
            before = PdfsIn(out);
            TNextAnswer::PrintToPrinter();
            output->Button(IDC_PRINTOUTMEM)->click();
            memoryText = NextPdfText(out, before);
        });
        QVERIFY(fx.Trigger(CM_RUNR));
        QVERIFY2(outputText.contains(QStringLiteral("TELK Output for ") + program), qPrintable(outputText));
        QVERIFY(outputText.contains(QStringLiteral("(07) 0009")));
        QVERIFY2(memoryText.contains(QStringLiteral("TELK Computer Memory")), qPrintable(memoryText));
        QVERIFY(memoryText.contains(QStringLiteral("Program: ") + program));
        QVERIFY(memoryText.contains(QRegularExpression(QStringLiteral("A-Register +0009"))));
        // The queue may write a job's PDF before it logs the job, so each
        // name is waited for.
        QCOMPARE(cups_.NextJobName(finished), QStringLiteral("add.tlk (output)"));
        // The output was printed first: with 4 jobs finished before, it is entry 4 and the memory
        // print entry 5.
        QCOMPARE(cups_.NextJobName(finished + 1), QStringLiteral("add.tlk (memory)"));

        before = PdfsIn(out);
        QString dumpText;
        TNextAnswer::Dialog([&](QDialog& dialog) {
            auto* display = qobject_cast<TMemDisplayDlg2*>(&dialog);
            QVERIFY(display != nullptr);
            TNextAnswer::PrintToPrinter();
            display->Button(IDC_PRINTMEM)->click();
            dumpText = NextPdfText(out, before);
        });
        // Nothing is run again in between, so the display shows the machine as the program left
        // it, with 9 still in 07.
        QVERIFY(fx.Trigger(CM_MEMDISPLAY));
        QVERIFY2(dumpText.contains(QStringLiteral("(07) 0009")), qPrintable(dumpText));
        QVERIFY(dumpText.contains(QStringLiteral("Q-Register ")));

        const QString assembly = fx.Write(QStringLiteral("add.asm"), kAddAssembly);
        QVERIFY(fx.Open(assembly));
        before = PdfsIn(out);
        QString listingText;
        // Assembling brings up a message box as well as the listing window, and each needs its own
        // answer.
        TNextAnswer::Box(TBoxAnswer::Ok);
        TNextAnswer::Dialog([&](QDialog& dialog) {
            auto* listing = qobject_cast<TAsmDlg*>(&dialog);
            QVERIFY(listing != nullptr);
            TNextAnswer::PrintToPrinter();
            listing->Button(IDC_PRINTLISTING)->click();
            listingText = NextPdfText(out, before);
        });
        QVERIFY(fx.Trigger(CM_ASSEMBLE));
        // On the queue's A4 page the header shortens the path to keep the date.
        QVERIFY2(listingText.contains(QStringLiteral("Assembly of Program ")) &&
                     listingText.contains(QStringLiteral("/add.asm")),
                 qPrintable(listingText));
        QVERIFY(!ShownPrintError());
    }

    void listingRowsFitA4AndLetterAtTheQueuesMargins_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<QSizeF>("points");
        QTest::newRow("A4") << QPageSize::A4 << QSizeF(595, 842);
        QTest::newRow("Letter") << QPageSize::Letter << QSizeF(612, 792);
    }

    // Each 87-character row of a listing, padded with blanks, takes one row
    // of the page, the rule of = whole: a 96-line program prints on two
    // pages, every listing line once, in order, and no row is marked.
    void listingRowsFitA4AndLetterAtTheQueuesMargins()
    {
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(QSizeF, points);
        TCupsApp fx;
        QPrinter& printer = fx.app->Prints().GetPrinter()->Device();
        const QMarginsF own = printer.pageLayout().margins(QPageLayout::Millimeter);
        QVERIFY(printer.setPageSize(QPageSize(paper)));
        QCOMPARE(printer.pageLayout().margins(QPageLayout::Millimeter), own);
        QVERIFY(fx.Open(fx.Write(QStringLiteral("long.asm"), NinetySixLines())));
        const QString out = cups_.Out(1);
        const QStringList before = PdfsIn(out);
        QString listing;
        QString pdfPath;
        TNextAnswer::Box(TBoxAnswer::Ok);
        TNextAnswer::Dialog([&](QDialog& dialog) {
            auto* window = qobject_cast<TAsmDlg*>(&dialog);
            QVERIFY(window != nullptr);
            listing = window->ListingView()->GetText();
            TNextAnswer::PrintToPrinter();
            window->Button(IDC_PRINTLISTING)->click();
            pdfPath = NextPdf(out, before);
        });
        QVERIFY(fx.Trigger(CM_ASSEMBLE));
        const TPrintedPdf pdf = ReadPdf(pdfPath, printer);
        QVERIFY2(pdf.Error().isEmpty(), qPrintable(pdf.Error()));
        QCOMPARE(pdf.PageSize(), points);
        QCOMPARE(pdf.PageCount(), 2);

        QStringList lines = listing.split(QLatin1Char('\n'));
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        QCOMPARE(lines.size(), 100);
        QVERIFY2(lines.at(2) == QString(87, QLatin1Char('=')) && lines.at(3).size() == 87, qPrintable(lines.at(3)));
        for (QString& line : lines) {
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
        }
        QCOMPARE(TextRows(pdf), lines);
    }

    // A line wider than the page goes on over a row marked with the mark,
    // which reads back from the queue's PDF as itself; its trailing blanks
    // take no row.
    void wideLineGoesOnUnderAMarkThatReadsBack()
    {
        TCupsApp fx;
        QString wide;
        for (int i = 0; i < 120; ++i)
            wide += QChar(u'A' + i % 26);
        const QString path = fx.Write(QStringLiteral("wide.txt"),
                                      (wide + QString(200, QLatin1Char(' ')) + QStringLiteral("\nafter\n")).toLatin1());
        QVERIFY(fx.Open(path));
        const QString out = cups_.Out(1);
        const QStringList before = PdfsIn(out);
        TNextAnswer::PrintToPrinter();
        QVERIFY(fx.Trigger(CM_FILEPRINT));
        const TPrintedPdf pdf = ReadPdf(NextPdf(out, before), fx.app->Prints().GetPrinter()->Device());
        QVERIFY2(pdf.Error().isEmpty(), qPrintable(pdf.Error()));
        const QStringList rows = TextRows(pdf);
        QCOMPARE(rows.size(), 3);
        QVERIFY2(rows.at(0).size() >= 87 && wide.startsWith(rows.at(0)), qPrintable(rows.at(0)));
        QCOMPARE(rows.at(1), QString(QChar(kContinuationMark)) + QLatin1Char(' ') + wide.mid(rows.at(0).size()));
        QCOMPARE(rows.at(2), QStringLiteral("after"));
    }

    void printDialogOffersTheJobsFileWithAQueueChosen()
    {
        TCupsApp fx;
        const QString path = fx.Write(QStringLiteral("squares.asm"), "      HLT\n      END\n");
        QVERIFY(fx.Open(path));
        QString offered;
        QString printer;
        TNextAnswer::Dialog([&](QDialog& dialog) {
            auto* print = qobject_cast<QPrintDialog*>(&dialog);
            QVERIFY(print != nullptr);
            printer = print->printer()->printerName();
            // The field is found by the object name it has inside Qt's print dialog, so the test
            // depends on that name.
            auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
            QVERIFY(field != nullptr);
            offered = field->text();
        });
        QVERIFY(fx.Trigger(CM_FILEPRINT));
        QCOMPARE(printer, QStringLiteral("TELKPDF"));
        // The offered file lies beside the document with the extension replaced: squares.asm gives
        // squares.pdf.
        QCOMPARE(offered, fx.folder.filePath(QStringLiteral("squares.pdf")));
    }

    void aNewDefaultPrinterTakesTheNextJob()
    {
        TCupsApp fx;
        const QString path = fx.Write(QStringLiteral("first.tlk"), "0000 HLT\n");
        QVERIFY(fx.Open(path));
        QStringList before = PdfsIn(cups_.Out(1));
        TNextAnswer::PrintToPrinter();
        QVERIFY(fx.Trigger(CM_FILEPRINT));
        QVERIFY(!NextPdfText(cups_.Out(1), before).isEmpty());

        // The default changes while the application is running, so the next job arrives at the
        // second queue only if the program asks for the default again.
        QVERIFY(Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("TELKPDF2")}));
        const QStringList firstQueue = PdfsIn(cups_.Out(1));
        before = PdfsIn(cups_.Out(2));
        TNextAnswer::PrintToPrinter();
        QVERIFY(fx.Trigger(CM_FILEPRINT));
        const QString text = NextPdfText(cups_.Out(2), before);
        // The default is put back before the checks, because a failed check leaves the test at
        // once and the later tests expect TELKPDF.
        QVERIFY(Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("TELKPDF")}));
        QVERIFY2(text.contains(path), qPrintable(text));
        QCOMPARE(PdfsIn(cups_.Out(1)), firstQueue);
        // The default is TELKPDF again by now, yet the device named is still the one the last job
        // used: PrinterDevice alone does not look up the default.
        QCOMPARE(fx.app->Prints().PrinterDevice(), QStringLiteral("TELKPDF2"));
    }

    void printerSetupMarginsAreKeptForEachPrinter()
    {
        TCupsApp fx;
        QVERIFY(fx.Open(fx.Write(QStringLiteral("margins.tlk"), "0000 HLT\n")));
        // Each call goes through GetPrinter, which takes up a changed default printer, so the same
        // lambda reads the margins of whichever queue is the default at that moment.
        const auto margins = [&fx] {
            return fx.app->Prints().GetPrinter()->Device().pageLayout().margins(QPageLayout::Millimeter);
        };
        const QMarginsF own = margins();
        // If the margins were 20 mm from the start, the comparison after the dialog would prove
        // nothing.
        QVERIFY(own != QMarginsF(20, 20, 20, 20));
        TNextAnswer::Dialog([](QDialog& dialog) {
            auto* setup = qobject_cast<QPageSetupDialog*>(&dialog);
            QVERIFY(setup != nullptr);
            for (const char* side : {"leftMargin", "topMargin", "rightMargin", "bottomMargin"}) {
                auto* box = setup->findChild<QDoubleSpinBox*>(QLatin1String(side));
                QVERIFY2(box != nullptr, side);
                // The number counts in the unit the dialog shows; the comparison below expects
                // that to be millimetres.
                box->setValue(20);
            }
            setup->accept();
        });
        QVERIFY(fx.Trigger(CM_FILEPRINTERSETUP));
        QCOMPARE(margins(), QMarginsF(20, 20, 20, 20));

        // The other queue has its own; back on the first, its margins return.
        QVERIFY(Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("TELKPDF2")}));
        const QMarginsF other = margins();
        QVERIFY(Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("TELKPDF")}));
        const QMarginsF back = margins();
        // The first queue's former margins are stored again before the comparisons, any of which
        // could end the test and leave 20 mm to later ones.
        StoreMargins(QStringLiteral("TELKPDF"), own);
        QCOMPARE(fx.app->Prints().PrinterDevice(), QStringLiteral("TELKPDF"));
        // Both queues start with equal margins, so the second one still showing them proves that
        // the 20 mm went to the first alone.
        QCOMPARE(other, own);
        QCOMPARE(back, QMarginsF(20, 20, 20, 20));
    }

    void aJobThePrintSystemDoesNotTakeIsReported_data()
    {
        // The test runs once for each row. "reject" takes effect before printing starts, the other
        // two from the callback of the print dialog.
        QTest::addColumn<QString>("what");
        QTest::newRow("the queue rejects jobs") << QStringLiteral("reject");
        QTest::newRow("the queue is deleted while the print dialog is open") << QStringLiteral("delete");
        QTest::newRow("cupsd stops while the print dialog is open") << QStringLiteral("stop");
    }

    void aJobThePrintSystemDoesNotTakeIsReported()
    {
        QFETCH(QString, what);
        TCupsApp fx;
        QVERIFY(fx.Open(fx.Write(QStringLiteral("lost.tlk"), "0000 HLT\n")));
        // The printer object is made with the queue still there.
        QCOMPARE(fx.app->Prints().GetPrinter()->Device().printerName(), QStringLiteral("TELKPDF"));
        const QString queue = QStringLiteral("TELKPDF");
        if (what == QStringLiteral("reject"))
            QVERIFY(Run(QStringLiteral("cupsreject"), {queue}));
        const QStringList before = PdfsIn(cups_.Out(1));
        // The callback ignores what Run returns; if the command failed, the job would go through
        // and the missing error box would show it.
        TNextAnswer::PrintToPrinter([&] {
            if (what == QStringLiteral("delete"))
                Run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue});
            else if (what == QStringLiteral("stop"))
                cups_.Stop();
        });
        TNextAnswer::Box(TBoxAnswer::Ok);
        QVERIFY(fx.Trigger(CM_FILEPRINT));
        // The outcome is only noted here and checked after the repair, so a failure does not leave
        // a broken print system to the next row.
        const bool reported = ShownPrintError();

        // Put the print system back for the tests that follow.
        if (what == QStringLiteral("reject"))
            QVERIFY(Run(QStringLiteral("cupsaccept"), {queue}));
        if (what == QStringLiteral("stop") || what == QStringLiteral("delete")) {
            // After "delete" the server is still up and has to be stopped first. Start then sets
            // up the queues again in the same folder, so the socket path in CUPS_SERVER stays
            // valid.
            cups_.Stop();
            const QString failure = cups_.Start();
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
        QVERIFY2(reported, "no Print Error box");
        QCOMPARE(PdfsIn(cups_.Out(1)), before);

        // With the print system back, the same application prints again.
        TNextAnswer::Reset();
        // Reset clears the record of the first job's error box, so the last check speaks of the
        // second job alone. Unattended mode is set again after it, as in the fixture's
        // constructor.
        TNextAnswer::SetUnattended(true);
        TNextAnswer::PrintToPrinter();
        QVERIFY(fx.Trigger(CM_FILEPRINT));
        // The old list still serves, as the comparison above showed that the lost job added no
        // PDF.
        QVERIFY(!NextPdfText(cups_.Out(1), before).isEmpty());
        QVERIFY(!ShownPrintError());
    }
};

// The main function made here creates the QApplication that widgets need. The moc output is
// included below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TCupsTest)
#include "cups_test.moc"
