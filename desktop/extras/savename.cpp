#include "desktop/extras/savename.h"

#include <QStringList>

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

// The extension a TELK kind's pattern gives, lower case; "" for any other pattern.
QString KindExtension(const QString& pattern)
{
    static const char* const kKinds[] = {"*.tlk", "*.asm", "*.dat"};
    for (const char* kind : kKinds) {
        if (pattern.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(kind + 1);
    }
    return QString();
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
