/*
 * Keeps a short list of file paths and mirrors it in a menu. Add, Remove and Clear change the list
 * and store it at once, but leave the menu alone; Fill rebuilds the menu's entries from the list
 * whenever the menu is about to open. A chosen entry hands its path to the callback given at
 * construction.
 */
#include "desktop/extras/recentfiles.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "desktop/extras/settings.h"

namespace {

const char kRecentKey[] = "Files/Recent";

} // namespace

TRecentFiles::TRecentFiles(std::function<void(const QString&)> onChosen, QObject* parent)
    : QObject(parent), onChosen_(std::move(onChosen))
{
    if (KeepBetweenRuns())
        files_ = QSettings().value(kRecentKey).toStringList();
    // A stored list may be longer than the limit; the oldest paths, at the end, are dropped.
    while (files_.size() > kMaxRecentFiles)
        files_.removeLast();
}

void TRecentFiles::Add(const QString& path)
{
    if (path.isEmpty())
        return;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    files_.removeAll(absolute);
    files_.prepend(absolute);
    while (files_.size() > kMaxRecentFiles)
        files_.removeLast();
    Store();
}

// The path is compared as it stands, so it has to be in the absolute form that Add stores.
void TRecentFiles::Remove(const QString& path)
{
    files_.removeAll(path);
    Store();
}

void TRecentFiles::Clear()
{
    files_.clear();
    Store();
}

void TRecentFiles::Store() const
{
    if (!KeepBetweenRuns())
        return;
    QSettings().setValue(kRecentKey, files_);
}

void TRecentFiles::AttachTo(QMenu* menu)
{
    menu_ = menu;
    connect(menu_, &QMenu::aboutToShow, this, &TRecentFiles::Fill);
    Fill();
}

void TRecentFiles::Fill()
{
    if (menu_ == nullptr)
        return;
    // Only actions added by an earlier Fill are taken out, the separator and the clear entry among
    // them; the menu's own entries stay.
    for (QAction* action : added_) {
        menu_->removeAction(action);
        delete action;
    }
    added_.clear();
    entries_.clear();
    if (files_.isEmpty())
        return;
    added_ << menu_->addSeparator();
    for (int i = 0; i < files_.size(); ++i) {
        const QString path = files_[i];
        QString shown = path;
        // A single & would mark a shortcut letter; doubled, it is shown as itself.
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = menu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        entry->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        entry->setStatusTip(QStringLiteral("Opens %1").arg(path));
        // Queued: the entry is deleted when the menu is filled again.
        connect(entry, &QAction::triggered, this, [this, path] { onChosen_(path); }, Qt::QueuedConnection);
        added_ << entry;
        entries_ << entry;
    }
    QAction* clear = menu_->addAction(QStringLiteral("Clear Recent &Files"));
    clear->setObjectName(QStringLiteral("ClearRecentFiles"));
    clear->setStatusTip(QStringLiteral("Empties the list of recent files"));
    // Queued because Fill deletes this very action, which must not happen while it is still
    // sending its signal.
    connect(clear, &QAction::triggered, this, [this] { Clear(); Fill(); }, Qt::QueuedConnection);
    added_ << clear;
}
