/*
 * Builds each program from 100 zero words, overwrites a fixed opening, the words that depend on
 * its number and the end word, and joins the result into one string. The copies and near copies
 * come on top, so the result holds more than count entries.
 */
#include "bench/lookalikeclass.h"

#include <cstdio>

namespace {

std::string Word(int value)
{
    char word[8];
    std::snprintf(word, sizeof word, " %04d", value % 10000);
    return word;
}

} // namespace

std::vector<std::string> LookAlikeClass(int count)
{
    const char* program[] = {" 1205", " 1406", " 2007", " 6607", " 0000", " 0012", "-0003"};
    std::vector<std::string> loaded;
    for (int i = 0; i < count; ++i) {
        std::vector<std::string> words(100, " 0000");
        for (int at = 0; at < 7; ++at)
            words[static_cast<size_t>(at)] = program[at];
        // For i = 8285 the digits are 5, 2 and 1, which gives " 0502", " 0201", " 0105", " 0501"
        // and " 0205".
        const int d0 = i % 90, d1 = i / 90 % 90, d2 = i / 8100;
        const int spelt[] = {d0 * 100 + d1, d1 * 100 + d2, d2 * 100 + d0, d0 * 100 + d2, d1 * 100 + d0};
        for (int k = 0; k < 5; ++k)
            words[static_cast<size_t>(20 + k)] = Word(spelt[k]);
        words[25] = " 9900"; // the end word, which the loader stores too
        std::string joined;
        for (const std::string& word : words)
            joined += word;
        loaded.push_back(joined);
        if (i % 1000 == 0) {
            loaded.push_back(joined);
            // replace() changes joined itself, so both unchanged pushes must come first.
            loaded.push_back(joined.replace(10 * 5, 5, " 0001"));
        }
    }
    return loaded;
}
