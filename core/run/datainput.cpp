/*
 * Turns typed text into the input word by way of VerifyLine and FieldToWord.
 */
#include "core/run/datainput.h"

#include <cstring>

#include "core/machine/telkstrc.h"

bool AcceptInputNumber(TTelkStruct& machine, const char* text)
{
    char field[5] = {0, 0, 0, 0, 0};
    // field[4] stays zero, which VerifyLine takes as the end of the text.
    std::strncpy(field, text, 4);
    if (!VerifyLine(field))
        return false;
    FieldToWord(machine.inputdata, field);
    return true;
}
