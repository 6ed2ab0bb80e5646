// Pages on the printer's own paper: headers that fit across it, the print
// preview showing the pages a job prints, and the file each print dialog
// offers.
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "appfixture.h"
#include "desktop/views/asmdlg.h"
#include "core/machine/telkstrc.h"
#include "desktop/platform/printer.h"
#include "printedpdf.h"
#include "desktop/resources/rundialogs.h"
#include "core/util/mylistln.h"
#include "desktop/views/memdisplaydlg.h"
#include "desktop/views/outputdlg.h"
#include "desktop/views/pagerender.h"
#include "desktop/views/printfilename.h"
#include "desktop/views/printjob.h"
#include "desktop/views/tmyedi.h"

namespace {

// Rows count from 0 at the top of the printable area, as TPrintedPdf numbers them; the name and
// the date are expected in this one.
constexpr int kHeaderRow = 3;
// In logical units, from the printable area's left edge. ReadPdf adds it to find column 0 and
// ColumnsAcross takes it off the width, so both go wrong if the printout's own indent changes.
constexpr int kLineLeft = 20;

const char kAddProgram[] = "1205 LDA\n1406 IAD\n2007 STA\n6607 PRI\n0000 HLT\n0012\n-003\n9900\n";

// One logical unit of a printed page is one screen pixel.
double PointsPerUnit()
{
    // A point is 1/72 inch: at 96 dots per inch a unit is 0.75 points, and kLineLeft comes to 15
    // points.
    return 72.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchY();
}

// Reads a PDF printed on printer's page as it is set up (paper and margins).
TPrintedPdf ReadPdf(const QString& path, const QPrinter& printer)
{
    // The font is measured in screen units and scaled to points, the unit of the word boxes that
    // TPrintedPdf sorts into rows and columns.
    const QFontMetricsF metrics(PageFont());
    const double points = PointsPerUnit();
    // The layout is read now, not when the job ran, so the printer must still have the paper and
    // margins it printed with.
    const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Point);
    return TPrintedPdf(path, (metrics.height() + metrics.leading()) * points,
                       metrics.horizontalAdvance(QLatin1Char('0')) * points,
                       paint.left() + kLineLeft * points, paint.top());
}

// The characters of the print font across the printable width, right of
// the rows' left end, kLineLeft units in: measured as the printout measures
// them, the page's width in logical units (screen pixels, rounded) and the
// font's advance on the printer.
int ColumnsAcross(const QPrinter& printer)
{
    // Device dots become screen pixels. For example 9600 dots at 1200 dots per inch are 8 inches,
    // or 768 units on a screen of 96 dots per inch.
    const int units = static_cast<int>(std::lround(static_cast<double>(printer.width()) *
                                                   QGuiApplication::primaryScreen()->logicalDotsPerInchX() /
                                                   printer.logicalDpiX()));
    // The cast drops a character that fits only in part: (768 - 20) / 8 is 93.5, which gives 93
    // columns.
    return static_cast<int>((units - kLineLeft) / QFontMetricsF(PageFont(), &printer).horizontalAdvance(QLatin1Char('0')));
}

const QRegularExpression& WholeDate()
{
    // The final $ makes a date that lost its last characters fail to match. The pattern covers 31
    // characters, from the blank before DATE to the year.
    static const QRegularExpression date(QStringLiteral(
        " DATE: (Sun|Mon|Tue|Wed|Thu|Fri|Sat) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
        "[0-3]\\d [0-2]\\d:[0-5]\\d:[0-5]\\d \\d{4}$"));
    return date;
}

class TLayoutApp : public TAppFixture {
public:
    // Lines left in OutputLines by an earlier test must not turn up in this one's output.
    TLayoutApp() { OutputLines.Clear(); }

    QString Pdf(const QString& name) const { return folder.filePath(name + QStringLiteral(".pdf")); }

