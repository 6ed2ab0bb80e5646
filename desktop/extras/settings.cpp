#include "desktop/extras/settings.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

#include <cstring>

#include "desktop/platform/dialog.h"
#include "desktop/app/mainframe.h"
#include "desktop/app/selvo.h"

namespace {

const char kToolBarSide[] = "Frame/ToolBarSide";
const char kToolBarShown[] = "Frame/ToolBarShown";
const char kStatusBarShown[] = "Frame/StatusBarShown";
const char kHintMode[] = "Frame/HintMode";
const char kFrameGeometry[] = "Frame/Geometry";
const char kLastOpenFolder[] = "Files/LastOpenFolder";
// A prefix: the window's class name is appended, giving keys such as "ResultWindows/TAsmDlg".
const char kWindowSizes[] = "ResultWindows/";

// The result windows whose size is kept, by class name.
const char* const kResultWindows[] = {"TOutputDlg", "TAsmDlg", "TMemDisplayDlg2", "TTELKDebugDlg"};

bool IsResultWindow(const QObject* object)
{
    const char* name = object->metaObject()->className();
    for (const char* kept : kResultWindows) {
        if (std::strcmp(name, kept) == 0)
            return true;
    }
    return false;
}

bool Resizable(const QWidget* window)
{
    // A fixed size is one whose minimum and maximum are equal, which is what setFixedSize sets up.
    return window->minimumSize() != window->maximumSize();
}

// rect moved and cut so that it lies within the available area of the
// screen it is mostly on (the primary screen when on none).
QRect WithinScreen(QRect rect)
{
    QScreen* screen = QGuiApplication::screenAt(rect.center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    const QRect room = screen->availableGeometry();
    // The size is cut before the move: with a rect larger than the room, the upper bounds given to
    // qBound below would fall under the lower ones.
    rect.setWidth(qMin(rect.width(), room.width()));
    rect.setHeight(qMin(rect.height(), room.height()));
    // QRect::right() is left + width - 1, hence the + 1. In a room from 0 to 1919, a rect 800 wide
    // may start at 1120 at most, and then ends at 1919.
    rect.moveLeft(qBound(room.left(), rect.left(), room.right() - rect.width() + 1));
    rect.moveTop(qBound(room.top(), rect.top(), room.bottom() - rect.height() + 1));
    return rect;
}

bool keepBetweenRuns = false;

} // namespace

void SetKeepBetweenRuns(bool on)
{
    keepBetweenRuns = on;
}

bool KeepBetweenRuns()
{
    return keepBetweenRuns;
}

void RestoreFrameSettings(TSelvoApp& app)
{
    if (!keepBetweenRuns)
        return;
    QSettings settings;
    // The side is replayed as toggles, so it counts from the side the frame has when this is
    // called. A stored 2 gives two calls; a stored 9 stops after three.
    const int side = settings.value(kToolBarSide, 0).toInt();
    for (int i = 0; i < side && i < 3; ++i)
        app.CmToggleBar();
    // A missing key reads as true, so a first start toggles nothing.
    if (!settings.value(kToolBarShown, true).toBool())
        app.Frame->CmToggleToolBar();
    if (!settings.value(kStatusBarShown, true).toBool())
        app.Frame->CmToggleStatusBar();
    if (settings.value(kHintMode, int(TSelvoApp::PressHints)).toInt() == TSelvoApp::EnterHints)
        app.CmToggleHint();
    const QRect frame = settings.value(kFrameGeometry).toRect();
    // Without a stored geometry the rect is null and therefore invalid, and the frame keeps its
    // present place.
    if (frame.isValid()) {
        const QRect placed = WithinScreen(frame);
        app.Frame->move(placed.topLeft());
        app.Frame->resize(placed.size());
    }
}

void StoreFrameSettings(const TSelvoApp& app)
{
    if (!keepBetweenRuns)
        return;
    QSettings settings;
    settings.setValue(kToolBarSide, int(app.ControlBarLoc));
    settings.setValue(kToolBarShown, app.Frame->ToolBarShown());
    settings.setValue(kStatusBarShown, app.Frame->StatusBarShown());
    settings.setValue(kHintMode, int(app.HintMode));
    // A maximized or minimized frame leaves the last normal geometry in the store. pos() includes
    // the window's border and size() does not, which matches move() and resize() on restoring.
    if (!app.Frame->isMaximized() && !app.Frame->isMinimized())
        settings.setValue(kFrameGeometry, QRect(app.Frame->pos(), app.Frame->size()));
}

QString LastOpenFolder()
{
    if (!keepBetweenRuns)
        return QString();
    return QSettings().value(kLastOpenFolder).toString();
}

void SetLastOpenFolder(const QString& folder)
{
    if (!keepBetweenRuns)
        return;
    QSettings().setValue(kLastOpenFolder, folder);
}

TResultWindowSizes::TResultWindowSizes(QObject* parent) : QObject(parent) {}

bool TResultWindowSizes::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && keepBetweenRuns && watched->isWidgetType() &&
        IsResultWindow(watched)) {
        auto* window = static_cast<QWidget*>(watched);
        const QString key = QLatin1String(kWindowSizes) + QLatin1String(watched->metaObject()->className());
        QSettings settings;
        auto* dialog = qobject_cast<TDialog*>(window);
        if (!Resizable(window)) {
            // A window of fixed size keeps the size its layout gives it.
        } else if (type == QEvent::Hide) {
            // What the zoom added goes with the zoom: kept is the size the
            // user gave the window at its own scale.
            const QSize growth = dialog != nullptr && dialog->Growth().isValid() ? dialog->Growth() : QSize(0, 0);
            settings.setValue(key, window->size() - growth);
        } else if (const QSize size = settings.value(key).toSize(); size.isValid()) {
            // Fitted to the screen it opens on, which need not be the one
            // it was left on; a dialog moves itself wholly onto it as it shows.
            const QSize room = dialog != nullptr ? dialog->ScreenRoom() : window->screen()->availableGeometry().size();
            window->resize(size.boundedTo(room));
        }
    }
    return QObject::eventFilter(watched, event);
}
