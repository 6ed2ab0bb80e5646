#include "core/grading/listingerrors.h"

#include <map>

#include "core/machine/texts.h"

namespace {

// The listing's columns: the error letters, then the address, the object
// code, the line number and the source.
enum : size_t { kLettersWidth = 9, kSourceColumn = 23 };

std::string TrimRight(const std::string& text)
{
    const size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string Trim(const std::string& text)
{
    const size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : TrimRight(text.substr(start));
}

// The letters and their meanings, read from the legend the listing prints
// ("L=Location Field     B=Blank Field ...").
const std::map<char, std::string>& LetterMeanings()
{
    static const std::map<char, std::string> meanings = [] {
        std::map<char, std::string> found;
        const std::string legend = std::string(kErrorLegendText1) + kErrorLegendText2 + kErrorLegendText3;
        for (size_t at = legend.find('='); at != std::string::npos; at = legend.find('=', at + 1)) {
            size_t end = legend.find("  ", at);
            end = std::min(end, legend.find('\r', at));
            found[legend[at - 1]] = legend.substr(at + 1, end - at - 1);
        }
        return found;
    }();
    return meanings;
}

// "LB (L=Location Field, B=Blank Field)": the letters as the row shows
// them, then each letter's meaning once.
std::string Letters(const std::string& letters)
{
    std::string meanings;
    std::string seen;
    for (const char letter : letters) {
        const auto meaning = LetterMeanings().find(letter);
        if (seen.find(letter) != std::string::npos || meaning == LetterMeanings().end())
            continue;
        seen += letter;
        meanings += (meanings.empty() ? "" : ", ") + std::string(1, letter) + "=" + meaning->second;
    }
    return meanings.empty() ? letters : letters + " (" + meanings + ")";
}

// The line number of a listing row, or empty when line is no row.
std::string LineNumber(const std::string& line)
{
    if (line.size() < kSourceColumn - 1)
        return "";
    const std::string number = Trim(line.substr(kSourceColumn - 5, 4));
    for (const char c : number)
        if (c < '0' || c > '9')
            return "";
    return number;
}

bool EndsTheRows(const std::string& line) { return line.find("exceeds maximum allowed") != std::string::npos; }

} // namespace

std::vector<std::string> ListingErrorLines(const std::vector<std::string>& listing)
{
    std::vector<std::string> errors;
    bool inRows = false;
    for (const std::string& line : listing) {
        if (!inRows) {
            inRows = line.rfind("=====", 0) == 0;
            continue;
        }
        if (EndsTheRows(line) || Trim(line).empty())
            break;
        const std::string number = LineNumber(line);
        if (number.empty()) {
            errors.push_back(Trim(line));
            continue;
        }
        const std::string letters = Trim(line.substr(0, kLettersWidth));
        if (!letters.empty())
            errors.push_back("line " + number + ": \"" + TrimRight(line.substr(kSourceColumn)) + "\": "
                             + Letters(letters));
    }
    return errors;
}
