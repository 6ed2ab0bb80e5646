/*
 * Puts a question to the user in a modal box, or answers it without one. MessageBox records the
 * box, then tries a queued answer, then gives the escape button's answer when unattended, and only
 * after that builds a window. Helpers translate button sets, icons and results between this
 * program's types and Qt's.
 */
#include "desktop/platform/messagebox.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOptionTitleBar>

namespace {

QMessageBox::StandardButtons StandardButtons(TBoxButtons buttons)
{
    switch (buttons) {
    case TBoxButtons::Ok:
        return QMessageBox::Ok;
    case TBoxButtons::YesNo:
    // Recover and Discard are Yes and No underneath; MessageBox changes just their labels, so the
    // result needs no mapping of its own.
    case TBoxButtons::RecoverDiscard:
        return QMessageBox::Yes | QMessageBox::No;
    case TBoxButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon StandardIcon(TBoxIcon icon)
{
    switch (icon) {
    case TBoxIcon::None:
        return QMessageBox::NoIcon;
    case TBoxIcon::Information:
        return QMessageBox::Information;
    case TBoxIcon::Question:
        return QMessageBox::Question;
    case TBoxIcon::Warning:
        return QMessageBox::Warning;
    case TBoxIcon::Stop:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// What a box gives when nobody answers it: its escape button.
TBoxAnswer EscapeAnswer(TBoxButtons buttons)
{
    // These match what Qt takes for the Escape key: the lone Ok, the No beside a Yes, or Cancel
    // where there is one.
    switch (buttons) {
    case TBoxButtons::Ok:
        return TBoxAnswer::Ok;
    case TBoxButtons::YesNo:
    case TBoxButtons::RecoverDiscard:
        return TBoxAnswer::No;
    case TBoxButtons::YesNoCancel:
        return TBoxAnswer::Cancel;
    }
    return TBoxAnswer::Ok;
}

bool Offers(TBoxButtons buttons, TBoxAnswer answer)
{
    switch (answer) {
    case TBoxAnswer::Ok:
        return buttons == TBoxButtons::Ok;
    case TBoxAnswer::Yes:
    case TBoxAnswer::No:
        return buttons != TBoxButtons::Ok;
    case TBoxAnswer::Cancel:
        return buttons == TBoxButtons::YesNoCancel;
    }
    return false;
}

TBoxAnswer FromStandard(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return TBoxAnswer::Yes;
    case QMessageBox::No:
        return TBoxAnswer::No;
    case QMessageBox::Cancel:
        return TBoxAnswer::Cancel;
    default:
        return TBoxAnswer::Ok;
    }
}

} // namespace

int CaptionRoom(const QString& caption, const QWidget& window)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    QStyleOptionTitleBar option;
    option.initFrom(&window);
    const int bar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &window);
    // The window manager's face is not known here: a quarter to spare, and
    // room for the icon, three buttons and the margins between them.
    return metrics.horizontalAdvance(caption) * 5 / 4 + 5 * std::max(bar, metrics.height() + 8);
}

void MakeRoomForCaption(QMessageBox& box)
{
    // A message box fixes its own size from its layout, so a plain resize would not last. A spacer
    // without height, in a new row across all columns, raises the layout's minimum width instead.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    const int room = CaptionRoom(box.windowTitle(), box);
    grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

TBoxAnswer MessageBox(QWidget* owner, const QString& caption, const QString& text,
                      TBoxButtons buttons, TBoxIcon icon)
{
    QString shownText = text;
    shownText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    TNextAnswer::RecordShown(caption, shownText);

    const QString what = QStringLiteral("message box \"%1\": %2").arg(caption, shownText);
    TBoxAnswer answer = TBoxAnswer::Ok;
    if (TNextAnswer::TakeBox(answer, what)) {
        if (Offers(buttons, answer))
            return answer;
        // A queued Cancel for a YesNo box is noted as a miss and No is returned, so the caller
        // never gets a button it did not offer.
        TNextAnswer::RecordMiss(QStringLiteral("%1 does not offer the queued button").arg(what));
        return EscapeAnswer(buttons);
    }
    // With nobody there to close it, exec would wait forever.
    if (TNextAnswer::Unattended())
        return EscapeAnswer(buttons);

    QMessageBox box(StandardIcon(icon), caption, shownText, StandardButtons(buttons), owner);
    // Qt would otherwise guess the format, and text that looks like markup would lose its tags.
    box.setTextFormat(Qt::PlainText);
    if (buttons == TBoxButtons::RecoverDiscard) {
        box.button(QMessageBox::Yes)->setText(QStringLiteral("&Recover"));
        box.button(QMessageBox::No)->setText(QStringLiteral("&Discard"));
    }
    // Has to come before exec, while the layout can still widen the box.
    MakeRoomForCaption(box);
    return FromStandard(box.exec());
}
