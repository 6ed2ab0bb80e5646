/*
 * Reads and writes the printing choices, either in QSettings or in values held in memory.
 * KeepBetweenRuns is asked on each call: the setters fill the memory values in both cases and add
 * the settings when it is on, while the getters read just one of the two.
 */
#include "desktop/extras/printsettings.h"

#include <QHash>
#include <QSettings>
#include <QVariantList>

#include "desktop/extras/settings.h"

namespace {

const char kContinueWideLines[] = "Printing/ContinueWideLines";
const char kMarginsGroup[] = "Printing/Margins/";

// The values of a run that keeps nothing between runs.
struct TRunValues {
    bool continueWideLines = true;
    QHash<QString, QMarginsF> margins;
};

TRunValues& RunValues()
{
    static TRunValues values;
    return values;
}

// A printer's name as one settings key: a name may hold '/' or '\', which
// the settings read as groups; they are written as %2F and %5C.
QString MarginsKey(const QString& printer)
{
    QString key = printer;
    // The percent sign goes first, or the ones added by the next two steps would be escaped again.
    // "A/B%" becomes "A%2FB%25", and different names keep different keys.
    key.replace(QLatin1Char('%'), QStringLiteral("%25"))
        .replace(QLatin1Char('/'), QStringLiteral("%2F"))
        .replace(QLatin1Char('\\'), QStringLiteral("%5C"));
    return QLatin1String(kMarginsGroup) + key;
}

// Accepts only a list of four numbers, none negative, in the order left, top, right, bottom that
// StoreMargins writes. Anything else, a missing entry included, counts as no margins stored.
std::optional<QMarginsF> MarginsFrom(const QVariant& stored)
{
    const QVariantList sides = stored.toList();
    if (sides.size() != 4)
        return std::nullopt;
    double mm[4];
    for (int i = 0; i < 4; ++i) {
        bool number = false;
        mm[i] = sides.at(i).toDouble(&number);
        if (!number || mm[i] < 0)
            return std::nullopt;
    }
    return QMarginsF(mm[0], mm[1], mm[2], mm[3]);
}

} // namespace

bool ContinueWideLines()
{
    if (!KeepBetweenRuns())
        return RunValues().continueWideLines;
    return QSettings().value(QLatin1String(kContinueWideLines), true).toBool();
}

void SetContinueWideLines(bool on)
{
    // Set even when the settings are written too, so the choice still holds if keeping is switched
    // off later in the run.
    RunValues().continueWideLines = on;
    if (KeepBetweenRuns())
        QSettings().setValue(QLatin1String(kContinueWideLines), on);
}

std::optional<QMarginsF> StoredMargins(const QString& printer)
{
    if (!KeepBetweenRuns()) {
        const auto kept = RunValues().margins.constFind(printer);
        if (kept == RunValues().margins.constEnd())
            return std::nullopt;
        return *kept;
    }
    return MarginsFrom(QSettings().value(MarginsKey(printer)));
}

void StoreMargins(const QString& printer, const QMarginsF& millimetres)
{
    RunValues().margins.insert(printer, millimetres);
    if (KeepBetweenRuns())
        QSettings().setValue(MarginsKey(printer),
                             QVariantList{millimetres.left(), millimetres.top(), millimetres.right(),
                                          millimetres.bottom()});
}
