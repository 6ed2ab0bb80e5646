/*
 * Brings a document into the machine: an optional start word fills it, an assembly document is
 * assembled, and then either the object code or the bound text is loaded.
 */
#include "core/api/programload.h"

#include "core/assembler/telkasm.h"
#include "core/machine/editbinding.h"
#include "core/machine/telkstrc.h"

bool FillFromField(TTelkStruct& machine, const std::string& field)
{
    if (field.empty())
        return true;
    // A refused field returns before FillMachine, so the machine keeps its values.
    if (field.size() != 4 || !VerifyLine(field.c_str()))
        return false;
    char word[kWordSize];
    FieldToWord(word, field.c_str());
    FillMachine(machine, word);
    return true;
}

int AssembleDocument(TAsmStruct& assembler, TTelkStruct& machine, TList<char*>& lines, const TDocumentLines& doc)
{
    // Assemble finds its source through the machine's editfileptr, so the binding must last until
    // it returns.
    const TEditBinding bound(machine, doc);
    return Assemble(assembler, machine, lines);
}

void LoadDocument(TTelkStruct& machine, const TAsmStruct* assembler, const TDocumentLines& doc,
                  telk::DocumentKind kind)
{
    if (kind == telk::DocumentKind::Assembly) {
        LoadObjectCode(machine, *assembler);
        return;
    }
    const TEditBinding bound(machine, doc);
    machine.LoadMem();
}
