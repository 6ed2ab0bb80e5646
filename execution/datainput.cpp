#include "execution/datainput.h"

#include <cstring>

#include "machine/telkstrc.h"

const char kIncorrectDataText[] = "          Incorrect Data \n"
                                  "You Must Choose a Number\n"
                                  "    Between 9999 and -999\n\n"
                                  "      Ex: 0001,-023,7823\n";
const char kIncorrectDataCaption[] = "Input Data";

bool AcceptInputNumber(TTelkStruct& machine, const char* text)
{
    char field[5] = {0, 0, 0, 0, 0};
    std::strncpy(field, text, 4);
    if (!VerifyLine(field))
        return false;
    FieldToWord(machine.inputdata, field);
    return true;
}
