/*
 * Prints a text view by borrowing the live widget: BeginPage saves its size and the painter's
 * mapping, and EndPage puts them back. BeginPrinting runs this pair once just to measure and store
 * a first page count; HasPage tests numbers against that count, and PrintPage draws a page and
 * replaces the count.
 */
#include "desktop/views/apxprint.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <ctime>

#include "desktop/platform/editcontrol.h"
#include "desktop/platform/printer.h"

namespace {

// value * numerator / denominator, rounded to the nearest integer.
int MulDiv(int value, int numerator, int denominator)
{
    if (denominator <= 0)
        return value;
    // The product is formed in 64 bits so that it cannot overflow an int. Adding half the
    // denominator rounds a non-negative product: 4960 * 96 / 600 is 793.6 and gives 794.
    const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
    return static_cast<int>((product + denominator / 2) / denominator);
}

// The face a view without a font of its own is measured in: "Arial", 12 units.
QFont DefaultPrintoutFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    return font;
}

int FontHeight(const QFontMetrics& metrics)
{
    const int height = metrics.height() + metrics.leading();
    return height > 0 ? height : 10;
}

} // namespace

// Neither pointer is owned. The window must outlive the printout, because the destructor still
// calls it.
APXPrintOut::APXPrintOut(TPrinter* printer, const QString& title, TEditControl* window, bool scale)
    : TPrintout(title), Window(window), Scale(scale), Printer(printer), MapMode(true),
      PrevMode(false)
{
    Window->BeginPrintJob();
}

APXPrintOut::~APXPrintOut()
{
    Window->EndPrintJob();
}

void APXPrintOut::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage)
{
    minPage = 0;
    maxPage = 0;
    selFromPage = 0;
    selToPage = 0;
}

// Each call needs its EndPage before the next one, since there is a single set of saved values.
void APXPrintOut::BeginPage(QRect& clientR)
{
    OrgR = Window->geometry();
    clientR = Window->viewport()->rect();
    const int adjX = OrgR.width() - clientR.width();
    const int adjY = OrgR.height() - clientR.height();
    if (Scale) {
        const QPaintDevice* printer = DC->device();
        // Read before setViewport and setWindow, because both switch the view transform on.
        PrevMode = DC->viewTransformEnabled();
        OldVExt = DC->viewport();
        DC->setViewport(QRect(QPoint(0, 0), PageSize));
        clientR = QRect(0, 0, MulDiv(PageSize.width(), Window->logicalDpiX(), printer->logicalDpiX()),
                        MulDiv(PageSize.height(), Window->logicalDpiY(), printer->logicalDpiY()));
        OldWExt = DC->window();
        DC->setWindow(clientR);
        DC->setViewTransformEnabled(MapMode);
    }
    Window->setUpdatesEnabled(false);
    // The added difference is what frame and scroll bars take: with a widget 20 wider than its
    // viewport, a page 794 wide needs a widget of 814. Without Scale this gives the old size
    // again.
    Window->resize(clientR.width() + adjX, clientR.height() + adjY);
}

void APXPrintOut::EndPage()
{
    Window->resize(OrgR.size());
    Window->setUpdatesEnabled(true);
    if (Scale) {
        DC->setWindow(OldWExt);
        DC->setViewport(OldVExt);
        // Comes last, since the two calls above enable the transform again.
        DC->setViewTransformEnabled(PrevMode);
    }
}

void APXPrintOut::BeginPrinting()
{
    QRect clientR;
    BeginPage(clientR);
    // Measured on the screen: a logical unit of the page is a screen pixel.
    const QFont font = Window->testAttribute(Qt::WA_SetFont) ? Window->font() : DefaultPrintoutFont();
    const int fontHeight = FontHeight(QFontMetrics(font, Window));
    const int linesPerPage = std::max(1, MulDiv(clientR.height(), 1, fontHeight));
    const TMinMaxInfo sizes = Window->GetMinMaxInfo();
    TPrintDialogData& setup = Printer->GetSetup();
    setup.MinPage = 1;
    // At least 1 for a non-negative height, so HasPage accepts page 1. A height of 300 with 75
    // lines per page gives 5.
    setup.MaxPage = sizes.ptMaxTrackSize.height() / linesPerPage + 1;
    setup.JobTime = std::time(nullptr);
    EndPage();
    TPrintout::BeginPrinting();
}

bool APXPrintOut::HasPage(int pageNumber)
{
    const TPrintDialogData& setup = Printer->GetSetup();
    return setup.MinPage <= pageNumber && pageNumber <= setup.MaxPage;
}

void APXPrintOut::PrintPage(int page, QRect& rect, unsigned /*flags*/)
{
    QRect clientR;
    BeginPage(clientR);
    // Needs the mapping set by BeginPage; the way back below must likewise happen before EndPage
    // removes it.
    if (Scale)
        rect = DC->combinedTransform().inverted().mapRect(rect);
    TPrintDialogData& setup = Printer->GetSetup();
    // Working on a copy keeps the one-page range out of the shared setup; only the page limits are
    // copied back.
    TPrintDialogData pages = setup;
    pages.FromPage = page;
    pages.ToPage = page;
    Window->Paint(*DC, false, rect, pages);
    setup.MinPage = pages.MinPage;
    setup.MaxPage = pages.MaxPage;
    if (Scale)
        rect = DC->combinedTransform().mapRect(rect);
    EndPage();
}
