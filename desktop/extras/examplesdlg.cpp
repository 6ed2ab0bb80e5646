/*
 * Reads the example catalog and the example texts from the program's resources and lets the user
 * pick an entry. The catalog is parsed on first use and kept; the list is filled in the same
 * order, so a row number is also an index into the vector. The dialog only reports the choice, and
 * opening it is left to the caller.
 */
#include "desktop/extras/examplesdlg.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "desktop/platform/answers.h"
#include "desktop/resources/helpresources.h"

namespace {

const char kCatalog[] = ":/examples/catalog.txt";

// The catalog: one example a line, "file | data set | keyboard answers |
// expected output | title"; lines that begin with "#" are remarks.
std::vector<TExample> ReadCatalog()
{
    std::vector<TExample> examples;
    QFile catalog(QString::fromLatin1(kCatalog));
    if (!catalog.open(QIODevice::ReadOnly))
        return examples;
    const QStringList lines = QString::fromUtf8(catalog.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('|'));
        // A line with fewer than five fields is skipped. "a.tlk||3 4|a.out|Adds" gives an empty
        // data set and the input "3 4"; a further "|" would cut the title short there.
        if (fields.size() < 5)
            continue;
        examples.push_back({fields[0].trimmed(), fields[1].trimmed(), fields[2].trimmed(),
                            fields[3].trimmed(), fields[4].trimmed()});
    }
    return examples;
}

} // namespace

const std::vector<TExample>& Examples()
{
    // Comes before the static below, whose initializer runs once: a catalog that could not be
    // opened then would leave the list empty for the whole run.
    InitHelpResources();
    static const std::vector<TExample> examples = ReadCatalog();
    return examples;
}

QString ExampleText(const QString& file)
{
    InitHelpResources();
    QFile example(QStringLiteral(":/examples/") + file);
    if (file.isEmpty() || !example.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(example.readAll());
}

TExamplesDlg::TExamplesDlg(QWidget* owner) : QDialog(owner), list_(new QListWidget)
{
    setObjectName(QStringLiteral("ExamplesDialog"));
    setWindowTitle(QStringLiteral("Examples"));
    list_->setObjectName(QStringLiteral("ExamplesList"));
    int number = 1;
    for (const TExample& example : Examples()) {
        // File and title go in with one arg call, so a "%" sequence within the file name is not
        // taken for a place to fill.
        QString line = QStringLiteral("%1. %2  -  %3").arg(number++).arg(example.file, example.title);
        if (!example.dataSet.isEmpty())
            line += QStringLiteral(" (data set %1)").arg(example.dataSet);
        else if (!example.input.isEmpty())
            line += QStringLiteral(" (type %1)").arg(example.input);
        list_->addItem(line);
    }
    // With a row current from the start, Open works without a click.
    list_->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral(
        "Choose an example. It opens as a new, untitled document of its kind: run it at once, "
        "change it, and Save asks for a name of your own."));
    heading->setWordWrap(true);
    layout->addWidget(heading);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    // At most nine tenths of the owner's screen: 640 by 480 available gives 576 by 432.
    resize(QSize(720, 480).boundedTo(owner != nullptr ? owner->screen()->availableGeometry().size() * 9 / 10
                                                       : QSize(720, 480)));
}

int TExamplesDlg::Execute()
{
    return RunModal(*this);
}

const TExample* TExamplesDlg::Chosen() const
{
    const int row = list_->currentRow();
    const std::vector<TExample>& examples = Examples();
    // The row is -1 when nothing is current. The pointer leads into the static list, so it stays
    // valid after the dialog is gone.
    return row >= 0 && row < static_cast<int>(examples.size()) ? &examples[row] : nullptr;
}
