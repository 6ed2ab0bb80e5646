#ifndef TELK_UTIL_TEXTFORMAT_H
#define TELK_UTIL_TEXTFORMAT_H

#include <cstddef>
#include <initializer_list>

// A bounded formatter for the system's texts on the paths taken thousands
// of times a second (a load's report, a halt's report): "%s" takes the next
// text, "%d" the next number, "%%" is a percent sign. The result is cut to
// size - 1 bytes and always terminated, as snprintf leaves it.
struct TFormatArg {
    TFormatArg(const char* t) : text(t) {}
    TFormatArg(long n) : number(n), isNumber(true) {}
    TFormatArg(int n) : number(n), isNumber(true) {}

    const char* text = "";
    long number = 0;
    bool isNumber = false;
};

// Returns the length written (without the terminator).
size_t FormatText(char* out, size_t size, const char* format, std::initializer_list<TFormatArg> args);

#endif
