// Printing, read back from the PDF files the program prints to: the page
// layout of the text views, the page count, the header of every window that
// prints, tabs and long lines, the print commands and the one printer object.
#include <QGuiApplication>
#include <QImage>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "appfixture.h"
#include "desktop/extras/printsettings.h"
#include "desktop/views/asmdlg.h"
#include "core/machine/telkstrc.h"
#include "desktop/platform/printer.h"
#include "printedpdf.h"
#include "desktop/resources/rundialogs.h"
#include "core/util/mylistln.h"
#include "desktop/views/memdisplaydlg.h"
#include "core/text/memorydump.h"
#include "desktop/views/outputdlg.h"
#include "desktop/views/pagerender.h"
#include "desktop/views/printjob.h"
#include "desktop/views/tmyedi.h"

namespace {

// Adds 12 and -3 on the machine: the first two digits of a word are the operation, the last two
// the location. The data sit in 05 to 07 behind five instructions, so PRI shows location 07 as
// 0009 and the halt comes at location 04. The output test expects exactly these values.
const char kAddProgram[] = "1205 LDA\n1406 IAD\n2007 STA\n6607 PRI\n0000 HLT\n0012\n-003\n9900\n";
// The same sum with names for the locations. It has nine source lines, the number the listing test
// measures the printed rows against.
const char kAddAssembly[] = "      LDA X\n      IAD Y\n      STA Z\n      PRI Z\n      HLT\n"
                            "X     DEC 0012\nY     DEC -003\nZ     DEC 0000\n      END\n";

// A printed page, in line heights from its top: the header on row 3, the
// first line of text on row 5; every line starts 20 units from the left.
constexpr int kHeaderRow = 3;
// Row 4 between header and text stays empty. With the footer's row below the text, six rows of a
// page are not available for lines.
constexpr int kFirstTextRow = 5;
constexpr int kLineLeft = 20;

// The test page: wide enough for a whole line of 400 characters, A4 high,
// without margins, so rows and columns are measured from the page's corner.
constexpr double kPageWidth = 3200;
constexpr double kPageHeight = 842;

// One logical unit of a printed page is one screen pixel.
double PointsPerUnit()
{
    // At 96 dots per inch a unit is 72 / 96 = 0.75 points. The screen is asked at run time, so
    // this needs the running application and cannot be a constant.
    return 72.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchY();
}

// In logical units, not points; callers multiply by PointsPerUnit() where a PDF position or a page
// height is meant.
int PrintLineHeight()
{
    const QFontMetrics metrics(PageFont());
    return metrics.height() + metrics.leading();
}

// Sets the layout on the application's own printer object, so it holds for the later prints of
// that application only. Each test makes a new TPrintApp and has to call this again before it
// prints, or the rows and columns would be counted on a page of another size.
void UsePage(TSelvoApp& app, double height = kPageHeight)
{
    app.Prints().GetPrinter()->Device().setPageLayout(
        QPageLayout(QPageSize(QSizeF(kPageWidth, height), QPageSize::Point, QStringLiteral("test")),
                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

// The PDF is measured in points, the print code in units, so the whole grid is converted here: at
// 0.75 points per unit, the left end of 20 units becomes 15 points. The top is 0 because the test
// page has no margins.
TPrintedPdf ReadPdf(const QString& path)
{
    const double points = PointsPerUnit();
    const double charWidth = QFontMetricsF(PageFont()).horizontalAdvance(QLatin1Char('0')) * points;
    return TPrintedPdf(path, PrintLineHeight() * points, charWidth, kLineLeft * points, 0);
}

QString NumberedLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("line %1").arg(i, 3, 10, QLatin1Char('0'));
    return lines.join(QLatin1Char('\n'));
}

// The header a page of name shows, its date as the clock gives it.
const QRegularExpression& HeaderDate()
{
    // Anchored at the end only, so a match may begin anywhere in the row; IsHeaderOf() checks
    // where it begins. The five blanks before DATE belong to the match.
    static const QRegularExpression date(QStringLiteral(
        "     DATE: (Sun|Mon|Tue|Wed|Thu|Fri|Sat) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
        "[0-3]\\d [0-2]\\d:[0-5]\\d:[0-5]\\d \\d{4}$"));
    return date;
}

// The date must follow the name at once. capturedStart() is -1 without a match and above 0 when
// other text stands between, so both cases fail, and a longer name than expected is not accepted.
bool IsHeaderOf(const QString& row, const QString& name)
{
    return row.startsWith(name) && HeaderDate().match(row.mid(name.size())).capturedStart() == 0;
}

// The page's footer: "Page N of M" at the right end of its last row.
const QRegularExpression& FooterText()
{
    // At least one blank must come before "Page", which sets the right-aligned footer apart from
    // text that begins at the left end of a line.
    static const QRegularExpression footer(QStringLiteral("^ +Page (\\d+) of (\\d+)$"));
    return footer;
}

// The rows of a page above its footer.
QMap<int, QString> Body(const TPrintedPdf& pdf, int page)
{
    // A copy, so taking out the footer leaves the PDF's own rows as they are. The map is sorted by
    // row number, which makes the last entry the lowest row on the page.
    QMap<int, QString> rows = pdf.Rows(page);
    if (!rows.isEmpty() && FooterText().match(rows.last()).hasMatch())
        rows.erase(std::prev(rows.end()));
    return rows;
}

// The footer of a page; empty when it has none.
QString Footer(const TPrintedPdf& pdf, int page)
{
    // The blanks that push the footer to the right depend on the page width, so they are trimmed
    // off and callers can compare with plain "Page 1 of 3".
    const QMap<int, QString> rows = pdf.Rows(page);
    return !rows.isEmpty() && FooterText().match(rows.last()).hasMatch() ? rows.last().trimmed()
                                                                       : QString();
}

// The running application, a folder for its files and its PDFs.
class TPrintApp : public TAppFixture {
public:
    // OutputLines is not part of this object and would carry lines over from an earlier test's
    // program run into this one's output.
    TPrintApp() { OutputLines.Clear(); }
    // Undoes the other default printer that a test may have set, so the next test begins with the
    // system's own.
    ~TPrintApp() { OverrideSystemDefaultPrinter(std::nullopt); }

    QString Pdf(const QString& name) const { return folder.filePath(name + QStringLiteral(".pdf")); }

    // Gives an empty path when the file could not be written.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        return WriteFile(path, bytes) ? path : QString();
    }

    // Prints view as the result windows do, to the PDF name.
    TPrintedPdf PrintView(TEditControl& view, const QString& name)
    {
        // The answer has to be waiting before the print starts, since the print dialog is answered
        // while PrintView() runs. Swapping the two calls would leave the dialog without a file
        // name.
        TNextAnswer::PrintTo(Pdf(name));
        ::PrintView(&app->Prints(), app->Frame, &view, QString::fromLatin1(kPrintJobTitle));
        return ReadPdf(Pdf(name));
    }

    // File > Print of the active document, to the PDF name.
    TPrintedPdf PrintDocument(const QString& name)
    {
        TNextAnswer::PrintTo(Pdf(name));
        // When the command cannot be triggered, reading an empty path yields a PDF object whose
        // Error() is set. The caller's usual check of Error() then fails the test, with no second
        // way of reporting.
        if (!Trigger(CM_FILEPRINT))
            return ReadPdf(QString());
        return ReadPdf(Pdf(name));
    }

    // Goes away with its files when the fixture is destroyed. A TPrintedPdf has read everything it
    // needs in its constructor, so it does not depend on the folder afterwards.
    QTemporaryDir folder;
};

// A result view that notes, while it renders a page, what the job looks like.
class TWatchedView : public TMyEdit {
public:
    TWatchedView(QWidget* parent, const TPrintService& prints) : TMyEdit(parent), prints_(prints) {}

    void Paint(QPainter& dc, bool erase, QRect& rect, TPrintDialogData& pages) override
    {
        // Only the first call is noted; -1 marks that none has come yet. The values are taken
        // before the base class paints, because pages is passed by reference and painting the
        // first page replaces its MaxPage.
        if (printingSeen < 0) {
            printingSeen = prints_.JobCount();
            firstMaxPage = pages.MaxPage;
            sizeWhilePrinting = size();
        }
        TMyEdit::Paint(dc, erase, rect, pages);
    }

    // Held by reference, so the print service must outlive the view.
    const TPrintService& prints_;
    int printingSeen = -1;
    int firstMaxPage = 0;
    QSize sizeWhilePrinting;
};

} // namespace

// initTestCase() measures how many lines fit on a page, and the other tests derive their texts and
// expected page counts from that number, so none of them depends on the font of the system it runs
// on. Each test builds its own application, prints to a PDF and compares what is read back. Qt
// Test runs initTestCase() first and cleanup() after each test and data row, where dialog answers
// left over or missing count as a failure.
class TPrintTest : public QObject {
    Q_OBJECT