    // A file at a path of exactly length characters, in folders under ours.
    QString FileOfPathLength(int length, const QByteArray& bytes)
    {
        // Eight-character folders are added while one more still leaves room for the file name; a
        // filler folder then makes up the difference. With a temporary folder of 30 characters and
        // a length of 150, thirteen folders give 134.
        QString path = folder.path();
        const QString file = QStringLiteral("/squares.asm");
        while (path.size() + 8 + file.size() <= length)
            path += QStringLiteral("/week03x");
        // What is left after the file name and the filler's own slash. In the example 150 - 134 -
        // 12 - 1 is 3, so "/ddd" brings the folder to 138 and the file to 150.
        const int pad = length - path.size() - file.size() - 1;
        if (pad > 0)
            path += QLatin1Char('/') + QString(pad, QLatin1Char('d'));
        // Makes the whole chain of folders. On failure the empty result has the wrong size, which
        // the callers' comparison of the length catches.
        if (!QDir().mkpath(path))
            return QString();
        path += file;
        QFile out(path);
        // The file is closed when out goes out of scope, so the bytes are written out before a
        // caller opens the path.
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    // The folder is deleted together with the fixture, so a PDF has to be read back while the
    // fixture still exists.
    QTemporaryDir folder;
};

// The page count of the print preview dialog the next answer meets.
void AnswerPreviewWithItsPageCount(int& pages)
{
    // The lambda runs later, when the dialog opens, so pages must outlive that. A failed check
    // leaves the lambda early and pages keeps the caller's 0, which then fails the caller's
    // comparison too.
    TNextAnswer::Dialog([&pages](QDialog& dialog) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
        QVERIFY(preview != nullptr);
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        QVERIFY(widget != nullptr);
        // The pages have to be laid out before they can be counted; without this the count could
        // be that of a preview not yet generated.
        widget->updatePreview();
        pages = widget->pageCount();
    });
}

// The file the next print dialog offers; the dialog is then cancelled.
void AnswerPrintDialogWithItsFile(QString& file)
{
    TNextAnswer::Dialog([&file](QDialog& dialog) {
        QVERIFY(qobject_cast<QPrintDialog*>(&dialog) != nullptr);
        // The field is found by the object name it has inside Qt's own dialog; a dialog without
        // such a child fails the next check.
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(field != nullptr);
        file = field->text();
    });
}

} // namespace

