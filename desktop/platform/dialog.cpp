/*
 * Turns a TDialogTemplate into live Qt widgets and keeps them placed as the dialog changes size.
 * The first request for a control, or the first show, makes them all; the first show then sizes
 * and places the dialog and lets SetupWindow fill it. Layout starts from the template's dialog
 * units each time, converted with the font's base sizes, and adds the growth of one enlarged
 * control and of the dialog itself. The template is held by reference and its controls by pointer,
 * so it must outlive the dialog unchanged.
 */
#include "desktop/platform/dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>

#include <algorithm>
#include <cstring>

#include "desktop/platform/answers.h"
#include "desktop/platform/editcontrol.h"
#include "desktop/platform/fonts.h"

// Without a positive point size the system's dialog font keeps its own size, while a named face
// gets 8 points.
QFont TemplateFont(const char* face, int points)
{
    if (face == nullptr || std::strcmp(face, "MS Sans Serif") == 0) {
        QFont font = QApplication::font("QDialog");
        if (points > 0)
            font.setPointSize(points);
        return font;
    }
    QFont font = FixedPitchFont(QString::fromLatin1(face));
    font.setPointSize(points > 0 ? points : 8);
    return font;
}

TDialog::TDialog(QWidget* parent, const TDialogTemplate& dialogTemplate)
    : QDialog(parent), template_(dialogTemplate),
      font_(TemplateFont(dialogTemplate.fontFace, dialogTemplate.fontPoints))
{
    const QFontMetrics metrics(font_);
    // The average width of the letters, as the dialog units are defined.
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Halves the width per letter pair, rounding up: 390 pixels for the 52 letters give 15, then
    // (15 + 1) / 2 = 8 for an average of 7.5.
    baseX_ = (letters / 26 + 1) / 2;
    baseY_ = metrics.height();
    setFont(font_);
    setWindowTitle(QString::fromLatin1(template_.caption ? template_.caption : ""));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
}

int TDialog::Execute()
{
    const int result = RunModal(*this);
    // QDialog's own rejection code is 0, so it is mapped here and callers need to test for
    // IdCancel only.
    return result == QDialog::Rejected ? IdCancel : result;
}

int TDialog::UnitsToPixelsX(int units) const
{
    // Adding half the divisor rounds to the nearest pixel: 50 units at a base width of 7 give 352
    // / 4 = 88. UnitsToPixelsY does the same with eighths.
    return (units * baseX_ + 2) / 4;
}

int TDialog::UnitsToPixelsY(int units) const
{
    return (units * baseY_ + 4) / 8;
}

void TDialog::Bind(int id, QWidget* widget)
{
    // The dialog becomes the widget's parent and so deletes it. Only MakeControls reads bound_, so
    // a widget bound after that never stands in for a template control.
    widget->setParent(this);
    bound_.insert(id, widget);
}

QWidget* TDialog::Control(int id)
{
    // Makes every control, not just the one asked for, so a derived constructor must finish its
    // Bind calls before the first lookup.
    MakeControls();
    return controls_.value(id, nullptr);
}

QPushButton* TDialog::Button(int id)
{
    // The typed lookups give null both for an unknown id and for a control of another class.
    return qobject_cast<QPushButton*>(Control(id));
}

QCheckBox* TDialog::CheckBox(int id)
{
    return qobject_cast<QCheckBox*>(Control(id));
}

QRadioButton* TDialog::RadioButton(int id)
{
    return qobject_cast<QRadioButton*>(Control(id));
}

QLineEdit* TDialog::LineEdit(int id)
{
    return qobject_cast<QLineEdit*>(Control(id));
}

TEditControl* TDialog::Edit(int id)
{
    return qobject_cast<TEditControl*>(Control(id));
}

QListWidget* TDialog::ListBox(int id)
{
    return qobject_cast<QListWidget*>(Control(id));
}

QLabel* TDialog::Static(int id)
{
    // Icon controls are labels too, so they are found here as well.
    return qobject_cast<QLabel*>(Control(id));
}

QSlider* TDialog::Slider(int id)
{
    return qobject_cast<QSlider*>(Control(id));
}

void TDialog::CmOk()
{
    if (CanClose())
        CloseWindow(IdOk);
}

void TDialog::CmCancel()
{
    CloseWindow(IdCancel);
}

void TDialog::CloseWindow(int result)
{
    done(result);
}

