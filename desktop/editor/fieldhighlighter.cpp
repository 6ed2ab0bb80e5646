/*
 * Colours each line by column position alone, with the document kind and the field switch choosing
 * between two layouts or none. The setters store their value and rehighlight the whole document,
 * which calls highlightBlock for each line. No state passes from one line to the next.
 */
#include "desktop/editor/fieldhighlighter.h"

#include <QTextDocument>

#include <algorithm>

#include "desktop/editor/fieldlayout.h"

TFieldHighlighter::TFieldHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

void TFieldHighlighter::SetKind(telk::DocumentKind kind)
{
    if (kind_ == kind)
        return;
    kind_ = kind;
    rehighlight();
}

void TFieldHighlighter::SetColours(const TEditorColours& colours)
{
    colours_ = colours;
    rehighlight();
}

void TFieldHighlighter::SetFieldColours(bool on)
{
    if (fieldColours_ == on)
        return;
    fieldColours_ = on;
    rehighlight();
}

void TFieldHighlighter::highlightBlock(const QString& text)
{
    if (fieldColours_ && kind_ == telk::DocumentKind::Assembly)
        ColourAssembly(text);
    else if (fieldColours_ && kind_ == telk::DocumentKind::MachineCode)
        ColourMachineCode(text);
}

void TFieldHighlighter::ColourAssembly(const QString& text)
{
    // Only the first 64 columns are split into fields; the rest is coloured as one run below.
    const int length = static_cast<int>(std::min<qsizetype>(text.size(), 64));
    for (int i = 0; i < length;) {
        // Fields count columns from 1 and the text from 0, hence the + 1. Starting at i = 0,
        // columns 1 to 4 share a field, so end stops at 4 and one format covers four characters.
        const TAsmField field = AsmFieldAt(i + 1);
        int end = i + 1;
        while (end < length && AsmFieldAt(end + 1) == field)
            ++end;
        const QColor colour = colours_.OfField(field);
        // A field whose colour is invalid keeps the plain text colour.
        if (colour.isValid())
            setFormat(i, end - i, colour);
        i = end;
    }
    if (text.size() > 64)
        setFormat(64, static_cast<int>(text.size()) - 64, colours_.remarks);
}

void TFieldHighlighter::ColourMachineCode(const QString& text)
{
    // A word is its first four columns: the operation code, then the address.
    setFormat(0, std::min<int>(2, static_cast<int>(text.size())), colours_.operation);
    if (text.size() > 2)
        setFormat(2, std::min<int>(2, static_cast<int>(text.size()) - 2), colours_.address);
    // Index 4, the character after the word, stays plain; an eight-character line gets its last
    // three coloured here.
    if (text.size() > 5)
        setFormat(5, static_cast<int>(text.size()) - 5, colours_.remarks);
}
