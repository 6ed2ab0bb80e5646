// The size a document may reach: typing, pasting and replacing that would
// make its saved file kDocumentSizeLimit bytes or more are refused, so every
// file the editor saves can be opened again.
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

#include "desktop/platform/messagebox.h"
#include "desktop/resources/strings.h"
#include "desktop/app/lineends.h"
#include "desktop/app/tmyeditf.h"

bool TMyEditFile::RefusesToGrow(const QString& inserted)
{
    const QTextCursor cursor = textCursor();
    // New line breaks take the end of the line the selection ends on.
    const QString newLineEnd = LineEndOf(document()->findBlock(cursor.selectionEnd()), format_.newLineEnd);
    QString added = inserted;
    added.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    added.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    added.replace(QLatin1Char('\n'), newLineEnd);
    // The selection's line ends count as one byte each: the estimate errs
    // on the side of refusing.
    QString removed = cursor.selectedText();
    removed.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    TDocumentFormat format = format_;
    const QString text = TextWithLineEnds(*document(), format.newLineEnd);
    const qint64 now = EncodeDocument(text, format).size();
    qint64 after = now + EncodeDocument(added, format).size() - EncodeDocument(removed, format).size();
    if (format.encoding != format_.encoding)  // the added text moves the file to UTF-8
        after = EncodeDocument(text + added, format).size();
    if (after < kDocumentSizeLimit || after <= now)
        return false;
    MessageBox(window(), Caption::Application, QString::fromLatin1(kDocumentTooBigText),
               TBoxButtons::Ok, TBoxIcon::Warning);
    return true;
}

bool TMyEditFile::RefusesReplacement(int matches, const QString& what, const QString& with)
{
    TDocumentFormat format = format_;
    const qint64 growth = EncodeDocument(with, format).size() - EncodeDocument(what, format).size();
    if (growth <= 0 && format.encoding == format_.encoding)
        return false;
    // The growth of all replacements at once, as if typed in one place.
    QTextCursor nowhere = textCursor();
    nowhere.clearSelection();
    const QTextCursor kept = textCursor();
    setTextCursor(nowhere);
    // A replacement that Latin-1 cannot hold moves the whole file to UTF-8;
    // counted then without what it replaces, which errs on the side of refusing.
    const bool refused = format.encoding != format_.encoding
                             ? RefusesToGrow(with.repeated(matches))
                             : RefusesToGrow(QString(int(growth * matches), QLatin1Char('0')));
    setTextCursor(kept);
    return refused;
}

void TMyEditFile::insertFromMimeData(const QMimeData* source)
{
    if (source != nullptr && source->hasText() && RefusesToGrow(source->text()))
        return;
    if (dropKeeper_ != nullptr)
        dropKeeper_->TakeDifference();  // a dragged text was taken away first
    KeepLineEnds(*document(), [this, source] { TEditSearch::insertFromMimeData(source); });
}

void TMyEditFile::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty() && RefusesToGrow(event->commitString())) {
        event->accept();
        return;
    }
    KeepLineEnds(*document(), [this, event] { TEditSearch::inputMethodEvent(event); });
}
