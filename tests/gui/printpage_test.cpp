// Printed pages within the printer's margins, read back from PDF files with
// the boxes of their words: the foot in a row of its own, lines wider than
// the page going on over continuation rows or cut at the right margin
// (File > Page Setup), the margins of Printer Setup on all four sides and
// kept for the printer, and the name the print system gets for a job.
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTextDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "appfixture.h"
#include "core/util/mylistln.h"
#include "desktop/extras/pagesetupdlg.h"
#include "desktop/extras/printsettings.h"
#include "desktop/extras/settings.h"
#include "desktop/platform/printer.h"
#include "desktop/resources/rundialogs.h"
#include "desktop/views/outputdlg.h"
#include "desktop/views/pagerender.h"
#include "desktop/views/printedrows.h"
#include "desktop/views/printjob.h"
#include "desktop/views/tmyedi.h"
#include "printedpdf.h"

namespace {

// Counted from 0 at the top of the printable area: rows 0 to 4 lie above the text, and the foot
// comes right after the last row of text.
constexpr int kFirstTextRow = 5;
// In logical units. The gap it leaves at the left is also where the mark of a continuation row has
// to fit.
constexpr int kLineLeft = 20;
// About 2.835 points to the millimetre, so a margin of 20 mm is 56.7 points.
constexpr double kPointsPerMm = 72.0 / 25.4;
// What pdftotext's boxes may be off by, in points.
constexpr double kSlack = 0.25;

const char kAddProgram[] = "1205 LDA\n1406 IAD\n2007 STA\n6607 PRI\n0000 HLT\n0012\n-003\n9900\n";

// One logical unit of a printed page is one screen pixel.
double PointsPerUnit()
{
    // At 96 dots per inch this is 0.75 points.
    return 72.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchY();
}

// In whole logical units, unlike CharWidth: LinesOnPage divides by it as an integer, and ReadPdf
// needs the same value to find the rows.
int LineHeight()
{
    const QFontMetrics metrics(PageFont());
    return metrics.height() + metrics.leading();
}

// The advance of "0" stands for the width of a column.
double CharWidth()
{
    return QFontMetricsF(PageFont()).horizontalAdvance(QLatin1Char('0'));
}

// The printable part of printer's page, in points from the page's corner.
QRectF PaintRect(const QPrinter& printer)
{
    return printer.pageLayout().paintRect(QPageLayout::Point);
}

// Rows and columns are found from the printer's present layout, so read the PDF before the margins
// are changed again.
TPrintedPdf ReadPdf(const QString& path, const QPrinter& printer)
{
    const double points = PointsPerUnit();
    const QRectF paint = PaintRect(printer);
    return TPrintedPdf(path, LineHeight() * points, CharWidth() * points, paint.left() + kLineLeft * points,
                       paint.top());
}

// Rows of text on printer's page: the rows wholly on it, less the six
// around the text.
int LinesOnPage(const QPrinter& printer)
{
    // The six rows are the five above kFirstTextRow and the foot. For example 770 points at 0.75
    // points a unit are 1027 units; at 16 units a line that is 64 whole rows, and 58 of them hold
    // text.
    const int units = static_cast<int>(std::lround(PaintRect(printer).height() / PointsPerUnit()));
    return units / LineHeight() - 6;
}

// The characters of the print font across the printable width, right of
// the rows' left end, kLineLeft units in: measured as the printout measures
// them, the page's width in logical units (screen pixels, rounded) and the
// font's advance on the printer.
int ColumnsAcross(const QPrinter& printer)
{
    // A4 across with margins of 20 mm leaves 257 mm, or 971 units at 96 dots per inch.
    const int units = static_cast<int>(std::lround(static_cast<double>(printer.width()) *
                                                   QGuiApplication::primaryScreen()->logicalDotsPerInchX() /
                                                   printer.logicalDpiX()));
    // Rounds down to whole characters: (971 - 20) / 8 is 118.9, which gives 118 columns.
    return static_cast<int>((units - kLineLeft) / QFontMetricsF(PageFont(), &printer).horizontalAdvance(QLatin1Char('0')));
}

// Three digits, padded with zeros, make each number a word that the pattern for text lines can
// recognise. There is no line break at the end, which keeps the number of lines exactly count.
QString NumberedLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("line %1").arg(i, 3, 10, QLatin1Char('0'));
    return lines.join(QLatin1Char('\n'));
}

