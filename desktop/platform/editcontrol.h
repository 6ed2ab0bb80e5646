#ifndef TELK_PLATFORM_EDITCONTROL_H
#define TELK_PLATFORM_EDITCONTROL_H

#include <QByteArray>
#include <QPlainTextEdit>

#include "core/machine/documentlines.h"

class QPainter;
struct TPrintDialogData;

// The sizes a window may take, as it is asked before it is resized.
struct TMinMaxInfo {
    QSize ptMaxSize;
    QSize ptMaxTrackSize;
    QSize ptMinTrackSize;
};

// The multi-line edit control: a plain-text area without word wrap whose
// lines are the document's lines. It offers the operations the machine, the
// assembler and the views use (line count, line text and length, selection,
// insert at the caret) and the edit operations with the tests their
// enablers need. Lines are given to the core as bytes; EncodeText decides
// how (UTF-8 unless a derived control holds another encoding).
class TEditControl : public QPlainTextEdit, public TDocumentLines {
    Q_OBJECT

public:
    explicit TEditControl(QWidget* parent = nullptr);

    // TDocumentLines: the lines of the text, none holding its line end.
    int GetNumLines() const override;
    int GetLineLength(int k) const override;
    bool GetLine(char* text, int size, int k) const override;

    // The selection as character positions, start <= end (equal: no selection).
    void GetSelection(int& start, int& end) const;
    // The zero-based line that holds position pos.
    int GetLineFromPos(int pos) const;
    // The position of the first character of line; -1 means the caret's line.
    int GetLineIndex(int line) const;
    // Inserts text at the caret, replacing the selection; "\r\n" is a line break.
    void Insert(const QString& text);
    // The whole text; lines separated by "\n".
    QString GetText() const;
    // Replaces the whole text; "\r\n" and "\n" are line breaks.
    void SetText(const QString& text);

    bool IsModified() const;
    void ClearModify();
    bool HasSelection() const;
    // True when the text has more than one line or a first line that is not empty.
    bool HasText() const;

    void Undo();
    void Cut();
    void Copy();
    void Paste();
    void DeleteSelection();
    void Clear();

    // Sets uniform tab stops every units horizontal dialog units of the
    // system's dialog font (4 units: one average character width).
    void SetTabStops(int units);

    // True while the clipboard holds text; kept up to date from the
    // clipboard's change signal, so asking costs nothing.
    static bool ClipboardHasText();

    // Draws pages FromPage to ToPage of the control onto a printer's page:
    // rect is the part to draw, in dc's logical units; the control may set
    // MinPage and MaxPage to the pages it needs. The controls that print
    // override it; on the screen a control draws itself as usual and this
    // draws nothing.
    virtual void Paint(QPainter& dc, bool erase, QRect& rect, TPrintDialogData& pages);

    // A printout marks the control it prints for as long as its job runs:
    // only then does a printing control draw pages and grow to a page's size.
    void BeginPrintJob() { ++printJobs_; }
    void EndPrintJob() { --printJobs_; }
    bool InPrintJob() const { return printJobs_ > 0; }
    // The sizes the control may take: its minimum and maximum size, as
    // EvGetMinMaxInfo leaves them.
    TMinMaxInfo GetMinMaxInfo();

protected:
    // Asked by GetMinMaxInfo with the control's own sizes filled in; by
    // default it keeps them.
    virtual void EvGetMinMaxInfo(TMinMaxInfo& info);

    // The bytes of a line of text as the core reads them.
    virtual QByteArray EncodeText(const QString& text) const;

private:
    int printJobs_ = 0;
};

#endif
