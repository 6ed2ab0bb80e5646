// The data set reader: opening, reading line by line, rewinding, closing.
#include "core/machine/dataset.h"

#include <string>

#include "core/machine/telkstrc.h"
#include "core/machine/texts.h"
#include "core/util/regularfile.h"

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
    return OpenNamedDataSet(machine, machine.UseDataName, folder);
}

bool OpenNamedDataSet(TTelkStruct& machine, const std::string& name, const char* folder)
{
    return OpenDataSetFile(machine, DataSetPath(name.c_str(), folder));
}

bool OpenDataSetFile(TTelkStruct& machine, const std::string& path)
{
    CloseDataSet(machine);
    machine.datasetfileptr = OpenRegularFile(path);
    if (machine.datasetfileptr)
        return true;
    SetMesg(machine, kCannotOpenDataSetText);
    return false;
}

void RewindDataSet(TTelkStruct& machine)
{
    if (machine.datasetfileptr)
        std::rewind(machine.datasetfileptr);
}
