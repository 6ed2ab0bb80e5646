// The words of a cases file, in either of their forms.
#include "core/grading/gradecase.h"

#include <cstring>

#include "core/machine/telkstrc.h"

// Tries the four-character data set form first, then a sign followed by four digits, with a plus
// stored as a blank ("+0006" gives " 0006"); word is written only when the result is true.
bool ParseCaseWord(const std::string& text, char word[kWordSize])
{
    if (text.size() == 4 && VerifyLine(text.c_str())) {
        FieldToWord(word, text.c_str());
        return true;
    }
    if (text.size() != 5 || (text[0] != ' ' && text[0] != '+' && text[0] != '-'))
        return false;
    for (size_t i = 1; i < 5; ++i)
        if (!IsWordDigit(text[i]))
            return false;
    word[0] = text[0] == '-' ? '-' : ' ';
    std::memcpy(word + 1, text.data() + 1, 4);
    word[5] = '\0';
    return true;
}
