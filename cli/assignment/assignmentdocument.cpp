// The assignment's JSON with nlohmann's json, and its link's fragment.
#include "cli/assignment/assignmentdocument.h"

#include <nlohmann/json.hpp>

#include "cli/assignment/base64url.h"
#include "cli/assignment/rawdeflate.h"

namespace {

// Members in the order the format lists them.
using json = nlohmann::ordered_json;

const int kFormat = 1;

json DocumentOf(const TAssignment& a)
{
    json files = json::array();
    for (const TAssignmentFile& file : a.files)
        files.push_back({{"name", file.name}, {"text", file.text}});
    return {
        {"format", kFormat},
        {"title", a.title},
        {"statement", a.statement},
        {"files", files},
        {"hand_in", a.handIn},
        {"cases", a.cases},
        {"hidden_cases", a.hiddenCases},
        {"cases_sha256", a.casesSha256},
    };
}

// Texts are UTF-8 by the time they get here; the replacement only keeps a
// mistake from becoming an exception.
std::string Dump(const json& value, int indent)
{
    return value.dump(indent, ' ', false, json::error_handler_t::replace);
}

} // namespace

std::string AssignmentJson(const TAssignment& assignment)
{
    return Dump(DocumentOf(assignment), -1);
}

std::string AssignmentFileText(const TAssignment& assignment)
{
    return Dump(DocumentOf(assignment), 2) + "\n";
}

bool AssignmentFragment(const std::string& json, std::string& fragment, std::string& reason)
{
    std::string compressed;
    if (!RawDeflate(json, compressed, reason))
        return false;
    fragment = "#assignment=" + Base64Url(compressed);
    return true;
}
