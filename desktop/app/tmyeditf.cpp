#include "desktop/app/tmyeditf.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QTextBlock>

#include "desktop/platform/filedialog.h"
#include "desktop/platform/fonts.h"
#include "desktop/platform/messagebox.h"
#include "desktop/resources/commandids.h"
#include "desktop/resources/strings.h"
#include "desktop/app/editcontextmenu.h"
#include "desktop/app/lineends.h"
#include "desktop/extras/savename.h"

namespace {

// The save dialog's list until Save or Save As sets the document's own.
const char kPlainFilter[] = "Text files (*.TXT)|*.TXT|AllFiles (*.*)|*.*|";

} // namespace

TMyEditFile::TMyEditFile(QWidget* parent, const QString& fileName)
    : TEditSearch(parent), fileName_(fileName), filter_(QString::fromLatin1(kPlainFilter))
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFont(DisplayFont());
}

QFont TMyEditFile::DisplayFont()
{
    QFont display = FixedPitchFont();
    display.setStyleStrategy(QFont::PreferOutline);
    display.setPixelSize(14);
    display.setWeight(QFont::Normal);
    return display;
}

bool TMyEditFile::SetupWindow()
{
    const bool read = fileName_.isEmpty() || Read();
    EditFont = std::make_unique<QFont>(DisplayFont());
    setFont(*EditFont);
    SetTabStops(4);
    return read;
}

bool TMyEditFile::Read()
{
    TDocumentFile document;
    if (!ReadDocumentFile(fileName_, document)) {
        MessageBox(window(), Caption::Application, FormatText(kUnableToReadText, fileName_),
                   TBoxButtons::Ok, TBoxIcon::Warning);
        SetFileName(QString());
        return false;
    }
    TakeDocument(document);
    return true;
}

void TMyEditFile::TakeDocument(const TDocumentFile& document)
{
    SetText(document.text);
    ApplyLineEnds(*this->document(), document.lineEnds, document.format.newLineEnd);
    format_ = document.format;
    storedText_ = GetText();
    storedBytes_ = document.bytes;
    diskStamp_ = document.stamp;
    keptOverStamp_ = TDiskStamp();
    ClearModify();
}

QByteArray TMyEditFile::SavedBytes(TDocumentFormat& format) const
{
    if (!storedBytes_.isNull() && GetText() == storedText_)
        return storedBytes_;
    return EncodeDocument(TextWithLineEnds(*document(), format.newLineEnd), format);
}

bool TMyEditFile::Write(const QString& path)
{
    if (!MayOverwrite(path))
        return false;
    const QString text = GetText();
    TDocumentFormat format = format_;
    const QByteArray bytes = SavedBytes(format);
    TDiskStamp written;
    if (!WriteDocumentFile(path, bytes, &written)) {
        MessageBox(window(), Caption::Application, FormatText(kUnableToWriteText, path),
                   TBoxButtons::Ok, TBoxIcon::Warning);
        return false;
    }
    format_ = format;
    storedText_ = text;
    storedBytes_ = bytes;
    diskStamp_ = written;
    keptOverStamp_ = TDiskStamp();
    ClearModify();
    return true;
}

bool TMyEditFile::Save()
{
    if (!IsModified())
        return true;
    if (fileName_.isEmpty())
        return SaveAs();
    return Write(fileName_);
}

bool TMyEditFile::SaveAs()
{
    int filter = FilterForName(filter_, fileName_, offeredFilter_);
    const QString typed = SaveFileNameWithFilter(window(), filter_, fileName_, filter);
    const QString name = WithKindExtension(typed, filter_, filter);
    if (name.isEmpty() || !MayReplace(typed, name) || !Write(name))
        return false;
    SetFileName(name);
    return true;
}

bool TMyEditFile::MayReplace(const QString& typed, const QString& name)
{
    // The dialog asked about the name as typed; an extension added since
    // may name a file it never saw.
    if (typed == name || !QFileInfo::exists(name))
        return true;
    return MessageBox(window(), Caption::Application, FormatText(kReplaceFileText, name),
                      TBoxButtons::YesNo, TBoxIcon::Warning) == TBoxAnswer::Yes;
}

bool TMyEditFile::CanClose()
{
    if (!IsModified())
        return true;
    const TBoxAnswer answer = MessageBox(window(), Caption::Application,
                                         FormatText(kFileChangedText, ShownName()),
                                         TBoxButtons::YesNoCancel, TBoxIcon::Question);
    if (answer == TBoxAnswer::Yes)
        return Save();
    return answer == TBoxAnswer::No;
}

void TMyEditFile::SetFileName(const QString& fileName)
{
    fileName_ = fileName;
    emit fileNameChanged(fileName_);
}

QString TMyEditFile::ShownName() const
{
    return fileName_.isEmpty() ? QString::fromLatin1(kUntitled) : fileName_;
}

