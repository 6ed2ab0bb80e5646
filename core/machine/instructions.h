#ifndef TELK_MACHINE_INSTRUCTIONS_H
#define TELK_MACHINE_INSTRUCTIONS_H

// The operations the instruction cycle carries out most, defined inline so
// that the cycle runs them without a call: loads, stores, arithmetic, jumps
// and NOP. Each works on the word at memaddr, the address field the cycle
// decoded, and returns 1 when it left a text in mesg that the caller must
// show. The halts, the read and the print are in machine/instructions.cpp.
// Included by machine/telkstrc.h; not to be included on its own.

namespace telk_instructions {

// The warning of a sum that left -9999..9999 (left in mesg), and the sum
// wrapped to four digits; out of line, out of the way of the usual case.
long WarnOutOfRange(TTelkStruct& m, long s);

// True when s fits a word, -9999..9999.
inline bool WithinWordRange(long s) { return s <= 9999 && s >= -9999; }

// Sets A from a sum or difference, wrapping it and warning when it leaves
// -9999..9999.
inline int16_t StoreSum(TTelkStruct& m, long s)
{
    int16_t result = 0;
    if (!WithinWordRange(s)) {
        s = WarnOutOfRange(m, s);
        result = 1;
    }
    WriteWord(m.AReg, s);
    ++m.current_instruct;
    return result;
}

// The jump to the address field of the instruction. Decoded again from the
// word rather than taken from memaddr: reading memaddr back from the store
// the cycle has just made measured slower.
inline void JumpTo(TTelkStruct& m)
{
    m.current_instruct = static_cast<int16_t>(StoredAddress(m.memory[m.current_instruct]));
}

// The eight-digit product p of two words: high four digits in Q, low four in
// A, the sign on Q when its digits are not all zero, otherwise on A.
inline void WriteProduct(TTelkStruct& m, long p)
{
    if (p > 0) {
        WriteWord(m.QReg, p / 10000);
        WriteWord(m.AReg, p % 10000);
    } else if (p == 0) {
        WriteWord(m.AReg, 0);
        WriteWord(m.QReg, 0);
    } else if (p > -10000) {
        WriteWord(m.AReg, p);
        WriteWord(m.QReg, 0);
    } else {
        WriteWord(m.QReg, p / 10000);
        WriteWord(m.AReg, -(p % 10000));
    }
}

} // namespace telk_instructions

inline int16_t TTelkStruct::do12()
{
    CopyWord(AReg, memory[memaddr]);
    ++current_instruct;
    return 0;
}

inline int16_t TTelkStruct::do16()
{
    CopyWord(QReg, memory[memaddr]);
    ++current_instruct;
    return 0;
}

inline int16_t TTelkStruct::do20()
{
    CopyWord(memory[memaddr], AReg);
    ++current_instruct;
    return 0;
}

inline int16_t TTelkStruct::do21()
{
    CopyWord(memory[memaddr], QReg);
    ++current_instruct;
    return 0;
}

inline int16_t TTelkStruct::do14()
{
    return telk_instructions::StoreSum(*this, StoredValue(AReg) + StoredValue(memory[memaddr]));
}

inline int16_t TTelkStruct::do15()
{
    return telk_instructions::StoreSum(*this, StoredValue(AReg) - StoredValue(memory[memaddr]));
}

inline int16_t TTelkStruct::do24()
{
    telk_instructions::WriteProduct(*this, StoredValue(AReg) * StoredValue(memory[memaddr]));
    ++current_instruct;
    return 0;
}

inline int16_t TTelkStruct::do36()
{
    if (StoredValue(AReg) == 0)
        telk_instructions::JumpTo(*this);
    else
        ++current_instruct;
    return 0;
}

inline int16_t TTelkStruct::do37()
{
    if (StoredValue(AReg) < 0)
        telk_instructions::JumpTo(*this);
    else
        ++current_instruct;
    return 0;
}

inline int16_t TTelkStruct::do75()
{
    telk_instructions::JumpTo(*this);
    return 0;
}

inline int16_t TTelkStruct::do50()
{
    ++current_instruct;
    return 0;
}

#endif
