// The cases file an assignment carries: its hidden cases taken out, and the
// defaults written into each visible case, since a default may be there
// for the hidden ones alone.
#define TOML_EXCEPTIONS 0
#include <toml++/toml.h>

#include "grading/visiblecases.h"

#include <algorithm>
#include <sstream>

namespace {

bool IsHidden(const toml::table& c)
{
    const toml::node* hidden = c.get("hidden");
    return hidden && hidden->value_or(false);
}

// The defaults with the case's own keys over them. A case's data or
// data_file takes the place of the default's other one.
toml::table Whole(const toml::table& defaults, const toml::table& c)
{
    toml::table whole = defaults;
    if (c.contains("data") || c.contains("data_file")) {
        whole.erase("data");
        whole.erase("data_file");
    }
    for (auto&& [key, value] : c)
        whole.insert_or_assign(key, value);
    return whole;
}

void Note(std::vector<std::string>& names, const toml::table& c)
{
    const std::optional<std::string> name = c.get("data_file") ? c.get("data_file")->value<std::string>() : std::nullopt;
    if (name && std::find(names.begin(), names.end(), *name) == names.end())
        names.push_back(*name);
}

} // namespace

bool VisibleCases(const std::string& text, const std::string& path, TVisibleCases& visible, std::string& error)
{
    toml::parse_result parsed = toml::parse(text, path);
    if (!parsed) {
        error = path + ": not valid TOML: " + std::string(parsed.error().description());
        return false;
    }
    const toml::table& root = parsed.table();
    toml::table defaults = root;
    defaults.erase("case");
    toml::array shown;
    std::vector<std::string> hiddenFiles;
    visible = TVisibleCases();
    if (const toml::array* cases = root.get_as<toml::array>("case")) {
        for (const toml::node& node : *cases) {
            const toml::table* c = node.as_table();
            if (!c)
                continue;
            toml::table whole = Whole(defaults, *c);
            if (IsHidden(whole)) {
                ++visible.hidden;
                Note(hiddenFiles, whole);
                continue;
            }
            whole.erase("hidden");
            Note(visible.dataFiles, whole);
            shown.push_back(std::move(whole));
        }
    }
    for (const std::string& name : hiddenFiles)
        if (std::find(visible.dataFiles.begin(), visible.dataFiles.end(), name) == visible.dataFiles.end())
            visible.hiddenDataFiles.push_back(name);
    toml::table out;
    out.insert("case", std::move(shown));
    std::ostringstream written;
    written << toml::toml_formatter(out);
    visible.text = "# The visible cases of " + path + "; " + std::to_string(visible.hidden)
                   + (visible.hidden == 1 ? " hidden case is" : " hidden cases are") + " checked when you hand in.\n"
                   + written.str() + "\n";
    return true;
}
