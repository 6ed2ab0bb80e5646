// The document's file and others' changes to it: Save asks before it
// overwrites a file changed on disk since it was read or saved, and an
// unchanged document follows its file when its window becomes active.
#include <QFileInfo>
#include <QTextCursor>

#include <algorithm>

#include "desktop/platform/messagebox.h"
#include "desktop/resources/strings.h"
#include "desktop/app/tmyeditf.h"

bool TMyEditFile::ChangedSinceRead(const TDiskStamp& now)
{
    if (now == diskStamp_)
        return false;
    TDiskStamp otherwiseSame = now;
    otherwiseSame.changedNs = diskStamp_.changedNs;
    if (otherwiseSame != diskStamp_)
        return true;
    // Only the change time moved: a new mode or link, or a write of as many
    // bytes that put the modification time back. The bytes tell which.
    TDocumentFile onDisk;
    if (!ReadDocumentFile(fileName_, onDisk) || onDisk.bytes != storedBytes_)
        return true;
    diskStamp_ = now;
    return false;
}

bool TMyEditFile::MayOverwrite(const QString& path)
{
    if (fileName_.isEmpty() || !diskStamp_.exists)
        return true;
    const QFileInfo target(path);
    const QFileInfo own(fileName_);
    if (target.absoluteFilePath() != own.absoluteFilePath() &&
        (target.canonicalFilePath().isEmpty() || target.canonicalFilePath() != own.canonicalFilePath()))
        return true;
    // A file that is gone loses nothing when it is written anew.
    const TDiskStamp now = DiskStampOf(path);
    if (!now.exists || !ChangedSinceRead(now))
        return true;
    return MessageBox(window(), Caption::Application, FormatText(kChangedOnDiskText, fileName_),
                      TBoxButtons::YesNo, TBoxIcon::Warning) == TBoxAnswer::Yes;
}

void TMyEditFile::CheckDiskChange()
{
    if (fileName_.isEmpty() || !diskStamp_.exists)
        return;
    const TDiskStamp now = DiskStampOf(fileName_);
    if (!now.exists || now == keptOverStamp_ || !ChangedSinceRead(now))
        return;
    keptOverStamp_ = now;
    if (IsModified() &&
        MessageBox(window(), Caption::Application, FormatText(kReloadChangedText, fileName_),
                   TBoxButtons::YesNo, TBoxIcon::Warning) != TBoxAnswer::Yes)
        return;
    TDocumentFile document;
    if (!ReadDocumentFile(fileName_, document))
        return;
    const int caret = textCursor().position();
    TakeDocument(document);
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::min(caret, this->document()->characterCount() - 1));
    setTextCursor(cursor);
    FixPos();
}
