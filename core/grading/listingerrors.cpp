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

// A source line with what cannot be seen made visible: a tab as an arrow,
// a byte-order mark as <BOM>, a lone carriage return as \r, any other
// control byte as \xNN; a line that looks right while it fails shows why.
std::string Visible(const std::string& source)
{
    std::string shown;
    for (size_t i = 0; i < source.size(); ++i) {
        const auto c = static_cast<unsigned char>(source[i]);
        if (source.compare(i, 3, "\xEF\xBB\xBF") == 0) {
            shown += "<BOM>";
            i += 2;
        } else if (c == '\t') {
            shown += "\xE2\x86\x92"; // an arrow
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c < 0x20 || c == 0x7f) {
            const char digits[] = "0123456789ABCDEF";
            shown += std::string("\\x") + digits[c >> 4] + digits[c & 15];
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

bool EndsTheRows(const std::string& line) { return line.find("exceeds maximum allowed") != std::string::npos; }

// The document's lines as the editor holds them: split at each line feed,
// a carriage return right before it dropped.
std::vector<std::string> DocumentLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const size_t length = end > at && text[end - 1] == '\r' && end < text.size() ? end - at - 1 : end - at;
        lines.push_back(text.substr(at, length));
        at = end + 1;
    }
    return lines;
}

// The source of a row: the document's own line when it has one.
std::string SourceOf(const std::string& row, const std::string& number, const std::vector<std::string>& document)
{
    const size_t index = static_cast<size_t>(std::stoi(number));
    if (index >= 1 && index <= document.size())
        return Visible(TrimRight(document[index - 1]));
    return Visible(TrimRight(row.substr(kSourceColumn)));
}

} // namespace

std::vector<std::string> ListingErrorLines(const std::vector<std::string>& listing, const std::string& source)
{
    const std::vector<std::string> document = source.empty() ? std::vector<std::string>() : DocumentLines(source);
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
            errors.push_back("line " + number + ": \"" + SourceOf(line, number, document) + "\": "
                             + Letters(letters));
    }
    return errors;
}
