#ifndef TELK_SHELL_RECOVERY_H
#define TELK_SHELL_RECOVERY_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QLockFile;

// A document's unsaved text as it was copied for recovery.
struct TRecoveredDocument {
    // The document's file name; empty for one that was never saved.
    QString fileName;
    // Its lines separated by "\n".
    QString text;
    // The kind an untitled document had, as RecoveryNumberOf writes it.
    int untitledKind = 0;
    // The end of each line but the last ("\r\n", "\n", a lone "\r"), so
    // that saving the recovered work changes only the lines that were
    // edited; empty from a copy that kept none (the document's own file,
    // when there is one, then gives them).
    QStringList lineEnds;
};

// A snapshot of one open document, as the recovery copies it.
struct TDocumentSnapshot {
    // Stays the same for one document window as long as it lives.
    quintptr id;
    QString fileName;
    int untitledKind;
    bool modified;
    // Called only for a modified document: the text, lines separated by
    // "\n", and the end of each line but the last.
    std::function<QString()> text;
    std::function<QStringList()> lineEnds;
};

// Copies of unsaved work, so that a run that ends unexpectedly (a crash, a
// kill, a power cut) loses at most the last interval's typing. Every
// interval the text of each document with unsaved changes is written to
// this run's folder under the recovery folder (never beside the user's
// file); a document saved or closed loses its copy. A run that ends
// normally removes its folder. The folder of a run that did not is found at
// the next start, when no running program holds its lock any more.
class TRecovery : public QObject {
    Q_OBJECT

public:
    static constexpr int kIntervalMs = 30000;

    // root: where each run's folder is made; snapshots: the open documents.
    TRecovery(const QString& root, std::function<std::vector<TDocumentSnapshot>()> snapshots,
              QObject* parent = nullptr);
    ~TRecovery() override;

    // $XDG_STATE_HOME/telk, or ~/.local/state/telk.
    static QString DefaultRoot();

    // Starts copying every interval.
    void Start(int intervalMs = kIntervalMs);
    // Copies now: the modified documents are written, the others' copies removed.
    void SaveNow();
    // Removes the copy of one document (it was saved or closed).
    void Forget(quintptr id);
    // The run ends normally: its folder goes.
    void EndNormally();

    // The documents that runs which ended unexpectedly left behind.
    std::vector<TRecoveredDocument> FindLeftBehind();
    // Removes what FindLeftBehind found (after it was recovered or discarded).
    void RemoveLeftBehind();

private:
    bool MakeSessionFolder();
    QString CopyPath(quintptr id) const;

    QString root_;
    std::function<std::vector<TDocumentSnapshot>()> snapshots_;
    QString session_;
    std::unique_ptr<QLockFile> lock_;
    QTimer timer_;
    std::vector<QString> leftBehind_;
};

// The text that offers recovered documents at start.
QString RecoveryOfferText(const std::vector<TRecoveredDocument>& documents);

#endif
