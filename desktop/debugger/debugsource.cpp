#include "desktop/debugger/debugsource.h"

#include <cstdio>

std::string NameAddressLabel(const std::string& decoded, int address, const std::string& label)
{
    if (label.empty() || address < 0 || address > 99)
        return decoded;
    // The decoded text reads "MNE nn  (words)"; the label takes the place
    // of nn, and stands again after the words that name word nn.
    char number[4];
    std::snprintf(number, sizeof number, "%02d", address);
    const size_t space = decoded.find(' ');
    const size_t open = decoded.find("  (");
    if (space == std::string::npos || open == std::string::npos || decoded.back() != ')'
        || decoded.compare(space + 1, open - space - 1, number) != 0)
        return decoded;
    const std::string words = decoded.substr(open + 3, decoded.size() - open - 4);
    if (words.find(number) == std::string::npos)
        return decoded;
    return decoded.substr(0, space + 1) + label + "  (" + words + ", " + label + ")";
}