// The tests that drive the program make a fresh TLayoutApp and queue their answers in TNextAnswer
// before triggering a command, because the dialogs open while the command is still running. What
// was printed is then read back from the PDF and compared with measurements taken from the same
// printer.
class TPrintLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this after every test and every data row. An answer still pending would
    // otherwise be given to a dialog of the next test.
    void cleanup()
    {
        QVERIFY2(TNextAnswer::Misses().isEmpty(), qPrintable(TNextAnswer::Misses().join("; ")));
        QCOMPARE(TNextAnswer::Pending(), 0);
    }

    void headerKeepsTheWholeDateOnThePrintersPage_data()
    {
        QTest::addColumn<int>("length");
        for (const int length : {10, 50, 61, 120, 200, 300})
            QTest::addRow("%d characters", length) << length;
    }

    void headerKeepsTheWholeDateOnThePrintersPage()
    {
        QFETCH(int, length);
        TLayoutApp fx;
        const QPrinter& printer = fx.app->Prints().GetPrinter()->Device();
        const int columns = ColumnsAcross(printer);
        QString name;
        // A real file needs room for the temporary folder, "/squares.asm" and more. With a folder
        // of 30 characters the limit is 43: the row of 10 names a view, the row of 50 opens a
        // file.
        if (length < fx.folder.path().size() + 13) {
            // Shorter than any path here: a result view's own name.
            name = QString(length, QLatin1Char('n'));
            TMyEdit view;
            view.SetEditName(name);
            view.SetText(QStringLiteral("text"));
            TNextAnswer::PrintTo(fx.Pdf(QStringLiteral("header")));
            PrintView(&fx.app->Prints(), fx.app->Frame, &view, QString::fromLatin1(kPrintJobTitle));
        } else {
            name = fx.FileOfPathLength(length, "      HLT\n");
            // Also stops the test when the file could not be made, as the name is then empty.
            QCOMPARE(name.size(), length);
            QVERIFY(fx.Open(name));
            TNextAnswer::PrintTo(fx.Pdf(QStringLiteral("header")));
            QVERIFY(fx.Trigger(CM_FILEPRINT));
        }
        const TPrintedPdf pdf = ReadPdf(fx.Pdf(QStringLiteral("header")), printer);
        QVERIFY2(pdf.Error().isEmpty(), qPrintable(pdf.Error()));
        const QString header = pdf.Row(1, kHeaderRow);
        QVERIFY2(WholeDate().match(header).hasMatch(), qPrintable(header));
        QVERIFY2(header.size() <= columns, qPrintable(QStringLiteral("%1 > %2").arg(header.size()).arg(columns)));
        // The 31 characters of the date and the four between it and the name are taken off,
        // leaving the name as printed.
        const QString shown = header.left(header.size() - 35);
        // On a page of 93 columns names of up to 58 characters appear whole: 50 does, 61 is
        // shortened.
        if (length + 35 <= columns) {
            QCOMPARE(shown, name);
        } else {
            QVERIFY2(shown.startsWith(QChar(0x2026)) && shown.endsWith(QStringLiteral("/squares.asm")),
                     qPrintable(shown));
            // Behind the one-character ellipsis there must be an unchanged tail of the path: it is
            // cut at its start and nowhere else.
            QVERIFY(name.endsWith(shown.mid(1)));
        }
    }

    void memoryPrintoutKeepsTheFileNameOfALongProgramPath()
    {
        TLayoutApp fx;
        const QString path = fx.FileOfPathLength(150, kAddProgram);
        QCOMPARE(path.size(), 150);
        QVERIFY(fx.Open(path));
        // The print dialog opens from within the memory window, so its answer is queued inside
        // this one, just before the click that needs it.
        TNextAnswer::Dialog([&fx](QDialog& dialog) {
            auto* display = qobject_cast<TMemDisplayDlg2*>(&dialog);
            QVERIFY(display != nullptr);
            TNextAnswer::PrintTo(fx.Pdf(QStringLiteral("memory")));
            display->Button(IDC_PRINTMEM)->click();
        });
        QVERIFY(fx.Trigger(CM_MEMDISPLAY));
        const QPrinter& printer = fx.app->Prints().GetPrinter()->Device();
        const TPrintedPdf pdf = ReadPdf(fx.Pdf(QStringLiteral("memory")), printer);
        QVERIFY2(pdf.Error().isEmpty(), qPrintable(pdf.Error()));
        // Below the dump and an empty row: the program, then the registers.
        const QString program = pdf.Row(1, 5 + 21);
        // The slash belongs to the expected start: the path may be cut only where a folder begins.
        // The comparison with the path below steps back by one to include that slash again.
        const QString start = QStringLiteral("Program: \u2026/");
        QVERIFY2(program.startsWith(start) && program.endsWith(QStringLiteral("/squares.asm")), qPrintable(program));
        QVERIFY(path.endsWith(program.mid(start.size() - 1)));
        QVERIFY2(program.size() <= ColumnsAcross(printer), qPrintable(program));
        // The registers follow in the very next row, so the long path did not spill into a second
        // one.
        QVERIFY(pdf.Row(1, 5 + 22).startsWith(QStringLiteral("Q-Register ")));
    }

    void resultViewsKeepTheFileNameOfAPathTooLongForTheirName()
    {
        // The 300 letters are ten groups of 30, each replaced by a folder of 28 characters. With
        // 13 characters before and 12 after them the path has 305. No such file is created.
        const QString path = QStringLiteral("/home/student") + QString(300, QLatin1Char('d')).replace(
            QRegularExpression(QStringLiteral("d{30}")), QStringLiteral("/week03_inputs_of_the_course")) +
            QStringLiteral("/squares.tlk");
        QVERIFY(path.size() > 300);
        TOutputDlg output(nullptr, path);
        const QString name = QString::fromUtf8(output.OutputView()->EditName());
        // The limit counts bytes of UTF-8, not characters: the ellipsis alone takes three. Staying
        // below the size leaves room for the closing zero byte.
        QVERIFY(QByteArray(output.OutputView()->EditName()).size() < TMyEdit::kEditNameSize);
        QVERIFY2(name.startsWith(QStringLiteral("TELK Output for \u2026/")), qPrintable(name));
        QVERIFY(name.endsWith(QStringLiteral("/squares.tlk")));
        QVERIFY(path.endsWith(name.mid(QStringLiteral("TELK Output for \u2026").size())));
    }

    void previewShowsThePagesPrintingGives()
    {
        TLayoutApp fx;
        QVERIFY(fx.New());
        QStringList lines;
        // Enough lines for more than one page, which is checked below; with a single page the two
        // counts could agree by chance.
        for (int i = 0; i < 130; ++i)
            lines << QStringLiteral("line %1").arg(i);
        fx.Active()->tedit->SetText(lines.join(QLatin1Char('\n')));
        int previewed = 0;
        // Preview and printout come from the same unchanged text and printer, so a difference in
        // the counts can only come from how the pages are laid out.
        AnswerPreviewWithItsPageCount(previewed);
        QVERIFY(fx.Trigger(CM_FILEPRINTPREVIEW));
        TNextAnswer::PrintTo(fx.Pdf(QStringLiteral("document")));
        QVERIFY(fx.Trigger(CM_FILEPRINT));
        const TPrintedPdf printed = ReadPdf(fx.Pdf(QStringLiteral("document")), fx.app->Prints().GetPrinter()->Device());
        QVERIFY2(printed.Error().isEmpty(), qPrintable(printed.Error()));
        QVERIFY(printed.PageCount() > 1);
        QCOMPARE(previewed, printed.PageCount());
        QCOMPARE(fx.app->Prints().JobCount(), 0);
    }

    void resultWindowsPreviewBesideTheirPrintButtons()
    {
        TLayoutApp fx;
        // TheMachine is shared by the tests, so its memory is set to a known content before the
        // program is loaded.
        FillMachine(TheMachine, " 0000");
        const QString path = fx.folder.filePath(QStringLiteral("add.tlk"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kAddProgram) > 0);
        // Closing writes out what is still buffered; the program opens the file by its path right
        // after.
        file.close();
        QVERIFY(fx.Open(path));
        int outputPages = 0;
        int memoryPages = 0;
        TNextAnswer::Box(TBoxAnswer::Ok);
        TNextAnswer::Dialog([&](QDialog& dialog) {
            auto* output = qobject_cast<TOutputDlg*>(&dialog);
            QVERIFY(output != nullptr);
            // Each preview gets its answer just before its click, so the two counts end up in
            // their own variables.
            AnswerPreviewWithItsPageCount(outputPages);
            output->Button(IDC_PREVIEWOUTPUT)->click();
            AnswerPreviewWithItsPageCount(memoryPages);
            output->Button(IDC_PREVIEWOUTMEM)->click();
        });
        QVERIFY(fx.Trigger(CM_RUNR));
        QCOMPARE(outputPages, 1);
        QCOMPARE(memoryPages, 1);

        int displayPages = 0;
        TNextAnswer::Dialog([&](QDialog& dialog) {
            auto* display = qobject_cast<TMemDisplayDlg2*>(&dialog);
            QVERIFY(display != nullptr);
            AnswerPreviewWithItsPageCount(displayPages);
            display->Button(IDC_PREVIEWMEM)->click();
        });
        QVERIFY(fx.Trigger(CM_MEMDISPLAY));
        QCOMPARE(displayPages, 1);

        const QString assembly = fx.folder.filePath(QStringLiteral("add.asm"));
        QFile source(assembly);
        QVERIFY(source.open(QIODevice::WriteOnly) && source.write("      HLT\n      END\n") > 0);
        source.close();
        QVERIFY(fx.Open(assembly));
        int listingPages = 0;
        TNextAnswer::Box(TBoxAnswer::Ok);
        TNextAnswer::Dialog([&](QDialog& dialog) {
            auto* listing = qobject_cast<TAsmDlg*>(&dialog);
            QVERIFY(listing != nullptr);
            AnswerPreviewWithItsPageCount(listingPages);
            listing->Button(IDC_PREVIEWLISTING)->click();
        });
        QVERIFY(fx.Trigger(CM_ASSEMBLE));
        QCOMPARE(listingPages, 1);
        QCOMPARE(fx.app->Prints().JobCount(), 0);
    }

    void printDialogOffersTheJobsOwnFile()
    {
        TLayoutApp fx;
        FillMachine(TheMachine, " 0000");
        const QString path = fx.folder.filePath(QStringLiteral("add.tlk"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kAddProgram) > 0);
        file.close();
        QVERIFY(fx.Open(path));
        QString outputFile;
        QString memoryFile;
        TNextAnswer::Box(TBoxAnswer::Ok);
        TNextAnswer::Dialog([&](QDialog& dialog) {
            auto* output = qobject_cast<TOutputDlg*>(&dialog);
            QVERIFY(output != nullptr);
            // The answer cancels the dialog, so two print buttons can be tried in one window
            // without a file being written.
            AnswerPrintDialogWithItsFile(outputFile);
            output->Button(IDC_PRINTOUTPUT)->click();
            AnswerPrintDialogWithItsFile(memoryFile);
            output->Button(IDC_PRINTOUTMEM)->click();
        });
        QVERIFY(fx.Trigger(CM_RUNR));
        // The offered name is the document's without its extension, then a hyphen and the kind of
        // printout, in the document's folder.
        QCOMPARE(outputFile, fx.folder.filePath(QStringLiteral("add-output.pdf")));
        QCOMPARE(memoryFile, fx.folder.filePath(QStringLiteral("add-memory.pdf")));

        QString displayFile;
        TNextAnswer::Dialog([&](QDialog& dialog) {
            auto* display = qobject_cast<TMemDisplayDlg2*>(&dialog);
            QVERIFY(display != nullptr);
            AnswerPrintDialogWithItsFile(displayFile);
            display->Button(IDC_PRINTMEM)->click();
        });
        QVERIFY(fx.Trigger(CM_MEMDISPLAY));
        // Memory printed from its own window is offered the same name as memory printed from the
        // output window.
        QCOMPARE(displayFile, fx.folder.filePath(QStringLiteral("add-memory.pdf")));

        QString documentFile;
        AnswerPrintDialogWithItsFile(documentFile);
        QVERIFY(fx.Trigger(CM_FILEPRINT));
        QCOMPARE(documentFile, fx.folder.filePath(QStringLiteral("add.pdf")));
    }

    void printFileNamesBesideTheDocumentOrAtHome_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("file");
        // The temporary folder is known to exist, so these documents count as having a folder even
        // though the files themselves are not there.
        const QString temp = QDir::tempPath();
        const QString home = QDir::homePath();
        QTest::newRow("listing") << temp + "/squares.asm" << "listing" << temp + "/squares-listing.pdf";
        QTest::newRow("document") << temp + "/squares.asm" << "" << temp + "/squares.pdf";
        QTest::newRow("only the last extension goes") << temp + "/a.b.tlk" << "output" << temp + "/a.b-output.pdf";
        QTest::newRow("never saved") << "" << "memory" << home + "/Untitled-memory.pdf";
        // Without its folder the document still gives the name, x, but the file goes to the home
        // folder.
        QTest::newRow("folder gone") << temp + "/no such folder/x.asm" << "listing" << home + "/x-listing.pdf";
    }

    void printFileNamesBesideTheDocumentOrAtHome()
    {
        QFETCH(QString, document);
        QFETCH(QString, suffix);
        QFETCH(QString, file);
        QCOMPARE(PrintFileName(document, suffix), file);
    }
};

// Makes the application object and runs the private slots. The .moc include below is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TPrintLayoutTest)
#include "printlayout_test.moc"
