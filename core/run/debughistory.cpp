/*
 * Undo log for a debugger: BeginStep copies the machine's state, EndStep compares the machine with
 * that copy and appends the old values of whatever differs, and Back takes the newest record off
 * and writes those values back. Records lie end to end in bytes_, and starts_ holds the offset
 * where each begins, so undo runs strictly newest first. A record has no tags besides its leading
 * bit mask, so EndStep and Back must treat the parts in the same order and with the same widths.
 */
#include "core/run/debughistory.h"

#include <cstring>

namespace {

// What a record holds besides the program counter, which it always holds.
enum TRecordPart : uint16_t {
    kPartCount = 1u << 0,    // countexec
    kPartAddress = 1u << 1,  // memaddr
    kPartPrints = 1u << 2,   // count66
    kPartHalt = 1u << 3,     // haltprogram
    kPartA = 1u << 4,        // AReg
    kPartQ = 1u << 5,        // QReg
    kPartInput = 1u << 6,    // inputdata
    kPartData = 1u << 7,     // the data set's read position
    kPartMemory = 1u << 8,   // memory words: a count, then location and word each
    kPartPrinted = 1u << 9,  // the step added a line to the output list
    kPartEdit = 1u << 10,    // a hand edit, not a step: what it set
};

// Looks at the kWordChars characters alone; the terminator after them is never compared or stored.
bool SameWord(const char* a, const char* b) { return std::memcmp(a, b, kWordChars) == 0; }

// Reads a record from its start, part by part, in the order EndStep wrote it.
class TRecordReader {
public:
    explicit TRecordReader(const uint8_t* at) : at_(at) {}

    template <class T>
    T Take()
    {
        T value;
        // Parts are packed without padding, so a value can start at an odd offset; memcpy reads it
        // where a cast pointer would be misaligned.
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        return value;
    }

    void TakeWord(char* word)
    {
        std::memcpy(word, at_, kWordChars);
        word[kWordChars] = '\0';
        at_ += kWordChars;
    }

private:
    const uint8_t* at_;
};

} // namespace

// Returns -1 when there is no position to restore: data set off, no file open, or ftell failing.
// Text in memory takes precedence over the file, and Back chooses in the same order.
long DataSetPosition(const TTelkStruct& m)
{
    if (!m.UseDataSet)
        return -1;
    if (m.datasettext.bytes != nullptr)
        return static_cast<long>(m.datasettext.at);
    if (m.datasetfileptr == nullptr)
        return -1;
    return std::ftell(m.datasetfileptr);
}

TDebugHistory::TDebugHistory() : before_{} {}

void TDebugHistory::Clear()
{
    bytes_.clear();
    starts_.clear();
}

// Counts capacity, not size: undone steps leave their storage reserved for later records.
size_t TDebugHistory::BytesHeld() const
{
    return bytes_.capacity() * sizeof(uint8_t) + starts_.capacity() * sizeof(uint32_t);
}

void TDebugHistory::Put(const void* bytes, size_t size)
{
    const auto* first = static_cast<const uint8_t*>(bytes);
    bytes_.insert(bytes_.end(), first, first + size);
}

// Overwrites the one snapshot, so it must be called before each change that EndStep is to record.
void TDebugHistory::BeginStep(const TTelkStruct& m)
{
    std::memcpy(before_.memory, m.memory, sizeof before_.memory);
    CopyWord(before_.AReg, m.AReg);
    CopyWord(before_.QReg, m.QReg);
    CopyWord(before_.inputdata, m.inputdata);
    before_.current_instruct = m.current_instruct;
    before_.memaddr = m.memaddr;
    before_.countexec = m.countexec;
    before_.count66 = m.count66;
    before_.haltprogram = m.haltprogram;
    before_.dataPosition = DataSetPosition(m);
}

