// The step debugger's controls beside the specified ones: the next
// instruction in words, the marks, breakpoints, Go, Back and Animate.
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QSlider>

#include "desktop/debugger/datainputdlg.h"
#include "desktop/debugger/debugdlg.h"
#include "core/machine/operations.h"
#include "desktop/platform/editcontrol.h"
#include "desktop/platform/messagebox.h"
#include "desktop/resources/rundialogs.h"
#include "desktop/resources/strings.h"
#include "desktop/editor/editorsettings.h"

namespace {

// Steps per second. The slowest must stay above zero, since the timer interval is 1000 divided by
// the pace.
constexpr int kSlowestPace = 1;
constexpr int kFastestPace = 50;
constexpr int kStartPace = 5;

// The shortcut belongs to owner and is deleted with it, and owner as the connection's context ends
// the action at the same time.
void AddKey(QWidget* owner, const QKeySequence& key, std::function<void()> action)
{
    auto* shortcut = new QShortcut(key, owner);
    QObject::connect(shortcut, &QShortcut::activated, owner, std::move(action));
}

} // namespace

// Must run before the first ShowMarks, which uses the bars_ and outline_ created at the end.
void TTELKDebugDlg::MakeRunControls()
{
    Button(IDC_DEBUGSTEP)->setToolTip(QString::fromLatin1(kStepTip));
    Button(IDC_DEBUGGO)->setToolTip(QString::fromLatin1(kGoTip));
    Button(IDC_DEBUGBACK)->setToolTip(QString::fromLatin1(kBackTip));
    Button(IDC_DEBUGBREAK)->setToolTip(QString::fromLatin1(kBreakTip));
    Button(IDC_DEBUGANIMATE)->setToolTip(QString::fromLatin1(kAnimateTip));
    // Being checkable, the button passes its new state with clicked, and SetAnimating takes that
    // as its argument.
    Button(IDC_DEBUGANIMATE)->setCheckable(true);
    connect(Button(IDC_DEBUGGO), &QPushButton::clicked, this, &TTELKDebugDlg::MyGo);
    connect(Button(IDC_DEBUGBACK), &QPushButton::clicked, this, &TTELKDebugDlg::MyBack);
    connect(Button(IDC_DEBUGBREAK), &QPushButton::clicked, this, &TTELKDebugDlg::MyBreak);
    connect(Button(IDC_DEBUGANIMATE), &QPushButton::clicked, this, &TTELKDebugDlg::SetAnimating);
    connect(Button(IDC_DEBUGSETWORD), &QPushButton::clicked, this, &TTELKDebugDlg::MySetWord);
    Button(IDC_DEBUGSETWORD)->setToolTip(QString::fromLatin1(kSetWordTip));
    AddKey(this, QKeySequence(Qt::Key_F10), [this] { MyStep(); });
    AddKey(this, QKeySequence(Qt::Key_F5), [this] { MyGo(); });
    AddKey(this, QKeySequence(Qt::SHIFT | Qt::Key_F10), [this] { MyBack(); });

    // An empty field is allowed because MyBreak then uses the selected entry; two digits keep a
    // typed number within 0 to 99.
    static const QRegularExpression twoDigits(QStringLiteral("[0-9]{0,2}"));
    LineEdit(IDC_DEBUGBREAKAT)->setValidator(new QRegularExpressionValidator(twoDigits, this));
    LineEdit(IDC_DEBUGBREAKAT)->setToolTip(QString::fromLatin1(kBreakAtTip));
    LineEdit(IDC_DEBUGBREAKAT)->installEventFilter(this);
    QLabel* decoded = Static(IDC_DEBUGDECODED);
    decoded->setWordWrap(true);
    decoded->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    decoded->setMargin(1);
    decoded->setTextInteractionFlags(Qt::TextSelectableByMouse);

    QSlider* pace = Slider(IDC_DEBUGPACE);
    pace->setRange(kSlowestPace, kFastestPace);
    pace->setToolTip(QString::fromLatin1(kPaceTip));
    // Label, timer and stored setting change together here: a pace of 5 gives an interval of 200
    // ms.
    const auto applyPace = [this](int steps) {
        Static(IDC_DEBUGPACELABEL)->setText(QString::fromLatin1(kPaceText).arg(steps));
        animateTimer_.setInterval(1000 / steps);
        TEditorSettings::Instance().SetAnimatePace(steps);
    };
    // Connected only after setRange, which moves the slider's initial 0 up to 1. Connected
    // earlier, that change would be saved over the kept pace before it is read.
    connect(pace, &QSlider::valueChanged, this, applyPace);
    // The pace the student chose last time, else a slow start.
    const int kept = TEditorSettings::Instance().AnimatePace();
    pace->setValue(kept >= kSlowestPace && kept <= kFastestPace ? kept : kStartPace);
    // setValue sends no signal when the value stays the same, as with a kept pace of 1, so the
    // label and interval are set directly.
    applyPace(pace->value());
    connect(&animateTimer_, &QTimer::timeout, this, &TTELKDebugDlg::AnimateStep);

    // Mouse events of a text box arrive at its viewport, so the double-click has to be caught
    // there.
    edit_mem->viewport()->installEventFilter(this);
    bars_ = new TBreakpointBars(*edit_mem);
    outline_ = new TSelectionOutline(*edit_mem);
}