void TDialog::reject()
{
    // QDialog brings Escape and the close button here; passing IdCancel makes them end with the
    // same result as the Cancel button.
    done(IdCancel);
}

void TDialog::setVisible(bool visible)
{
    // The flag is set first so that a nested call cannot start the setup again. SetupWindow comes
    // last because it needs the controls, and all of it precedes the base call so that the dialog
    // appears already filled.
    if (visible && !setUp_) {
        setUp_ = true;
        MakeControls();
        PlaceDialog();
        SetupWindow();
    }
    QDialog::setVisible(visible);
}

void TDialog::MakeControls()
{
    if (made_)
        return;
    made_ = true;
    QButtonGroup* radioGroup = nullptr;
    QLabel* mnemonicLabel = nullptr;
    for (const TControlTemplate& control : template_.controls) {
        // A bound widget replaces the one MakeControl would make, but still gets the template's
        // place, text and styles.
        QWidget* widget = bound_.value(control.id, nullptr);
        if (widget == nullptr)
            widget = MakeControl(control);
        ApplyTemplate(widget, control);
        // A label's mnemonic letter takes the focus to the control after it.
        if (mnemonicLabel != nullptr) {
            // The buddy is whichever control follows in the template, so the order of the entries
            // matters.
            mnemonicLabel->setBuddy(widget);
            mnemonicLabel = nullptr;
        }
        if (control.kind == TControlKind::Static && control.text && std::strchr(control.text, '&'))
            mnemonicLabel = qobject_cast<QLabel*>(widget);
        if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            // Radio buttons join the latest group until one carries csGroupStart: with the flag on
            // the first and third of four, the pairs 1-2 and 3-4 each hold their own choice. Other
            // controls in between do not end a group.
            if (radioGroup == nullptr || (control.style & csGroupStart))
                radioGroup = new QButtonGroup(this);
            radioGroup->addButton(radio);
        }
        // The framed controls are siblings of the box, not its children, so the box must lie
        // behind them or it would cover them.
        if (control.kind == TControlKind::GroupBox)
            widget->lower();
        // Controls with id -1 cannot be looked up, but are still laid out through placed_. Of two
        // controls sharing an id, the later one is found.
        if (control.id != -1)
            controls_.insert(control.id, widget);
        placed_.append({widget, &control});
    }
}

QWidget* TDialog::MakeControl(const TControlTemplate& control)
{
    // Only widgets made here get the OK and Cancel connections; a bound button with one of those
    // ids must be connected by its own code.
    switch (control.kind) {
    case TControlKind::PushButton:
    case TControlKind::DefPushButton: {
        auto* button = new QPushButton(this);
        // Push buttons in a QDialog are auto-default unless told otherwise, and would take Enter
        // from the template's default button when focused.
        button->setAutoDefault(false);
        button->setDefault(control.kind == TControlKind::DefPushButton);
        if (control.id == IdOk)
            connect(button, &QPushButton::clicked, this, &TDialog::CmOk);
        else if (control.id == IdCancel)
            connect(button, &QPushButton::clicked, this, &TDialog::CmCancel);
        return button;
    }
    case TControlKind::CheckBox:
        return new QCheckBox(this);
    case TControlKind::RadioButton:
        return new QRadioButton(this);
    case TControlKind::Edit:
        return new QLineEdit(this);
    case TControlKind::MultiLineEdit:
        return new TEditControl(this);
    case TControlKind::ListBox:
        return new QListWidget(this);
    case TControlKind::Static:
        return new QLabel(this);
    case TControlKind::GroupBox:
        return new QGroupBox(this);
    case TControlKind::Icon:
        return new QLabel(this);
    case TControlKind::Slider:
        return new QSlider(Qt::Horizontal, this);
    }
    return new QWidget(this);
}

