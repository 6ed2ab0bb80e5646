#include "core/grading/listingerrors.h"

#include "core/assembler/diagnostics.h"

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

// "LB (L=Location Field, B=Blank Field)": the letters as the row shows
// them, then each letter's meaning once.
std::string Letters(const std::string& letters)
{
    std::string meanings;
    std::string seen;
    for (const char letter : letters) {
        const char* entry = LegendEntry(letter);
        if (seen.find(letter) != std::string::npos || entry[0] == '\0')
            continue;
        seen += letter;
        meanings += (meanings.empty() ? "" : ", ") + std::string(entry);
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
