// The values of a cases file that are more than TOML's own: words and the
// ways a run ends.
#include "core/grading/gradecase.h"

#include <cstring>

#include "core/machine/telkstrc.h"

namespace {

struct THaltName {
    THaltKind kind;
    const char* name;
};

// HaltKindName and ParseHaltKind both search this table, so a kind without an entry would be named
// "" and could not be parsed from a case.
const THaltName kHaltNames[] = {
    {THaltKind::Halt, "halt"},
    {THaltKind::IllegalOperation, "illegal-operation"},
    {THaltKind::DivisionByZero, "division-by-zero"},
    {THaltKind::Past99, "past-99"},
    {THaltKind::InstructionLimit, "instruction-limit"},
    {THaltKind::PrintLimit, "print-limit"},
    {THaltKind::InvalidRead, "invalid-read"},
    {THaltKind::IllegalData, "illegal-data"},
};

} // namespace

const char* HaltKindName(THaltKind kind)
{
    for (const THaltName& known : kHaltNames)
        if (known.kind == kind)
            return known.name;
    return "";
}

bool ParseHaltKind(const std::string& name, THaltKind& kind)
{
    for (const THaltName& known : kHaltNames) {
        if (name == known.name) {
            kind = known.kind;
            return true;
        }
    }
    // kind still holds whatever the caller put there.
    return false;
}

bool ParseCaseWord(const std::string& text, char word[kWordSize])
{
    // A four-character text that fails VerifyLine also fails the length test below, so word is
    // written only on success.
    if (text.size() == 4 && VerifyLine(text.c_str())) {
        FieldToWord(word, text.c_str());
        return true;
    }
    if (text.size() != 5 || (text[0] != ' ' && text[0] != '+' && text[0] != '-'))
        return false;
    for (size_t i = 1; i < 5; ++i)
        if (!IsWordDigit(text[i]))
            return false;
    // A plus becomes the machine's blank sign: "+0006" gives " 0006", while "-6123" keeps its
    // minus.
    word[0] = text[0] == '-' ? '-' : ' ';
    std::memcpy(word + 1, text.data() + 1, 4);
    word[5] = '\0';
    return true;
}
