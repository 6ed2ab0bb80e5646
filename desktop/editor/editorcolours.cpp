/*
 * Derives the colours of the editor's additions from two palette entries, the base and the text.
 * FromPalette decides once whether the base is dark, gives the fixed hues a lightness to match,
 * and mixes the remaining colours from base and text. The result is a plain value, so after a
 * palette change it has to be built again and handed on.
 */
#include "desktop/editor/editorcolours.h"

#include <QPalette>

namespace {

// A hue at a lightness that stands out against base.
QColor Hue(int degrees, double saturation, bool darkBase)
{
    return QColor::fromHslF(degrees / 360.0, saturation, darkBase ? 0.72 : 0.36);
}

} // namespace

QColor MixColours(const QColor& a, const QColor& b, double share)
{
    // A share of 0 gives a and 1 gives b: white mixed with black at 0.14 leaves 0.86 in each
    // channel. Alpha is not carried over.
    const auto mix = [share](double x, double y) { return x + (y - x) * share; };
    return QColor::fromRgbF(static_cast<float>(mix(a.redF(), b.redF())), static_cast<float>(mix(a.greenF(), b.greenF())),
                            static_cast<float>(mix(a.blueF(), b.blueF())));
}

QColor TEditorColours::OfField(TAsmField field) const
{
    switch (field) {
    case TAsmField::Label: return label;
    case TAsmField::Operation: return operation;
    case TAsmField::Address: return address;
    case TAsmField::Sign:
    case TAsmField::Number: return signNumber;
    case TAsmField::Remarks: return remarks;
    case TAsmField::Blank:
    case TAsmField::Ignored: return QColor();
    }
    // Reached only by a value outside the cases above.
    return QColor();
}

TEditorColours TEditorColours::FromPalette(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const bool dark = base.lightnessF() < 0.5;
    TEditorColours colours;
    colours.label = Hue(215, 0.70, dark);
    colours.operation = Hue(285, 0.55, dark);
    colours.address = Hue(25, 0.75, dark);
    colours.signNumber = Hue(140, 0.60, dark);
    colours.remarks = MixColours(text, base, 0.45);
    colours.error = QColor::fromHslF(0.0, 0.90, dark ? 0.70 : 0.45);
    colours.breakpoint = QColor::fromHslF(0.0, 0.75, dark ? 0.50 : 0.38);
    colours.guide = MixColours(base, text, 0.14);
    colours.tabMark = MixColours(base, text, 0.55);
    colours.marginBack = MixColours(base, text, 0.05);
    colours.marginText = MixColours(text, base, 0.50);
    return colours;
}
