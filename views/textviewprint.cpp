// The two text views as printed pages: the read-only result view and the
// document's editor are twins that differ only in the name their pages
// show and in how long a printed line may be. Both draw only while a
// printout prints them, and only then may they grow to the size of a page.
#include <QByteArray>
#include <QPainter>

#include <ctime>

#include "platform/printer.h"
#include "resources/strings.h"
#include "shell/tmyeditf.h"
#include "views/pagerender.h"
#include "views/printjob.h"
#include "views/tmyedi.h"

namespace {

void AllowPageSize(TMinMaxInfo& info)
{
    info.ptMaxSize = QSize(kPrintedViewSize, kPrintedViewSize);
    info.ptMaxTrackSize = QSize(kPrintedViewSize, kPrintedViewSize);
}

} // namespace

void TMyEdit::Paint(QPainter& dc, bool /*erase*/, QRect& rect, TPrintDialogData& pages)
{
    if (!InPrintJob())
        return;
    RenderPages(dc, rect, {document(), editname, kLineBufferSize, &printTrailer_}, pages, PageTime(pages));
}

void TMyEdit::EvGetMinMaxInfo(TMinMaxInfo& info)
{
    if (InPrintJob())
        AllowPageSize(info);
    else
        TEditControl::EvGetMinMaxInfo(info);
}

void TMyEditFile::Paint(QPainter& dc, bool /*erase*/, QRect& rect, TPrintDialogData& pages)
{
    if (!InPrintJob())
        return;
    const QByteArray name = FileName().isEmpty() ? QByteArray(kUntitled) : FileName().toUtf8();
    RenderPages(dc, rect, {document(), name.constData(), kLineBufferSize}, pages, PageTime(pages));
}

void TMyEditFile::EvGetMinMaxInfo(TMinMaxInfo& info)
{
    if (InPrintJob())
        AllowPageSize(info);
    else
        TEditSearch::EvGetMinMaxInfo(info);
}
