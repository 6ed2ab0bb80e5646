#ifndef TELK_PLATFORM_TITLEENDSTYLE_H
#define TELK_PLATFORM_TITLEENDSTYLE_H

#include <QProxyStyle>

class QStyleOptionTitleBar;

// The style of a document window: the application's own, except that a
// title too long for the title bar shows its end (the file name) after
// "…" rather than its start.
class TTitleEndStyle : public QProxyStyle {
    Q_OBJECT

public:
    TTitleEndStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

    // The title as the bar of option, drawn in barFont, shows title.
    QString ShownTitle(const QString& title, const QStyleOptionTitleBar& option,
                       const QFont& barFont, const QWidget* widget) const;
};

#endif
