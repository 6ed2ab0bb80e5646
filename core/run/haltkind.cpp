// The one table of the ways a run ends and the one place a halted machine
// is classified.
#include "core/run/haltkind.h"

#include <cstring>

#include "core/machine/opcodes.h"
#include "core/machine/telkstrc.h"
#include "core/machine/texts.h"
#include "core/run/boundedrun.h"

namespace {

struct THaltName {
    THaltKind kind;
    const char* name;
};

// In the order of the enum, None first; a kind added to the enum without a
// row here fails the build.
constexpr THaltName kHaltNames[] = {
    {THaltKind::None, ""},
    {THaltKind::Halt, "halt"},
    {THaltKind::IllegalOperation, "illegal-operation"},
    {THaltKind::DivisionByZero, "division-by-zero"},
    {THaltKind::PastLocation99, "past-99"},
    {THaltKind::InstructionLimit, "instruction-limit"},
    {THaltKind::PrintLimit, "print-limit"},
    {THaltKind::InvalidRead, "invalid-read"},
    {THaltKind::IllegalData, "illegal-data"},
};
static_assert(sizeof kHaltNames / sizeof kHaltNames[0] == kHaltKindCount, "a halt kind without a name");

// Checks that row i holds the kind of value i, since HaltKindName uses the kind as an index. The
// count check alone would let two swapped rows through.
constexpr bool InEnumOrder()
{
    for (unsigned i = 0; i < kHaltKindCount; ++i)
        if (static_cast<unsigned>(kHaltNames[i].kind) != i)
            return false;
    return true;
}
static_assert(InEnumOrder(), "the names follow the enum");

} // namespace

std::string HaltKindName(THaltKind kind)
{
    // As unsigned, a negative value becomes a large one, so the single comparison below rejects it
    // too.
    const auto index = static_cast<unsigned>(kind);
    return index < kHaltKindCount ? kHaltNames[index].name : "";
}

bool ParseHaltKind(const std::string& name, THaltKind& kind)
{
    for (const THaltName& known : kHaltNames) {
        // None is skipped because its empty name would otherwise match an empty input. When
        // nothing matches, kind keeps its old value.
        if (known.kind != THaltKind::None && name == known.name) {
            kind = known.kind;
            return true;
        }
    }
    return false;
}

std::string HaltKindChoices(const char* last)
{
    std::string choices;
    for (unsigned i = 1; i < kHaltKindCount; ++i) {
        // Without last, the row at index 8 is joined by " or "; with last it gets a comma, and
        // last itself takes the " or ".
        const bool final = last == nullptr && i + 1 == kHaltKindCount;
        choices += (i == 1 ? "" : final ? " or " : ", ") + std::string("\"") + kHaltNames[i].name + "\"";
    }
    return last == nullptr ? choices : choices + " or \"" + last + "\"";
}

THaltKind HaltKindOf(const TTelkStruct& m, int haltCode, bool stoppedAtLimit)
{
    // Comes before the haltprogram test, which would give None for a run stopped at its own limit
    // with haltprogram still 0.
    if (stoppedAtLimit)
        return THaltKind::InstructionLimit;
    if (!m.haltprogram)
        return THaltKind::None;
    switch (haltCode) {
    case kNoInstruction:
        // The program counter tells the two apart: 100 means the program ran past the end, 42 that
        // a limit stopped it inside memory.
        return m.current_instruct < 0 || m.current_instruct >= 100 ? THaltKind::PastLocation99
                                                                    : THaltKind::InstructionLimit;
    case static_cast<int>(TOpCode::HLT): return THaltKind::Halt;
    case static_cast<int>(TOpCode::IDV): return THaltKind::DivisionByZero;
    case static_cast<int>(TOpCode::PRI): return THaltKind::PrintLimit;
    case static_cast<int>(TOpCode::RDI):
        // Both kinds of failed read halt with the same code, so the start of the message decides;
        // mesg must still hold the halt report here.
        return std::strncmp(m.mesg, kIllegalDataText, sizeof kIllegalDataText - 1) == 0 ? THaltKind::IllegalData
                                                                                        : THaltKind::InvalidRead;
    default: return THaltKind::IllegalOperation;
    }
}
