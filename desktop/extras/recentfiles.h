#ifndef TELK_SHELL_RECENTFILES_H
#define TELK_SHELL_RECENTFILES_H

#include <QObject>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;

// The last files opened or saved, newest first, at most kMaxRecentFiles,
// kept in the settings between starts. Shown at the end of the File menu,
// numbered, with "Clear Recent Files" after them.
class TRecentFiles : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxRecentFiles = 8;

    // onChosen opens a file the user chose from the menu.
    explicit TRecentFiles(std::function<void(const QString&)> onChosen, QObject* parent = nullptr);

    const QStringList& Files() const { return files_; }
    // Puts path (made absolute) first, dropping its older place and the
    // oldest file beyond the limit.
    void Add(const QString& path);
    void Remove(const QString& path);
    void Clear();

    // Adds the list to the end of menu, after the entries it had when first
    // filled; refilled each time the menu opens.
    void AttachTo(QMenu* menu);
    // The menu entries of the files, in order (for the tests).
    QList<QAction*> Entries() const { return entries_; }
    void Fill();

private:
    void Store() const;

    std::function<void(const QString&)> onChosen_;
    QStringList files_;
    QMenu* menu_ = nullptr;
    QList<QAction*> added_;
    QList<QAction*> entries_;
};

#endif
