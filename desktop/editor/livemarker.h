#ifndef TELK_SHELL_LIVEMARKER_H
#define TELK_SHELL_LIVEMARKER_H

#include <QObject>
#include <QTimer>

#include "core/api/telk.h"

class TDocumentLines;

// Checks one document while the student types: a while after the last edit
// (about 150 ms) the core checks it (assembled, loaded, or read as a data
// set, on an assembler and machine of the check's own) and the report is
// replaced. The program's assembler, machine and queue are never touched.
class TLiveMarker : public QObject {
    Q_OBJECT

public:
    TLiveMarker(const TDocumentLines& doc, QObject* parent);
    ~TLiveMarker() override;

    // Assembly, machine code and data sets are checked; any other kind is not.
    void SetKind(telk::DocumentKind kind);
    telk::DocumentKind Kind() const { return kind_; }

    // Checks again once the document has been left alone for the delay.
    void Schedule();
    // Checks at once (a waiting check is done now).
    void CheckNow();
    // A check is waiting for the delay to pass.
    bool Pending() const { return timer_.isActive(); }

    // What the last check found, in line order; on a line in column order.
    const std::vector<telk::Diagnostic>& Diagnostics() const { return diagnostics_; }

    enum { kDelayMs = 150 };

signals:
    void checked();

private:
    const TDocumentLines& doc_;
    telk::DocumentKind kind_ = telk::DocumentKind::Other;
    QTimer timer_;
    std::vector<telk::Diagnostic> diagnostics_;
};

#endif
