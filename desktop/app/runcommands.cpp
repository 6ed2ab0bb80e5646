// The run driver: the Run and Load commands of a machine-code document, the
// Run command of an assembly document, and the two kinds of run they start.
#include <QPointer>

#include "core/assembler/telkasm.h"
#include "core/machine/dataset.h"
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
#include "desktop/app/tmyeditf.h"
#include "desktop/app/tmymdichild.h"
#include "desktop/app/tmymdiclient.h"
#include "core/util/mylistln.h"
#include "desktop/views/outputdlg.h"

namespace {

// The labels of the last assembly, by the location each names.
std::vector<std::string> AssembledLabels()
{
    std::vector<std::string> labels(100);
    for (int i = 0; i < TheAssembler.nosymbols && i < 100; ++i) {
        const char* at = TheAssembler.symboltableaddr[i];
        const int location = (at[0] - '0') * 10 + (at[1] - '0');
        std::string label(TheAssembler.symboltable[i]);
        label.erase(label.find_last_not_of(' ') + 1);
        if (location >= 0 && location < 100 && labels[location].empty())
            labels[location] = label;
    }
    return labels;
}

// The document behind the debugger marks the next instruction's line and
// the breakpoints'; an assembled program's labels name the addresses.
TDebugSource DebugSourceOf(TMyMDIChild& document, bool assembled)
{
    TDebugSource source;
    if (assembled)
        source.labels = AssembledLabels();
    QPointer<TMyMDIChild> shown(&document);
    source.showNext = [shown](int location) {
        if (shown != nullptr)
            shown->ShowNextLocation(location);
    };
    source.showBreakpoints = [shown] {
        if (shown != nullptr)
            shown->ShowBreakpoints();
    };
    return source;
}

} // namespace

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
        // A program never saved reads the copy of its example's data set
        // while one is open, as it stands in its window.
        const TMyMDIChild* copy = folder.empty() ? Client->UntitledCopy(QString::fromStdString(name)) : nullptr;
        if (copy != nullptr) {
            CopiedDataSet = copy->tedit->GetText().toStdString();
            OpenDataText(TheMachine, CopiedDataSet);
        } else if (!OpenNamedDataSet(TheMachine, name, folder.c_str())) {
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
        if (document != nullptr)
            debugger.SetSource(DebugSourceOf(*document, fromAssembler != 0));
        debugger.Execute();
        if (document != nullptr) {
            document->ShowBreakpoints();
            document->ShowNextLocation(-1);
        }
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