// The alphabet over and over, without blanks, so a row reads back as one word and a lost or
// repeated character shifts all that follow.
QString WideLine(int length)
{
    QString line;
    for (int i = 0; i < length; ++i)
        line += QChar(u'A' + i % 26);
    return line;
}

// The box around the words of a page whose text matches.
QRectF BoxOf(const std::vector<TPrintedWord>& words, const QRegularExpression& text)
{
    // Stays null when no word matches, which the callers check before they compare edges.
    QRectF box;
    for (const TPrintedWord& word : words)
        if (text.match(word.text).hasMatch())
            box = box.isNull() ? word.box : box.united(word.box);
    return box;
}

// The box around the foot's words: "Page" and the words on its line.
QRectF FootOf(const std::vector<TPrintedWord>& words)
{
    // Finds the first word that is exactly "Page", so the printed text must not contain that word
    // itself.
    const auto page = std::find_if(words.begin(), words.end(),
                                   [](const TPrintedWord& word) { return word.text == QStringLiteral("Page"); });
    if (page == words.end())
        return QRectF();
    QRectF box;
    // Tops less than one point apart count as the same line.
    for (const TPrintedWord& word : words)
        if (std::abs(word.box.top() - page->box.top()) < 1)
            box = box.isNull() ? word.box : box.united(word.box);
    return box;
}

QString Describe(const QRectF& box)
{
    return QStringLiteral("%1,%2 - %3,%4").arg(box.left()).arg(box.top()).arg(box.right()).arg(box.bottom());
}

class TPageApp : public TAppFixture {
public:
    // Output left by an earlier test must not show up in this one.
    TPageApp() { OutputLines.Clear(); }

    // Asked for again at each use rather than kept, since the printer object can be replaced, as
    // the margins test does on purpose.
    QPrinter& Printer() { return app->Prints().GetPrinter()->Device(); }
    QString Pdf(const QString& name) const { return folder.filePath(name + QStringLiteral(".pdf")); }

    // Prints view as the result windows do, to the PDF name.
    TPrintedPdf Print(TEditControl& view, const QString& name)
    {
        // Must be queued first: the print dialog opens inside PrintView, which returns after the
        // answer was needed.
        TNextAnswer::PrintTo(Pdf(name));
        PrintView(&app->Prints(), app->Frame, &view, QString::fromLatin1(kPrintJobTitle));
        return ReadPdf(Pdf(name), Printer());
    }

    // Deleted with the fixture, together with the PDFs in it.
    QTemporaryDir folder;
};

// Answers the next Printer Setup with margins of mm millimetres on all sides.
void AnswerPrinterSetupWithMargins(double mm)
{
    // mm is captured by value because the lambda runs when the dialog opens, after this function
    // has returned.
    TNextAnswer::Dialog([mm](QDialog& dialog) {
        auto* setup = qobject_cast<QPageSetupDialog*>(&dialog);
        QVERIFY(setup != nullptr);
        // The object names of the boxes inside Qt's own page setup dialog.
        for (const char* side : {"leftMargin", "topMargin", "rightMargin", "bottomMargin"}) {
            auto* box = setup->findChild<QDoubleSpinBox*>(QLatin1String(side));
            QVERIFY2(box != nullptr, side);
            // The boxes can show other units; 20 would then set quite a different margin.
            QCOMPARE(box->suffix(), QStringLiteral("mm"));
            box->setValue(mm);
        }
        setup->accept();
    });
}