QByteArray TMyEditFile::EncodeText(const QString& text) const
{
    if (format_.encoding == TDocumentFormat::Latin1) {
        bool fits = true;
        for (const QChar c : text)
            fits = fits && c.unicode() <= 0xFF;
        if (fits)
            return text.toLatin1();
    }
    return text.toUtf8();
}

QString TMyEditFile::CaretText() const
{
    int start = 0;
    int end = 0;
    GetSelection(start, end);
    const int line = GetLineFromPos(end);
    const int caretLine = textCursor().blockNumber();
    // Offsets count a line end as the two characters "\r\n", so each line
    // between the caret's line and the end of the selection adds one.
    const int column = end - GetLineIndex(-1) + (line - caretLine);
    return QStringLiteral("  %1:%2").arg(line + 1).arg(column + 1);
}

void TMyEditFile::FixPos()
{
    emit caretTextChanged(CaretText());
}

void TMyEditFile::CmEditUndo()
{
    Undo();
    FixPos();
}

void TMyEditFile::CmEditCut()
{
    const TLineBreakEdit edit = BeforeLineBreakEdit(textCursor());
    Cut();
    AfterLineBreakEdit(*document(), edit, textCursor().blockNumber());
    FixPos();
}

void TMyEditFile::CmEditCopy()
{
    Copy();
    FixPos();
}

void TMyEditFile::CmEditPaste()
{
    Paste();
    FixPos();
}

void TMyEditFile::CmEditDelete()
{
    const TLineBreakEdit edit = BeforeLineBreakEdit(textCursor());
    DeleteSelection();
    AfterLineBreakEdit(*document(), edit, textCursor().blockNumber());
    FixPos();
}

void TMyEditFile::CmEditClear()
{
    Clear();
    FixPos();
}

void TMyEditFile::keyPressEvent(QKeyEvent* event)
{
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = lineBreak ? QStringLiteral("\n") : event->text();
    const bool types = !typed.isEmpty() && (lineBreak || typed.at(0).isPrint() || typed.at(0) == QLatin1Char('\t'));
    if (types && !isReadOnly() && RefusesToGrow(typed)) {
        event->accept();
        FixPos();
        return;
    }
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        setOverwriteMode(!overwriteMode());
        event->accept();
    } else if (event->key() == Qt::Key_F3 && event->modifiers() == Qt::NoModifier) {
        CmEditFindNext();
        event->accept();
    } else {
        const bool forwardDelete = event->key() == Qt::Key_Delete;
        const TLineBreakEdit edit = BeforeLineBreakEdit(textCursor(), forwardDelete);
        TEditSearch::keyPressEvent(event);
        AfterLineBreakEdit(*document(), edit, textCursor().blockNumber());
    }
    FixPos();
}

std::unique_ptr<QMenu> TMyEditFile::CreateContextMenu()
{
    return MakeEditContextMenu(*this, this, [this] {
        selectAll();
        FixPos();
    });
}

void TMyEditFile::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu = CreateContextMenu();
    menu->exec(event->globalPos());
    event->accept();
}

void TMyEditFile::mousePressEvent(QMouseEvent* event)
{
    TEditSearch::mousePressEvent(event);
    FixPos();
}

void TMyEditFile::mouseReleaseEvent(QMouseEvent* event)
{
    TEditSearch::mouseReleaseEvent(event);
    FixPos();
}

void TMyEditFile::mouseMoveEvent(QMouseEvent* event)
{
    TEditSearch::mouseMoveEvent(event);
    FixPos();
}

const std::vector<TCommandEntry<TMyEditFile>>& TMyEditFile::CommandTable()
{
    static const std::vector<TCommandEntry<TMyEditFile>> table = {
        {CM_EDITUNDO, &TMyEditFile::CmEditUndo, &TMyEditFile::CeEditUndo},
        {CM_EDITCUT, &TMyEditFile::CmEditCut, &TMyEditFile::CeSelectionEnable},
        {CM_EDITCOPY, &TMyEditFile::CmEditCopy, &TMyEditFile::CeSelectionEnable},
        {CM_EDITPASTE, &TMyEditFile::CmEditPaste, &TMyEditFile::CeEditPaste},
        {CM_EDITDELETE, &TMyEditFile::CmEditDelete, &TMyEditFile::CeSelectionEnable},
        {CM_EDITCLEAR, &TMyEditFile::CmEditClear, &TMyEditFile::CeEditClear},
    };
    return table;
}

bool TMyEditFile::ProcessCommand(int id)
{
    if (DispatchCommand(this, CommandTable(), id) || TEditSearch::ProcessCommand(id))
        return true;
    for (TCommandTarget* target : moreTargets_)
        if (target->ProcessCommand(id))
            return true;
    return false;
}

bool TMyEditFile::EnableCommand(TCommandEnabler& enabler)
{
    if (DispatchEnabler(this, CommandTable(), enabler) || TEditSearch::EnableCommand(enabler))
        return true;
    for (TCommandTarget* target : moreTargets_)
        if (target->EnableCommand(enabler))
            return true;
    return false;
}
