#include "desktop/editor/fieldhighlighter.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

#include "desktop/editor/fieldlayout.h"

bool operator==(const TFieldHighlighter::TSpan& a, const TFieldHighlighter::TSpan& b)
{
    return a.start == b.start && a.count == b.count;
}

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

void TFieldHighlighter::SetErrorSpans(const QHash<int, QVector<TSpan>>& spans)
{
    QVector<int> changed;
    for (auto it = spans_.constBegin(); it != spans_.constEnd(); ++it)
        if (spans.value(it.key()) != it.value())
            changed << it.key();
    for (auto it = spans.constBegin(); it != spans.constEnd(); ++it)
        if (!spans_.contains(it.key()))
            changed << it.key();
    spans_ = spans;
    for (const int line : changed)
        RehighlightLine(line);
}

void TFieldHighlighter::RehighlightLine(int line)
{
    const QTextBlock block = document()->findBlockByNumber(line);
    if (block.isValid())
        rehighlightBlock(block);
}

void TFieldHighlighter::highlightBlock(const QString& text)
{
    if (fieldColours_ && kind_ == telk::DocumentKind::Assembly)
        ColourAssembly(text);
    else if (fieldColours_ && kind_ == telk::DocumentKind::MachineCode)
        ColourMachineCode(text);
    const auto found = spans_.constFind(currentBlock().blockNumber());
    if (found != spans_.constEnd())
        for (const TSpan& span : found.value())
            Underline(text, span);
}

void TFieldHighlighter::ColourAssembly(const QString& text)
{
    const int length = static_cast<int>(std::min<qsizetype>(text.size(), 64));
    for (int i = 0; i < length;) {
        const TAsmField field = AsmFieldAt(i + 1);
        int end = i + 1;
        while (end < length && AsmFieldAt(end + 1) == field)
            ++end;
        const QColor colour = colours_.OfField(field);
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
    if (text.size() > 5)
        setFormat(5, static_cast<int>(text.size()) - 5, colours_.remarks);
}

void TFieldHighlighter::Underline(const QString& text, const TSpan& span)
{
    const int length = static_cast<int>(text.size());
    const int start = std::min(span.start, length);
    const int end = span.count < 0 ? length : std::min(length, span.start + span.count);
    for (int i = start; i < end; ++i) {
        QTextCharFormat underlined = format(i);
        underlined.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        underlined.setUnderlineColor(colours_.error);
        setFormat(i, 1, underlined);
    }
}
