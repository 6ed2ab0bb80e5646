// Every shipped example, run through the core as Run (or, for one that does
// not assemble, Asm) would: its output is the one the catalog names.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "programrun.h"

namespace {

// Turns each usable row of the catalog into one test that runs the named example and compares the
// result with a stored file. Catalog reads and splits the rows, and GoogleTest hands them to
// ExampleTest, which loads the source, expected text and optional data set before calling
// RunProgram. The expected file's extension decides whether the output or the listing is compared.
// Rows that do not parse are dropped silently, so a separate test guards the number of rows.
const std::string kExamples = TELK_EXAMPLES_DIR;

struct TCatalogRow {
    std::string file, dataSet, input, expected, title;
};

std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    // Text of blanks only has no first character to keep, and substr would throw on npos, so it
    // becomes empty.
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

std::vector<std::string> Split(const std::string& text, char by)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    // Empty parts in the middle are kept, but getline yields none after a final separator: "a||b"
    // gives three parts and "a|b|" only two.
    while (std::getline(stream, part, by))
        parts.push_back(part);
    return parts;
}

bool ReadText(const std::string& path, std::string& text)
{
    // Binary mode keeps line endings as stored, since the expected text is compared byte for byte.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    text = bytes.str();
    return true;
}

std::vector<TCatalogRow> Catalog()
{
    std::vector<TCatalogRow> rows;
    std::string text;
    if (!ReadText(kExamples + "/catalog.txt", text))
        return rows;
    for (const std::string& line : Split(text, '\n')) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> f = Split(line, '|');
        // A blank optional column still counts as a field, so a row without data set or input
        // needs its separators to reach five.
        if (f.size() == 5)
            rows.push_back({Trim(f[0]), Trim(f[1]), Trim(f[2]), Trim(f[3]), Trim(f[4])});
    }
    return rows;
}

bool IsAssembly(const std::string& name)
{
    // The length test comes first because size() - 4 would wrap around for a shorter name and make
    // substr throw.
    return name.size() > 4 && name.substr(name.size() - 4) == ".asm";
}

class ExampleTest : public testing::TestWithParam<TCatalogRow> {};

TEST_P(ExampleTest, GivesItsExpectedOutput)
{
    const TCatalogRow& row = GetParam();
    std::string source, expected;
    ASSERT_TRUE(ReadText(kExamples + "/" + row.file, source)) << row.file;
    ASSERT_TRUE(ReadText(kExamples + "/" + row.expected, expected)) << row.expected;
    ASSERT_FALSE(expected.empty()) << row.expected;
    std::string dataSet;
    if (!row.dataSet.empty()) {
        dataSet = kExamples + "/" + row.dataSet;
        std::string data;
        ASSERT_TRUE(ReadText(dataSet, data)) << row.dataSet;
    }
    std::vector<std::string> answers;
    // Repeated blanks produce empty parts, which must not be passed on as answers.
    for (const std::string& answer : Split(row.input, ' '))
        if (!answer.empty())
            answers.push_back(answer);

    const TProgramRun run = RunProgram(source, IsAssembly(row.file), dataSet, answers);
    // An expected file ending in .lst marks an example that must fail to assemble, so its listing
    // is compared instead of its output.
    const bool listing = row.expected.size() > 4 && row.expected.substr(row.expected.size() - 4) == ".lst";
    if (listing) {
        EXPECT_NE(run.errors, 0) << "a listing example shows errors";
        EXPECT_EQ(run.listing, expected);
    } else {
        EXPECT_EQ(run.errors, 0) << run.listing;
        EXPECT_EQ(run.output, expected);
    }
}

std::string RowName(const testing::TestParamInfo<TCatalogRow>& info)
{
    // The row number keeps names unique when an example appears twice. GoogleTest accepts only
    // letters, digits and underscores, so the first row, print.tlk, becomes 1_print_tlk.
    std::string name = std::to_string(info.index + 1) + "_" + info.param.file;
    if (!info.param.dataSet.empty())
        name += "_" + info.param.dataSet;
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Catalog, ExampleTest, testing::ValuesIn(Catalog()), RowName);

TEST(ExampleCatalog, HoldsAtLeastADozenGradedExamples)
{
    const std::vector<TCatalogRow> rows = Catalog();
    ASSERT_GE(rows.size(), 12u) << "the catalog could not be read, or lost examples";
    EXPECT_EQ(rows.front().file, "print.tlk") << "the catalog starts with the simplest";
}

} // namespace
