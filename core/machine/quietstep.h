#ifndef TELK_MACHINE_QUIETSTEP_H
#define TELK_MACHINE_QUIETSTEP_H

#include <cstdint>
#include <cstring>

#include "core/machine/opcodes.h"
#include "core/machine/telkstrc.h"

// The instructions of a run that can have no outcome (loads, stores, sums
// that stay in range, products, jumps, NOP), carried out the way the
// instruction cycle carries them out but with the program counter and the
// instruction count in the caller's variables instead of the machine's
// fields. A continuous run keeps them in registers that way: each
// instruction need not wait for the machine's fields its predecessor has
// just stored. Whoever calls these writes both back to the machine (see
// TQuietCounters) before anything else looks at it: an outcome, a halt, the
// limit's report, an observer.

// The A register as its last load or sum left it, kept beside AReg (which
// is written on every change) so that the next instruction takes A's text
// and value from a register instead of reading back the store just made.
class TQuietA {
public:
    explicit TQuietA(const TTelkStruct& m) { Load(m.AReg); }

#ifdef TELK_WORD_TEXT_IN_REGISTER
    // A after CopyWord(AReg, word) (the caller does that copy with Store).
    void Load(const char* word)
    {
        uint32_t head;
        std::memcpy(&head, word, 4);
        text_ = uint64_t{head} | uint64_t{static_cast<unsigned char>(word[4])} << 32;
        value_ = StoredValue(word);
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
    // WriteWord(AReg, v).
    void Write(TTelkStruct& m, long v)
    {
        text_ = WordText(v);
        value_ = v;
        Store(m.AReg);
    }
    // StoredValue(AReg), kept beside the text so that a jump's test or the
    // next sum need not read the digits again.
    long Value() const { return value_; }

private:
    uint64_t text_; // the word's six characters, the first in the lowest byte
    long value_;    // its value
#else
    void Load(const char* word) { CopyWord(text_, word); }
    void Store(char* word) const { CopyWord(word, text_); }
    void Write(TTelkStruct& m, long v)
    {
        WriteWord(m.AReg, v);
        CopyWord(text_, m.AReg);
    }
    long Value() const { return StoredValue(text_); }

private:
    char text_[kWordSize];
#endif
};

// The counters of a stretch, and A. Both counters are written back with
// WriteBack; A is always in the machine.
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
    }
};

// Sets A to a sum or difference that fits a word; false, leaving A as it is,
// for one that does not, whose warning is an outcome.
inline bool QuietSum(TTelkStruct& m, TQuietA& a, long s)
{
    if (!telk_instructions::WithinWordRange(s))
        return false;
    a.Write(m, s);
    return true;
}

// Carries out the instruction at c.instruct when it is one that can have no
// outcome, as RunCycle would: the words and registers of the machine and the
// counters and address in c (memaddr, once written back) change as there.
// Returns false, having changed nothing, for every other instruction and
// when a limit is reached; RunCycle carries that one out.
// Always inlined: with two callers in one function a compiler may keep it
// apart (clang does, for WebAssembly), and then the counters live in memory
// instead of registers, which is the point of the stretch.
__attribute__((always_inline)) inline bool RunQuietInstruction(TTelkStruct& m, TQuietCounters& c)
{
    if (c.instruct < 0 || c.instruct >= 100 || c.count >= c.limit)
        return false;
    const char* word = m.memory[c.instruct];
    const int address = StoredAddress(word);
    char* operand = m.memory[address];
    int next = c.instruct + 1;
    switch (static_cast<TOpCode>(StoredOpCode(word))) {
    case TOpCode::LDA:
        c.a.Load(operand);
        c.a.Store(m.AReg);
        break;
    case TOpCode::LDQ: CopyWord(m.QReg, operand); break;
    case TOpCode::STA: c.a.Store(operand); break;
    case TOpCode::STQ: CopyWord(operand, m.QReg); break;
    case TOpCode::IAD:
        if (!QuietSum(m, c.a, c.a.Value() + StoredValue(operand)))
            return false;
        break;
    case TOpCode::ISB:
        if (!QuietSum(m, c.a, c.a.Value() - StoredValue(operand)))
            return false;
        break;
    case TOpCode::IMU:
        telk_instructions::WriteProduct(m, c.a.Value() * StoredValue(operand));
        c.a.Load(m.AReg);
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
// no outcome, and writes the counters back; the machine is then at the first
// instruction RunCycle must carry out, or at countLimit instructions.
inline void RunQuietStretch(TTelkStruct& m, int countLimit = 9999)
{
    TQuietCounters c(m, countLimit);
    while (RunQuietInstruction(m, c)) {
    }
    c.WriteBack(m);
}

#endif