bool MarginsAre(const QPrinter& printer, double mm)
{
    // Compared within 0.01 mm, as converting between units need not give back exactly the same
    // number.
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    for (const double side : {margins.left(), margins.top(), margins.right(), margins.bottom()})
        if (std::abs(side - mm) > 0.01)
            return false;
    return true;
}

} // namespace

// Most tests print a text of known shape into a PDF and compare its rows and word boxes with
// LinesOnPage, ColumnsAcross and PaintRect, worked out here from the printer. The rest of the
// setup is shared state: print settings outlive a TPageApp, so they are reset before the first
// test and after each one.
class TPrintPageTest : public QObject {
    Q_OBJECT

    QMarginsF defaultMargins_;

    // What a test finds before it: wide lines going on and the printer's own
    // margins, both kept and for the run, whatever an earlier run left.
    void ResetPrintSettings()
    {
        // The settings are written once with keeping on and once with it off, so both places hold
        // the same start. The loop ends with keeping off; a test about kept settings has to turn
        // it on itself.
        for (const bool keep : {true, false}) {
            SetKeepBetweenRuns(keep);
            SetContinueWideLines(true);
            StoreMargins(QString::fromLatin1(kPdfFilePrinter), defaultMargins_);
        }
    }

private slots:
    void initTestCase()
    {
        // Read from a plain QPrinter first, since ResetPrintSettings stores this value; the other
        // way round it would store margins of zero.
        defaultMargins_ = QPrinter(QPrinter::HighResolution).pageLayout().margins(QPageLayout::Millimeter);
        ResetPrintSettings();
    }

    void cleanup()
    {
        QVERIFY2(TNextAnswer::Misses().isEmpty(), qPrintable(TNextAnswer::Misses().join("; ")));
        QCOMPARE(TNextAnswer::Pending(), 0);
        ResetPrintSettings();
        // Takes back the default printer that the margins test puts in place.
        OverrideSystemDefaultPrinter(std::nullopt);
    }

    void footHasARowOfItsOwnBelowAFullPage_data()
    {
        QTest::addColumn<double>("marginMm");
        QTest::addColumn<bool>("keepMargins");
        // With keepMargins set the margin column is not used, so its 0.0 means nothing in this
        // row.
        QTest::newRow("the printer's own margins") << 0.0 << true;
        QTest::newRow("20 mm margins") << 20.0 << false;
        QTest::newRow("no margins") << 0.0 << false;
    }

    void footHasARowOfItsOwnBelowAFullPage()
    {
        QFETCH(double, marginMm);
        QFETCH(bool, keepMargins);
        TPageApp fx;
        if (!keepMargins)
            QVERIFY(fx.Printer().setPageMargins(QMarginsF(marginMm, marginMm, marginMm, marginMm),
                                                QPageLayout::Millimeter));
        // Counted after the margins are set, because they decide how many rows the page has.
        const int lines = LinesOnPage(fx.Printer());
        TMyEdit view;
        // Exactly three full pages: 174 lines at 58 to the page. If the foot took a row from the
        // text, a fourth page would be needed.
        view.SetText(NumberedLines(3 * lines));
        const TPrintedPdf pdf = fx.Print(view, QStringLiteral("full"));
        QVERIFY2(pdf.Error().isEmpty(), qPrintable(pdf.Error()));
        QCOMPARE(pdf.PageCount(), 3);
        const QRectF paint = PaintRect(fx.Printer());
        for (int page = 1; page <= 3; ++page) {
            const std::vector<TPrintedWord> words = pdf.Words(page);
            // Matches the words of the numbered lines but not the four digits of a year or the
            // single digits in the foot.
            const QRectF text = BoxOf(words, QRegularExpression(QStringLiteral("^(line|\\d{3})$")));
            const QRectF foot = FootOf(words);
            QVERIFY(!text.isNull() && !foot.isNull());
            QVERIFY2(text.bottom() <= foot.top() + kSlack, qPrintable(Describe(text) + " / " + Describe(foot)));
            QVERIFY2(foot.bottom() <= paint.bottom() + kSlack, qPrintable(Describe(foot)));
            // The foot in the row right below the last row of text.
            const QMap<int, QString> rows = pdf.Rows(page);
            // With 58 lines the text fills rows 5 to 62 and the foot stands in row 63, with
            // nothing below it.
            QCOMPARE(rows.lastKey(), kFirstTextRow + lines);
            QCOMPARE(rows.last().trimmed(), QStringLiteral("Page %1 of 3").arg(page));
            QCOMPARE(rows.value(kFirstTextRow + lines - 1),
                     QStringLiteral("line %1").arg(page * lines - 1, 3, 10, QLatin1Char('0')));
        }
    }