    // Lines of text on the test page, as the first page of a long view shows them.
    int pageLines_ = 0;

private slots:
    void initTestCase()
    {
        TPrintApp fx;
        UsePage(*fx.app);
        TMyEdit view;
        // 300 lines are meant to run over the first page, so that its last text row is the lowest
        // one a page can hold.
        view.SetText(NumberedLines(300));
        const TPrintedPdf pdf = fx.PrintView(view, QStringLiteral("long"));
        QVERIFY2(pdf.Error().isEmpty(), qPrintable(pdf.Error()));
        const QMap<int, QString> rows = Body(pdf, 1);
        QVERIFY(!rows.isEmpty());
        // Both ends count: text on rows 5 to 68 makes 68 - 5 + 1 = 64 lines.
        pageLines_ = rows.lastKey() - kFirstTextRow + 1;
        // The rows wholly on the page, less the six rows around the text.
        const int unitsHigh = static_cast<int>(std::lround(kPageHeight / PointsPerUnit()));
        // Checks the measured number against the layout. With 96 dots per inch and a line height
        // of 16 units, 842 points are 1123 units, 1123 / 16 gives 70 whole rows, and 64 remain for
        // text.
        QCOMPARE(pageLines_, unitsHigh / PrintLineHeight() - 6);
    }