namespace {

Qt::Alignment TextAlignment(unsigned style)
{
    // Centring wins when both flags are set.
    if (style & csCenter)
        return Qt::AlignHCenter;
    if (style & csRight)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

// The template's scroll bars and alignment. Held (smaller than it asks
// for), a view without scroll bars gets them as it needs them, and its text
// starts at the left: centred lines wider than the view would reach out of
// it on the left, where no scroll bar goes.
void SetScrollAndAlignment(QPlainTextEdit* edit, unsigned style, bool held)
{
    const Qt::ScrollBarPolicy without = held ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    edit->setVerticalScrollBarPolicy((style & csVScroll) ? Qt::ScrollBarAlwaysOn : without);
    edit->setHorizontalScrollBarPolicy((style & csHScroll) ? Qt::ScrollBarAlwaysOn : without);
    const Qt::Alignment alignment = held ? Qt::AlignLeft : TextAlignment(style);
    QTextOption option = edit->document()->defaultTextOption();
    // This runs on every resize, and setting the option lays the whole document out again, so an
    // unchanged alignment is left alone.
    if (option.alignment() == alignment)
        return;
    option.setAlignment(alignment);
    edit->document()->setDefaultTextOption(option);
}

void ApplyEditStyle(QPlainTextEdit* edit, const TControlTemplate& control)
{
    edit->setReadOnly(control.style & csReadOnly);
    if (!(control.style & csBorder))
        edit->setFrameShape(QFrame::NoFrame);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    SetScrollAndAlignment(edit, control.style, false);
    // An empty template text leaves a bound control's own text in place, unlike the other kinds,
    // whose text is overwritten.
    if (control.text && *control.text)
        edit->setPlainText(QString::fromLatin1(control.text));
}

void ApplyText(QWidget* widget, const TControlTemplate& control)
{
    const QString text = QString::fromLatin1(control.text ? control.text : "");
    // The choice goes by widget class, so bound widgets of derived classes are covered. List boxes
    // and sliders match no branch and take no text.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setText(text);
        line->setReadOnly(control.style & csReadOnly);
        line->setFrame(control.style & csBorder);
        line->setAlignment(TextAlignment(control.style));
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        ApplyEditStyle(edit, control);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (control.kind == TControlKind::Icon) {
            label->setPixmap(QIcon(text).pixmap(label->size()));
        } else {
            label->setText(text);
            label->setAlignment(TextAlignment(control.style) | Qt::AlignTop);
        }
    }
}

} // namespace

void TDialog::ApplyTemplate(QWidget* widget, const TControlTemplate& control)
{
    // The geometry must come before the text, because an icon's picture is made to the label's
    // size.
    widget->setGeometry(UnitsToPixelsX(control.x), UnitsToPixelsY(control.y),
                        UnitsToPixelsX(control.cx), UnitsToPixelsY(control.cy));
    ApplyText(widget, control);
    if (control.style & csDisabled)
        widget->setEnabled(false);
}

void TDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A dialog of fixed size is laid out again only through ApplyGrowth.
    if (made_ && (template_.style & dsResizable))
        LayOutControls();
}

void TDialog::LayOutControls()
{
    // Each place is worked out afresh from the template, so repeated resizing adds up no error.
    // With a base width of 400 and a present width of 500, a csGrowRight control gets 100 pixels
    // wider and a csMoveRight one moves 100 to the right.
    const QSize base = BaseSize();
    // Below zero only where the screen holds the dialog smaller than its
    // template: what grows with the dialog then shrinks.
    const int growX = width() - base.width();
    const int growY = height() - base.height();
    const QSize wanted = TemplateSize() + wantedGrowth_;
    // Compared with the growth asked for, not the growth granted, so a view cut short by the
    // screen counts as held until the dialog is large enough.
    const bool held = width() < wanted.width() || height() < wanted.height();
    QRect grownPlace;
    for (const auto& [widget, control] : placed_)
        if (widget == grown_)
            grownPlace = QRect(UnitsToPixelsX(control->x), UnitsToPixelsY(control->y),
                               UnitsToPixelsX(control->cx), UnitsToPixelsY(control->cy));
    for (const auto& [widget, control] : placed_) {
        QRect place(UnitsToPixelsX(control->x), UnitsToPixelsY(control->y),
                    UnitsToPixelsX(control->cx), UnitsToPixelsY(control->cy));
        if (widget == grown_) {
            place.setSize(place.size() + growth_);
        } else if (grownPlace.isValid()) {
            // What stands right of or below the grown control makes room.
            if (place.left() >= grownPlace.right())
                place.translate(growth_.width(), 0);
            // Both shifts can apply. If the grown control stands at 10,10 with size 100 x 50 and
            // grows by 40 x 20, a button at 120,70 goes to 160,90.
            if (place.top() >= grownPlace.bottom())
                place.translate(0, growth_.height());
        }
        const unsigned style = control->style;
        if (style & csMoveRight)
            place.translate(growX, 0);
        if (style & csMoveDown)
            place.translate(0, growY);
        if (style & csGrowRight)
            place.setWidth(std::max(0, place.width() + growX));
        // The growth can be negative, so the size stops at zero.
        if (style & csGrowDown)
            place.setHeight(std::max(0, place.height() + growY));
        widget->setGeometry(place);
        if (auto* edit = qobject_cast<QPlainTextEdit*>(widget); edit && (style & (csGrowRight | csGrowDown)))
            SetScrollAndAlignment(edit, style, held);
    }
}

