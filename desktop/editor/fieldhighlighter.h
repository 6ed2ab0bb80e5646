#ifndef TELK_SHELL_FIELDHIGHLIGHTER_H
#define TELK_SHELL_FIELDHIGHLIGHTER_H

#include <QSyntaxHighlighter>

#include "core/api/telk.h"
#include "desktop/editor/editorcolours.h"

// How the editor colours a document's lines: by its kind, the fields of an
// assembly line or the operation code, address and remarks of a machine-code
// word. The wavy underlines of the marked fields are drawn over the text
// (TColumnOverlay), so that they scale with the zoom and the screen.
class TFieldHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:

    explicit TFieldHighlighter(QTextDocument* document);

    // Assembly and machine code are coloured by field; any other kind is plain.
    void SetKind(telk::DocumentKind kind);
    void SetColours(const TEditorColours& colours);
    void SetFieldColours(bool on);

protected:
    void highlightBlock(const QString& text) override;

private:
    void ColourAssembly(const QString& text);
    void ColourMachineCode(const QString& text);

    telk::DocumentKind kind_ = telk::DocumentKind::Other;
    bool fieldColours_ = true;
    TEditorColours colours_;
};

#endif