    // An answer still pending means that a dialog the test expected did not come up. Checking
    // here, after each test, keeps it from being used up by the next one.
    void cleanup()
    {
        QVERIFY2(TNextAnswer::Misses().isEmpty(), qPrintable(TNextAnswer::Misses().join("; ")));
        QCOMPARE(TNextAnswer::Pending(), 0);
    }

    void pageShowsHeaderThenItsShareOfTheLines()
    {
        TPrintApp fx;
        UsePage(*fx.app);
        TMyEdit view;
        view.SetEditName(QStringLiteral("Numbers"));
        view.SetText(NumberedLines(2 * pageLines_ + 5));
        const TPrintedPdf pdf = fx.PrintView(view, QStringLiteral("numbers"));
        QVERIFY2(pdf.Error().isEmpty(), qPrintable(pdf.Error()));
        QCOMPARE(pdf.PageCount(), 3);
        for (int page = 1; page <= 3; ++page) {
            const QMap<int, QString> rows = Body(pdf, page);
            // Three empty rows, the header, an empty row, then the text.
            QCOMPARE(rows.firstKey(), kHeaderRow);
            QVERIFY2(IsHeaderOf(rows.value(kHeaderRow), QStringLiteral("Numbers")),
                     qPrintable(rows.value(kHeaderRow)));
            QVERIFY(!rows.contains(kHeaderRow + 1));
            const int first = (page - 1) * pageLines_;
            const int count = page < 3 ? pageLines_ : 5;
            // Rows without text have no entry in the map, so this also shows that nothing else was
            // printed between header and footer.
            QCOMPARE(rows.size(), 1 + count);
            for (int i = 0; i < count; ++i)
                QCOMPARE(rows.value(kFirstTextRow + i), QStringLiteral("line %1").arg(first + i, 3, 10, QLatin1Char('0')));
            QCOMPARE(Footer(pdf, page), QStringLiteral("Page %1 of 3").arg(page));
            // The footer keeps its row just below a full page of text, even on the last page with
            // its five lines.
            QCOMPARE(pdf.Rows(page).lastKey(), kFirstTextRow + pageLines_);
        }
        // Header text is the same on the first and last page, down to the seconds, so the time is
        // that of the job and not of the single page.
        QCOMPARE(pdf.Row(1, kHeaderRow), pdf.Row(3, kHeaderRow));
    }

    void pageCountIsTheLinesOverLinesPerPageRoundedUp_data()
    {
        // A row's line count is pagesOfLines times the measured lines per page, plus moreLines.
        // The measured number thus need not be known here; with 64 lines to a page, 1 and -1 give
        // 63 lines.
        QTest::addColumn<int>("pagesOfLines");
        QTest::addColumn<int>("moreLines");
        QTest::addColumn<bool>("lineBreakAtEnd");
        QTest::addColumn<int>("pages");
        QTest::newRow("empty view: one page with its header") << 0 << 0 << false << 1;
        QTest::newRow("L - 1 lines") << 1 << -1 << false << 1;
        QTest::newRow("L lines: no page of only a header") << 1 << 0 << false << 1;
        QTest::newRow("L lines and a final line break") << 1 << 0 << true << 1;
        QTest::newRow("L + 1 lines") << 1 << 1 << false << 2;
        QTest::newRow("2L + 1 lines") << 2 << 1 << false << 3;
    }

