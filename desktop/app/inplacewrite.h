#ifndef TELK_SHELL_INPLACEWRITE_H
#define TELK_SHELL_INPLACEWRITE_H

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Writes the file at path in place, for a folder that refuses the new file
// a safe save would rename over it. The file is either the old one or the
// new one afterwards: its old bytes are read first, the new length is
// reserved on the disk (posix_fallocate) before a byte is written, and a
// write that still fails puts the old bytes back and syncs them. A file
// that cannot be read back (no read permission) is not written at all.
// failAtByte (tests only, -1 for none): the write fails, as a full disk
// would, once that many bytes were written. A failure leaves its reason in
// errno.
bool WriteFileInPlace(const QString& path, const QByteArray& bytes, qint64 failAtByte = -1);

// True when the folder that holds path refuses a new file (EACCES or EPERM),
// tried by making one and removing it again.
bool FolderRefusesNewFile(const QString& path);

#endif
