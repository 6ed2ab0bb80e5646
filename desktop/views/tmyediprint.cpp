// The read-only result view as printed pages: the twin of the document's
// editor, headed with the view's own name and followed by its trailer. It
// draws only while a printout prints it, and only then may it grow to the
// size of a page.
#include <QPainter>

#include "desktop/extras/printsettings.h"
#include "desktop/platform/printer.h"
#include "desktop/views/pagerender.h"
#include "desktop/views/printjob.h"
#include "desktop/views/tmyedi.h"

void TMyEdit::Paint(QPainter& dc, bool /*erase*/, QRect& rect, TPrintDialogData& pages)
{
    if (!InPrintJob())
        return;
    RenderPages(dc, rect, {document(), editname, kLineBufferSize, &printTrailer_, ContinueWideLines()}, pages,
                PageTime(pages));
}

void TMyEdit::EvGetMinMaxInfo(TMinMaxInfo& info)
{
    if (InPrintJob())
        AllowPrintedViewSize(info);
    else
        TEditControl::EvGetMinMaxInfo(info);
}