    void pageCountIsTheLinesOverLinesPerPageRoundedUp()
    {
        QFETCH(int, pagesOfLines);
        QFETCH(int, moreLines);
        QFETCH(bool, lineBreakAtEnd);
        QFETCH(int, pages);
        TPrintApp fx;
        UsePage(*fx.app);
        TMyEdit view;
        const int lines = pagesOfLines * pageLines_ + moreLines;
        view.SetText(NumberedLines(lines) + (lineBreakAtEnd ? QStringLiteral("\n") : QString()));
        const TPrintedPdf pdf = fx.PrintView(view, QStringLiteral("count"));
        QVERIFY2(pdf.Error().isEmpty(), qPrintable(pdf.Error()));
        QCOMPARE(pdf.PageCount(), pages);
        // The last page holds the header and what the pages before it left over: for 2L + 1 lines
        // on three pages, 1 + 1 rows. For the empty view it is the header alone.
        QCOMPARE(Body(pdf, pages).size(), 1 + (lines - (pages - 1) * pageLines_));
    }

    void outputWindowPrintsTheOutputAndTheMemory()
    {
        TPrintApp fx;
        // Gives the memory known contents, so locations the program does not touch do not depend
        // on earlier tests.
        FillMachine(TheMachine, " 0000");
        const QString path = fx.Write(QStringLiteral("add.tlk"), kAddProgram);
        QVERIFY(fx.Open(path));
        UsePage(*fx.app);
        TNextAnswer::Box(TBoxAnswer::Ok);
        // Runs while the output window is open, inside the Trigger() call below, so the local fx
        // it refers to still exists. Each click starts a job of its own and needs its own file
        // name queued just before it.
        TNextAnswer::Dialog([&fx](QDialog& dialog) {
            auto* output = qobject_cast<TOutputDlg*>(&dialog);
            QVERIFY(output != nullptr);
            TNextAnswer::PrintTo(fx.Pdf(QStringLiteral("output")));
            output->Button(IDC_PRINTOUTPUT)->click();
            TNextAnswer::PrintTo(fx.Pdf(QStringLiteral("memory")));
            output->Button(IDC_PRINTOUTMEM)->click();
        });
        QVERIFY(fx.Trigger(CM_RUNR));

        const TPrintedPdf output = ReadPdf(fx.Pdf(QStringLiteral("output")));
        QVERIFY2(output.Error().isEmpty(), qPrintable(output.Error()));
        QCOMPARE(output.PageCount(), 1);
        QVERIFY2(IsHeaderOf(output.Row(1, kHeaderRow), QStringLiteral("TELK Output for ") + path),
                 qPrintable(output.Row(1, kHeaderRow)));
        // 12 + -3 = 9, stored in location 07 and printed from there.
        QCOMPARE(output.Row(1, kFirstTextRow), QStringLiteral("(07) 0009"));
        QCOMPARE(output.Row(1, kFirstTextRow + 1), QStringLiteral("Halt 0000 Encountered at Loc (04)"));

        const TPrintedPdf memory = ReadPdf(fx.Pdf(QStringLiteral("memory")));
        QVERIFY2(memory.Error().isEmpty(), qPrintable(memory.Error()));
        QVERIFY(IsHeaderOf(memory.Row(1, kHeaderRow), QStringLiteral("TELK Computer Memory")));
        char dump[kMemoryDumpSize];
        // Built after the run from the same machine, so it holds the sum the program stored, as
        // the printed memory must.
        BuildMemoryDump(TheMachine, dump, sizeof dump);
        const QStringList dumpRows = QString::fromLatin1(dump).split(QStringLiteral("\r\n"));
        // The header, the dump, and after an empty line whose memory it is.
        QCOMPARE(Body(memory, 1).size(), 1 + 20 + 3);
        for (int r = 0; r < 20; ++r)
            QCOMPARE(memory.Row(1, kFirstTextRow + r), dumpRows.at(r));
        // The empty row is not in the map of rows, which is why the count above adds three for the
        // four rows after the dump.
        QVERIFY(memory.Row(1, kFirstTextRow + 20).isEmpty());
        QCOMPARE(memory.Row(1, kFirstTextRow + 21), QStringLiteral("Program: ") + path);
        QCOMPARE(memory.Row(1, kFirstTextRow + 22),
                 QStringLiteral("Q-Register ") + QString::fromLatin1(TheMachine.QReg));
        // Storing the sum leaves it in the register, so it still shows 9 after the halt.
        QCOMPARE(memory.Row(1, kFirstTextRow + 23), QStringLiteral("A-Register  0009"));
        QCOMPARE(Footer(memory, 1), QStringLiteral("Page 1 of 1"));
        QCOMPARE(fx.app->Prints().JobCount(), int16_t(0));
    }

