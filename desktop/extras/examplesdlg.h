#ifndef TELK_SHELL_EXAMPLESDLG_H
#define TELK_SHELL_EXAMPLESDLG_H

#include <QDialog>
#include <QString>

#include <vector>

class QListWidget;

// One example program shipped with the program, as its catalog lists it.
class TExample {
public:
    // The program's file name (its extension gives its kind).
    QString file;
    // The data set its read instructions take, or empty.
    QString dataSet;
    // What a student types for its keyboard reads, one number after another.
    QString input;
    // The file that holds its expected output.
    QString expected;
    // What it shows, in one line.
    QString title;
};

// The examples in the catalog's order, from the simplest.
const std::vector<TExample>& Examples();

// The text of a shipped example file; empty for one that is not shipped.
QString ExampleText(const QString& file);

// Help > Examples: the list of examples with one line each; OK (or a
// double click) chooses one.
class TExamplesDlg : public QDialog {
    Q_OBJECT

public:
    explicit TExamplesDlg(QWidget* owner);

    // Runs the dialog modally (a queued answer may act on it).
    int Execute();
    // The example chosen; null when none is.
    const TExample* Chosen() const;

    QListWidget* List() const { return list_; }

private:
    QListWidget* list_;
};

#endif
