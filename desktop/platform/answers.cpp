/*
 * Keeps one process-wide queue of scripted answers and a record of what was asked. The static
 * setters append answers of four kinds at the back; each Take function asks TakeFront for its own
 * kind and copies the matching fields out only on success. The queue is strictly ordered, so a
 * front answer of another kind blocks those behind it until something asks for that kind or Reset
 * clears the queue. RunModal uses the same path for modal dialogs, then falls back to rejecting or
 * to a real modal loop.
 */
#include "desktop/platform/answers.h"

#include <QDialog>
#include <QTimer>

#include <deque>

namespace {

enum class TAnswerKind { Box, File, Dialog, Print };

// The setters fill the first four fields by position, so a new field belongs after action, with a
// default value.
struct TAnswer {
    TAnswerKind kind;
    TBoxAnswer box = TBoxAnswer::Ok;
    QString path;
    TNextAnswer::TDialogAction action;
    bool toPrinter = false;
    std::function<void()> meanwhile = nullptr;
    // The filter a file answer was chosen with; -1 leaves the offered one.
    int filter = -1;
};

struct TAnswerState {
    std::deque<TAnswer> queue;
    std::vector<TShownBox> shown;
    QStringList misses;
    QString lastFilter;
    int lastFilterOffered = 0;
    bool unattended = false;
};

// Built on first use, so answers can be queued before any other setup has run.
TAnswerState& State()
{
    static TAnswerState state;
    return state;
}

const char* KindName(TAnswerKind kind)
{
    switch (kind) {
    case TAnswerKind::Box:
        return "message box answer";
    case TAnswerKind::File:
        return "file name";
    case TAnswerKind::Dialog:
        return "dialog action";
    case TAnswerKind::Print:
        return "print answer";
    }
    return "";
}

// Takes the front answer when it is of kind; otherwise records what was
// asked (unless nothing is queued and a person may answer).
bool TakeFront(TAnswerKind kind, const QString& what, TAnswer& answer)
{
    auto& queue = State().queue;
    if (!queue.empty() && queue.front().kind == kind) {
        answer = std::move(queue.front());
        queue.pop_front();
        return true;
    }
    // The mismatched answer stays at the front. With a file name queued, a message box records a
    // miss, and the next file dialog still gets that name. This miss is recorded even when
    // unattended mode is off.
    if (!queue.empty())
        TNextAnswer::RecordMiss(QStringLiteral("%1 came while a %2 was queued")
                                    .arg(what, QString::fromLatin1(KindName(queue.front().kind))));
    else if (State().unattended)
        TNextAnswer::RecordMiss(QStringLiteral("%1 had no answer").arg(what));
    return false;
}

} // namespace

void TNextAnswer::Box(TBoxAnswer answer)
{
    State().queue.push_back({TAnswerKind::Box, answer, {}, {}});
}

void TNextAnswer::File(const QString& path)
{
    State().queue.push_back({TAnswerKind::File, TBoxAnswer::Ok, path, {}});
}

void TNextAnswer::FileWithFilter(const QString& path, int filter)
{
    TAnswer answer{TAnswerKind::File, TBoxAnswer::Ok, path, {}};
    answer.filter = filter;
    State().queue.push_back(std::move(answer));
}

void TNextAnswer::CancelFile()
{
    // An empty path is still an answer: TakeFile returns true with it, whereas false means that
    // nothing suitable was queued.
    File(QString());
}

void TNextAnswer::Dialog(TDialogAction action)
{
    State().queue.push_back({TAnswerKind::Dialog, TBoxAnswer::Ok, {}, std::move(action)});
}

void TNextAnswer::PrintTo(const QString& path)
{
    State().queue.push_back({TAnswerKind::Print, TBoxAnswer::Ok, path, {}});
}

void TNextAnswer::CancelPrint()
{
    PrintTo(QString());
}

void TNextAnswer::PrintToPrinter(std::function<void()> meanwhile)
{
    TAnswer answer{TAnswerKind::Print, TBoxAnswer::Ok, {}, {}};
    // The path stays empty here, as it does for a cancelled print, so toPrinter must be looked at
    // before the path.
    answer.toPrinter = true;
    answer.meanwhile = std::move(meanwhile);
    State().queue.push_back(std::move(answer));
}