    void outputOfAnUntitledDocumentNamesItUntitled()
    {
        TPrintApp fx;
        TMyMDIChild* child = fx.New();
        QVERIFY(child != nullptr);
        // The program is put straight into the editor and not saved, so there is no path the
        // header could show.
        child->tedit->SetText(QString::fromLatin1(kAddProgram));
        UsePage(*fx.app);
        TNextAnswer::Box(TBoxAnswer::Ok);
        TNextAnswer::Dialog([&fx](QDialog& dialog) {
            auto* output = qobject_cast<TOutputDlg*>(&dialog);
            QVERIFY(output != nullptr);
            TNextAnswer::PrintTo(fx.Pdf(QStringLiteral("untitled")));
            output->Button(IDC_PRINTOUTPUT)->click();
        });
        QVERIFY(fx.Trigger(CM_RUNR));
        const TPrintedPdf pdf = ReadPdf(fx.Pdf(QStringLiteral("untitled")));
        QVERIFY2(pdf.Error().isEmpty(), qPrintable(pdf.Error()));
        QVERIFY2(IsHeaderOf(pdf.Row(1, kHeaderRow), QStringLiteral("TELK Output for Untitled")),
                 qPrintable(pdf.Row(1, kHeaderRow)));
    }

    void memoryDisplayAndListingPrintWithTheirNames()
    {
        TPrintApp fx;
        const QString path = fx.Write(QStringLiteral("add.asm"), kAddAssembly);
        QVERIFY(fx.Open(path));
        UsePage(*fx.app);
        TNextAnswer::Dialog([&fx](QDialog& dialog) {
            auto* display = qobject_cast<TMemDisplayDlg2*>(&dialog);
            QVERIFY(display != nullptr);
            // Queued inside the dialog's own answer, so this file name goes to the memory window's
            // job and the listing's job below gets its own.
            TNextAnswer::PrintTo(fx.Pdf(QStringLiteral("memdump")));
            display->Button(IDC_PRINTMEM)->click();
        });
        QVERIFY(fx.Trigger(CM_MEMDISPLAY));
        TNextAnswer::Box(TBoxAnswer::Ok);
        TNextAnswer::Dialog([&fx](QDialog& dialog) {
            auto* listing = qobject_cast<TAsmDlg*>(&dialog);
            QVERIFY(listing != nullptr);
            TNextAnswer::PrintTo(fx.Pdf(QStringLiteral("listing")));
            listing->Button(IDC_PRINTLISTING)->click();
        });
        QVERIFY(fx.Trigger(CM_ASSEMBLE));

        const TPrintedPdf memory = ReadPdf(fx.Pdf(QStringLiteral("memdump")));
        QVERIFY2(memory.Error().isEmpty(), qPrintable(memory.Error()));
        QVERIFY(IsHeaderOf(memory.Row(1, kHeaderRow), QStringLiteral("TELK Computer Memory")));
        QVERIFY(memory.Row(1, kFirstTextRow).startsWith(QStringLiteral("(00) ")));
        const TPrintedPdf listing = ReadPdf(fx.Pdf(QStringLiteral("listing")));
        QVERIFY2(listing.Error().isEmpty(), qPrintable(listing.Error()));
        QVERIFY2(IsHeaderOf(listing.Row(1, kHeaderRow), QStringLiteral("Assembly of Program ") + path),
                 qPrintable(listing.Row(1, kHeaderRow)));
        // The source has nine lines; with the header the listing must fill at least ten rows.
        QVERIFY(Body(listing, 1).size() > 9);
    }

