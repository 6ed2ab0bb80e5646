// telk-cli assignment: the files read and checked, the JSON, then raw
// deflate and base64url for the link.
#include "cli/assignmentcommand.h"

#include <zlib.h>

#include <nlohmann/json.hpp>

#include "cli/casefile.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/outputfile.h"
#include "core/api/telk.h"
#include "core/machine/telkstrc.h"
#include "core/util/regularfile.h"
#include "core/util/textlines.h"
#include "grading/reporttext.h"
#include "grading/visiblecases.h"

namespace {

using json = nlohmann::ordered_json;

// Every input is at most this much less a byte, and the link this long.
enum : size_t { kInputLimit = size_t{64} << 10, kLinkLimit = 32000 };

const char kFragment[] = "assignment=";

struct TPacked {
    std::string title;
    std::string statement;
    json starters = json::array();
    json dataSets = json::array();
    std::string handIn;
};

int BadInput(const std::string& message)
{
    WriteText(stderr, message + "\n");
    return kExitUsage;
}

std::string OwnName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Reads an input of the assignment as UTF-8 text; false with "NAME: why".
bool ReadInput(const std::string& path, std::string& text, std::string& error)
{
    std::string reason;
    if (!ReadSmallFile(path, kInputLimit, text, reason)) {
        error = IsTooLarge(reason) ? path + ": " + reason : UnableToReadText(path);
        return false;
    }
    if (VisibleBytes(text) != text) {
        error = path + ": not UTF-8 text";
        return false;
    }
    return true;
}

// The text of the statement's first heading ("# The running sum"); empty
// when it has none.
std::string FirstHeading(const std::string& markdown)
{
    for (const std::string& line : SplitTextLines(markdown)) {
        const size_t hashes = line.find_first_not_of('#');
        if (hashes > 0 && hashes <= 6 && hashes < line.size() && line[hashes] == ' ') {
            const size_t start = line.find_first_not_of(' ', hashes);
            const size_t end = line.find_last_not_of(" #");
            if (start != std::string::npos && end >= start)
                return line.substr(start, end - start + 1);
        }
    }
    return "";
}

// A data set's lines are numbers as the machine reads them.
std::string CheckDataSet(const std::string& name, const std::string& text)
{
    const std::vector<std::string> lines = SplitTextLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i + 1 == lines.size() && lines[i].empty())
            break;
        if (!VerifyLine(lines[i].substr(0, 5).c_str()))
            return name + ":" + std::to_string(i + 1) + ": not a number a data set can hold (four digits, or a "
                   "minus sign and three digits)";
    }
    return "";
}

bool ReadStarters(const TAssignmentOptions& o, const TVisibleCases& visible, TPacked& packed, std::string& error)
{
    for (const std::string& path : o.starters) {
        std::string text;
        if (!ReadInput(path, text, error))
            return false;
        const telk::DocumentKind kind = telk::DocumentKindOf(path);
        if (kind != telk::DocumentKind::Assembly && kind != telk::DocumentKind::MachineCode) {
            error = path + ": a starter is a program (.asm or .tlk); give a data set with --data";
            return false;
        }
        packed.starters.push_back({{"name", OwnName(path)}, {"text", text}});
    }
    for (const std::string& path : o.dataSets) {
        std::string text;
        if (!ReadInput(path, text, error))
            return false;
        for (const std::string& hidden : visible.hiddenDataFiles) {
            if (OwnName(hidden) == OwnName(path)) {
                error = path + ": only hidden cases read it, and nothing of a hidden case goes to students";
                return false;
            }
        }
        error = CheckDataSet(path, text);
        if (!error.empty())
            return false;
        packed.dataSets.push_back({{"name", OwnName(path)}, {"text", text}});
    }
    for (const std::string& name : visible.dataFiles) {
        bool given = false;
        for (const json& data : packed.dataSets)
            given = given || data["name"] == OwnName(name);
        if (!given) {
            error = o.cases + ": a visible case reads " + name + "; give it with --data";
            return false;
        }
    }
    return true;
}

std::string Base64Url(const std::string& bytes)
{
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8
                           | static_cast<unsigned char>(bytes[i + 2]);
        text += {kDigits[v >> 18], kDigits[(v >> 12) & 63], kDigits[(v >> 6) & 63], kDigits[v & 63]};
    }
    if (i + 1 == bytes.size()) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        text += {kDigits[v >> 18], kDigits[(v >> 12) & 63]};
    } else if (i + 2 == bytes.size()) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8;
        text += {kDigits[v >> 18], kDigits[(v >> 12) & 63], kDigits[(v >> 6) & 63]};
    }
    return text;
}

// Raw deflate (no zlib header), as the page's CompressionStream
// ("deflate-raw") reads it.
bool RawDeflate(const std::string& bytes, std::string& packed)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    packed.resize(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(&packed[0]);
    stream.avail_out = static_cast<uInt>(packed.size());
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return done;
}

int CannotWrite(const std::string& reason)
{
    WriteText(stderr, "telk-cli: cannot write output: " + reason + "\n");
    return kExitOutput;
}

} // namespace

int CommandAssignment(const TAssignmentOptions& o)
{
    if (o.outGiven && o.out.empty())
        return BadInput("--out: empty, but it must name a file");
    if (o.page.find('#') != std::string::npos)
        return BadInput("--page: " + o.page + ": give the page's address without a fragment (#...)");
    std::string error;
    std::string casesText;
    TCaseFile cases;
    if (!ReadInput(o.cases, casesText, error) || !ReadCaseTextBeside(casesText, o.cases, cases, error))
        return BadInput(error);
    TVisibleCases visible;
    if (!VisibleCases(casesText, OwnName(o.cases), visible, error))
        return BadInput(error);
    TPacked packed;
    if (!ReadInput(o.statement, packed.statement, error) || !ReadStarters(o, visible, packed, error))
        return BadInput(error);
    packed.title = o.title.empty() ? FirstHeading(packed.statement) : o.title;
    if (packed.title.empty())
        return BadInput(o.statement + ": the statement has no heading to take the title from; give --title");
    packed.handIn = !o.handIn.empty() ? o.handIn : packed.starters.empty() ? "" : packed.starters[0]["name"].get<std::string>();
    if (packed.handIn.empty())
        return BadInput("--hand-in: give the name the program is handed in under (or a --starter)");
    const json assignment = {
        {"format", 1},
        {"title", packed.title},
        {"statement", packed.statement},
        {"starters", packed.starters},
        {"data_sets", packed.dataSets},
        {"hand_in", packed.handIn},
        {"cases_name", OwnName(o.cases)},
        {"cases", visible.text},
        {"hidden_cases", visible.hidden},
        {"cases_sha256", cases.sha256},
    };
    const std::string text = assignment.dump(1) + "\n";
    if (o.outGiven)
        return WriteWholeFile(o.out, text, error) ? kExitDone : CannotWrite(o.out + ": " + error);
    std::string deflated;
    if (!RawDeflate(text, deflated))
        return CannotWrite("the assignment could not be compressed");
    const std::string link = (o.page.empty() ? "#" : o.page + "#") + kFragment + Base64Url(deflated);
    if (link.size() > kLinkLimit)
        return BadInput("the link would be " + std::to_string(link.size()) + " characters long ("
                        + std::to_string(kLinkLimit) + " at most); write the assignment to a file with --out");
    WriteText(stdout, link + "\n");
    return kExitDone;
}
