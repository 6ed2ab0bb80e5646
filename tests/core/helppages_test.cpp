// The code samples of the help pages, the desktop's and the browser page's
// own (web/help/), do what the pages say. A page marks a
// program as <pre class="asm"> or <pre class="tlk">, may follow it with its
// data set (<pre class="dat">), and then says what it gives:
//   <pre class="output" data-input="0012 0030">  the run's output, exactly
//   <pre class="listing">  lines of its listing, in order (trailing blanks aside)
//   <pre class="load">     the load report, exactly
// Every program on a page must be followed by at least one of these.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/machine/operations.h"
#include "programrun.h"
#include "testsupport.h"

namespace {

const std::string kHelp = TELK_HELP_DIR;
const std::string kPageHelp = TELK_PAGE_HELP_DIR;

struct TBlock {
    std::string kind, input, text;
};

std::string Unescape(std::string text)
{
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities) {
        for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), plain);
    }
    // A browser drops the line break right after <pre>; so does the sample.
    if (!text.empty() && text[0] == '\n')
        text.erase(0, 1);
    return text;
}

std::vector<TBlock> Blocks(const std::string& page)
{
    static const std::regex pre(R"re(<pre class="(\w+)"(?: data-input="([^"]*)")?>([\s\S]*?)</pre>)re");
    std::vector<TBlock> blocks;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), pre); it != std::sregex_iterator(); ++it)
        blocks.push_back({(*it)[1], (*it)[2], Unescape((*it)[3])});
    return blocks;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::stringstream stream(text);
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// True when every line of wanted is a line of listing, in the same order.
bool ListingHolds(const std::string& listing, const std::string& wanted)
{
    const std::vector<std::string> have = Lines(listing);
    size_t at = 0;
    for (const std::string& line : Lines(wanted)) {
        while (at < have.size() && have[at] != line)
            ++at;
        if (at == have.size())
            return false;
        ++at;
    }
    return true;
}

// The paths of the HTML files in folder.
std::vector<std::string> PageFiles(const std::string& folder = kHelp)
{
    std::vector<std::string> files;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() > 5 && name.substr(name.size() - 5) == ".html")
                files.push_back(folder + "/" + name);
        }
        closedir(dir);
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> AllPageFiles()
{
    std::vector<std::string> files = PageFiles();
    const std::vector<std::string> page = PageFiles(kPageHelp);
    files.insert(files.end(), page.begin(), page.end());
    return files;
}

class HelpPageTest : public testing::TestWithParam<std::string> {};

TEST_P(HelpPageTest, SamplesDoWhatThePageSays)
{
    std::ifstream file(GetParam());
    ASSERT_TRUE(file) << GetParam();
    std::ostringstream page;
    page << file.rdbuf();

    const TBlock* program = nullptr;
    std::string dataSet;
    bool checked = true;
    int programs = 0;
    const std::vector<TBlock> blocks = Blocks(page.str());
    for (const TBlock& block : blocks) {
        if (block.kind == "asm" || block.kind == "tlk") {
            EXPECT_TRUE(checked) << "a sample program says nothing of what it gives:\n" << program->text;
            program = &block;
            dataSet.clear();
            checked = false;
            ++programs;
            continue;
        }
        if (block.kind == "dat") {
            dataSet = TempFile(block.text);
            continue;
        }
        if (block.kind != "output" && block.kind != "listing" && block.kind != "load")
            continue;
        ASSERT_NE(program, nullptr) << "a " << block.kind << " before any program";
        checked = true;
        const TProgramRun run = RunProgram(program->text, program->kind == "asm", dataSet, Words(block.input));
        SCOPED_TRACE(program->text);
        if (block.kind == "output")
            EXPECT_EQ(run.output, block.text);
        else if (block.kind == "load")
            EXPECT_EQ(run.loadReport, block.text);
        else
            EXPECT_TRUE(ListingHolds(run.listing, block.text)) << "listing:\n" << run.listing;
    }
    EXPECT_TRUE(checked) << "the last sample program says nothing of what it gives";
    RecordProperty("programs", programs);
}

INSTANTIATE_TEST_SUITE_P(Pages, HelpPageTest, testing::ValuesIn(AllPageFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             const std::string& path = info.param;
                             const size_t slash = path.rfind('/');
                             const std::string prefix = path.compare(0, kPageHelp.size(), kPageHelp) == 0 ? "page_" : "";
                             std::string name = prefix + path.substr(slash + 1, path.size() - slash - 6);
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(HelpPages, AreThere)
{
    EXPECT_GE(PageFiles().size(), 9u);
}

} // namespace

// The help's table of operations names every operation of the machine's
// table, code and mnemonic, once each, and nothing else.
TEST(HelpPages, OperationTableIsTheMachinesOwn)
{
    std::ifstream page(kHelp + "/machine.html");
    ASSERT_TRUE(page) << "machine.html";
    std::stringstream text;
    text << page.rdbuf();
    const std::string html = text.str();
    const std::regex row("<tr><td>([0-9]{2})</td><td>([A-Z]{3})</td>");
    std::vector<std::pair<int, std::string>> rows;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), row); it != std::sregex_iterator(); ++it)
        rows.emplace_back(std::stoi((*it)[1]), (*it)[2]);
    ASSERT_EQ(rows.size(), static_cast<size_t>(kOperationCount));
    for (const TOperationRow& op : kOperationTable) {
        const std::pair<int, std::string> wanted{static_cast<int>(op.code), op.mnemonic};
        EXPECT_EQ(std::count(rows.begin(), rows.end(), wanted), 1) << op.mnemonic;
    }
}
