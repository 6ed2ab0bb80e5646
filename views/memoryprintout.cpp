/*
 * Composes the lines that name the program and registers of a memory printout, and chooses the
 * path of the PDF file.
 */
#include "views/memoryprintout.h"

#include <QDir>
#include <QFileInfo>

#include "machine/telkstrc.h"

QStringList MemoryPrintTrailer(const QString& programName, const TTelkStruct& machine)
{
    const QString name = programName.isEmpty() ? QStringLiteral("Untitled") : programName;
    return {QString(), QStringLiteral("Program: ") + name,
            QStringLiteral("Q-Register ") + QString::fromLatin1(machine.QReg),
            QStringLiteral("A-Register ") + QString::fromLatin1(machine.AReg)};
}

QString PrintFileName(const QString& documentPath, const QString& suffix)
{
    const QFileInfo document(documentPath);
    // Only the last suffix is dropped: sum.v2.txt gives sum.v2. A name such as .txt leaves
    // nothing, so the whole file name is taken instead.
    QString name = documentPath.isEmpty() ? QStringLiteral("Untitled") : document.completeBaseName();
    if (name.isEmpty())
        name = document.fileName();
    if (!suffix.isEmpty())
        name += QLatin1Char('-') + suffix;
    name += QStringLiteral(".pdf");
    const QFileInfo folder(document.absolutePath());
    // A relative path goes to the home folder, since absolutePath would resolve it against the
    // current directory.
    if (!documentPath.isEmpty() && document.isAbsolute() && folder.isDir() && folder.isWritable())
        return QDir(folder.absoluteFilePath()).filePath(name);
    return QDir::home().filePath(name);
}