    void wideLineGoesOnOverAContinuationRowMarkedAtTheLeft()
    {
        TPageApp fx;
        // Paper and margins are fixed here, so the width does not depend on the default paper of
        // the machine running the test.
        fx.Printer().setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                               QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
        const int columns = ColumnsAcross(fx.Printer());
        // Between 100 and 199 columns, 200 characters take exactly two rows, which the rows
        // checked below rely on.
        QVERIFY2(columns >= 100 && columns < 200, qPrintable(QString::number(columns)));
        const QString wide = WideLine(200);
        TMyEdit view;
        view.SetText(QStringLiteral("before\n") + wide + QStringLiteral("\nafter"));
        const TPrintedPdf pdf = fx.Print(view, QStringLiteral("wide"));
        QVERIFY2(pdf.Error().isEmpty(), qPrintable(pdf.Error()));
        QCOMPARE(pdf.Row(1, kFirstTextRow), QStringLiteral("before"));
        QCOMPARE(pdf.Row(1, kFirstTextRow + 1), wide.left(columns));
        const QString mark = QString(QChar(kContinuationMark)) + QLatin1Char(' ');
        // The second row goes on at the very next character: with 118 columns it holds the
        // remaining 82.
        QCOMPARE(pdf.Row(1, kFirstTextRow + 2), mark + wide.mid(columns));
        QCOMPARE(pdf.Row(1, kFirstTextRow + 3), QStringLiteral("after"));
        // The mark stands in the gap left of the text, within the margin.
        const QRectF paint = PaintRect(fx.Printer());
        const QRectF markBox = BoxOf(pdf.Words(1), QRegularExpression(QString(QChar(kContinuationMark))));
        QVERIFY(!markBox.isNull());
        QVERIFY2(markBox.left() >= paint.left() - kSlack &&
                     markBox.right() <= paint.left() + kLineLeft * PointsPerUnit() + kSlack,
                 qPrintable(Describe(markBox)));

        // The pages count the rows: a page of lines, one of them wide, takes two.
        const int lines = LinesOnPage(fx.Printer());
        // As many lines as a page has rows, but one row more, since the wide line takes two.
        view.SetText(wide + QLatin1Char('\n') + NumberedLines(lines - 1));
        const TPrintedPdf counted = fx.Print(view, QStringLiteral("counted"));
        QVERIFY2(counted.Error().isEmpty(), qPrintable(counted.Error()));
        QCOMPARE(counted.PageCount(), 2);
        QCOMPARE(counted.Row(2, kFirstTextRow), QStringLiteral("line %1").arg(lines - 2, 3, 10, QLatin1Char('0')));
        QCOMPARE(counted.Row(2, kFirstTextRow + 1), QString());
    }

