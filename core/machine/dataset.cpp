// The data set reader: opening, reading line by line, rewinding, closing.
#include "core/machine/dataset.h"

#include <cstring>
#include <string>

#include "core/machine/telkstrc.h"
#include "core/machine/texts.h"
#include "core/util/regularfile.h"

// Holds a run's data set in one of two forms, an open file or a view of text in memory, and hands
// it out a line at a time through the two getliner overloads. Each open call closes the data set
// before it, so a machine holds one form at a time. Both readers write a terminator after the kept
// bytes, so buffer needs max + 1 bytes.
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
    // A carriage return that ends the file has no line feed after it, so it is kept as data.
    if (pendingReturn && ended && count < max)
        buffer[count++] = '\r';
    buffer[count] = '\0';
    // An empty line gives 0, and only an end with nothing read gives -1; a last line without a
    // line feed still gives its count.
    return ended && count == 0 && !pendingReturn ? -1 : count;
}

int getliner(TDataText& text, char* buffer, int max)
{
    if (text.bytes == nullptr || text.at >= text.size) {
        buffer[0] = '\0';
        return -1;
    }
    const char* start = text.bytes + text.at;
    const size_t left = text.size - text.at;
    const void* found = std::memchr(start, '\n', left);
    size_t length = found ? static_cast<size_t>(static_cast<const char*>(found) - start) : left;
    // Moves on before length is trimmed, so the whole line is consumed: for "12\r\n7", at becomes
    // 4 and length drops from 3 to 2.
    text.at += found ? length + 1 : length;
    // Only a carriage return right before the line feed is dropped.
    if (found && length > 0 && start[length - 1] == '\r')
        --length;
    const size_t kept = length < static_cast<size_t>(max) ? length : static_cast<size_t>(max);
    std::memcpy(buffer, start, kept);
    buffer[kept] = '\0';
    return static_cast<int>(kept);
}

void OpenDataText(TTelkStruct& machine, const std::string& bytes)
{
    CloseDataSet(machine);
    machine.datasettext.bytes = bytes.data();
    machine.datasettext.size = bytes.size();
    machine.datasettext.at = 0;
}

void CloseDataSet(TTelkStruct& machine)
{
    // Drops only the view, since the bytes belong to the caller.
    machine.datasettext = TDataText();
    if (machine.datasetfileptr) {
        std::fclose(machine.datasetfileptr);
        // Cleared so that a repeated close does not call fclose twice.
        machine.datasetfileptr = nullptr;
    }
}

namespace {

std::string DataSetPath(const char* name, const char* folder)
{
    // An empty folder returns here, which path.back() below relies on.
    if (name[0] == '/' || folder == nullptr || folder[0] == '\0')
        return name;
    std::string path = folder;
    if (path.back() != '/')
        path += '/';
    return path + name;
}

} // namespace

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
    // Harmless without a text, as getliner tests bytes first.
    machine.datasettext.at = 0;
    if (machine.datasetfileptr)
        std::rewind(machine.datasetfileptr);
}