void TNextAnswer::SetUnattended(bool on)
{
    State().unattended = on;
}

bool TNextAnswer::Unattended()
{
    return State().unattended;
}

// The unattended setting is left as it was; only SetUnattended changes it.
void TNextAnswer::Reset()
{
    auto& state = State();
    state.queue.clear();
    state.shown.clear();
    state.misses.clear();
    state.lastFilter.clear();
    state.lastFilterOffered = 0;
}

int TNextAnswer::Pending()
{
    return static_cast<int>(State().queue.size());
}

const QStringList& TNextAnswer::Misses()
{
    // This is the live list, not a copy: later misses appear in it and Reset empties it.
    return State().misses;
}

const std::vector<TShownBox>& TNextAnswer::Shown()
{
    return State().shown;
}

QString TNextAnswer::LastFileFilter()
{
    return State().lastFilter;
}

int TNextAnswer::LastFileFilterOffered()
{
    return State().lastFilterOffered;
}

bool TNextAnswer::TakeBox(TBoxAnswer& answer, const QString& what)
{
    TAnswer front;
    if (!TakeFront(TAnswerKind::Box, what, front))
        return false;
    answer = front.box;
    return true;
}

bool TNextAnswer::TakeFile(QString& path, const QString& what, const QString& filterList)
{
    // Stored before the queue is tried, so the filter list is known even when no answer is taken.
    State().lastFilter = filterList;
    TAnswer front;
    if (!TakeFront(TAnswerKind::File, what, front))
        return false;
    path = front.path;
    return true;
}

bool TNextAnswer::TakeFile(QString& path, int& filter, const QString& what, const QString& filterList)
{
    // Must be read before the answer is applied, since filter is then overwritten with the chosen
    // index. Offered 0 and answered with 2, LastFileFilterOffered gives 0 and the caller gets 2.
    State().lastFilterOffered = filter;
    TAnswer front;
    State().lastFilter = filterList;
    if (!TakeFront(TAnswerKind::File, what, front))
        return false;
    path = front.path;
    if (front.filter >= 0)
        filter = front.filter;
    return true;
}

bool TNextAnswer::TakeDialog(TDialogAction& action, const QString& what)
{
    TAnswer front;
    if (!TakeFront(TAnswerKind::Dialog, what, front))
        return false;
    action = std::move(front.action);
    return true;
}

bool TNextAnswer::TakePrint(TPrintAnswer& answer, const QString& what)
{
    TAnswer front;
    if (!TakeFront(TAnswerKind::Print, what, front))
        return false;
    answer.path = front.path;
    answer.toPrinter = front.toPrinter;
    answer.meanwhile = std::move(front.meanwhile);
    return true;
}

bool TNextAnswer::DialogIsNext()
{
    // Only looks: nothing is taken from the queue and no miss is recorded.
    const auto& queue = State().queue;
    return !queue.empty() && queue.front().kind == TAnswerKind::Dialog;
}

void TNextAnswer::RecordShown(const QString& caption, const QString& text)
{
    State().shown.push_back({caption, text});
}

void TNextAnswer::RecordMiss(const QString& what)
{
    State().misses.append(what);
}

int RunModal(QDialog& dialog)
{
    const QString what = QStringLiteral("dialog \"%1\"").arg(dialog.windowTitle());
    TNextAnswer::TDialogAction action;
    // The answer leaves the queue before its action runs, so a box or dialog opened by the action
    // takes the answer queued after it.
    if (TNextAnswer::TakeDialog(action, what)) {
        // The action runs inside the dialog's own modal loop, so the dialog
        // is shown and set up exactly as for a person.
        QTimer::singleShot(0, &dialog, [&dialog, action] {
            // An action that closes the dialog itself keeps its result, because the dialog is then
            // hidden and reject is skipped.
            action(dialog);
            if (dialog.isVisible())
                dialog.reject();
        });
        return dialog.exec();
    }
    // TakeDialog has already recorded the miss by now.
    if (TNextAnswer::Unattended())
        return QDialog::Rejected;
    return dialog.exec();
}
