#include "desktop/editor/textzoom.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QWheelEvent>

#include <cmath>

#include "desktop/editor/editorsettings.h"
#include "desktop/platform/dialog.h"

namespace {

// What a zoomed view keeps: its base font and, for a memory view, the
// sizes it and its window had before any zoom.
class TZoomedView : public QObject {
public:
    TZoomedView(QPlainTextEdit* view, const QFont& base, TZoomFit fit, int rows)
        : QObject(view), view_(view), base_(base), fit_(fit), rows_(rows)
    {
        view->viewport()->installEventFilter(this);
        const struct {
            QKeySequence key;
            void (TEditorSettings::*zoom)();
        } keys[] = {
            {QKeySequence(Qt::CTRL | Qt::Key_Plus), &TEditorSettings::ZoomIn},
            {QKeySequence(Qt::CTRL | Qt::Key_Equal), &TEditorSettings::ZoomIn},
            {QKeySequence(Qt::CTRL | Qt::Key_Minus), &TEditorSettings::ZoomOut},
            {QKeySequence(Qt::CTRL | Qt::Key_0), &TEditorSettings::ZoomReset},
        };
        for (const auto& entry : keys) {
            auto* shortcut = new QShortcut(entry.key, view, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
            const auto zoom = entry.zoom;
            connect(shortcut, &QShortcut::activated, this, [zoom] { (TEditorSettings::Instance().*zoom)(); });
        }
        connect(&TEditorSettings::Instance(), &TEditorSettings::zoomChanged, this, [this] { Apply(); });
        Apply();
    }

    void Apply()
    {
        view_->setFont(ZoomedFont(base_));
        // At 100% every window keeps the size it was made with.
        if (fit_ == TZoomFit::KeepRows && (original_.isValid() || TEditorSettings::Instance().Zoom() != 100))
            Fit();
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier))
            return false;
        const int delta = wheel->angleDelta().y();
        if (delta > 0)
            TEditorSettings::Instance().ZoomIn();
        else if (delta < 0)
            TEditorSettings::Instance().ZoomOut();
        return true;
    }

private:
    // The size the view needs to show rows lines and its longest line whole.
    QSize Needed() const
    {
        const QFontMetrics metrics(view_->font());
        int widest = 0;
        for (QTextBlock block = view_->document()->begin(); block.isValid(); block = block.next())
            widest = std::max(widest, metrics.horizontalAdvance(block.text()));
        const int frame = 2 * view_->frameWidth();
        const int margin = static_cast<int>(std::ceil(2 * view_->document()->documentMargin()));
        const int width = widest + frame + margin + view_->verticalScrollBar()->sizeHint().width() + 4;
        const int height = metrics.lineSpacing() * rows_ + frame + margin
                           + view_->horizontalScrollBar()->sizeHint().height() + 2;
        return QSize(width, height);
    }

    // The dialog grows by what the view lacks; what stands right of or
    // below the view moves along. Measured from the view's size before any
    // zoom, so zooming back out returns to it.
    void Fit()
    {
        auto* dialog = qobject_cast<TDialog*>(view_->window());
        if (dialog == nullptr)
            return;
        if (!original_.isValid())
            original_ = view_->size();
        const QSize needed = TEditorSettings::Instance().Zoom() == 100 ? original_ : Needed();
        dialog->GrowControl(view_, QSize(std::max(0, needed.width() - original_.width()),
                                         std::max(0, needed.height() - original_.height())));
    }

    QPlainTextEdit* view_;
    QFont base_;
    TZoomFit fit_;
    int rows_;
    QSize original_;
};

} // namespace

QFont ZoomedFont(const QFont& base)
{
    QFont zoomed = base;
    const double factor = TEditorSettings::Instance().Zoom() / 100.0;
    if (base.pixelSize() > 0)
        zoomed.setPixelSize(std::max(1, static_cast<int>(std::lround(base.pixelSize() * factor))));
    else if (base.pointSizeF() > 0)
        zoomed.setPointSizeF(base.pointSizeF() * factor);
    return zoomed;
}

void InstallTextZoom(QPlainTextEdit* view, const QFont& base, TZoomFit fit, int rows)
{
    new TZoomedView(view, base, fit, rows);
}
