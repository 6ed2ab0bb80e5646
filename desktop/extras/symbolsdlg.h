#ifndef TELK_EXTRAS_SYMBOLSDLG_H
#define TELK_EXTRAS_SYMBOLSDLG_H

#include <QPointer>
#include <QTimer>

#include <vector>

#include "core/api/telk.h"
#include "desktop/platform/dialog.h"

class TMyMDIChild;

// One row of the Symbols window: a label, the location it names, the word
// assembled there and the source line that defines it.
struct TSymbolRow {
    telk::Symbol symbol;
    int line = 0;
};

// The symbol table of an assembly: each symbol with its defining line
// (the line whose statement fills the symbol's location).
std::vector<TSymbolRow> SymbolRows(const telk::AssemblyResult& assembly);

// View > Symbols: the symbol table of the assembly document as it stands,
// one row a label (label, location, value), sorted by name or by location.
// Clicking a row puts the document's caret on the label's line. The window
// stays open beside the document (it is not modal), follows its edits a
// moment after the typing pauses, and closes with it.
class TSymbolsDlg : public TDialog {
    Q_OBJECT

public:
    TSymbolsDlg(QWidget* parent, TMyMDIChild* document);

    enum class TOrder { ByName, ByLocation };
    void SetOrder(TOrder order);
    const std::vector<TSymbolRow>& Rows() const { return rows_; }
    // The document's caret goes to the line of row (in the order shown).
    void GoToRow(int row);

protected:
    void SetupWindow() override;

private:
    void Fill();
    void Assemble();

    QPointer<TMyMDIChild> document_;
    std::vector<TSymbolRow> rows_;
    TOrder order_ = TOrder::ByName;
    QTimer refill_;
};

#endif
