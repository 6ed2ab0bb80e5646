#include "desktop/editor/listingjump.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTimer>

#include "core/assembler/listingrow.h"
#include "desktop/editor/editordecorations.h"
#include "desktop/app/tmyeditf.h"

namespace {

// Where a listing row's copy of its source line begins.
constexpr int kListedSource = 23;

// Makes the document window of editor the active one and gives it the focus.
void ActivateDocument(TMyEditFile* editor)
{
    for (QWidget* w = editor->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            if (sub->mdiArea() != nullptr)
                sub->mdiArea()->setActiveSubWindow(sub);
            break;
        }
    }
    editor->setFocus(Qt::OtherFocusReason);
}

class TListingJump : public QObject {
public:
    TListingJump(QDialog* listing, QPlainTextEdit* view, TMyEditFile* document)
        : QObject(listing), listing_(listing), view_(view), document_(document)
    {
        view->installEventFilter(this);
        viewport_ = view->viewport();
        viewport_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool doubleClick = watched == viewport_ && event->type() == QEvent::MouseButtonDblClick;
        bool enter = false;
        if (watched == view_ && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        }
        if (!doubleClick && !enter)
            return false;
        if (doubleClick) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            view_->setTextCursor(view_->cursorForPosition(at));
        }
        return Jump();
    }

private:
    bool Jump()
    {
        const QByteArray row = view_->textCursor().block().text().toLatin1();
        int line = 0;
        int column = 0;
        if (!ListingRowSource(row.constData(), line, column))
            return false;
        // The source columns of the row, as the line was when it was listed.
        const QString listed = QString::fromLatin1(row.mid(kListedSource));
        // The listing window is modal: it closes first, then the document
        // takes the caret once the frame is back in charge.
        QPointer<TMyEditFile> document = document_;
        listing_->accept();
        QTimer::singleShot(0, [document, line, column, listed] {
            if (document.isNull())
                return;
            ActivateDocument(document);
            if (TEditorDecorations* decorations = TEditorDecorations::Of(document))
                decorations->PlaceCaretOnMark(line, column, listed);
        });
        return true;
    }

    QDialog* listing_;
    QPlainTextEdit* view_;
    QWidget* viewport_ = nullptr;
    QPointer<TMyEditFile> document_;
};

} // namespace

void InstallListingJump(QDialog* listing, QPlainTextEdit* view, const TDocumentLines* assembled)
{
    auto* document = dynamic_cast<const TMyEditFile*>(assembled);
    new TListingJump(listing, view, const_cast<TMyEditFile*>(document));
}
