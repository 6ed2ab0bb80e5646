/*
 * Shows the symbol table of an open assembly document and follows it as the text is edited.
 * Assemble runs the assembler over the editor, SymbolRows pairs symbols with source lines, and
 * Fill sorts the rows and writes them to the list box. Fill sorts rows_ itself, so a row number in
 * the list is also an index into rows_, and GoToRow relies on that. The document is held through a
 * QPointer, which becomes null when the document is destroyed.
 */
#include "desktop/extras/symbolsdlg.h"

#include <QListWidget>
#include <QMdiArea>
#include <QRadioButton>
#include <QTextBlock>

#include <algorithm>

#include "desktop/app/tmyeditf.h"
#include "desktop/app/tmymdichild.h"
#include "desktop/resources/studentdialogs.h"

std::vector<TSymbolRow> SymbolRows(const telk::AssemblyResult& assembly)
{
    std::vector<TSymbolRow> rows;
    for (const telk::Symbol& symbol : assembly.symbols) {
        TSymbolRow row{symbol, 0};
        for (const telk::ObjectWord& word : assembly.objectCode)
            if (word.location == symbol.location && word.line > 0) {
                row.line = word.line;
                break;
            }
        rows.push_back(row);
    }
    return rows;
}

TSymbolsDlg::TSymbolsDlg(QWidget* parent, TMyMDIChild* document)
    : TDialog(parent, kSymbolsDialog), document_(document)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    if (document != nullptr) {
        setWindowTitle(QStringLiteral("Symbols - ") + document->windowTitle());
        connect(document, &QObject::destroyed, this, &QWidget::close);
    }
}

void TSymbolsDlg::SetupWindow()
{
    ListBox(IDC_SYMBOLLIST)->setFont(DialogFont());
    // Switching order toggles both radio buttons, one off and one on; testing on keeps it to a
    // single SetOrder.
    connect(RadioButton(IDC_SYMBOLBYNAME), &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SetOrder(TOrder::ByName);
    });
    connect(RadioButton(IDC_SYMBOLBYLOCATION), &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SetOrder(TOrder::ByLocation);
    });
    connect(ListBox(IDC_SYMBOLLIST), &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { GoToRow(ListBox(IDC_SYMBOLLIST)->row(item)); });
    connect(ListBox(IDC_SYMBOLLIST), &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { GoToRow(ListBox(IDC_SYMBOLLIST)->row(item)); });
    // Closed, the window goes; the document is not touched.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
    // The handlers are already connected, so checking the button can call SetOrder, which fills
    // the list from a still empty rows_. Assemble then supplies the rows.
    RadioButton(IDC_SYMBOLBYNAME)->setChecked(true);
    Assemble();
    if (document_ != nullptr) {
        refill_.setSingleShot(true);
        refill_.setInterval(150);
        connect(&refill_, &QTimer::timeout, this, &TSymbolsDlg::Assemble);
        // Each change restarts the single-shot timer, so keystrokes 50 ms apart lead to one
        // Assemble, 150 ms after the last of them.
        connect(document_->tedit->document(), &QTextDocument::contentsChanged, &refill_,
                qOverload<>(&QTimer::start));
    }
}

void TSymbolsDlg::Assemble()
{
    rows_ = document_ != nullptr ? SymbolRows(telk::Assemble(*document_->tedit)) : std::vector<TSymbolRow>();
    Fill();
}

void TSymbolsDlg::SetOrder(TOrder order)
{
    order_ = order;
    Fill();
}

void TSymbolsDlg::Fill()
{
    // Being stable, the sort keeps the previous order among equal keys: after a switch from name
    // to location, labels sharing a location stay sorted by name.
    std::stable_sort(rows_.begin(), rows_.end(), [this](const TSymbolRow& a, const TSymbolRow& b) {
        return order_ == TOrder::ByName ? a.symbol.label < b.symbol.label : a.symbol.location < b.symbol.location;
    });
    QListWidget* list = ListBox(IDC_SYMBOLLIST);
    list->clear();
    for (const TSymbolRow& row : rows_) {
        char text[48];
        // A word a BSS reserves has no value yet.
        const char* value = row.symbol.value.empty() ? "(BSS)" : row.symbol.value.c_str();
        // The label is padded or cut to five characters and the location gets at least two digits,
        // so LOOP at 7 starts "LOOP   07". snprintf cuts the row to 47 characters.
        std::snprintf(text, sizeof text, "%-5.5s  %02d   %s", row.symbol.label.c_str(), row.symbol.location, value);
        list->addItem(QString::fromLatin1(text));
    }
}

void TSymbolsDlg::GoToRow(int row)
{
    if (document_ == nullptr || row < 0 || row >= static_cast<int>(rows_.size()) || rows_[row].line <= 0)
        return;
    TMyEditFile* editor = document_->tedit;
    const QTextBlock block = editor->document()->findBlockByNumber(rows_[row].line - 1);
    if (!block.isValid())
        return;
    if (document_->mdiArea() != nullptr)
        document_->mdiArea()->setActiveSubWindow(document_);
    editor->setTextCursor(QTextCursor(block));
    editor->ensureCursorVisible();
    editor->FixPos();
    editor->setFocus();
}
