/*
 * Edits one text document and keeps it tied to its file: the line ends, the encoding and the exact
 * bytes last read or written. TakeDocument fills that state, Write renews it after a successful
 * save, and SavedBytes compares against it. Save, SaveAs and CanClose return false when the user
 * cancels or the write fails, and the text must then be kept. Edits that may disturb line ends run
 * inside KeepLineEnds, and edit commands, keys and mouse events finish by sending the caret text.
 * Commands are tried here first, then by the search base, then by further targets.
 */
#include "desktop/app/tmyeditf.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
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

// A new document has nothing to read and counts as success. After a failed read the font and tab
// stops are still set, and the false result is left to the caller.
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
        // Without its name the editor counts as a new document, so a later Save asks for a name
        // instead of writing over the file that could not be read.
        SetFileName(QString());
        return false;
    }
    TakeDocument(document);
    return true;
}

// The order matters: the line ends are laid on the lines that SetText has just made, and
// storedText_ is then taken back from the editor, not from document.text, so that SavedBytes later
// compares two texts built the same way. ClearModify comes last, so that loading does not count as
// an edit.
void TMyEditFile::TakeDocument(const TDocumentFile& document)
{
    SetText(document.text);
    ApplyLineEnds(*this->document(), document.lineEnds, document.format.newLineEnd);
    format_ = document.format;
    storedText_ = TextWithLineEnds(*this->document(), format_.newLineEnd);
    storedBytes_ = document.bytes;
    diskStamp_ = document.stamp;
    keptOverStamp_ = TDiskStamp();
    ClearModify();
}

// Text equal to what was last read or written gives back those very bytes, so typing a letter and
// deleting it again saves the file byte for byte as it was. Otherwise the text is encoded afresh,
// which may change format to UTF-8 for the caller. The test is for null, not empty, because an
// empty file also has stored bytes.
QByteArray TMyEditFile::SavedBytes(TDocumentFormat& format) const
{
    const QString text = TextWithLineEnds(*document(), format.newLineEnd);
    if (!storedBytes_.isNull() && text == storedText_)
        return storedBytes_;
    return EncodeDocument(text, format);
}

