#include "desktop/extras/keptrunoptions.h"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>

#include "desktop/extras/settings.h"

namespace {

const char kGroup[] = "RunOptions";

// The settings key of a file: its canonical path, so that the same file
// reached through a link or "..", keeps one entry. Empty for no file.
QString KeyOf(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return QString();
    // A key may not hold '/' (it would make groups) nor '\\'.
    return QString::fromLatin1(QUrl::toPercentEncoding(canonical));
}

} // namespace

void KeepRunOptions(const QString& path, const TRunOptions& options)
{
    const QString key = KeyOf(path);
    if (!KeepBetweenRuns() || key.isEmpty())
        return;
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    settings.beginGroup(key);
    settings.setValue(QStringLiteral("Debug"), options.DebugIt != 0);
    settings.setValue(QStringLiteral("DataSet"), options.DataSet != 0);
    settings.setValue(QStringLiteral("DataName"), QString::fromStdString(options.DataName));
}

bool KeptRunOptions(const QString& path, TRunOptions& options)
{
    const QString key = KeyOf(path);
    if (!KeepBetweenRuns() || key.isEmpty())
        return false;
    QSettings settings;
    settings.beginGroup(QLatin1String(kGroup));
    if (!settings.childGroups().contains(key))
        return false;
    settings.beginGroup(key);
    options.DebugIt = settings.value(QStringLiteral("Debug")).toBool() ? 1 : 0;
    options.DataSet = settings.value(QStringLiteral("DataSet")).toBool() ? 1 : 0;
    options.DataName = settings.value(QStringLiteral("DataName")).toString().toStdString();
    return true;
}
