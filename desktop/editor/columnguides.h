#ifndef TELK_SHELL_COLUMNGUIDES_H
#define TELK_SHELL_COLUMNGUIDES_H

#include <QVector>
#include <QWidget>

#include "desktop/editor/editorcolours.h"

class QPlainTextEdit;
class QTextBlock;

// Where column c (from 0) of the editor's lines begins, in its viewport.
double ColumnX(const QPlainTextEdit* editor, int column);

// Drawn over an editor's text, letting every mouse action through: the faint
// vertical guides at the field boundaries of an assembly line, and the wavy
// underlines of the marked fields, also of those that lie past the end of
// their line. The waves are drawn to the font's size, so they grow with the
// zoom and stay sharp at any screen scale.
class TColumnOverlay : public QWidget {
    Q_OBJECT

public:
    // A marked field: its line and character columns from 0 (past the
    // line's end, the columns of blanks that would follow).
    struct TMarkedField {
        int line;
        int firstColumn;
        int count;
    };

    explicit TColumnOverlay(QPlainTextEdit* editor);

    void SetGuides(bool on);
    // Draws each tab of the text as an arrow across the room it takes, so
    // a tab is told from a blank.
    void SetTabMarks(bool on);
    // The rooms of the tabs in the lines in view, where the arrows go.
    QVector<QRectF> TabRooms() const;
    void SetMarkedFields(const QVector<TMarkedField>& fields);
    const QVector<TMarkedField>& MarkedFields() const { return markedFields_; }
    void SetColours(const TEditorColours& colours);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DrawWave(QPainter& painter, double left, double right, double y) const;
    void DrawTabMarks(QPainter& painter) const;
    // Where character column (from 0) of block begins, in the viewport.
    double CharX(const QTextBlock& block, int column) const;

    QPlainTextEdit* editor_;
    bool guides_ = false;
    bool tabMarks_ = false;
    QVector<TMarkedField> markedFields_;
    TEditorColours colours_;
};

// The ruler above an assembly document's text: the listing header's pattern
// LLLLBBOOOBAAAASNBBB over the columns it names, each letter in its field's
// colour.
class TColumnRuler : public QWidget {
    Q_OBJECT

public:
    explicit TColumnRuler(QPlainTextEdit* editor);

    void SetColours(const TEditorColours& colours, bool fieldColours);
    int HeightNeeded() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPlainTextEdit* editor_;
    TEditorColours colours_;
    bool fieldColours_ = true;
};

#endif