// Encoding works on a copy of the format, and the members change only once the file is written. A
// refused or failed write therefore leaves the document modified, with its old format and stored
// bytes.
bool TMyEditFile::Write(const QString& path)
{
    if (!MayOverwrite(path))
        return false;
    TDocumentFormat format = format_;
    const QString text = TextWithLineEnds(*document(), format.newLineEnd);
    const QByteArray bytes = SavedBytes(format);
    TDiskStamp written;
    QString reason;
    if (!WriteDocumentFile(path, bytes, &written, &reason)) {
        // The specified box, and beside it the system's reason.
        if (auto* frame = qobject_cast<QMainWindow*>(window()); frame != nullptr && !reason.isEmpty())
            frame->statusBar()->showMessage(FormatText(kNotSavedReasonText, reason));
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

// True means that nothing is left to save, so an unmodified new document succeeds without being
// asked for a name.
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
    const QString start = fileName_.isEmpty() ? suggestedName_ : fileName_;
    const QString typed = SaveFileNameWithFilter(window(), filter_, start, filter);
    const QString name = WithKindExtension(typed, filter_, filter);
    // The tests stop at the first no: an empty name ends the save before any question or write.
    // The document takes its new name only after the write, so a failed Save As leaves it under
    // the old one.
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

// Yes allows closing only if the save succeeds; a cancelled Save As or a failed write keeps the
// document open. No drops the changes, and any other answer keeps it open.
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

// Latin-1 holds characters up to 0xFF in one byte each. A single character beyond that, such as
// the euro sign (U+20AC), turns the whole text into UTF-8, where even "é" takes two bytes. The
// document's own format stays as it is.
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

// With the lines "abc" and "de" and the caret after the "d", the end offset is 6 (three letters,
// two for the line end, one letter) and the caret's line starts at 5. The column is 1, and
// counting from one gives "  2:2".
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

// Undo and redo run outside KeepLineEnds: in Qt, any new change to the document after an undo
// would discard the steps that can still be redone.
void TMyEditFile::CmEditUndo()
{
    Undo();
    FixPos();
}

void TMyEditFile::CmEditCut()
{
    KeepLineEnds(*document(), [this] { Cut(); });
    FixPos();
}

void TMyEditFile::CmEditCopy()
{
    Copy();
    FixPos();
}

void TMyEditFile::CmEditPaste()
{
    KeepLineEnds(*document(), [this] { Paste(); });
    FixPos();
}

void TMyEditFile::CmEditDelete()
{
    KeepLineEnds(*document(), [this] { DeleteSelection(); });
    FixPos();
}

void TMyEditFile::CmEditRedo()
{
    redo();
    FixPos();
}

void TMyEditFile::CeEditRedo(TCommandEnabler& enabler)
{
    enabler.Enable(document()->isRedoAvailable());
}

void TMyEditFile::CmEditClear()
{
    KeepLineEnds(*document(), [this] { Clear(); });
    FixPos();
}

void TMyEditFile::keyPressEvent(QKeyEvent* event)
{
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = lineBreak ? QStringLiteral("\n") : event->text();
    // A Return key's own text is not printable, hence the separate flag, and Tab needs its own
    // test for the same reason. Backspace and control characters fail all three, so a document at
    // its size limit can still be shortened.
    const bool types = !typed.isEmpty() && (lineBreak || typed.at(0).isPrint() || typed.at(0) == QLatin1Char('\t'));
    if (types && !isReadOnly() && RefusesToGrow(typed)) {
        event->accept();
        FixPos();
        return;
    }
    // Only the bare key switches overtyping. Shift+Insert, Ctrl+Insert and the keypad's Insert,
    // which carries its own modifier, go on to the branches below.
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        setOverwriteMode(!overwriteMode());
        event->accept();
    } else if (event->key() == Qt::Key_F3 && event->modifiers() == Qt::NoModifier) {
        CmEditFindNext();
        event->accept();
    } else if (event->matches(QKeySequence::InsertParagraphSeparator) && !isReadOnly()) {
        // Qt takes Return on an empty line whose block format is not the
        // default (one holding its own line end) as "drop the formatting"
        // and inserts no line; the line break is inserted here instead.
        KeepLineEnds(*document(), [this] {
            QTextCursor cursor = textCursor();
            cursor.insertBlock();
            // textCursor() hands out a copy, so it is set back to put the editor's caret on the
            // new line.
            setTextCursor(cursor);
        });
        ensureCursorVisible();
        event->accept();
    } else if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) || LeavesTextAlone(*event)) {
        TEditSearch::keyPressEvent(event);
    } else {
        KeepLineEnds(*document(), [this, event] { TEditSearch::keyPressEvent(event); }, MayJoinOrSplitLines(*event));
    }
    FixPos();
}

// Keys that only move, select or copy can skip KeepLineEnds. A key missing from the list merely
// goes through the keeper without need, but an editing key added here would change the text with
// its line ends unguarded, so leave out any key in doubt.
bool TMyEditFile::LeavesTextAlone(const QKeyEvent& event)
{
    static const QKeySequence::StandardKey kMoves[] = {
        QKeySequence::MoveToNextChar,       QKeySequence::MoveToPreviousChar,   QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord,   QKeySequence::MoveToNextLine,       QKeySequence::MoveToPreviousLine,
        QKeySequence::MoveToNextPage,       QKeySequence::MoveToPreviousPage,   QKeySequence::MoveToStartOfLine,
        QKeySequence::MoveToEndOfLine,      QKeySequence::MoveToStartOfBlock,   QKeySequence::MoveToEndOfBlock,
        QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument, QKeySequence::SelectNextChar,
        QKeySequence::SelectPreviousChar,   QKeySequence::SelectNextWord,       QKeySequence::SelectPreviousWord,
        QKeySequence::SelectNextLine,       QKeySequence::SelectPreviousLine,   QKeySequence::SelectNextPage,
        QKeySequence::SelectPreviousPage,   QKeySequence::SelectStartOfLine,    QKeySequence::SelectEndOfLine,
        QKeySequence::SelectStartOfBlock,   QKeySequence::SelectEndOfBlock,     QKeySequence::SelectStartOfDocument,
        QKeySequence::SelectEndOfDocument,  QKeySequence::SelectAll,            QKeySequence::Copy,
    };
    for (const QKeySequence::StandardKey move : kMoves) {
        if (event.matches(move))
            return true;
    }
    // A modifier pressed alone.
    return event.text().isEmpty() && (event.key() == Qt::Key_Shift || event.key() == Qt::Key_Control ||
                                      event.key() == Qt::Key_Alt || event.key() == Qt::Key_Meta);
}

