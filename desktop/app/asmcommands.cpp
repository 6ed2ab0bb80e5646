// The assembler commands of an assembly document: Asm shows the verdict and
// the whole listing; Load (and Run, through CallLoadA) loads the object code
// of an assembly without errors and shows the listing only when there are.
#include "desktop/views/asmdlg.h"
#include "core/assembler/linemap.h"
#include "core/assembler/telkasm.h"
#include "core/machine/telkstrc.h"
#include "desktop/platform/messagebox.h"
#include "desktop/resources/strings.h"
#include "desktop/app/mainframe.h"
#include "desktop/editor/listingjump.h"
#include "desktop/app/rundocument.h"
#include "desktop/app/selvo.h"
#include "desktop/app/tmymdichild.h"
#include "desktop/app/tmymdiclient.h"
#include "core/util/mylistln.h"
#include "desktop/views/tmyedi.h"

namespace {

// The verdict in a box, then the listing window, which empties OutputLines.
void ShowAssembly(QWidget* owner, const QString& documentName, TPrintService& prints)
{
    MessageBox(owner, Caption::TelkAsm, QString::fromLatin1(TheMachine.mesg));
    TAsmDlg listing(owner, documentName, OutputLines, &prints);
    InstallListingJump(&listing, listing.ListingView(), TheMachine.editfileptr);
    listing.Execute();
}

// After an assembly without errors the document learns which location each
// of its lines fills, for its breakpoints.
void KeepAssembledLines(TMyMDIClient* client)
{
    TMyMDIChild* document = client != nullptr ? client->ActiveDocument() : nullptr;
    if (document == nullptr)
        return;
    document->AssembledLines = AssembledLines(TheAssembler);
    document->ShowBreakpoints();
}

} // namespace

void TSelvoApp::CmAssemble()
{
    if (TheAssembler.Assm() == 0)
        KeepAssembledLines(Client);
    ShowAssembly(Frame, RunDocumentName(Client->ActiveDocument()), Prints());
}

int TSelvoApp::CallLoadA()
{
    if (TheAssembler.Assm() != 0) {
        ShowAssembly(Frame, RunDocumentName(Client->ActiveDocument()), Prints());
        return 0;
    }
    KeepAssembledLines(Client);
    // Nobody is shown the listing of a correct program loaded this way.
    OutputLines.Clear();
    TheMachine.LoadMem(1);
    return 1;
}

void TSelvoApp::CmLoadA()
{
    if (CallLoadA())
        MessageBox(Frame, Caption::TelkAsm, QString::fromLatin1(TheMachine.mesg));
}
