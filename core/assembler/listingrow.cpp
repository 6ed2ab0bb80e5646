/*
 * Maps a shown listing line back to its source line and column by reading fixed columns. The
 * address and line number fields decide whether it is a row at all. The first error letter then
 * picks the source field; for the letter B the three separators are searched to tell which one is
 * meant.
 */
#include "core/assembler/listingrow.h"

#include <cstring>

#include "core/assembler/asmtext.h"
#include "core/assembler/livecheck.h"

namespace {

// Columns of a listed row (from 1): the error letters, the address, the
// line number and the source columns.
enum { kLetters = 8, kAddress = 10, kLineNumber = 19, kSource = 24 };

// The blank field (0, 1, 2) of a row's source that holds something.
int FirstNonBlankSeparator(const char* row, size_t length)
{
    const TFieldSpan fields[3] = {LetterField('B', 0), LetterField('B', 1), LetterField('B', 2)};
    for (int k = 0; k < 3; ++k)
        for (int c = fields[k].first; c <= fields[k].last; ++c) {
            // Source column 1 sits at index 23 of the row, so column 5 is read at index 27.
            const size_t at = kSource - 1 + static_cast<size_t>(c) - 1;
            if (at < length && !IsWordBlank(row[at]))
                return k;
        }
    return 0;
}

} // namespace

bool ListingRowSource(const char* row, int& line, int& column)
{
    const size_t length = std::strlen(row);
    if (length < kSource - 1 || !IsWordDigit(row[kAddress - 1]) || !IsWordDigit(row[kAddress]))
        return false;
    int number = 0;
    for (int c = kLineNumber - 1; c < kLineNumber + 2; ++c) {
        // The number is right-aligned: "  7" gives 7, while a blank after a digit, as in "7  ",
        // rejects the line.
        if (IsWordDigit(row[c]))
            number = number * 10 + (row[c] - '0');
        else if (row[c] != ' ' || number != 0)
            return false;
    }
    if (number == 0)
        return false;
    line = number;
    column = 1;
    for (int c = 0; c < kLetters; ++c) {
        if (row[c] == ' ')
            continue;
        const int blankField = row[c] == 'B' ? FirstNonBlankSeparator(row, length) : 0;
        const TFieldSpan span = LetterField(row[c], blankField);
        column = span.last > 0 ? span.first : 1;
        break;
    }
    return true;
}
