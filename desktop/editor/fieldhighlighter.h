#ifndef TELK_SHELL_FIELDHIGHLIGHTER_H
#define TELK_SHELL_FIELDHIGHLIGHTER_H

#include <QHash>
#include <QSyntaxHighlighter>
#include <QVector>

#include "core/api/telk.h"
#include "desktop/editor/editorcolours.h"

// How the editor colours a document's lines: by its kind, the fields of an
// assembly line or the operation code, address and remarks of a machine-code
// word; and the wavy red underline under every marked field.
class TFieldHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    // Characters of a line to underline: from start (from 0), count of them;
    // a count of -1 goes to the end of the line.
    struct TSpan {
        int start;
        int count;
    };

    explicit TFieldHighlighter(QTextDocument* document);

    // Assembly and machine code are coloured by field; any other kind is plain.
    void SetKind(telk::DocumentKind kind);
    void SetColours(const TEditorColours& colours);
    void SetFieldColours(bool on);
    // The underlined spans of each marked line (zero-based); only lines
    // whose spans changed are coloured again.
    void SetErrorSpans(const QHash<int, QVector<TSpan>>& spans);

protected:
    void highlightBlock(const QString& text) override;

private:
    void ColourAssembly(const QString& text);
    void ColourMachineCode(const QString& text);
    void Underline(const QString& text, const TSpan& span);
    void RehighlightLine(int line);

    telk::DocumentKind kind_ = telk::DocumentKind::Other;
    bool fieldColours_ = true;
    TEditorColours colours_;
    QHash<int, QVector<TSpan>> spans_;
};

#endif
