#ifndef TELK_VIEWS_TMYEDI_H
#define TELK_VIEWS_TMYEDI_H

#include <QString>
#include <QStringList>

#include "desktop/platform/editcontrol.h"

template <class T>
class TList;

// The read-only text view of the result windows: the listing, the run's
// output and the memory. It carries editname, the name a printed page of it
// shows in its header, and tab stops one average character apart.
//
// Printed, the view renders its lines page by page (Paint), each page headed
// by editname and the date; on the screen it draws itself as an edit control.
class TMyEdit : public TEditControl {
    Q_OBJECT

public:
    enum { kEditNameSize = 300, kLineBufferSize = 255 };

    explicit TMyEdit(QWidget* parent = nullptr);

    // Sets editname. A name longer than kEditNameSize - 1 bytes is shortened
    // as a page header shortens it ("…" and the end of its path) when it
    // holds a path, else cut to its start at a character boundary.
    void SetEditName(const QString& name);
    const char* EditName() const { return editname; }

    // Lines printed after the view's own, which the screen does not show
    // (the memory printout's program and register lines).
    void SetPrintTrailer(const QStringList& lines) { printTrailer_ = lines; }
    const QStringList& PrintTrailer() const { return printTrailer_; }

    // Appends the queue's texts at the caret, emptying the queue: Head, then
    // Retrieve and Remove while entries are left. Each text ends its own
    // line; one that is not UTF-8 (a Latin-1 document's remark) is read as Latin-1.
    void DrainOutputLines(TList<char*>& lines);

    // While a printout prints the view: renders pages FromPage to ToPage of
    // pages into dc, rect being the page in dc's logical units, and sets the
    // page count. Otherwise it draws nothing.
    void Paint(QPainter& dc, bool erase, QRect& rect, TPrintDialogData& pages) override;

protected:
    // While a printout prints the view it may grow to a whole page.
    void EvGetMinMaxInfo(TMinMaxInfo& info) override;

private:
    char editname[kEditNameSize];
    QStringList printTrailer_;
};

#endif
