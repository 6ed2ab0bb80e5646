/*
 * Default bodies: the painter is kept as a borrowed pointer, and zeros offer no page range or
 * selection.
 */
#include "desktop/platform/printout.h"

void TPrintout::SetPrintParams(QPainter* dc, const QSize& pageSize)
{
    DC = dc;
    PageSize = pageSize;
}

void TPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage)
{
    minPage = 0;
    maxPage = 0;
    selFromPage = 0;
    selToPage = 0;
}