// The next instruction in words, from the operation table; empty past
// location 99.
void TTELKDebugDlg::SetDecoded()
{
    const int at = machine_.current_instruct;
    if (at < 0 || at >= 100) {
        Static(IDC_DEBUGDECODED)->clear();
        return;
    }
    const char* word = machine_.memory[at];
    // The last two digits of the word are its address: '1' and '3' give 13.
    const int address = (word[3] - '0') * 10 + (word[4] - '0');
    // The labels belong to source-level stepping and follow its switch.
    const bool named = TEditorSettings::Instance().IsOn(TEditorSettings::SourceStepping);
    // The label table may be empty or shorter than the memory. An empty label leaves the decoded
    // text unchanged.
    const std::string label = named && address >= 0 && address < static_cast<int>(source_.labels.size())
                                  ? source_.labels[address]
                                  : std::string();
    Static(IDC_DEBUGDECODED)->setText(QString::fromStdString(NameAddressLabel(DescribeInstruction(word), address, label)));
}

// The output list shows the session's lines, the newest selected.
void TTELKDebugDlg::SyncOutput()
{
    const auto& lines = session_.Output();
    const int wanted = static_cast<int>(lines.size());
    // After Back the session may hold fewer lines, so the surplus is removed from the end: with 5
    // shown and 3 wanted, two go. takeItem hands the item over, hence the delete. Only the counts
    // are compared; rows that remain are not rewritten.
    while (listbox_out->count() > wanted)
        delete listbox_out->takeItem(listbox_out->count() - 1);
    for (int i = listbox_out->count(); i < wanted; ++i)
        listbox_out->addItem(QString::fromStdString(lines[static_cast<size_t>(i)]));
    if (wanted > 0) {
        listbox_out->setCurrentRow(wanted - 1);
        listbox_out->scrollToItem(listbox_out->currentItem());
    }
}

// Every box at once, after Go, Back or a step of Animate; last is the step
// that ended a run (a halt empties the next-instruction box as in Step).
void TTELKDebugDlg::RefreshAll(const TDebugStep* last)
{
    // The order matters below: the selection flag and changes_ must be up to date before ShowMarks
    // reads them. last is null when no step was run, as after Back.
    WriteMem3();
    selectionByStoreOrRead_ = false;
    SyncOutput();
    if (last != nullptr && (last->refresh & kClearNext)) {
        edit_next->clear();
        Static(IDC_DEBUGDECODED)->clear();
    }
    TakeChanges();
    ShowMarks();
    UpdateButtons();
}

// What changed since the boxes were last marked becomes the changed mark.
void TTELKDebugDlg::TakeChanges()
{
    // Compare first, then remember: the other way round no change would ever be found. A second
    // call without a step in between therefore clears the changed marks.
    changes_ = ChangesSince(shown_, machine_);
    TakeShownState(shown_, machine_);
}

void TTELKDebugDlg::ShowMarks()
{
    TMemoryMarks marks;
    marks.changes = changes_;
    // After a halt there is no next instruction, whatever current_instruct still holds.
    marks.next = machine_.haltprogram ? -1 : machine_.current_instruct;
    marks.breakpoints = breakpoints_;
    marks.strongNext = TEditorSettings::Instance().IsOn(TEditorSettings::DebugWordMark);
    MarkMemory(*edit_mem, marks, colors_);
    outline_->SetMuted(marks.strongNext, marks.next, colors_.outline, selectionByStoreOrRead_);
    bars_->SetLocations(breakpoints_->Locations(), colors_.breakpoint);
    MarkRegister(*edit_areg, changes_.a, colors_);
    MarkRegister(*edit_qreg, changes_.q, colors_);
    ShowSource();
}

