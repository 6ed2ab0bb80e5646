#ifndef TELK_ASSEMBLER_LINEMAP_H
#define TELK_ASSEMBLER_LINEMAP_H

#include <array>
#include <cstddef>
#include <cstdint>

class TAsmStruct;

// Which memory location each source line of an assembly fills, taken from
// the assembler's rows after a pass without errors. Only the first 100
// lines are ever assembled. A line that fills no word (a BSS of 0, the
// trailing empty line, the lines after END) has none.
class TAssembledLines {
public:
    // No line fills a word.
    TAssembledLines() { address_.fill(-1); }

    // The location line (counted from 1) fills; -1 when none.
    int AddressOf(int line) const
    {
        return line >= 1 && line <= 100 ? address_[static_cast<std::size_t>(line - 1)] : -1;
    }
    // The first source line filling location; 0 when none does.
    int LineOf(int location) const;
    // True when no line fills a word (nothing assembled yet).
    bool Empty() const { return lines_ == 0; }

    friend TAssembledLines AssembledLines(const TAsmStruct& assembler);

private:
    std::array<int8_t, 100> address_{};
    int lines_ = 0;
};

// The lines of the assembler's last pass and the locations they fill.
TAssembledLines AssembledLines(const TAsmStruct& assembler);

#endif
