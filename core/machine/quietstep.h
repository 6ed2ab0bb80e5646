#ifndef TELK_MACHINE_QUIETSTEP_H
#define TELK_MACHINE_QUIETSTEP_H

#include <cstdint>
#include <cstring>

#include "core/machine/decodedwords.h"
#include "core/machine/opcodes.h"
#include "core/machine/telkstrc.h"

// The instructions of a run that can have no outcome (loads, stores, sums
// that stay in range, products, jumps, NOP), carried out the way the
// instruction cycle carries them out but with the program counter, the
// instruction count and A in the caller's variables instead of the
// machine's fields, and with the words fetched and loaded decoded from a
// table (TDecodedMemory) instead of their text. A continuous run keeps them
// in registers that way: each instruction need not wait for the machine's
// fields its predecessor has just stored, nor read digits back from a text
// it has just written. Whoever calls these writes them back to the machine
// (TQuietCounters::WriteBack) before anything else looks at it: an outcome,
// a halt, the limit's report, an observer.

// The A register inside a stretch: its value and its text, which AReg gets
// when the stretch ends and a store gets at once. The text is kept as well
// as the value because a loaded "-0000" must stay "-0000".
class TQuietA {
public:
    explicit TQuietA(const TTelkStruct& m) { Load(m.AReg, StoredValue(m.AReg)); }

    // StoredValue(AReg), the value of A's text.
    long Value() const { return value_; }

#ifdef TELK_WORD_TEXT_IN_REGISTER
    // A after CopyWord(AReg, word), word's value known.
    void Load(const char* word, long value)
    {
        uint32_t head;
        std::memcpy(&head, word, 4);
        text_ = uint64_t{head} | uint64_t{static_cast<unsigned char>(word[4])} << 32;
        value_ = value;
    }
    // CopyWord(word, AReg).
    // Copied in two pieces of whole variables, so that text_ stays in a
    // register: a six-byte copy of an eight-byte variable keeps it in memory.
    void Store(char* word) const
    {
        const uint32_t head = static_cast<uint32_t>(text_);
        const uint16_t tail = static_cast<uint16_t>(text_ >> 32);
        std::memcpy(word, &head, 4);
        std::memcpy(word + 4, &tail, 2);
    }
    // A after WriteWord(AReg, v).
    void Write(long v)
    {
        text_ = WordText(v);
        value_ = v;
    }

private:
    uint64_t text_; // the word's six characters, the first in the lowest byte
#else
    void Load(const char* word, long value)
    {
        CopyWord(text_, word);
        value_ = value;
    }
    void Store(char* word) const { CopyWord(word, text_); }
    void Write(long v)
    {
        WriteWord(text_, v);
        value_ = v;
    }

private:
    char text_[kWordSize];
#endif
    long value_;
};

// The counters of a stretch, and A, all written back with WriteBack.
struct TQuietCounters {
    int instruct; // the program counter, current_instruct
    int count;    // the instructions carried out, countexec
    int limit;    // the count at which the stretch stops (the machine's 9999, or a run's own)
    int address;  // the decoded address of the last instruction, memaddr
    TQuietA a;

    explicit TQuietCounters(const TTelkStruct& m, int countLimit = 9999)
        : instruct(m.current_instruct), count(m.countexec), limit(countLimit), address(m.memaddr), a(m)
    {
    }
    void WriteBack(TTelkStruct& m) const
    {
        m.current_instruct = static_cast<int16_t>(instruct);
        m.countexec = static_cast<int16_t>(count);
        m.memaddr = static_cast<int16_t>(address);
        a.Store(m.AReg);
    }
};

// Sets A to a sum or difference that fits a word; false, leaving A as it is,
// for one that does not, whose warning is an outcome.
inline bool QuietSum(TQuietA& a, long s)
{
    if (!telk_instructions::WithinWordRange(s))
        return false;
    a.Write(s);
    return true;
}

// Carries out the instruction at c.instruct when it is one that can have no
// outcome, as RunCycle would: the words of the machine (in memory and in
// words), Q, and A, the counters and the address in c (the machine's fields
// once written back) change as there. Returns false, having changed nothing,
// for every other instruction and when a limit is reached; RunCycle carries
// that one out.
// Always inlined: a compiler may otherwise keep it apart (clang does, for
// WebAssembly), and then the counters live in memory instead of registers,
// which is the point of the stretch.
__attribute__((always_inline)) inline bool RunQuietInstruction(TTelkStruct& m, TDecodedMemory& words,
                                                               TQuietCounters& c)
{
    if (c.instruct < 0 || c.instruct >= 100 || c.count >= c.limit)
        return false;
    const TDecodedWord instruction = words[c.instruct];
    const int address = instruction.address;
    char* operand = m.memory[address];
    int next = c.instruct + 1;
    switch (static_cast<TOpCode>(instruction.code)) {
    case TOpCode::LDA: c.a.Load(operand, words[address].value); break;
    case TOpCode::LDQ: CopyWord(m.QReg, operand); break;
    case TOpCode::STA:
        c.a.Store(operand);
        words.Set(address, DecodedValue(c.a.Value()));
        break;
    case TOpCode::STQ:
        CopyWord(operand, m.QReg);
        words.Set(address, DecodedText(operand));
        break;
    case TOpCode::IAD:
        if (!QuietSum(c.a, c.a.Value() + words[address].value))
            return false;
        break;
    case TOpCode::ISB:
        if (!QuietSum(c.a, c.a.Value() - words[address].value))
            return false;
        break;
    case TOpCode::IMU:
        telk_instructions::WriteProduct(m, c.a.Value() * words[address].value);
        c.a.Load(m.AReg, StoredValue(m.AReg));
        break;
    case TOpCode::AZJ:
        if (c.a.Value() == 0)
            next = address;
        break;
    case TOpCode::AMJ:
        if (c.a.Value() < 0)
            next = address;
        break;
    case TOpCode::UNJ: next = address; break;
    case TOpCode::NOP: break;
    case TOpCode::HLT:
    case TOpCode::IDV:
    case TOpCode::RDI:
    case TOpCode::PRI:
    default: return false;
    }
    c.address = address;
    c.instruct = next;
    ++c.count;
    return true;
}

// Carries out instructions from current_instruct for as long as each can have
// no outcome, and writes the counters and A back; the machine is then at the
// first instruction RunCycle must carry out, or at countLimit instructions.
inline void RunQuietStretch(TTelkStruct& m, TDecodedMemory& words, int countLimit = 9999)
{
    TQuietCounters c(m, countLimit);
    while (RunQuietInstruction(m, words, c)) {
    }
    c.WriteBack(m);
}

#endif
