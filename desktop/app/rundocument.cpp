/*
 * Gives the run commands a document's name and folder, with empty results for a null document.
 * DocumentFolder makes the path absolute and encodes it as the file system's bytes.
 */
#include "desktop/app/rundocument.h"

#include <QFile>
#include <QFileInfo>

#include "desktop/app/tmyeditf.h"
#include "desktop/app/tmymdichild.h"

QString RunDocumentName(const TMyMDIChild* document)
{
    return document != nullptr ? document->tedit->FileName() : QString();
}

std::string RunDocumentFolder(const TMyMDIChild* document)
{
    return document != nullptr ? document->Options.Folder : std::string();
}

std::string DocumentFolder(const QString& fileName)
{
    if (fileName.isEmpty())
        return std::string();
    return QFile::encodeName(QFileInfo(fileName).absolutePath()).toStdString();
}
