#ifndef TELK_PLATFORM_ANSWERS_H
#define TELK_PLATFORM_ANSWERS_H

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QDialog;

// The button that closed a message box.
enum class TBoxAnswer { Ok, Cancel, Yes, No };

// A message box as it was put to the user.
struct TShownBox {
    QString caption;
    QString text;
};

// Answers given in place of a person. Every message box, file dialog and
// modal dialog of the program asks here first: when an answer is queued, the
// box or dialog takes it instead of waiting for the user. Answers are used in
// the order they were queued; an answer of the wrong kind is not used and is
// recorded as a miss.
//
// In unattended mode (tests) a box or dialog without a queued answer does not
// wait either: a message box gives its escape answer (OK, No or Cancel), a
// file dialog or print dialog is cancelled, a modal dialog is cancelled, and each such case
// is recorded as a miss, so a test sees what it did not expect.
class TNextAnswer {
public:
    // Acts on a modal dialog while it is open, as a person would: fill in
    // controls, press buttons. A dialog the action leaves open is cancelled.
    using TDialogAction = std::function<void(QDialog&)>;

    static void Box(TBoxAnswer answer);
    static void File(const QString& path);
    // A file name chosen with the filter at index filter (0 for the first).
    static void FileWithFilter(const QString& path, int filter);
    static void CancelFile();
    static void Dialog(TDialogAction action);
    // The print dialog: print to a PDF file at path; CancelPrint cancels it.
    static void PrintTo(const QString& path);
    static void CancelPrint();
    // The print dialog: print to the printer it offers, as set; meanwhile
    // runs while the dialog would be open (the world may change then).
    static void PrintToPrinter(std::function<void()> meanwhile = {});

    static void SetUnattended(bool on);
    static bool Unattended();

    // Forgets queued answers, shown boxes and misses.
    static void Reset();
    static int Pending();
    static const QStringList& Misses();

    // Every message box shown since the last Reset, in order.
    static const std::vector<TShownBox>& Shown();
    // The filter list of the last file dialog, in the "description|pattern|" form.
    static QString LastFileFilter();
    // The index of the filter the last file dialog offered first.
    static int LastFileFilterOffered();

    // For the window layer: take the next answer of a kind. False when none
    // of that kind is next; what is the caller's to describe in a miss.
    static bool TakeBox(TBoxAnswer& answer, const QString& what);
    static bool TakeFile(QString& path, const QString& what, const QString& filterList);
    // As TakeFile; filter offers its index first and takes the chosen one.
    static bool TakeFile(QString& path, int& filter, const QString& what, const QString& filterList);
    static bool TakeDialog(TDialogAction& action, const QString& what);
    // A print answer: to the printer as set (toPrinter), else to the PDF
    // file path; an empty path cancels.
    struct TPrintAnswer {
        QString path;
        bool toPrinter = false;
        std::function<void()> meanwhile;
    };
    static bool TakePrint(TPrintAnswer& answer, const QString& what);
    // True when the next queued answer is a dialog action.
    static bool DialogIsNext();
    static void RecordShown(const QString& caption, const QString& text);
    static void RecordMiss(const QString& what);
};

// Runs dialog modally and returns its result code. A queued dialog answer
// acts on the dialog once it is shown; in unattended mode without an answer
// the dialog is not shown and the result is QDialog::Rejected.
int RunModal(QDialog& dialog);

#endif
