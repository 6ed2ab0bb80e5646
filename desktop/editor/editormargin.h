#ifndef TELK_SHELL_EDITORMARGIN_H
#define TELK_SHELL_EDITORMARGIN_H

#include <QMap>
#include <QString>
#include <QWidget>

#include "desktop/editor/editorcolours.h"

class QPlainTextEdit;

// The kinds of mark a line can carry in the margin. Each kind is set as a
// whole (SetLineMarks); a line may carry several kinds, drawn in this order.
enum class TMarginMark { Error, Breakpoint };

// The margin to the left of an editor's text: line numbers (counted from 1,
// as the listing's LINE NO column counts) and a column of marks. Hovering a
// mark shows its tip; a click on the marks column reports the line.
class TEditorMargin : public QWidget {
    Q_OBJECT

public:
    explicit TEditorMargin(QPlainTextEdit* editor);

    void SetShowNumbers(bool on);
    // The column of marks is shown while on, and whenever a kind other than
    // Error has marks.
    void SetShowMarks(bool on);

    // The marks of one kind: zero-based line to its tip (may be empty).
    void SetLineMarks(TMarginMark kind, const QMap<int, QString>& tips);
    const QMap<int, QString>& LineMarks(TMarginMark kind) const;

    void SetColours(const TEditorColours& colours);

    // The width the margin needs; 0 when it shows nothing.
    int WidthNeeded() const;

    // The tip of the marks on line, one kind after the other.
    QString TipAt(int line) const;
    // The line at a height in the margin, or -1 below the last.
    int LineAt(int y) const;

signals:
    void widthChanged();
    void marksClicked(int line);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int MarkWidth() const;
    bool MarksColumn() const;
    void DrawMark(QPainter& painter, TMarginMark kind, const QRect& box) const;

    QPlainTextEdit* editor_;
    bool numbers_ = true;
    bool marksShown_ = true;
    QMap<int, QString> marks_[2];
    TEditorColours colours_;
};

#endif
