/*
 * Asks for a file name to open or save, through one shared routine behind three entry functions.
 * It first tries an answer from TNextAnswer, gives up when unattended, and only then runs a
 * QFileDialog with the converted filter list. An empty string means that no file was chosen.
 */
#include "desktop/platform/filedialog.h"

#include <QFileDialog>

#include "desktop/platform/answers.h"

// The list alternates names and patterns between bars; a last piece without a partner is dropped.
// "Text|*.TXT;*.*|" becomes the single filter "Text (*.TXT *.txt *)".
QStringList DialogFilters(const QString& filterList)
{
    const QStringList parts = filterList.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // "*.*" means every file, as it always has; to Qt it would mean
            // only names with a dot, hiding a file named PROG.
            if (pattern == QLatin1String("*.*")) {
                patterns << QStringLiteral("*");
                continue;
            }
            patterns << pattern;
            // Adds the lower-case form so that both spellings match where file names are
            // case-sensitive.
            if (pattern != pattern.toLower())
                patterns << pattern.toLower();
        }
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

namespace {

// filter, when given, names the filter offered first and takes the one chosen.
QString RunFileDialog(QWidget* owner, const QString& filterList, const QString& startName,
                      bool forSaving, int* filter = nullptr)
{
    const QString what = forSaving ? QStringLiteral("save dialog") : QStringLiteral("open dialog");
    QString answer;
    if (filter != nullptr ? TNextAnswer::TakeFile(answer, *filter, what, filterList)
                          : TNextAnswer::TakeFile(answer, what, filterList))
        return answer;
    if (TNextAnswer::Unattended())
        return QString();

    QFileDialog dialog(owner);
    dialog.setNameFilters(DialogFilters(filterList));
    dialog.setOption(QFileDialog::ReadOnly, false);
    // DialogFilters keeps the order of the pairs, so the index counts them from zero. An index out
    // of range leaves the dialog's own choice.
    if (filter != nullptr && *filter >= 0 && *filter < dialog.nameFilters().size())
        dialog.selectNameFilter(dialog.nameFilters().at(*filter));
    if (forSaving) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (!startName.isEmpty())
            dialog.selectFile(startName);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // When opening, startName is a folder, not a file name as it is for saving.
        if (!startName.isEmpty())
            dialog.setDirectory(startName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // Reached only after a file was accepted, so cancelling the dialog leaves the caller's index
    // as it was.
    if (filter != nullptr)
        *filter = static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter()));
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString OpenFileName(QWidget* owner, const QString& filterList, const QString& folder)
{
    return RunFileDialog(owner, filterList, folder, false);
}

QString SaveFileName(QWidget* owner, const QString& filterList, const QString& startName)
{
    return RunFileDialog(owner, filterList, startName, true);
}

QString SaveFileNameWithFilter(QWidget* owner, const QString& filterList, const QString& startName,
                               int& filter)
{
    // The index goes in as the filter to offer first and comes back as the one chosen.
    return RunFileDialog(owner, filterList, startName, true, &filter);
}