QSize TDialog::TemplateSize() const
{
    return QSize(UnitsToPixelsX(template_.cx), UnitsToPixelsY(template_.cy));
}

QSize TDialog::BaseSize() const
{
    return grown_ != nullptr ? TemplateSize() + growth_ : TemplateSize();
}

QSize TDialog::ScreenRoom() const
{
    // Before it is first shown, a dialog opens on its owner's screen.
    const QWidget* anchor = isVisible() || parentWidget() == nullptr ? this : parentWidget()->window();
    QScreen* screen = anchor->screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The frame as the window system drew it, or else room for a title bar
    // and borders.
    QSize frame = frameGeometry().size() - size();
    // Both sides count: a border of 4 and a title bar of 24 reserve 8 pixels across and 32 down.
    if (!isVisible() || frame.isNull()) {
        const int border = 2 * style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
        frame = QSize(border, border + style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    }
    return (screen->availableGeometry().size() - frame).expandedTo(QSize(0, 0));
}

void TDialog::GrowControl(QWidget* control, QSize extra)
{
    MakeControls();
    // Only one control is grown at a time; naming another drops the earlier growth. An invalid or
    // zero size clears it.
    grown_ = extra.isValid() && !extra.isNull() ? control : nullptr;
    wantedGrowth_ = grown_ != nullptr ? extra : QSize(0, 0);
    ApplyGrowth();
}

void TDialog::ApplyGrowth()
{
    // Read before the new minimum replaces it: a dialog still at its old minimum was not resized
    // by the user and follows the new one.
    const QSize before = minimumSize();
    const QSize room = ScreenRoom();
    const bool resizable = template_.style & dsResizable;
    // With room for 800 x 600 and a template of 500 x 400, a wish for 400 x 100 is cut to 300 x
    // 100. A fixed dialog gets the full growth.
    growth_ = resizable ? wantedGrowth_.boundedTo((room - TemplateSize()).expandedTo(QSize(0, 0))) : wantedGrowth_;
    const QSize base = BaseSize();
    if (resizable) {
        const QSize least = base.boundedTo(room);
        setMinimumSize(least);
        // A dialog the user left at its own size keeps it, if large enough.
        resize(size() == before ? least : size().expandedTo(least).boundedTo(room));
    } else {
        setFixedSize(base);
    }
    // Needed even after the resize, since an unchanged size sends no resize event though the
    // growth may differ.
    LayOutControls();
    if (isVisible())
        KeepOnScreen();
}

void TDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!(template_.style & dsResizable))
        return;
    // The frame is known now: the room is what the screen really gives.
    ApplyGrowth();
}

void TDialog::KeepOnScreen()
{
    QScreen* screen = this->screen();
    if (screen == nullptr)
        return;
    const QRect room = screen->availableGeometry();
    const QRect frame = frameGeometry();
    // The 1 is added because QRect's right edge is left + width - 1. In a room 1920 wide starting
    // at 0, a frame 400 wide at 1800 moves to 1520. The outer maximum wins, so a frame larger than
    // the room keeps its top left corner visible.
    const int x = std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width()));
    const int y = std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height()));
    if (QPoint(x, y) != frame.topLeft())
        move(x, y);
}

void TDialog::PlaceDialog()
{
    const QSize size = TemplateSize();
    if (template_.style & dsResizable) {
        const QSize least = size.boundedTo(ScreenRoom());
        setMinimumSize(least);
        resize(least);
        setSizeGripEnabled(true);
        setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    } else {
        setFixedSize(size);
    }
    // Without a move, QDialog centres itself over its parent when shown.
    if (template_.style & dsCentered)
        return;
    QPoint origin(0, 0);
    // With dsAbsolute or no owner the place counts from 0,0, otherwise from the owner window's top
    // left corner inside its frame.
    if (!(template_.style & dsAbsolute) && parentWidget() != nullptr)
        origin = parentWidget()->window()->geometry().topLeft();
    move(origin + QPoint(UnitsToPixelsX(template_.x), UnitsToPixelsY(template_.y)));
}
