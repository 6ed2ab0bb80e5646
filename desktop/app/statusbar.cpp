/*
 * Builds the frame's status bar and keeps its keyboard fields current. BuildStatusBar sets the
 * bar's font, adds the caret field and then creates the indicators, which add their own three
 * fields. An application-wide event filter refreshes the stored lock state when a lock key is
 * used, but labels change only when Update runs. Update also rereads the locks itself, at a
 * limited rate.
 */
#include "desktop/app/statusbar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "desktop/platform/standardids.h"

namespace {

// The room text is only measured, never shown: its width in the field's current font, plus the
// frame on both sides and 6 pixels, becomes the minimum width, so the field keeps its place while
// empty.
QLabel* MakeField(QStatusBar* status, const QString& room, Qt::Alignment alignment)
{
    auto* field = new QLabel(status);
    field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    field->setAlignment(alignment | Qt::AlignVCenter);
    const QFontMetrics metrics(field->font());
    field->setMinimumWidth(metrics.horizontalAdvance(room) + 2 * field->frameWidth() + 6);
    status->addPermanentWidget(field);
    return field;
}

} // namespace

TModeIndicators::TModeIndicators(QStatusBar* status) : QObject(status)
{
    capsLabel_ = MakeField(status, QStringLiteral("CAPS"), Qt::AlignHCenter);
    numLabel_ = MakeField(status, QStringLiteral("NUM"), Qt::AlignHCenter);
    overLabel_ = MakeField(status, QStringLiteral("OVR"), Qt::AlignHCenter);
    capsLabel_->setObjectName(QStringLiteral("CapsIndicator"));
    numLabel_->setObjectName(QStringLiteral("NumIndicator"));
    overLabel_->setObjectName(QStringLiteral("OverIndicator"));
    // Installed on the application because key events go to whichever widget has the focus, not to
    // the status bar.
    qApp->installEventFilter(this);
    ReadLocks(true);
}

void TModeIndicators::ReadLocks(bool force)
{
    // Asking the window system is a round trip; between key presses a few
    // times a second is enough.
    if (!force && sinceRead_.isValid() && sinceRead_.elapsed() < 250)
        return;
    sinceRead_.start();
    systemTells_ = ReadKeyboardLocks(caps_, num_);
}

bool TModeIndicators::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_CapsLock && key->key() != Qt::Key_NumLock)
        return false;
    // Where the system reports the locks, they are read again at once, past the 250 ms limit.
    // Otherwise a press flips the remembered state, and auto-repeat is skipped so that a held key
    // does not keep flipping it.
    if (systemTells_) {
        ReadLocks(true);
    } else if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
        if (key->key() == Qt::Key_CapsLock)
            caps_ = !caps_;
        else
            num_ = !num_;
    }
    return false;
}

void TModeIndicators::Update(bool overtype)
{
    ReadLocks(false);
    const auto show = [](QLabel* label, bool on, const char* text) {
        const QString wanted = on ? QString::fromLatin1(text) : QString();
        if (label->text() != wanted)
            label->setText(wanted);
    };
    show(capsLabel_, caps_, "CAPS");
    show(numLabel_, num_, "NUM");
    show(overLabel_, overtype, "OVR");
}

QStatusBar* BuildStatusBar(QMainWindow* frame, QLabel*& caretField, TModeIndicators*& modes)
{
    auto* status = new QStatusBar(frame);
    status->setObjectName(QStringLiteral("StatusBar"));
    status->setProperty("windowId", int(IDW_STATUSBAR));
    // The font must be set before the fields are made, because MakeField measures with the font
    // they inherit.
    QFont gadgetFont = status->font();
    gadgetFont.setPointSize(10);
    gadgetFont.setBold(false);
    gadgetFont.setItalic(false);
    status->setFont(gadgetFont);
    caretField = MakeField(status, QStringLiteral("0000000000"), Qt::AlignLeft);
    caretField->setObjectName(QStringLiteral("CaretField"));
    modes = new TModeIndicators(status);
    frame->setStatusBar(status);
    return status;
}
