#ifndef TELK_TESTS_GUI_DEBUGGERFIXTURE_H
#define TELK_TESTS_GUI_DEBUGGERFIXTURE_H

// A debugger on a machine of its own: the program, the open dialog, and
// helpers that read its marks and answer its boxes.
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QtTest>

#include <memory>
#include <string>

#include "core/machine/dataset.h"
#include "core/util/textlines.h"
#include "desktop/debugger/datainputdlg.h"
#include "desktop/debugger/debugdlg.h"
#include "desktop/platform/answers.h"
#include "desktop/platform/editcontrol.h"
#include "desktop/resources/rundialogs.h"
#include "machinefixture.h"

inline std::string Example(const char* name)
{
    std::string text;
    ReadDocumentFile(std::string(TELK_EXAMPLES_DIR) + "/" + name, text);
    return text;
}

// A debugger opened on a fixture's program, its "Load" box answered.
struct TOpenDebugger {
    explicit TOpenDebugger(TMachineFixture& f, TBreakpoints* breakpoints = nullptr)
        : dlg(nullptr, 0, *f.machine, breakpoints)
    {
        TNextAnswer::Box(TBoxAnswer::Ok);
        dlg.show();
    }
    TEditControl* Memory() { return dlg.Edit(IDC_DEBUGMEM); }
    QString Next() { return dlg.LineEdit(IDC_DEBUGNEXT)->text(); }
    QStringList Output()
    {
        QStringList lines;
        QListWidget* list = dlg.ListBox(IDC_DEBUGOUTPUT);
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    // Everything the boxes show, as one text.
    QString Shown()
    {
        return Memory()->GetText() + "|" + dlg.LineEdit(IDC_DEBUGAREG)->text() + "|"
               + dlg.LineEdit(IDC_DEBUGQREG)->text() + "|" + Next() + "|" + Output().join(",");
    }
    TTELKDebugDlg dlg;
};

// The memory entries (texts "(nn) wwww") an extra selection of kind marks.
inline QStringList Marked(TEditControl* memory, TDebugMark kind)
{
    QStringList entries;
    for (const QTextEdit::ExtraSelection& s : memory->extraSelections())
        if (s.format.intProperty(kDebugMarkProperty) == static_cast<int>(kind))
            entries << s.cursor.selectedText();
    return entries;
}

// Double-clicks the memory box on the entry of location.
inline void DoubleClickEntry(TEditControl* memory, int location)
{
    const QString label = QStringLiteral("(%1)").arg(location, 2, 10, QLatin1Char('0'));
    QTextCursor cursor(memory->document());
    cursor.setPosition(memory->GetText().indexOf(label) + 2);
    const QPoint at = memory->cursorRect(cursor).center();
    QTest::mouseDClick(memory->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

inline QString LastCaption()
{
    const auto& shown = TNextAnswer::Shown();
    return shown.empty() ? QString() : shown.back().caption;
}

// An answer for the Input dialog: types number and presses OK; keeps the
// line naming the reader and whether the dialog covered the memory box.
struct TInputAnswer {
    QString reader;
    bool coveredMemory = true;
};

inline void AnswerInput(const QString& number, TInputAnswer* seen = nullptr, QWidget* memory = nullptr)
{
    TNextAnswer::Dialog([=](QDialog& dialog) {
        auto& input = static_cast<TDataInputDlg&>(dialog);
        if (seen != nullptr) {
            seen->reader = input.Static(IDC_INPUTREADER)->text();
            const QRect box(memory->mapToGlobal(QPoint(0, 0)), memory->size());
            seen->coveredMemory = input.frameGeometry().intersects(box);
        }
        QTest::keyClicks(input.LineEdit(IDC_INPUTNUMBER), number);
        input.Button(TDialog::IdOk)->click();
    });
}

#endif
