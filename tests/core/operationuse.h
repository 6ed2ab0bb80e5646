#ifndef TELK_TESTS_OPERATIONUSE_H
#define TELK_TESTS_OPERATIONUSE_H

#include <initializer_list>
#include <vector>

#include "core/machine/operations.h"

// What the random-program tests need to know of each operation to place it
// in a program. The codes themselves come from kOperationTable, so a new
// operation enters every random program; the switch below has a case for
// every TOpCode and no default, so the build fails until the new one is
// given its use here.
enum class TOperationUse {
    Quiet,   // a load, store, sum, product or NOP: can have no outcome
    Jump,    // its address is a location of the program; can have no outcome
    Outcome, // a division, read or print: always leaves something to show
    Halt,
};

#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"

constexpr TOperationUse UseOf(TOpCode code)
{
    switch (code) {
    case TOpCode::LDA:
    case TOpCode::LDQ:
    case TOpCode::STA:
    case TOpCode::STQ:
    case TOpCode::IAD:
    case TOpCode::ISB:
    case TOpCode::IMU:
    case TOpCode::NOP: return TOperationUse::Quiet;
    case TOpCode::AZJ:
    case TOpCode::AMJ:
    case TOpCode::UNJ: return TOperationUse::Jump;
    case TOpCode::IDV:
    case TOpCode::RDI:
    case TOpCode::PRI: return TOperationUse::Outcome;
    case TOpCode::HLT: return TOperationUse::Halt;
    }
    return TOperationUse::Outcome;
}

#pragma GCC diagnostic pop

// The codes of kOperationTable's operations of the given uses, in the
// table's order.
inline std::vector<int> OperationCodes(std::initializer_list<TOperationUse> uses)
{
    std::vector<int> codes;
    for (const TOperationRow& row : kOperationTable)
        for (const TOperationUse use : uses)
            if (UseOf(row.code) == use)
                codes.push_back(static_cast<int>(row.code));
    return codes;
}

#endif