    void rowsHoldEveryCharacterOfAWideLineOnce_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("continueWideLines");
        QTest::addColumn<QStringList>("rows");
        const QString pair = QString::fromUtf8("\xF0\x9D\x90\x80");  // one character, two UTF-16 units
        // A line that exactly fills the width gets no empty row after it.
        QTest::newRow("fits") << QStringLiteral("short") << 5 << true << QStringList{"short"};
        QTest::newRow("one more") << QStringLiteral("abcdef") << 5 << true << QStringList{"abcde", "f"};
        // A tab counts as one blank and is not widened to a tab stop: seven characters make rows
        // of three, three and one.
        QTest::newRow("tabs are blanks") << QStringLiteral("a\tb\tc\td") << 3 << true << QStringList{"a b", " c ", "d"};
        // Four characters in rows of two, although they are seven UTF-16 units; no pair is split
        // between rows.
        QTest::newRow("a pair is one character") << pair.repeated(3) + QStringLiteral("x") << 2 << true
                                                 << QStringList{pair + pair, pair + QStringLiteral("x")};
        // The first row is filled up with two of the blanks; the other eight are dropped.
        QTest::newRow("trailing blanks take no row") << QStringLiteral("abc") + QString(10, QLatin1Char(' ')) << 5
                                                     << true << QStringList{"abc  "};
        QTest::newRow("nor do trailing tabs") << QStringLiteral("abcde\t \t") << 5 << true << QStringList{"abcde"};
        QTest::newRow("a wide line's trailing blanks") << QStringLiteral("abcdefg") + QString(10, QLatin1Char(' '))
                                                       << 5 << true << QStringList{"abcde", "fg   "};
        // Blanks are dropped only at the end of a line. Here a character follows, so they are
        // divided between the rows and keep its column.
        QTest::newRow("blanks before the end count") << QStringLiteral("ab      c") << 5 << true
                                                     << QStringList{"ab   ", "   c"};
        QTest::newRow("cut at the page") << QStringLiteral("abcdef") << 5 << false << QStringList{"abcde"};
        // The page has room for all 300 characters, so the cut at 254 comes from the line buffer
        // size the test passes in.
        QTest::newRow("cut at the buffer") << QString(300, QLatin1Char('x')) << 400 << false
                                           << QStringList{QString(254, QLatin1Char('x'))};
        // With wide lines going on the same buffer size cuts nothing: 200 and 100 characters add
        // up to the whole line.
        QTest::newRow("going on past the buffer") << QString(300, QLatin1Char('x')) << 200 << true
                                                  << QStringList{QString(200, QLatin1Char('x')), QString(100, QLatin1Char('x'))};
    }

    void rowsHoldEveryCharacterOfAWideLineOnce()
    {
        QFETCH(QString, line);
        QFETCH(int, columns);
        QFETCH(bool, continueWideLines);
        QFETCH(QStringList, rows);
        // The "z" line shows where the tested line ends: it must start a row of its own and not be
        // marked as continued.
        QTextDocument text(line + QStringLiteral("\nz"));
        // The view holds a pointer to the document, so text has to live as long as the view and
        // the rows made from it.
        const TPrintedText view{&text, "name", TMyEdit::kLineBufferSize, nullptr, continueWideLines};
        const TPrintedRows printed(view, columns);
        // One more than the expected rows, for the "z" line.
        QCOMPARE(printed.Count(), rows.size() + 1);
        for (int r = 0; r < rows.size(); ++r) {
            QCOMPARE(printed.Row(r).text, rows.at(r));
            QCOMPARE(printed.Row(r).continued, r > 0);
        }
        QCOMPARE(printed.Row(rows.size()).text, QStringLiteral("z"));
        QVERIFY(!printed.Row(rows.size()).continued);
    }

    void trailerLineTakesOneRowShortenedFromItsStart()
    {
        QTextDocument text(QStringLiteral("(00) 0000\n"));
        const QStringList trailer{QString(), QStringLiteral("Program: /home/student/week03/squares.tlk")};
        const TPrintedText view{&text, "name", TMyEdit::kLineBufferSize, &trailer, true};
        const TPrintedRows printed(view, 30);
        // One row of text and two of trailer; the line break at the end of the text adds no row.
        QCOMPARE(printed.Count(), 3);
        // The full line has 41 characters and the page 30 columns. This form has 29; keeping
        // "/student" as well would make it 37, as whole folders are dropped.
        QCOMPARE(printed.Row(2).text, QStringLiteral("Program: \u2026/week03/squares.tlk"));
        QVERIFY(!printed.Row(2).continued);
    }

    void pageSetupCutsWideLinesAtTheRightMarginAndKeepsTheChoice()
    {
        // Keeping has to be on, or the choice would not reach the QSettings entry checked below.
        SetKeepBetweenRuns(true);
        TPageApp fx;
        const QList<QAction*> file = fx.app->Frame->menuBar()->actions().first()->menu()->actions();
        QStringList texts;
        for (const QAction* action : file)
            texts << action->text();
        // After every item of the File menu that was there before it.
        QVERIFY2(texts.indexOf(QStringLiteral("Page Set&up...")) == texts.indexOf(QStringLiteral("Print Pre&view")) + 1,
                 qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY(fx.Enabled(CM_FILEPAGESETUP));

        TNextAnswer::Dialog([](QDialog& dialog) {
            auto* setup = qobject_cast<TPageSetupDlg*>(&dialog);
            QVERIFY(setup != nullptr);
            QVERIFY(setup->ContinueButton()->isChecked());
            // The choice is changed and the dialog then cancelled, so the setting must stay as it
            // was.
            setup->CutButton()->click();
            setup->reject();
        });
        QVERIFY(fx.Trigger(CM_FILEPAGESETUP));
        QVERIFY(ContinueWideLines());
        TNextAnswer::Dialog([](QDialog& dialog) {
            auto* setup = qobject_cast<TPageSetupDlg*>(&dialog);
            QVERIFY(setup != nullptr);
            setup->CutButton()->click();
            setup->accept();
        });
        QVERIFY(fx.Trigger(CM_FILEPAGESETUP));
        QVERIFY(!ContinueWideLines());
        QCOMPARE(QSettings().value(QStringLiteral("Printing/ContinueWideLines")).toBool(), false);

        const int columns = ColumnsAcross(fx.Printer());
        const QString wide = WideLine(200);
        TMyEdit view;
        view.SetText(wide + QStringLiteral("\nafter"));
        const TPrintedPdf pdf = fx.Print(view, QStringLiteral("cut"));
        QVERIFY2(pdf.Error().isEmpty(), qPrintable(pdf.Error()));
        // The row holds what fits and the next line follows directly, so the rest of the wide line
        // took no row.
        QCOMPARE(pdf.Row(1, kFirstTextRow), wide.left(columns));
        QCOMPARE(pdf.Row(1, kFirstTextRow + 1), QStringLiteral("after"));
        const QRectF paint = PaintRect(fx.Printer());
        // The cut line is one word starting with "A"; the lower-case "after" does not match.
        const QRectF cut = BoxOf(pdf.Words(1), QRegularExpression(QStringLiteral("^A")));
        QVERIFY2(cut.right() <= paint.right() + kSlack, qPrintable(Describe(cut)));
    }

    void printerSetupMarginsHonouredOnAllFourSidesAndKept()
    {
        SetKeepBetweenRuns(true);
        {
            // The block ends this app before another is made below, as if the program had been
            // closed and started again.
            TPageApp fx;
            QVERIFY(fx.New());
            const int lines = LinesOnPage(fx.Printer());
            // The wide line reaches for the right margin, and the lines after it run on to a
            // second page, so the bottom margin is tested as well.
            fx.Active()->tedit->SetText(WideLine(200) + QLatin1Char('\n') + NumberedLines(lines + 5));
            AnswerPrinterSetupWithMargins(20);
            QVERIFY(fx.Trigger(CM_FILEPRINTERSETUP));
            QVERIFY(MarginsAre(fx.Printer(), 20));
            TNextAnswer::PrintTo(fx.Pdf(QStringLiteral("margins")));
            QVERIFY(fx.Trigger(CM_FILEPRINT));
            const TPrintedPdf pdf = ReadPdf(fx.Pdf(QStringLiteral("margins")), fx.Printer());
            QVERIFY2(pdf.Error().isEmpty(), qPrintable(pdf.Error()));
            QCOMPARE(pdf.PageCount(), 2);
            const QSizeF page = pdf.PageSize();
            const double margin = 20 * kPointsPerMm;
            // Worked out from the page size in the PDF and not from the printer's layout, so the
            // margins are measured on the file itself. On a page 595 points wide, 481.6 stay
            // between them.
            const QRectF inside(margin, margin, page.width() - 2 * margin, page.height() - 2 * margin);
            QRectF printed;
            for (int p = 1; p <= 2; ++p)
                for (const TPrintedWord& word : pdf.Words(p)) {
                    QVERIFY2(inside.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(word.box),
                             qPrintable(word.text + QLatin1Char(' ') + Describe(word.box)));
                    printed = printed.isNull() ? word.box : printed.united(word.box);
                }
            // The text uses the page up to the right margin, and the foot
            // reaches down to the bottom margin's row.
            const double gap = CharWidth() * PointsPerUnit();
            // Only whole characters are printed, so up to one character's width may stay free at
            // the right.
            QVERIFY2(printed.right() >= inside.right() - gap, qPrintable(Describe(printed)));
            QVERIFY2(printed.bottom() >= inside.bottom() - LineHeight() * PointsPerUnit(), qPrintable(Describe(printed)));

            // A printer object made anew for the printer starts with them.
            OverrideSystemDefaultPrinter(QStringLiteral("Another Printer"));
            // Printer() now gives the new object; its margins come from what was stored, since
            // nobody has set them on it.
            QVERIFY(MarginsAre(fx.Printer(), 20));
        }
        // So does the next start of the program.
        TPageApp again;
        // A new app has to find the margins by itself: no setup dialog is answered for it.
        QVERIFY(MarginsAre(again.Printer(), 20));
    }

    void printSystemGetsTheDocumentsNameAndTheBoxesTheTitle()
    {
        TPageApp fx;
        const QString path = fx.folder.filePath(QStringLiteral("add.tlk"));
        QVERIFY(WriteFile(path, kAddProgram));
        QVERIFY(fx.Open(path));
        TNextAnswer::PrintTo(fx.Pdf(QStringLiteral("document")));
        QVERIFY(fx.Trigger(CM_FILEPRINT));
        // The title is the bare file name, without its folder.
        QCOMPARE(ReadPdf(fx.Pdf(QStringLiteral("document")), fx.Printer()).Title(), QStringLiteral("add.tlk"));

        FillMachine(TheMachine, " 0000");
        TNextAnswer::Box(TBoxAnswer::Ok);
        TNextAnswer::Dialog([&fx](QDialog& dialog) {
            auto* output = qobject_cast<TOutputDlg*>(&dialog);
            QVERIFY(output != nullptr);
            // Each job's answer is queued right before its click, since both print buttons belong
            // to the same open window.
            TNextAnswer::PrintTo(fx.Pdf(QStringLiteral("memory")));
            output->Button(IDC_PRINTOUTMEM)->click();
            // A job that fails is reported under the title, as before.
            TNextAnswer::PrintTo(fx.folder.filePath(QStringLiteral("no such folder/x.pdf")));
            // Answers the message box about the failed job, which opens while the click is still
            // being handled.
            TNextAnswer::Box(TBoxAnswer::Ok);
            output->Button(IDC_PRINTOUTPUT)->click();
        });
        QVERIFY(fx.Trigger(CM_RUNR));
        QCOMPARE(ReadPdf(fx.Pdf(QStringLiteral("memory")), fx.Printer()).Title(), QStringLiteral("add.tlk (memory)"));
        // The error box was the last one shown; the box answered earlier in the run comes before
        // it.
        QCOMPARE(TNextAnswer::Shown().back().caption, QStringLiteral("Print Error"));
        QCOMPARE(TNextAnswer::Shown().back().text,
                 QStringLiteral("'TELK for Windows' not printed. Error encountered during print."));
    }
};

QTEST_MAIN(TPrintPageTest)
#include "printpage_test.moc"
