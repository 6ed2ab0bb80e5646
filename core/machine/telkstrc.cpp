/*
 * Builds the machine's start state and holds the helpers that fill its messages and words. Both
 * constructors end in Randomize, which draws the registers, memory and program counter from one
 * seeded sequence, then writes the labels and clears the run options. The number check and the
 * conversion work as a pair: FieldToWord tests nothing itself and relies on VerifyLine having
 * accepted the field.
 */
#include "core/machine/telkstrc.h"

#include <cstring>
#include <ctime>

namespace {

// The machine's own pseudo-random generator, so that nothing else in the
// program can disturb or be disturbed by its sequence. Draws lie in 0..32767.
class TStartRandom {
public:
    explicit TStartRandom(unsigned seed) : state_(seed) {}

    long Draw()
    {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<long>((state_ >> 16) & 0x7fffu);
    }

    // A random word: magnitude 0..9998, negative in four draws of nine.
    void DrawWord(char* word)
    {
        // The largest draw gives 32767 * 9999 / 32768 = 9998, and the product still fits a 32-bit
        // long.
        const long magnitude = Draw() * 9999L / 32768L;
        WriteWord(word, magnitude);
        // Replaces the sign WriteWord left, so even a magnitude of 0 can carry a minus here.
        word[0] = Draw() * 9L / 32768L < 5 ? ' ' : '-';
    }

private:
    unsigned state_;
};

void CopyText(char* dst, size_t size, const char* src)
{
    if (size == 0)
        return;
    size_t n = std::strlen(src);
    if (n >= size)
        n = size - 1;
    std::memcpy(dst, src, n);
    dst[n] = '\0';
}

} // namespace

TTelkStruct::TTelkStruct() : TTelkStruct(static_cast<unsigned>(std::time(nullptr))) {}

TTelkStruct::TTelkStruct(unsigned seed)
{
    std::memset(this, 0, sizeof *this);
    Randomize(seed);
}

void TTelkStruct::Randomize(unsigned seed)
{
    // All draws share one sequence, so reordering them changes the state a given seed yields.
    TStartRandom random(seed);
    random.DrawWord(QReg);
    random.DrawWord(AReg);
    random.DrawWord(inputdata);
    current_instruct = static_cast<int16_t>(random.Draw() * 99L / 32768L);
    for (int i = 0; i < 100; ++i) {
        random.DrawWord(memory[i]);
        WriteLabel(loc[i], i);
    }
    ResetRunCounters(*this);
    datasetfileptr = nullptr;
    datasettext = TDataText{};
    UseDebugger = 0;
    UseDataSet = 0;
    UseDataName[0] = '\0';
    memaddr = 0;
    mesg[0] = '\0';
    editfileptr = nullptr;
}

void ResetRunCounters(TTelkStruct& machine)
{
    machine.haltprogram = 0;
    machine.countexec = 0;
    machine.count66 = 0;
}

void AppendMesg(TTelkStruct& machine, const char* text)
{
    const size_t used = std::strlen(machine.mesg);
    // With 195 characters used, 5 bytes remain: 4 characters of text and the terminator.
    CopyText(machine.mesg + used, sizeof machine.mesg - used, text);
}

void SetMesg(TTelkStruct& machine, const char* text)
{
    CopyText(machine.mesg, sizeof machine.mesg, text);
}

void FillMachine(TTelkStruct& machine, const char* word)
{
    for (auto& w : machine.memory)
        CopyWord(w, word);
    CopyWord(machine.AReg, word);
    CopyWord(machine.QReg, word);
    CopyWord(machine.inputdata, word);
}

int VerifyLine(const char* text)
{
    char field[5];
    bool ended = false;
    for (int i = 0; i < 5; ++i) {
        // Once the end is seen, text is not read again and the rest counts as blanks: "0012"
        // passes, "012" fails at field[3].
        ended = ended || text[i] == '\0';
        field[i] = ended ? ' ' : text[i];
    }
    const bool valid = IsWordBlank(field[4]) && (field[0] == '-' || IsWordDigit(field[0]))
                       && IsWordDigit(field[1]) && IsWordDigit(field[2]) && IsWordDigit(field[3]);
    return valid ? 1 : 0;
}

void FieldToWord(char* word, const char* field)
{
    // "-023" gives 23 and then -23; "7823" gives 823 + 7 * 1000.
    const long magnitude = (field[1] - '0') * 100L + (field[2] - '0') * 10L + (field[3] - '0');
    const long v = field[0] == '-' ? -magnitude : magnitude + (field[0] - '0') * 1000L;
    WriteWord(word, v);
}
