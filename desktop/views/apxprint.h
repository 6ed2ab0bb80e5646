#ifndef TELK_VIEWS_APXPRINT_H
#define TELK_VIEWS_APXPRINT_H

#include <QRect>

#include "desktop/platform/printout.h"

class TEditControl;
class TPrinter;

// The printout of a text view: the view paints itself page by page onto
// the printer. For each page the printer's painter is mapped so that one
// logical unit is one screen pixel, and the view is made as large as the
// page (its redrawing switched off meanwhile), so its Paint lays the page
// out as on a very large screen. The page numbers live in the printer's
// setup data: each page's number is handed to the view's Paint, and the job
// goes on while the page count the view gives back says there are pages.
// The view is marked as printed for as long as the printout lives.
class APXPrintOut : public TPrintout {
public:
    // scale: map the printer page so that the printout resembles the window.
    APXPrintOut(TPrinter* printer, const QString& title, TEditControl* window, bool scale);
    ~APXPrintOut() override;

    // No page range and no selection: the job prints from page 1.
    void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override;
    // A provisional page count, enough to reach the first page, whose
    // rendering sets the true one.
    void BeginPrinting() override;
    bool HasPage(int pageNumber) override;
    // Paints page of the view: the page range handed to its Paint is page
    // alone; the page count it sets is kept in the printer's setup.
    void PrintPage(int page, QRect& rect, unsigned flags) override;

    // Maps the painter and sizes the view for one page; clientR gets the
    // page in the view's units. EndPage puts both back.
    void BeginPage(QRect& clientR);
    void EndPage();

protected:
    TEditControl* Window;
    bool Scale;
    TPrinter* Printer;
    // Whether the painter maps its window onto its viewport while a page is
    // prepared (always), and whether it did before.
    bool MapMode;
    bool PrevMode;
    QRect OldVExt;
    QRect OldWExt;
    QRect OrgR;
};

#endif
