/*
 * Finds the file name held by the machine's current editor, and from that name the folder, passing
 * an empty string on where there is no editor or name.
 */
#include "shell/rundocument.h"

#include <QFileInfo>

#include "machine/telkstrc.h"
#include "shell/tmyeditf.h"

namespace {

const TMyEditFile* RunEditor(const TTelkStruct& machine)
{
    // Null for an unset pointer and for an editor of another type alike.
    return dynamic_cast<const TMyEditFile*>(machine.editfileptr);
}

} // namespace

QString RunDocumentName(const TTelkStruct& machine)
{
    const TMyEditFile* editor = RunEditor(machine);
    return editor != nullptr ? editor->FileName() : QString();
}

QString RunDocumentFolder(const TTelkStruct& machine)
{
    const QString name = RunDocumentName(machine);
    return name.isEmpty() ? QString() : QFileInfo(name).absolutePath();
}
