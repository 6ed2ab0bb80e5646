#include "desktop/platform/titleendstyle.h"

#include <QPainter>
#include <QStyleOptionTitleBar>
#include <QWidget>

namespace {

// Styles draw the title bold and elide it again within a small margin; the
// title is cut to what passes both unchanged.
constexpr int kTitleMargin = 16;

QFontMetrics TitleMetrics(const QFont& barFont)
{
    QFont bold = barFont;
    bold.setBold(true);
    return QFontMetrics(bold);
}

} // namespace

TTitleEndStyle::TTitleEndStyle() : QProxyStyle(nullptr) {}

QString TTitleEndStyle::ShownTitle(const QString& title, const QStyleOptionTitleBar& option,
                                   const QFont& barFont, const QWidget* widget) const
{
    const QRect label = subControlRect(CC_TitleBar, &option, SC_TitleBarLabel, widget);
    return TitleMetrics(barFont).elidedText(title, Qt::ElideLeft, label.width() - kTitleMargin);
}

void TTitleEndStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
    if (control != CC_TitleBar || bar == nullptr || widget == nullptr || painter == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The option's text comes cut at its end; cut the whole title at its start.
    QStyleOptionTitleBar endShown(*bar);
    endShown.text = ShownTitle(widget->windowTitle(), *bar, painter->font(), widget);
    QProxyStyle::drawComplexControl(control, &endShown, painter, widget);
}
