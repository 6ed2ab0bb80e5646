#include "desktop/extras/savename.h"

#include <QStringList>

#include "desktop/app/documentkind.h"

namespace {

// The pattern of the filter at index, or "" when there is none.
QString PatternAt(const QString& filterList, int index)
{
    const QStringList parts = filterList.split(QLatin1Char('|'));
    const int at = index * 2 + 1;
    return index >= 0 && at < parts.size() ? parts[at] : QString();
}

// The last part of a path: the file's own name.
QString OwnName(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// The extension a TELK kind's pattern ("*.asm") gives, lower case; "" for
// any other pattern.
QString KindExtension(const QString& pattern)
{
    if (!pattern.startsWith(QLatin1String("*.")) || pattern.indexOf(QLatin1Char('.'), 2) >= 0
        || DocumentKindOf(QLatin1String("name") + pattern.mid(1)) == telk::DocumentKind::Other)
        return QString();
    return pattern.mid(1).toLower();
}

} // namespace

int FilterForName(const QString& filterList, const QString& fileName, int fallback)
{
    const QString name = OwnName(fileName);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return fallback;
    const QString wanted = QLatin1Char('*') + name.mid(dot);
    const int count = static_cast<int>(filterList.count(QLatin1Char('|')) / 2);
    for (int i = 0; i < count; ++i) {
        if (PatternAt(filterList, i).compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return fallback;
}

QString WithKindExtension(const QString& name, const QString& filterList, int filter)
{
    const QString extension = KindExtension(PatternAt(filterList, filter));
    if (name.isEmpty() || extension.isEmpty() || OwnName(name).contains(QLatin1Char('.')))
        return name;
    return name + extension;
}
