#include "desktop/platform/fonts.h"

#include <QStringList>

QFont FixedPitchFont(const QString& face)
{
    QFont font(face);
    // fontconfig finds a metric-compatible face where the named one is missing.
    QStringList families{face};
    for (const QString& standIn : {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")}) {
        if (!families.contains(standIn))
            families << standIn;
    }
    font.setFamilies(families);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}
