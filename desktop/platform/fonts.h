#ifndef TELK_PLATFORM_FONTS_H
#define TELK_PLATFORM_FONTS_H

#include <QFont>
#include <QString>

// A fixed-pitch face: face, or where it is missing the face that stands in
// for it ("Courier New", then "Liberation Mono", which is metric-compatible
// with it), with a fixed-pitch style hint. Size, weight and style strategy
// are the caller's.
QFont FixedPitchFont(const QString& face = QStringLiteral("Courier New"));

#endif
