/*
 * Shared helpers for the fuzz targets: they split and hash the input, feed answers and file bytes
 * to the machine, and check its state. Each check ends in Require, so the first broken property
 * stops the process. RequireSoundMachine covers the whole machine, while TSoundStepObserver checks
 * a smaller set after each instruction.
 */
#include "fuzzsupport.h"

#include <cstdlib>
#include <cstring>

#include "core/run/datainput.h"

void Require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz property failed: %s\n", what);
    // Aborting makes the fuzzer record the current input as a crash.
    std::abort();
}

bool IsPlainWord(const char* word)
{
    // " 0042" and "-0123" pass; "0042" fails for want of the leading blank or minus. The test
    // stops at the first mismatch, so a shorter terminated text is not read past its end.
    return (word[0] == ' ' || word[0] == '-') && IsWordDigit(word[1]) && IsWordDigit(word[2])
           && IsWordDigit(word[3]) && IsWordDigit(word[4]) && word[5] == '\0';
}

namespace {

bool Terminated(const char* text, size_t size) { return std::memchr(text, '\0', size) != nullptr; }

bool IsOwnLabel(const char* label, int location)
{
    // Location 7 must read "(07)". The two digit sums hold only for locations 0 to 99.
    return label[0] == '(' && label[1] == '0' + location / 10 && label[2] == '0' + location % 10
           && label[3] == ')' && label[4] == '\0';
}

} // namespace

void RequireSoundMachine(const TTelkStruct& m)
{
    for (int i = 0; i < 100; ++i) {
        Require(IsPlainWord(m.memory[i]), "memory word in word form");
        Require(IsOwnLabel(m.loc[i], i), "location labels unchanged");
    }
    Require(IsPlainWord(m.AReg) && IsPlainWord(m.QReg), "registers in word form");
    Require(m.inputdata[0] == '\0' || IsPlainWord(m.inputdata), "input word empty or a word");
    Require(Terminated(m.mesg, sizeof m.mesg), "mesg terminated inside its field");
    // Termination is tested first because strlen would otherwise run past the field.
    Require(Terminated(m.tempordata, sizeof m.tempordata) && std::strlen(m.tempordata) <= 5,
            "data set line at most five characters");
    Require(Terminated(m.UseDataName, sizeof m.UseDataName), "data set name terminated");
    // 100 is allowed here, one past the last location, whereas memaddr must index a real word and
    // stops at 99.
    Require(m.current_instruct >= 0 && m.current_instruct <= 100, "program counter in 0..100");
    Require(m.countexec >= 0 && m.countexec <= 9999, "instruction count in 0..9999");
    Require(m.count66 >= 0 && m.count66 <= 999, "print count in 0..999");
    Require(m.haltprogram == 0 || m.haltprogram == 1, "halt flag 0 or 1");
    Require(m.memaddr >= 0 && m.memaddr <= 99, "address field in 0..99");
}

TDocumentInput SplitDocumentInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Only the first separator splits, and it belongs to neither part; later ones stay in the
    // answers. Without one, the whole input is the document.
    const size_t split = bytes.find('\x1e');
    if (split == std::string::npos)
        return {bytes, ""};
    return {bytes.substr(0, split), bytes.substr(split + 1)};
}

unsigned SeedOf(const uint8_t* data, size_t size)
{
    // The same bytes give the same seed, so a failing input can be replayed. Unsigned overflow
    // wraps by definition.
    unsigned hash = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

bool TAnswerLines::AskNumber(TTelkStruct& machine)
{
    while (next_ < text_.size()) {
        size_t end = text_.find('\n', next_);
        if (end == std::string::npos)
            end = text_.size();
        const std::string line = text_.substr(next_, end - next_);
        // May end one past the text's size, which the loop condition takes as the end.
        next_ = end + 1;
        // The length test is needed because AcceptInputNumber looks at four characters only. With
        // "12345\n0007" the first line is skipped and 0007 is the answer.
        if (line.size() <= 4 && AcceptInputNumber(machine, line.c_str()))
            return true;
    }
    return false;
}

void TSoundStepObserver::AfterInstruction(const TTelkStruct& machine, int location, const char* word)
{
    // The whole machine is checked after the load and the halt; each step
    // checks what an instruction can touch.
    Require(location >= 0 && location <= 99, "instruction carried out inside memory");
    Require(IsPlainWord(word), "instruction carried out is a word");
    Require(IsPlainWord(machine.AReg) && IsPlainWord(machine.QReg), "registers in word form");
    // This range check must precede the next one, which uses memaddr as an index.
    Require(machine.memaddr >= 0 && machine.memaddr <= 99, "address field in 0..99");
    Require(IsPlainWord(machine.memory[machine.memaddr]), "the addressed word in word form");
    Require(machine.current_instruct >= 0 && machine.current_instruct <= 100, "program counter in 0..100");
    Require(Terminated(machine.mesg, sizeof machine.mesg), "mesg terminated inside its field");
}

TFuzzFile::TFuzzFile(const std::string& bytes)
{
    // fmemopen only reads the buffer in "r" mode; the cast is for its C signature.
    file_ = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "r");
    // The stream reads the string's own storage, so bytes must outlive this object.
    Require(file_ != nullptr, "a stream over the bytes");
}

TFuzzFile::~TFuzzFile() { std::fclose(file_); }
