// The debugger's ties to the program's source and Set Word.
#include <QLineEdit>

#include "core/machine/telkstrc.h"
#include "desktop/debugger/debugdlg.h"
#include "desktop/debugger/setworddlg.h"
#include "desktop/editor/editorsettings.h"
#include "desktop/platform/editcontrol.h"

void TTELKDebugDlg::SetSource(TDebugSource source)
{
    source_ = std::move(source);
    if (isVisible()) {
        SetDecoded();
        ShowSource();
    }
}

// The document marks the source line of the next instruction while the
// View switch is on (and no line once the program has halted).
void TTELKDebugDlg::ShowSource()
{
    if (!source_.showNext)
        return;
    const bool follow = TEditorSettings::Instance().IsOn(TEditorSettings::SourceStepping);
    source_.showNext(follow && !machine_.haltprogram ? machine_.current_instruct : -1);
}

void TTELKDebugDlg::MySetWord()
{
    SetAnimating(false);
    const int location = LocationAtPosition(edit_mem->GetText(), edit_mem->textCursor().selectionStart());
    TSetWordDlg dialog(this, location);
    if (dialog.Execute() != TDialog::IdOk)
        return;
    char* word = machine_.AReg;
    switch (dialog.Target()) {
    case TSetWordDlg::TTarget::Memory:
        if (location < 0 || location > 99)
            return;
        word = machine_.memory[location];
        break;
    case TSetWordDlg::TTarget::A: word = machine_.AReg; break;
    case TSetWordDlg::TTarget::Q: word = machine_.QReg; break;
    }
    session_.SetWord(word, dialog.Word().toLatin1().constData());
    RefreshAll(nullptr);
}
