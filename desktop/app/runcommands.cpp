// The run driver: the Run and Load commands of a machine-code document, the
// Run command of an assembly document, and the two kinds of run they start.
#include "core/run/datainput.h"
#include "desktop/debugger/datainputdlg.h"
#include "desktop/debugger/debugdlg.h"
#include "core/run/runloop.h"
#include "core/run/runoptions.h"
#include "core/machine/telkstrc.h"
#include "desktop/platform/messagebox.h"
#include "desktop/resources/strings.h"
#include "desktop/app/mainframe.h"
#include "desktop/app/rundocument.h"
#include "desktop/app/selvo.h"
#include "desktop/app/tmymdichild.h"
#include "desktop/app/tmymdiclient.h"
#include "core/util/mylistln.h"
#include "desktop/views/outputdlg.h"

void TSelvoApp::CmRunR()
{
    CheckForRun(0);
}

void TSelvoApp::CmRunA()
{
    if (CallLoadA())
        CheckForRun(1);
}

// Opens the data set afresh (so every run reads from its first number), then
// hands the program to the step debugger, or loads it, shows the load report
// and runs it to its halt. A data set that cannot be opened stops everything
// before the load.
void TSelvoApp::CheckForRun(int fromAssembler)
{
    CloseDataSet(TheMachine);
    if (TheMachine.UseDataSet) {
        // The document keeps the data set's whole name; the machine's field
        // may hold only its start.
        const TMyMDIChild* document = Client->ActiveDocument();
        const std::string folder = RunDocumentFolder(document);
        const std::string name = document != nullptr ? document->Options.DataName : TheMachine.UseDataName;
        if (!OpenNamedDataSet(TheMachine, name, folder.c_str())) {
            MessageBox(Frame, QString::fromLatin1(DataSetErrorCaption(TheMachine.UseDebugger)),
                       QString::fromLatin1(TheMachine.mesg));
            return;
        }
    }
    if (TheMachine.UseDebugger) {
        // The breakpoints belong to the document window and outlive the debugger.
        TMyMDIChild* document = Client->ActiveDocument();
        TTELKDebugDlg debugger(Frame, fromAssembler, TheMachine,
                               document != nullptr ? &document->Breakpoints : nullptr);
        debugger.Execute();
        if (document != nullptr)
            document->ShowBreakpoints();
        return;
    }
    if (fromAssembler)
        TheMachine.LoadMem(1);
    else
        TheMachine.LoadMem();
    MessageBox(Frame, Caption::Telk, QString::fromLatin1(TheMachine.mesg));
    RunTelk();
}

// Runs the loaded program to its halt, collecting its lines in OutputLines,
// then shows them with the memory in the output window.
void TSelvoApp::RunTelk()
{
    TInputDialogSource input(Frame);
    RunToHalt(TheMachine, OutputLines, input);
    TOutputDlg output(Frame, RunDocumentName(Client->ActiveDocument()), TheMachine, OutputLines, &Prints());
    output.Execute();
}

void TSelvoApp::CmLoadR()
{
    TheMachine.LoadMem();
    MessageBox(Frame, Caption::TelkComputer, QString::fromLatin1(TheMachine.mesg));
}
