#ifndef TELK_MACHINE_DECODEDWORDS_H
#define TELK_MACHINE_DECODEDWORDS_H

#include <cstdint>

#include "core/machine/opcodes.h"
#include "core/machine/telkstrc.h"

// The memory's words decoded once for a continuous run: each word's value,
// operation code and address, read from its text the way the instruction
// cycle reads them. A quiet stretch fetches and loads from here instead of
// decoding the text again on every instruction, and writes every word it
// stores both here and in memory. The text stays the machine's memory; the
// table is only a faster view of it, kept by whoever runs: built at the start
// of a run and refreshed after anything outside a stretch that may have
// written memory (see RefreshAfterCycle).

struct TDecodedWord {
    int32_t value;   // StoredValue
    int16_t code;    // StoredOpCode
    int16_t address; // StoredAddress
};

// The word decoded from its text.
inline TDecodedWord DecodedText(const char* word)
{
    return {static_cast<int32_t>(StoredValue(word)), static_cast<int16_t>(StoredOpCode(word)),
            static_cast<int16_t>(StoredAddress(word))};
}

// The word WriteWord(v) writes, decoded: its code is the value's sign and
// first two digits, its address the last two. A stored "-0000" decodes as
// 0, code 0 and address 0, the same as " 0000", so a copy of either text
// decodes as its value does.
// Worked out in int: the value is within -9999..9999, and the divisions by
// 100 are cheaper than in long.
inline TDecodedWord DecodedValue(long v)
{
    const int value = static_cast<int>(v);
    const int magnitude = value < 0 ? -value : value;
    return {value, static_cast<int16_t>(value / 100), static_cast<int16_t>(magnitude % 100)};
}

class TDecodedMemory {
public:
    explicit TDecodedMemory(const TTelkStruct& m) { Rebuild(m); }

    const TDecodedWord& operator[](int location) const { return words_[location]; }
    void Set(int location, TDecodedWord word) { words_[location] = word; }

    // Every word decoded again from memory.
    void Rebuild(const TTelkStruct& m)
    {
        for (int i = 0; i < 100; ++i)
            words_[i] = DecodedText(m.memory[i]);
    }

    // After the instruction cycle carried out the operation code, outside a
    // stretch: a read writes the word at memaddr, and one from the keyboard
    // hands the machine to the number source, which could change any word
    // while it asks, so then every word is read again. No other operation
    // writes memory.
    void RefreshAfterCycle(const TTelkStruct& m, int code)
    {
        if (code != static_cast<int>(TOpCode::RDI))
            return;
        if (m.UseDataSet)
            words_[m.memaddr] = DecodedText(m.memory[m.memaddr]);
        else
            Rebuild(m);
    }

private:
    TDecodedWord words_[100];
};

#endif