    void fileprintNamesTheDocumentAndPrintsTabsAsBlanks()
    {
        TPrintApp fx;
        const QString path = fx.Write(QStringLiteral("tabs.txt"), "A\tB\tC\n\tindented\nno tab\n");
        TMyMDIChild* document = fx.Open(path);
        QVERIFY(document != nullptr);
        // Taken before printing, because a view is given the size of the page while it prints. The
        // comparison afterwards shows that the editor got its place back.
        const QRect editorPlace = document->tedit->geometry();
        UsePage(*fx.app);
        const TPrintedPdf pdf = fx.PrintDocument(QStringLiteral("tabs"));
        QCOMPARE(document->tedit->geometry(), editorPlace);
        QVERIFY2(pdf.Error().isEmpty(), qPrintable(pdf.Error()));
        QCOMPARE(pdf.PageCount(), 1);
        QVERIFY2(IsHeaderOf(pdf.Row(1, kHeaderRow), path), qPrintable(pdf.Row(1, kHeaderRow)));
        // A tab takes exactly one column. If it went to a tab stop, B would be read back at a
        // later column and more blanks would stand before it.
        QCOMPARE(pdf.Row(1, kFirstTextRow), QStringLiteral("A B C"));
        QCOMPARE(pdf.Row(1, kFirstTextRow + 1), QStringLiteral(" indented"));
        QCOMPARE(pdf.Row(1, kFirstTextRow + 2), QStringLiteral("no tab"));

        // The new document becomes the active one, so the next print command applies to it and not
        // to the file printed above.
        QVERIFY(fx.New());
        fx.Active()->tedit->SetText(QStringLiteral("never saved"));
        const TPrintedPdf untitled = fx.PrintDocument(QStringLiteral("new"));
        QVERIFY2(untitled.Error().isEmpty(), qPrintable(untitled.Error()));
        QVERIFY(IsHeaderOf(untitled.Row(1, kHeaderRow), QStringLiteral("Untitled")));
        QCOMPARE(untitled.Row(1, kFirstTextRow), QStringLiteral("never saved"));
    }

    void longLineIsPrintedCutAndTheRestOfThePageStill_data()
    {
        QTest::addColumn<bool>("editor");
        QTest::addColumn<bool>("continueWideLines");
        QTest::addColumn<int>("kept");
        // The two kinds of view have different limits, 254 and 354 characters, and both are below
        // the 400 of the test line, so each cut can be seen.
        QTest::newRow("result view cut: 254 characters") << false << false << 254;
        QTest::newRow("document editor cut: 354 characters") << true << false << 354;
        // The page is wide enough for the whole line on one row.
        QTest::newRow("result view going on: the whole line") << false << true << 400;
        QTest::newRow("document editor going on: the whole line") << true << true << 400;
    }

    void longLineIsPrintedCutAndTheRestOfThePageStill()
    {
        QFETCH(bool, editor);
        QFETCH(bool, continueWideLines);
        QFETCH(int, kept);
        // Set before the application and its views exist, so they work with the chosen setting
        // from the start.
        SetContinueWideLines(continueWideLines);
        TPrintApp fx;
        UsePage(*fx.app);
        QString longLine;
        // Letters without a blank keep the line one word for the PDF reader, and the repeating
        // alphabet shows a character lost in the middle as well as a wrong length.
        for (int i = 0; i < 400; ++i)
            longLine += QChar(u'A' + i % 26);
        const QString text = QStringLiteral("before\n") + longLine + QStringLiteral("\nafter\nlast");
        // Only a placeholder until one of the branches assigns a real PDF. The empty path ends the
        // constructor before the 1s are used as measures.
        TPrintedPdf pdf(QString(), 1, 1, 0, 0);
        if (editor) {
            QVERIFY(fx.New());
            fx.Active()->tedit->SetText(text);
            pdf = fx.PrintDocument(QStringLiteral("long-editor"));
        } else {
            TMyEdit view;
            view.SetText(text);
            pdf = fx.PrintView(view, QStringLiteral("long-view"));
        }
        QVERIFY2(pdf.Error().isEmpty(), qPrintable(pdf.Error()));
        QCOMPARE(pdf.PageCount(), 1);
        QCOMPARE(pdf.Row(1, kFirstTextRow), QStringLiteral("before"));
        QCOMPARE(pdf.Row(1, kFirstTextRow + 1), longLine.left(kept));
        // "after" on the very next row shows that the long line took one row, whether it was cut
        // or not.
        QCOMPARE(pdf.Row(1, kFirstTextRow + 2), QStringLiteral("after"));
        QCOMPARE(pdf.Row(1, kFirstTextRow + 3), QStringLiteral("last"));
        // The setting does not belong to fx and does not end with it, so it is put back for the
        // tests that follow.
        SetContinueWideLines(true);
    }

