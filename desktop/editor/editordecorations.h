#ifndef TELK_SHELL_EDITORDECORATIONS_H
#define TELK_SHELL_EDITORDECORATIONS_H

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include "core/api/telk.h"
#include "desktop/platform/commands.h"
#include "desktop/editor/editorcolours.h"

class QLabel;
class QTextBlock;
class QStatusBar;
class TColumnOverlay;
class TColumnRuler;
class TEditorMargin;
class TFieldHighlighter;
class TLiveMarker;
class TMyEditFile;

// What the editor shows and does beside the plain text box, for one
// document: line numbers and marks in a margin, the live error marks
// (wavy underlines with their tips), the column guides and ruler and the
// field colours of an assembly document, the colours and instruction tips
// of a machine-code document, Tab to the next field, the caret's field in
// the status bar, Next and Previous Error, and the zoom. Each addition
// follows its switch in the editor settings. The decorations live as long
// as their editor.
class TEditorDecorations : public QObject, public TCommandTarget {
    Q_OBJECT

public:
    explicit TEditorDecorations(TMyEditFile* editor);
    ~TEditorDecorations() override;

    // The decorations of editor; null when it has none.
    static TEditorDecorations* Of(const TMyEditFile* editor);

    TEditorMargin* Margin() const { return margin_; }
    // The kind the document has while untitled (made as a kind, or a copy
    // of an example): its checks, colours and guides follow it from the
    // first keystroke; once named, the name decides.
    void SetUntitledKind(telk::DocumentKind kind);
    telk::DocumentKind Kind() const { return kind_; }
    TLiveMarker* Marker() const { return marker_; }

    // The tip shown for a point of the editor's viewport: the meanings of
    // the marks under it, or what the machine-code word there does.
    QString TipAt(const QPoint& viewportPos) const;
    // The name of the caret's field in an assembly document; "" otherwise.
    QString CaretFieldName() const;
    // The caret goes to the next (or previous) marked line, wrapping round,
    // on the first marked field of that line. False when nothing is marked.
    bool GoToError(bool forward);
    // Puts the caret on line (from 1) at column (from 1, in the line's
    // bytes as the assembler counts them), if the line exists.
    bool PlaceCaret(int line, int column);
    // Puts the caret on line (from 1) at the start of its first marked
    // field, the place the error's mark shows, while the line still reads
    // listed (as the listing showed it); else at column.
    bool PlaceCaretOnMark(int line, int column, const QString& listed);

    // The document's window became the active one: the status bar shows
    // its message (or none) and its caret's field, focus or not.
    void Activated();

    bool ProcessCommand(int id) override;
    bool EnableCommand(TCommandEnabler& enabler) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowKind();
    void FollowSettings();
    void Layout();
    void ShowReport();
    void ShowStatus();
    void ShowCaretField();
    bool IsActiveDocument() const;
    // The caret to character column (from 0, within the line) of block, in view.
    void PutCaret(const QTextBlock& block, int column);
    bool FieldTab(bool forward);
    int CharColumn(int line, int byteColumn) const;
    QStatusBar* StatusBar() const;
    QLabel* FieldNameLabel() const;

    TMyEditFile* editor_;
    TEditorMargin* margin_;
    TColumnOverlay* overlay_;
    TColumnRuler* ruler_;
    TFieldHighlighter* highlighter_;
    TLiveMarker* marker_;
    QWidget* viewport_;
    TEditorColours colours_;
    telk::DocumentKind kind_ = telk::DocumentKind::Other;
    telk::DocumentKind untitledKind_ = telk::DocumentKind::Other;
    bool assembly_ = false;
    bool machineCode_ = false;
    // The marked fields of each line in character columns: first, count,
    // and the tip.
    struct TMarkSpan {
        int first;
        int count;
        QString tip;
    };
    QHash<int, QVector<TMarkSpan>> spans_;
    QString statusShown_;
};

// Gives editor its decorations (once).
void AttachEditorDecorations(TMyEditFile* editor);

// The tip of a mark: what is wrong in the student's terms, then the
// legend's text beside it (only the legend where the two are one).
QString MarkTip(const telk::Diagnostic& mark);

// A tip text as the system wrote it, made for a tip: each line trimmed,
// empty lines and line ends dropped.
QString TipText(const std::string& text);

#endif
