// The document's editor as printed pages: it draws only while a printout
// prints it, and only then may it grow to the size of a page. Its pages are
// headed with the document's file name, or "Untitled" before its first save.
#include <QByteArray>
#include <QPainter>

#include "desktop/extras/printsettings.h"
#include "desktop/platform/printer.h"
#include "desktop/resources/strings.h"
#include "desktop/app/tmyeditf.h"
#include "desktop/views/pagerender.h"
#include "desktop/views/printjob.h"

void TMyEditFile::Paint(QPainter& dc, bool /*erase*/, QRect& rect, TPrintDialogData& pages)
{
    if (!InPrintJob())
        return;
    const QByteArray name = FileName().isEmpty() ? QByteArray(kUntitled) : FileName().toUtf8();
    RenderPages(dc, rect, {document(), name.constData(), kLineBufferSize, nullptr, ContinueWideLines()}, pages,
                PageTime(pages));
}

void TMyEditFile::EvGetMinMaxInfo(TMinMaxInfo& info)
{
    if (InPrintJob())
        AllowPrintedViewSize(info);
    else
        TEditSearch::EvGetMinMaxInfo(info);
}