    void jobIsCountedWhileItRunsAndTheViewGetsItsSizeBack()
    {
        TPrintApp fx;
        UsePage(*fx.app);
        QWidget window;
        // Declared after its parent window, so it is destroyed first and takes itself out of the
        // window's children. In the other order the window would delete a view that lives on the
        // stack.
        TWatchedView view(&window, fx.app->Prints());
        view.resize(300, 200);
        window.show();
        // The window has to be on screen with its layout done before sizes are compared.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        view.SetText(NumberedLines(3 * pageLines_));
        const TPrintedPdf pdf = fx.PrintView(view, QStringLiteral("watched"));
        QVERIFY2(pdf.Error().isEmpty(), qPrintable(pdf.Error()));
        QCOMPARE(view.printingSeen, 1);
        // The job ran on a provisional count until the first page told the true one.
        QVERIFY2(view.firstMaxPage > 100, qPrintable(QString::number(view.firstMaxPage)));
        QCOMPARE(pdf.PageCount(), 3);
        // As large as the page, in screen pixels, with the view's frame around it.
        const QSize frame = view.size() - view.viewport()->size();
        const QSize page(static_cast<int>(std::lround(kPageWidth / PointsPerUnit())),
                         static_cast<int>(std::lround(kPageHeight / PointsPerUnit())));
        // One pixel of difference is allowed, as sizes in points are rounded to whole pixels: at
        // 0.75 points per unit, 3200 x 842 points are about 4266.7 x 1122.7.
        QVERIFY2(std::abs(view.sizeWhilePrinting.width() - page.width() - frame.width()) <= 1 &&
                     std::abs(view.sizeWhilePrinting.height() - page.height() - frame.height()) <= 1,
                 qPrintable(QStringLiteral("%1x%2").arg(view.sizeWhilePrinting.width()).arg(view.sizeWhilePrinting.height())));
        QCOMPARE(view.size(), QSize(300, 200));
        QCOMPARE(fx.app->Prints().JobCount(), int16_t(0));
    }

    void cancelledOrFailedJobLeavesPrintingAsItWas()
    {
        TPrintApp fx;
        TMyEdit view;
        view.SetText(QStringLiteral("text"));
        // The global PrintView() is called here, since the fixture's own would queue a file name
        // instead of the cancellation.
        TNextAnswer::CancelPrint();
        ::PrintView(&fx.app->Prints(), fx.app->Frame, &view, QString::fromLatin1(kPrintJobTitle));
        QCOMPARE(fx.app->Prints().JobCount(), int16_t(0));
        QVERIFY(TNextAnswer::Shown().empty());

        // The folder does not exist, so the file cannot be created and the job fails after the
        // dialog was accepted.
        TNextAnswer::PrintTo(fx.folder.filePath(QStringLiteral("no such folder/x.pdf")));
        TNextAnswer::Box(TBoxAnswer::Ok);
        ::PrintView(&fx.app->Prints(), fx.app->Frame, &view, QString::fromLatin1(kPrintJobTitle));
        QCOMPARE(fx.app->Prints().JobCount(), int16_t(0));
        // Cancelling showed no box, so the one counted here comes from the failed job.
        QCOMPARE(TNextAnswer::Shown().size(), size_t(1));
        QCOMPARE(TNextAnswer::Shown().front().caption, QStringLiteral("Print Error"));
        QCOMPARE(TNextAnswer::Shown().front().text,
                 QStringLiteral("'TELK for Windows' not printed. Error encountered during print."));
    }