// Answers true in doubt. A selection may span lines, and Ctrl may widen a deletion past the line
// end; Shift and the keypad are let through because they also accompany plain typing. Backspace
// within a line gives false, but at its start it joins the line to the one before. Printable
// characters give false; Tab and Return give true.
bool TMyEditFile::MayJoinOrSplitLines(const QKeyEvent& event) const
{
    const QTextCursor cursor = textCursor();
    if (cursor.hasSelection() || (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != 0)
        return true;
    if (event.key() == Qt::Key_Backspace)
        return cursor.atBlockStart();
    if (event.key() == Qt::Key_Delete)
        return cursor.atBlockEnd();
    return event.text().isEmpty() || !event.text().at(0).isPrint();
}

std::unique_ptr<QMenu> TMyEditFile::CreateContextMenu()
{
    // The menu's select-all action calls back into this editor, so the menu must not outlive it.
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

void TMyEditFile::dropEvent(QDropEvent* event)
{
    // Text dragged within the editor is taken away and put in again in one
    // group, which Qt reports as one stretch from the one place to the
    // other; the two steps are told apart by the text between them.
    TLineEndKeeper keeper(*document(), true, TLineEndKeeper::TFollow::Differences);
    // Qt calls insertFromMimeData from within the drop, and that method uses this pointer to
    // record the removal of the dragged text before the insertion begins. The keeper is a local
    // object, so the pointer must be cleared before this method returns, or a later paste would
    // reach a destroyed keeper.
    dropKeeper_ = &keeper;
    TEditSearch::dropEvent(event);
    dropKeeper_ = nullptr;
    keeper.Finish();
    FixPos();
}

void TMyEditFile::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first, because it moves the caret that FixPos then reports.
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

// Each row pairs a command id with the method that runs it and the one that enables it. Cut, copy
// and delete share an enabler.
const std::vector<TCommandEntry<TMyEditFile>>& TMyEditFile::CommandTable()
{
    static const std::vector<TCommandEntry<TMyEditFile>> table = {
        {CM_EDITUNDO, &TMyEditFile::CmEditUndo, &TMyEditFile::CeEditUndo},
        {CM_EDITCUT, &TMyEditFile::CmEditCut, &TMyEditFile::CeSelectionEnable},
        {CM_EDITCOPY, &TMyEditFile::CmEditCopy, &TMyEditFile::CeSelectionEnable},
        {CM_EDITPASTE, &TMyEditFile::CmEditPaste, &TMyEditFile::CeEditPaste},
        {CM_EDITDELETE, &TMyEditFile::CmEditDelete, &TMyEditFile::CeSelectionEnable},
        {CM_EDITCLEAR, &TMyEditFile::CmEditClear, &TMyEditFile::CeEditClear},
        {CM_EDITREDO, &TMyEditFile::CmEditRedo, &TMyEditFile::CeEditRedo},
    };
    return table;
}

// The first target that takes the command ends the search, so an id in this table hides the same
// id further on. EnableCommand must keep the same order, or a menu item could be enabled by one
// target and run by another.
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
