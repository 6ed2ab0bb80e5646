/*
 * Expands a format into a caller's buffer without allocating. FormatText walks the format once and
 * sends each character or argument to a TWriter, whose single-character Put does the bounds check
 * for the other two.
 */
#include "core/util/textformat.h"

namespace {

// Appends c when there is room for it and the terminator.
struct TWriter {
    char* out;
    size_t size;
    size_t at = 0;

    void Put(char c)
    {
        if (at + 1 < size)
            out[at++] = c;
    }
    void Put(const char* text)
    {
        for (; *text; ++text)
            Put(*text);
    }
    void Put(long n)
    {
        char digits[24];
        int count = 0;
        // Negated as unsigned, since the most negative long has no positive counterpart.
        unsigned long magnitude = n < 0 ? 0ul - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
        do {
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (n < 0)
            Put('-');
        // The digits were stored lowest first, so they go out backwards.
        while (count > 0)
            Put(digits[--count]);
    }
};

} // namespace

size_t FormatText(char* out, size_t size, const char* format, std::initializer_list<TFormatArg> args)
{
    if (size == 0)
        return 0;
    TWriter w{out, size};
    const TFormatArg* next = args.begin();
    for (const char* p = format; *p; ++p) {
        if (p[0] == '%' && (p[1] == 's' || p[1] == 'd')) {
            // The argument's own type picks the Put, not the letter; with no argument left, the
            // placeholder writes nothing.
            if (next != args.end()) {
                if (next->isNumber)
                    w.Put(next->number);
                else
                    w.Put(next->text);
                ++next;
            }
            ++p;
        } else if (p[0] == '%' && p[1] == '%') {
            w.Put('%');
            ++p;
        } else {
            w.Put(*p);
        }
    }
    out[w.at] = '\0';
    return w.at;
}
