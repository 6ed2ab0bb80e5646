#ifndef TELK_SHELL_COLUMNGUIDES_H
#define TELK_SHELL_COLUMNGUIDES_H

#include <QVector>
#include <QWidget>

#include "desktop/editor/editorcolours.h"

class QPlainTextEdit;

// Where column c (from 0) of the editor's lines begins, in its viewport.
double ColumnX(const QPlainTextEdit* editor, int column);

// Drawn over an editor's text, letting every mouse action through: the faint
// vertical guides at the field boundaries of an assembly line, and the wavy
// underlines of marked fields that lie past the end of their line, where the
// text has no characters to underline.
class TColumnOverlay : public QWidget {
    Q_OBJECT

public:
    // A marked field past the end of its line: columns from 0.
    struct TEmptyField {
        int line;
        int firstColumn;
        int count;
    };

    explicit TColumnOverlay(QPlainTextEdit* editor);

    void SetGuides(bool on);
    void SetEmptyFields(const QVector<TEmptyField>& fields);
    void SetColours(const TEditorColours& colours);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DrawWave(QPainter& painter, double left, double right, double y) const;

    QPlainTextEdit* editor_;
    bool guides_ = false;
    QVector<TEmptyField> emptyFields_;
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
