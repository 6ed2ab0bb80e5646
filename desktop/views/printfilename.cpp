/*
 * Derives a suggested PDF path and a print queue name from a document's path and the part being
 * printed. PrintJobNames calls the other two functions with the same arguments, so both names
 * refer to the same document and part.
 */
#include "desktop/views/printfilename.h"

#include "desktop/resources/strings.h"

#include <QDir>
#include <QFileInfo>

QString PrintFileName(const QString& documentPath, const QString& suffix)
{
    const QFileInfo document(documentPath);
    // Drops the last extension alone: "a.b.asm" gives "a.b".
    QString name = documentPath.isEmpty() ? QString::fromLatin1(kUntitled) : document.completeBaseName();
    // A name such as ".asm" has nothing before its last dot, so the whole file name is kept,
    // giving ".asm.pdf".
    if (name.isEmpty())
        name = document.fileName();
    if (!suffix.isEmpty())
        name += QLatin1Char('-') + suffix;
    name += QStringLiteral(".pdf");
    const QFileInfo folder(document.absolutePath());
    // A relative path would resolve against the current directory, so it goes to the home folder
    // instead.
    if (!documentPath.isEmpty() && document.isAbsolute() && folder.isDir() && folder.isWritable())
        return QDir(folder.absoluteFilePath()).filePath(name);
    return QDir::home().filePath(name);
}

QString PrintJobName(const QString& documentPath, const QString& part)
{
    QString name = documentPath.isEmpty() ? QString::fromLatin1(kUntitled) : QFileInfo(documentPath).fileName();
    // arg works on the literal alone, so a "%1" within the file name stays unchanged.
    if (!part.isEmpty())
        name += QStringLiteral(" (%1)").arg(part);
    return name;
}

TPrintJobNames PrintJobNames(const QString& documentPath, const QString& part)
{
    return {PrintFileName(documentPath, part), PrintJobName(documentPath, part)};
}
