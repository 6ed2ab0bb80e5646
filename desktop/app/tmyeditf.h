#ifndef TELK_SHELL_TMYEDITF_H
#define TELK_SHELL_TMYEDITF_H

#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

class QMenu;
class QMimeData;
class TLineEndKeeper;

#include "desktop/app/documentfile.h"
#include "desktop/app/editsearch.h"

// The text editor inside every document window: the searchable edit control
// bound to a file. It reads its file when it is set up, saves and saves as
// (through a temporary file, keeping the file's encoding and line ends),
// asks before a changed text is closed, and keeps the status bar's caret
// field up to date after every key, mouse action and edit command. The
// loader and the assembler read the document's lines from it.
class TMyEditFile : public TEditSearch {
    Q_OBJECT

public:
    // fileName: the document's file, or empty for a new document.
    explicit TMyEditFile(QWidget* parent = nullptr, const QString& fileName = QString());

    // Reads the file (when a name is given), then makes the font and sets
    // the tab stops. A file that cannot be read gives "Unable to read file %s
    // from disk." and leaves an empty, untitled document; the result says so.
    bool SetupWindow();

    // Signals the caret's line and column for the status bar field.
    void FixPos();
    // The caret field's text, "  line:column", both counted from 1.
    QString CaretText() const;

    void CmEditUndo();
    void CmEditCut();
    void CmEditCopy();
    void CmEditPaste();
    void CmEditDelete();
    void CmEditClear();
    // Beside the specified commands: the edit Undo took back, done again.
    void CmEditRedo();
    void CeEditRedo(TCommandEnabler& enabler);

    // The file name; empty while untitled.
    const QString& FileName() const { return fileName_; }
    // The name an untitled copy of an example goes by (its window's title,
    // the name Save As offers); empty for any other document.
    void SetSuggestedName(const QString& name) { suggestedName_ = name; }
    const QString& SuggestedName() const { return suggestedName_; }
    // The filter list of this control's save dialog.
    void SetFilter(const QString& filterList) { filter_ = filterList; }
    const QString& Filter() const { return filter_; }
    // The filter Save As offers first while the document has no name (by
    // index in the filter list); a named document is offered its own kind's.
    void SetOfferedFilter(int index) { offeredFilter_ = index; }
    const TDocumentFormat& Format() const { return format_; }

    // The document takes fileName as its file without reading it (recovered
    // work whose file is gone): Save then writes there.
    void AdoptFileName(const QString& fileName) { SetFileName(fileName); }

    // Nothing to do without unsaved changes; Save As for an untitled document.
    bool Save();
    // Asks for a name and writes there; the document then takes the name.
    bool SaveAs();
    // Asks whether to save a changed text: Yes saves (and refuses to close if
    // that failed), No closes, Cancel keeps the window.
    bool CanClose();
    // Run when the document's window becomes active: a file changed on disk
    // since it was read or saved is read again quietly when the document has
    // no unsaved changes; with unsaved changes the user is asked (once for
    // each change on disk).
    void CheckDiskChange();
    // The right-click menu: the program's Edit commands, then Select All.
    std::unique_ptr<QMenu> CreateContextMenu();

    bool ProcessCommand(int id) override;
    bool EnableCommand(TCommandEnabler& enabler) override;

    // More targets for the commands that reach the editor, asked after its
    // own (the editor's decorations: Next Error and the like).
    void AddCommandTarget(TCommandTarget* target) { moreTargets_.push_back(target); }
    void RemoveCommandTarget(TCommandTarget* target) 
    {
        moreTargets_.erase(std::remove(moreTargets_.begin(), moreTargets_.end(), target), moreTargets_.end());
    }
    // Room around the text for the margin and ruler drawn beside it.
    void SetViewportMargins(const QMargins& margins) { setViewportMargins(margins); }

    // The editor's display font: "Courier New", 14 pixels, fixed pitch.
    static QFont DisplayFont();

    enum { kLineBufferSize = 355 };
    // While a printout prints the editor: renders the pages of pages into
    // dc, the header naming the document's file or "Untitled". Otherwise it
    // draws nothing.
    void Paint(QPainter& dc, bool erase, QRect& rect, TPrintDialogData& pages) override;

signals:
    void fileNameChanged(const QString& fileName);
    // The caret moved or the text changed: text is the caret field's text.
    void caretTextChanged(const QString& text);

protected:
    // While a printout prints the editor it may grow to a whole page.
    void EvGetMinMaxInfo(TMinMaxInfo& info) override;
    QByteArray EncodeText(const QString& text) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void SearchMoved() override { FixPos(); }
    bool RefusesReplacement(int matches, const QString& what, const QString& with) override;

private:
    bool Read();
    // False for a key that types or deletes inside one line (its undo step
    // may then join the ones typed before it).
    bool MayJoinOrSplitLines(const QKeyEvent& event) const;
    // True for a key that only moves the caret or the selection, or copies.
    static bool LeavesTextAlone(const QKeyEvent& event);
    // Shows document as read from the file, unchanged.
    void TakeDocument(const TDocumentFile& document);
    bool Write(const QString& path);
    // Asks before an extension Save As added makes name an existing file.
    bool MayReplace(const QString& typed, const QString& name);
    // False when path is the document's own file, changed on disk since it
    // was read or saved, and the user chose not to overwrite it.
    bool MayOverwrite(const QString& path);
    // True when the document's file, stamped now, is not the one last read
    // or written; a stamp that differs only in its change time is compared
    // by the bytes.
    bool ChangedSinceRead(const TDiskStamp& now);
    // The bytes a save would write now.
    QByteArray SavedBytes(TDocumentFormat& format) const;
    // True (after telling the user) when putting inserted in place of the
    // selection would make the saved file kDocumentSizeLimit bytes or more.
    bool RefusesToGrow(const QString& inserted);
    void SetFileName(const QString& fileName);
    QString ShownName() const;

    static const std::vector<TCommandEntry<TMyEditFile>>& CommandTable();

    // The control's own font (QWidget's font() keeps its name).
    std::unique_ptr<QFont> EditFont;
    QString fileName_;
    QString suggestedName_;
    QString filter_;
    int offeredFilter_ = 0;
    TDocumentFormat format_;
    // The text as last read or written, with its line ends, and its bytes: a
    // document that is saved unchanged is written back byte for byte.
    QString storedText_;
    QByteArray storedBytes_;
    std::vector<TCommandTarget*> moreTargets_;
    // The file as it was read or last written, and a change on disk the
    // user chose to keep the document over.
    TDiskStamp diskStamp_;
    TDiskStamp keptOverStamp_;
    // While a drop is put in: the keeper of its line ends.
    TLineEndKeeper* dropKeeper_ = nullptr;
};

#endif
