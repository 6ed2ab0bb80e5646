/*
 * Keeps copies of unsaved documents on disk so that a later run can find them after a crash. A run
 * with unsaved work gets its own folder under root_, held by a lock file; SaveNow, driven by the
 * timer, brings the copies in it into line with the snapshots, and EndNormally removes it. A
 * folder whose owner is dead therefore marks a run that did not end normally. FindLeftBehind reads
 * such folders and notes them in leftBehind_, the list RemoveLeftBehind deletes, so it has to be
 * called first.
 */
#include "desktop/extras/recovery.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QUuid>

#include "desktop/resources/strings.h"

namespace {

const char kSessions[] = "recovery";
const char kLockName[] = "lock";
const char kCopySuffix[] = ".telk-recovery";
// The first word of every copy, and its layout's version.
const quint32 kCopyMagic = 0x54454c4b;
// ReadCopy refuses any other number. A field added at the end can keep this one, as the line ends
// do; a change to the earlier fields cannot.
const quint32 kCopyVersion = 1;

bool WriteCopy(const QString& path, const TDocumentSnapshot& document)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    // Fixed on both sides, so that runs built with different Qt 6 releases encode the fields
    // alike.
    out.setVersion(QDataStream::Qt_6_0);
    // The line ends come last: a run that knows only the fields before
    // them still reads the copy.
    out << kCopyMagic << kCopyVersion << document.fileName << qint32(document.untitledKind) << document.text()
        << document.lineEnds();
    if (out.status() != QDataStream::Ok) {
        file.cancelWriting();
        return false;
    }
    // The new copy replaces the older one only here; a crash or an error before this leaves the
    // older copy whole.
    return file.commit();
}

bool ReadCopy(const QString& path, TRecoveredDocument& document)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint32 version = 0;
    in >> magic >> version;
    // A file too short for both words fails here too, since a read past the end yields 0.
    if (magic != kCopyMagic || version != kCopyVersion)
        return false;
    qint32 kind = 0;
    in >> document.fileName >> kind >> document.text;
    document.untitledKind = kind;
    if (in.status() != QDataStream::Ok)
        return false;
    // A copy written before the line ends were kept ends here.
    if (!in.atEnd())
        in >> document.lineEnds;
    return in.status() == QDataStream::Ok;
}

// True when no running program holds the lock of the run folder (its
// program ended without removing it); the lock is then taken and kept by
// the caller until the folder is removed.
bool Abandoned(const QString& folder, std::unique_ptr<QLockFile>& lock)
{
    lock = std::make_unique<QLockFile>(QDir(folder).filePath(QLatin1String(kLockName)));
    // Only a dead owner makes a lock stale, never its age.
    lock->setStaleLockTime(0);
    return lock->tryLock(0);
}

} // namespace

TRecovery::TRecovery(const QString& root, std::function<std::vector<TDocumentSnapshot>()> snapshots,
                     QObject* parent)
    : QObject(parent), root_(root), snapshots_(std::move(snapshots))
{
    connect(&timer_, &QTimer::timeout, this, &TRecovery::SaveNow);
}

TRecovery::~TRecovery() = default;

QString TRecovery::DefaultRoot()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative path is ignored like an unset one; both give .local/state/telk under the home
    // folder.
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/telk");
}

void TRecovery::Start(int intervalMs)
{
    timer_.start(intervalMs);
}

bool TRecovery::MakeSessionFolder()
{
    if (!session_.isEmpty())
        return true;
    // Process 4321 gets a name such as 4321-9f3c01ab; the random part keeps it apart from a folder
    // left by an earlier process with the same number.
    const QString folder = QStringLiteral("%1/%2/%3-%4")
                               .arg(root_, QLatin1String(kSessions))
                               .arg(QCoreApplication::applicationPid())
                               .arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
    if (!QDir().mkpath(folder))
        return false;
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    lock_ = std::make_unique<QLockFile>(QDir(folder).filePath(QLatin1String(kLockName)));
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        lock_.reset();
        return false;
    }
    // Set only once the lock is held: after a failure session_ stays empty, and the next SaveNow
    // tries again.
    session_ = folder;
    return true;
}

QString TRecovery::CopyPath(quintptr id) const
{
    // The id is written in hexadecimal: 31 gives 1f before the suffix. SaveNow and Forget must
    // build the same name.
    return QStringLiteral("%1/%2%3").arg(session_).arg(id, 0, 16).arg(QLatin1String(kCopySuffix));
}

void TRecovery::SaveNow()
{
    const std::vector<TDocumentSnapshot> documents = snapshots_();
    QStringList kept;
    for (const TDocumentSnapshot& document : documents) {
        // The folder is made at the first modified document, so a run without unsaved work leaves
        // nothing behind.
        if (!document.modified || !MakeSessionFolder())
            continue;
        // A copy that cannot be written leaves the older one; the next
        // interval tries again.
        WriteCopy(CopyPath(document.id), document);
        // Listed even when the write failed, or the sweep below would delete the older copy. What
        // the sweep removes are copies of documents since closed or no longer modified.
        kept << CopyPath(document.id);
    }
    if (session_.isEmpty())
        return;
    const QDir folder(session_);
    for (const QString& name : folder.entryList({QLatin1Char('*') + QLatin1String(kCopySuffix)}, QDir::Files)) {
        if (!kept.contains(folder.filePath(name)))
            QFile::remove(folder.filePath(name));
    }
}

void TRecovery::Forget(quintptr id)
{
    if (!session_.isEmpty())
        QFile::remove(CopyPath(id));
}

void TRecovery::EndNormally()
{
    // Stopped first, as a later tick could make a new folder that nothing removes.
    timer_.stop();
    if (session_.isEmpty())
        return;
    // Releases the lock file before its folder is deleted; some systems refuse to delete an open
    // file.
    lock_.reset();
    QDir(session_).removeRecursively();
    session_.clear();
}

std::vector<TRecoveredDocument> TRecovery::FindLeftBehind()
{
    std::vector<TRecoveredDocument> found;
    const QDir sessions(root_ + QLatin1Char('/') + QLatin1String(kSessions));
    for (const QString& name : sessions.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString folder = sessions.filePath(name);
        std::unique_ptr<QLockFile> lock;
        if (folder == session_ || !Abandoned(folder, lock))
            continue;
        const QDir copies(folder);
        // Oldest copy first within a folder; the folders themselves go by name.
        for (const QString& copy : copies.entryList({QLatin1Char('*') + QLatin1String(kCopySuffix)}, QDir::Files, QDir::Time | QDir::Reversed)) {
            TRecoveredDocument document;
            if (ReadCopy(copies.filePath(copy), document))
                found.push_back(document);
        }
        lock->unlock();
        leftBehind_.push_back(folder);
    }
    return found;
}

void TRecovery::RemoveLeftBehind()
{
    for (const QString& folder : leftBehind_)
        QDir(folder).removeRecursively();
    leftBehind_.clear();
}

QString RecoveryOfferText(const std::vector<TRecoveredDocument>& documents)
{
    QString text = QStringLiteral("TELK found unsaved work from a run that ended unexpectedly: ");
    QStringList names;
    // An untitled document has an empty name and would leave a gap between the commas.
    for (const TRecoveredDocument& document : documents)
        names << (document.fileName.isEmpty() ? QString::fromLatin1(kUntitled) : document.fileName);
    return text + names.join(QStringLiteral(", ")) + QLatin1Char('.');
}
