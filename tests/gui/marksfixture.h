/*
 * Sets up the application with a known editor state, opens text in it and turns lines and columns
 * into points to click. The constructor changes the one shared settings object before a document
 * is opened. OpenText then writes a real file, opens it and makes the marker check at once, so a
 * test can look at marks without waiting.
 */
#ifndef TELK_TESTS_GUI_MARKSFIXTURE_H
#define TELK_TESTS_GUI_MARKSFIXTURE_H

// The application the tests of the editor's additions run: every addition
// switched on, at 100%, documents written to a folder of its own.
#include <QTemporaryDir>
#include <QTextBlock>

#include "appfixture.h"
#include "desktop/editor/columnguides.h"
#include "desktop/editor/editordecorations.h"
#include "desktop/editor/editorsettings.h"
#include "desktop/editor/livemarker.h"

class TMarksApp : public TAppFixture {
public:
    TMarksApp()
    {
        TEditorSettings& settings = TEditorSettings::Instance();
        for (int f = 0; f < TEditorSettings::kFeatureCount; ++f)
            settings.SetOn(static_cast<TEditorSettings::TFeature>(f), true);
        settings.ZoomReset();
    }

    // Gives null both when the file can't be written and when it doesn't open, so callers should
    // test the result.
    TMyMDIChild* OpenText(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        if (!WriteFile(path, bytes))
            return nullptr;
        TMyMDIChild* child = Open(path);
        if (child != nullptr)
            Decorations(child)->Marker()->CheckNow();
        return child;
    }

    static TEditorDecorations* Decorations(TMyMDIChild* child) { return TEditorDecorations::Of(child->tedit); }

    QTemporaryDir folder;
};

// The middle of column (from 1) of line (from 0), in the viewport.
inline QPoint FieldPoint(TMyEditFile* edit, int line, int column)
{
    const QRect row = edit->cursorRect(QTextCursor(edit->document()->findBlockByNumber(line)));
    const double width = QFontMetricsF(edit->font()).horizontalAdvance(QLatin1Char('M'));
    // Column 1 asks ColumnX for 0 and adds half the width of an M.
    return QPoint(static_cast<int>(ColumnX(edit, column - 1) + width / 2), row.center().y());
}

// The last line gets a break too: two strings give two breaks.
inline QByteArray Lines(std::initializer_list<const char*> lines)
{
    QByteArray text;
    for (const char* line : lines)
        text += QByteArray(line) + "\n";
    return text;
}

inline constexpr char kX[] = "X     DEC 0001";
inline constexpr char kEnd[] = "      END";

// Lines count from 0 and columns from 1, as in FieldPoint.
inline int CaretLine(TMyEditFile* edit) { return edit->textCursor().blockNumber(); }
inline int CaretColumn(TMyEditFile* edit) { return edit->textCursor().positionInBlock() + 1; }

#endif
