/*
 * Turns a program name and the machine's registers into text lines, copied at the time of the
 * call.
 */
#include "desktop/views/memoryprintout.h"

#include "desktop/resources/strings.h"

#include "core/machine/telkstrc.h"

QStringList MemoryPrintTrailer(const QString& programName, const TTelkStruct& machine)
{
    const QString name = programName.isEmpty() ? QString::fromLatin1(kUntitled) : programName;
    // An empty last line of the view is dropped before a trailer, so this empty string supplies
    // the blank row.
    return {QString(), QStringLiteral("Program: ") + name,
            QStringLiteral("Q-Register ") + QString::fromLatin1(machine.QReg),
            QStringLiteral("A-Register ") + QString::fromLatin1(machine.AReg)};
}