void TTELKDebugDlg::UpdateButtons()
{
    Button(IDC_DEBUGBACK)->setEnabled(session_.CanBack());
    // setChecked does not emit clicked, so this cannot call SetAnimating again.
    Button(IDC_DEBUGANIMATE)->setChecked(animating_);
}

void TTELKDebugDlg::MyGo()
{
    // Animate is stopped first, so that its timer cannot start a step while Go waits for input.
    SetAnimating(false);
    TInputDialogSource input(this, edit_mem);
    const TDebugStep step = session_.Go(input, *breakpoints_);
    // The boxes are brought up to date before any message appears, so the student sees the final
    // state behind it.
    RefreshAll(&step);
    ShowStepBox(step);
}

void TTELKDebugDlg::MyBack()
{
    SetAnimating(false);
    // With nothing to take back, the boxes and their changed marks stay as they are.
    if (session_.Back())
        RefreshAll(nullptr);
}

void TTELKDebugDlg::SetAnimating(bool on)
{
    animating_ = on;
    if (on)
        animateTimer_.start();
    else
        animateTimer_.stop();
    UpdateButtons();
}

// One step of Animate. The timer waits while the step runs, so an Input
// dialog or a box never sees another step start underneath it.
void TTELKDebugDlg::AnimateStep()
{
    animateTimer_.stop();
    TInputDialogSource input(this, edit_mem);
    const TDebugStep step = session_.Step(input);
    // Cleared before RefreshAll, whose UpdateButtons takes the Animate button's state from it.
    if (EndsRun(step, machine_, *breakpoints_))
        animating_ = false;
    RefreshAll(&step);
    ShowStepBox(step);
    // Read again after the dialogs: if SetAnimating(false) was called meanwhile, as hideEvent
    // does, the timer stays stopped.
    if (animating_)
        animateTimer_.start();
}

void TTELKDebugDlg::SetStepsPerSecond(int steps)
{
    // Going through the slider updates the label, timer and setting as well, and limits the value
    // to its range: 75 becomes 50.
    Slider(IDC_DEBUGPACE)->setValue(steps);
}

void TTELKDebugDlg::MyBreak()
{
    QLineEdit* at = LineEdit(IDC_DEBUGBREAKAT);
    // A selection that starts on the blank between entries gives -1 and leads to the message
    // below.
    const int location = at->text().isEmpty()
                             ? LocationAtPosition(edit_mem->GetText(), edit_mem->textCursor().selectionStart())
                             : at->text().toInt();
    if (location < 0 || location > 99) {
        MessageBox(this, QString::fromLatin1(kDebuggerCaption), QString::fromLatin1(kNoBreakLocationText));
        return;
    }
    // Emptied so that the next press of Break goes by the selection again.
    at->clear();
    ToggleBreakpoint(location);
}

void TTELKDebugDlg::ToggleBreakpoint(int location)
{
    // When Toggle reports no change, nothing is redrawn.
    if (breakpoints_->Toggle(location)) {
        // The document's breakpoint lines first, the next line's mark over them.
        if (source_.showBreakpoints)
            source_.showBreakpoints();
        ShowMarks();
    }
}

// A double-click on a memory entry toggles its breakpoint (and selects no
// word). Enter in the location beside Break presses Break, not the default
// Step.
bool TTELKDebugDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == LineEdit(IDC_DEBUGBREAKAT) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            MyBreak();
            return true;
        }
    }
    if (watched == edit_mem->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int position = edit_mem->cursorForPosition(mouse->position().toPoint()).position();
        const int location = LocationAtPosition(edit_mem->GetText(), position);
        if (location >= 0)
            ToggleBreakpoint(location);
        // Swallowed even beside an entry, so a double-click never selects text in the box.
        return true;
    }
    return TDialog::eventFilter(watched, event);
}

void TTELKDebugDlg::hideEvent(QHideEvent* event)
{
    // A hidden dialog must not go on stepping the program from its timer.
    SetAnimating(false);
    TDialog::hideEvent(event);
}

void TTELKDebugDlg::changeEvent(QEvent* event)
{
    // The marks hold the colours they were made with, so they have to be built again. The palettes
    // that ShowMarks sets on the boxes send their change events to those boxes, not to this
    // dialog, so this does not repeat itself.
    if (event->type() == QEvent::PaletteChange) {
        colors_ = DebugMarkColors(palette());
        ShowMarks();
    }
    TDialog::changeEvent(event);
}