void TDebugHistory::EndStep(const TTelkStruct& m, bool printed, int edited)
{
    const TBefore& b = before_;
    uint8_t changedWords[100];
    uint8_t changedCount = 0;
    for (int i = 0; i < 100; ++i)
        if (!SameWord(b.memory[i], m.memory[i]))
            changedWords[changedCount++] = static_cast<uint8_t>(i);
    const long dataNow = DataSetPosition(m);
    uint16_t parts = 0;
    parts |= b.countexec != m.countexec ? kPartCount : 0;
    parts |= b.memaddr != m.memaddr ? kPartAddress : 0;
    parts |= b.count66 != m.count66 ? kPartPrints : 0;
    parts |= b.haltprogram != m.haltprogram ? kPartHalt : 0;
    parts |= !SameWord(b.AReg, m.AReg) ? kPartA : 0;
    parts |= !SameWord(b.QReg, m.QReg) ? kPartQ : 0;
    parts |= !SameWord(b.inputdata, m.inputdata) ? kPartInput : 0;
    // A negative old position is not recorded, as there would be nowhere to seek back to.
    parts |= b.dataPosition >= 0 && b.dataPosition != dataNow ? kPartData : 0;
    parts |= changedCount != 0 ? kPartMemory : 0;
    parts |= printed ? kPartPrinted : 0;
    parts |= edited != kEditedNothing ? kPartEdit : 0;

    // The offset is taken before anything is appended. A step that changes only countexec and A
    // then adds 2 + 2 + 2 + kWordChars bytes: mask, program counter, old count, old A.
    starts_.push_back(static_cast<uint32_t>(bytes_.size()));
    Put(&parts, sizeof parts);
    Put(&b.current_instruct, sizeof b.current_instruct);
    if (parts & kPartCount)
        Put(&b.countexec, sizeof b.countexec);
    if (parts & kPartAddress)
        Put(&b.memaddr, sizeof b.memaddr);
    if (parts & kPartPrints)
        Put(&b.count66, sizeof b.count66);
    if (parts & kPartHalt)
        Put(&b.haltprogram, sizeof b.haltprogram);
    if (parts & kPartA)
        PutWord(b.AReg);
    if (parts & kPartQ)
        PutWord(b.QReg);
    if (parts & kPartInput)
        PutWord(b.inputdata);
    if (parts & kPartData) {
        const int64_t position = b.dataPosition;
        Put(&position, sizeof position);
    }
    if (parts & kPartMemory) {
        Put(&changedCount, sizeof changedCount);
        for (int i = 0; i < changedCount; ++i) {
            const uint8_t location = changedWords[i];
            Put(&location, sizeof location);
            PutWord(b.memory[location]);
        }
    }
    if (parts & kPartEdit) {
        // Locations 0 to 99, kEditedA (100) and kEditedQ (101) fit in a byte; kEditedNothing (-1)
        // would not, so the mask bit stands for it.
        const auto target = static_cast<uint8_t>(edited);
        Put(&target, sizeof target);
    }
}

// With no record left it returns false, the machine untouched and undone reset.
bool TDebugHistory::Back(TTelkStruct& m, TUndone& undone)
{
    undone = TUndone();
    if (starts_.empty())
        return false;
    const uint32_t start = starts_.back();
    // This points into bytes_, so bytes_ must not change until the last part is read.
    TRecordReader record(bytes_.data() + start);
    const auto parts = record.Take<uint16_t>();
    m.current_instruct = record.Take<int16_t>();
    if (parts & kPartCount)
        m.countexec = record.Take<int16_t>();
    if (parts & kPartAddress)
        m.memaddr = record.Take<int16_t>();
    if (parts & kPartPrints)
        m.count66 = record.Take<int16_t>();
    if (parts & kPartHalt)
        m.haltprogram = record.Take<int16_t>();
    if (parts & kPartA)
        record.TakeWord(m.AReg);
    if (parts & kPartQ)
        record.TakeWord(m.QReg);
    if (parts & kPartInput)
        record.TakeWord(m.inputdata);
    if (parts & kPartData) {
        const auto position = record.Take<int64_t>();
        if (m.datasettext.bytes != nullptr)
            m.datasettext.at = static_cast<size_t>(position);
        else if (m.datasetfileptr != nullptr)
            std::fseek(m.datasetfileptr, static_cast<long>(position), SEEK_SET);
    }
    if (parts & kPartMemory) {
        const auto count = record.Take<uint8_t>();
        for (int i = 0; i < count; ++i) {
            const auto location = record.Take<uint8_t>();
            record.TakeWord(m.memory[location]);
        }
    }
    if (parts & kPartEdit)
        undone.edited = record.Take<uint8_t>();
    undone.printed = (parts & kPartPrinted) != 0;
    // Cutting at start removes exactly this record, and both vectors must shrink together to keep
    // the previous one last.
    bytes_.resize(start);
    starts_.pop_back();
    return true;
}
