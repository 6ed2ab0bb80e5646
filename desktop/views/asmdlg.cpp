/*
 * Moves queued listing lines into a text view and hands that view to the shared print functions.
 * The constructor names and binds the view and connects the buttons; SetupWindow then fills it.
 * PrintAsm and PreviewAsm work on that same view, so they need SetupWindow to have run before
 * there is a listing to show.
 */
#include "desktop/views/asmdlg.h"

#include <QPushButton>

#include "desktop/platform/fonts.h"
#include "desktop/resources/rundialogs.h"
#include "desktop/editor/textzoom.h"
#include "desktop/views/printfilename.h"
#include "desktop/views/printjob.h"
#include "desktop/views/tmyedi.h"

namespace {

// The listing's face: Courier New, 12 pixels high, or the fixed-pitch face
// that stands in for it.
QFont ListingFont()
{
    QFont font = FixedPitchFont();
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

TAsmDlg::TAsmDlg(QWidget* parent, const QString& documentName, TList<char*>& lines,
                 TPrintService* prints)
    : TDialog(parent, kAssemblerDialog), edit(new TMyEdit), CaptionFont(ListingFont()),
      lines_(lines), prints_(prints), documentName_(documentName)
{
    edit->SetEditName(QStringLiteral("Assembly of Program ") + documentName);
    Bind(IDC_LISTING, edit);
    connect(Button(IDC_PRINTLISTING), &QPushButton::clicked, this, &TAsmDlg::PrintAsm);
    connect(Button(IDC_PREVIEWLISTING), &QPushButton::clicked, this, &TAsmDlg::PreviewAsm);
}

// The queue is emptied here, not in the constructor, so lines_ must still exist at this point. The
// view and its zoom start from the same font.
void TAsmDlg::SetupWindow()
{
    edit->DrainOutputLines(lines_);
    edit->setFont(CaptionFont);
    InstallTextZoom(edit, CaptionFont);
}

// For squares.asm the names come out as squares-listing.pdf and "squares.asm (listing)".
void TAsmDlg::PrintAsm()
{
    PrintView(prints_, this, edit, QString::fromLatin1(kPrintJobTitle),
              PrintJobNames(documentName_, QStringLiteral("listing")));
}

void TAsmDlg::PreviewAsm()
{
    PreviewView(prints_, this, edit, QString::fromLatin1(kPrintJobTitle),
                PrintJobNames(documentName_, QStringLiteral("listing")));
}