    void viewDrawsNothingOutsideAJob()
    {
        TPrintApp fx;
        TPrintDialogData pages;
        pages.FromPage = 1;
        pages.ToPage = 1;
        // An arbitrary value, to see below that Paint() leaves the page count alone when no job is
        // running.
        pages.MaxPage = 7;
        TMyEdit view;
        view.SetText(QStringLiteral("text"));
        QImage page(400, 400, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter dc(&page);
        QRect rect(0, 0, 400, 400);
        view.Paint(dc, false, rect, pages);
        // The painter must let go of the image before its pixels are compared.
        dc.end();
        QImage blank(400, 400, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QCOMPARE(page, blank);
        QCOMPARE(pages.MaxPage, 7);
    }

    void pageWithoutRoomForTextPrintsOneBlankPage()
    {
        TPrintApp fx;
        // Six rows high: L = 0.
        UsePage(*fx.app, 6 * PrintLineHeight() * PointsPerUnit());
        // The rows above the text and the footer's row take up all six, so there is no room for
        // even one of the ten lines. The job must still end, with a single page, instead of going
        // on to pages that cannot take any text.
        TMyEdit view;
        view.SetText(NumberedLines(10));
        const TPrintedPdf pdf = fx.PrintView(view, QStringLiteral("short"));
        QVERIFY2(pdf.Error().isEmpty(), qPrintable(pdf.Error()));
        QCOMPARE(pdf.PageCount(), 1);
        // Not even the header is printed.
        QVERIFY(Body(pdf, 1).isEmpty());
    }

    void printCommandsNeedAnOpenDocument()
    {
        TPrintApp fx;
        QVERIFY(!fx.Enabled(CM_FILEPRINT));
        QVERIFY(!fx.Enabled(CM_FILEPRINTERSETUP));
        QVERIFY(fx.New());
        QVERIFY(fx.Enabled(CM_FILEPRINT));
        QVERIFY(fx.Enabled(CM_FILEPRINTERSETUP));
        fx.Active()->close();
        // Closing may be completed by the event loop, so this waits for the document to go before
        // the commands are checked again.
        QTRY_COMPARE(fx.Documents(), 0);
        QVERIFY(!fx.Enabled(CM_FILEPRINT));
        QVERIFY(!fx.Enabled(CM_FILEPRINTERSETUP));
    }

    void onePrinterObjectMadeOnFirstUseAndKept()
    {
        TPrintApp fx;
        // UsePage() is left out in this test, because it asks for the printer itself.
        QVERIFY(fx.app->Prints().CurrentPrinter() == nullptr);
        QVERIFY(fx.New());
        // Printer Setup makes it and sets it up: landscape pages.
        TNextAnswer::Dialog([&fx](QDialog& dialog) {
            auto* setup = qobject_cast<QPageSetupDialog*>(&dialog);
            QVERIFY(setup != nullptr);
            QVERIFY(fx.app->Prints().CurrentPrinter() != nullptr);
            // The dialog works on the device of the kept printer, not on a copy, which is how the
            // choice of landscape reaches the later print jobs.
            QCOMPARE(setup->printer(), &fx.app->Prints().CurrentPrinter()->Device());
            auto* landscape = setup->findChild<QRadioButton*>(QStringLiteral("landscape"));
            QVERIFY(landscape != nullptr);
            landscape->click();
            setup->accept();
        });
        QVERIFY(fx.Trigger(CM_FILEPRINTERSETUP));
        TPrinter* first = fx.app->Prints().CurrentPrinter();
        QVERIFY(first != nullptr);

        const TPrintedPdf pdf = fx.PrintDocument(QStringLiteral("first"));
        QVERIFY2(pdf.Error().isEmpty(), qPrintable(pdf.Error()));
        const TPrintedPdf again = fx.PrintDocument(QStringLiteral("again"));
        QVERIFY2(again.Error().isEmpty(), qPrintable(again.Error()));
        QCOMPARE(fx.app->Prints().CurrentPrinter(), first);
        // Landscape still holds for the second job, so the settings live as long as the printer
        // object.
        QVERIFY(again.PageSize().width() > again.PageSize().height());

        // Another default printer: the next print command makes the printer anew.
        OverrideSystemDefaultPrinter(QStringLiteral("Another Printer"));
        const TPrintedPdf changed = fx.PrintDocument(QStringLiteral("changed"));
        QVERIFY2(changed.Error().isEmpty(), qPrintable(changed.Error()));
        QCOMPARE(fx.app->Prints().PrinterDevice(), QStringLiteral("Another Printer"));
        // Portrait again: the new printer object starts with its own settings and does not take
        // over the landscape of the old one. The pointer in first is not used any more from here
        // on.
        QVERIFY(changed.PageSize().width() < changed.PageSize().height());
    }
};

// Makes the application object and runs the test slots. The moc file is included after it because
// the class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(TPrintTest)
#include "print_test.moc"
