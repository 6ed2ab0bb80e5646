/*
 * Gets numbers for read instructions, from a data set file or from typed text. OpenDataSet and
 * OpenDataSetFile keep one stream in the machine's datasetfileptr, and getliner takes lines off
 * such a stream. AcceptInputNumber handles typed text.
 */
#include "execution/datainput.h"

#include <cstring>
#include <string>

#include "machine/telkstrc.h"
#include "util/regularfile.h"

const char kIncorrectDataText[] = "          Incorrect Data \n"
                                  "You Must Choose a Number\n"
                                  "    Between 9999 and -999\n\n"
                                  "      Ex: 0001,-023,7823\n";
const char kIncorrectDataCaption[] = "Input Data";

// buffer needs max + 1 bytes. Bytes beyond max are read and dropped, so the next call starts on a
// new line: with max 5, "1234567\n" gives "12345" and returns 5.
int getliner(FILE* file, char* buffer, int max)
{
    int count = 0;
    bool ended = file == nullptr;
    bool pendingReturn = false;
    while (!ended) {
        const int c = std::fgetc(file);
        if (c == EOF) {
            ended = true;
            break;
        }
        if (c == '\n')
            break;
        // A carriage return counts only when something other than the line
        // feed follows it.
        if (pendingReturn && count < max)
            buffer[count++] = '\r';
        pendingReturn = c == '\r';
        if (!pendingReturn && count < max)
            buffer[count++] = static_cast<char>(c);
    }
    if (pendingReturn && ended && count < max)
        buffer[count++] = '\r';
    buffer[count] = '\0';
    // An empty line returns 0, so -1 means only that nothing was left to read.
    return ended && count == 0 && !pendingReturn ? -1 : count;
}

void CloseDataSet(TTelkStruct& machine)
{
    if (machine.datasetfileptr) {
        std::fclose(machine.datasetfileptr);
        machine.datasetfileptr = nullptr;
    }
}

namespace {

std::string DataSetPath(const char* name, const char* folder)
{
    if (name[0] == '/' || folder == nullptr || folder[0] == '\0')
        return name;
    std::string path = folder;
    if (path.back() != '/')
        path += '/';
    return path + name;
}

} // namespace

bool OpenDataSet(TTelkStruct& machine, const char* folder)
{
    return OpenDataSetFile(machine, DataSetPath(machine.UseDataName, folder));
}

bool OpenDataSetFile(TTelkStruct& machine, const std::string& path)
{
    // The old stream goes first, so a failed open leaves no data set open, only the report in
    // mesg.
    CloseDataSet(machine);
    machine.datasetfileptr = OpenRegularFile(path);
    if (machine.datasetfileptr)
        return true;
    SetMesg(machine, "Can't Open Data File for Reading\r\n"
                     "   Choose Another Data Set, or \r\n"
                     " Run the Program without a Data Set");
    return false;
}

bool AcceptInputNumber(TTelkStruct& machine, const char* text)
{
    // strncpy adds no terminator after four characters; the fifth byte supplies it. "12345" is
    // judged as "1234", and inputdata changes only after VerifyLine accepts.
    char field[5] = {0, 0, 0, 0, 0};
    std::strncpy(field, text, 4);
    if (!VerifyLine(field))
        return false;
    FieldToWord(machine.inputdata, field);
    return true;
}
