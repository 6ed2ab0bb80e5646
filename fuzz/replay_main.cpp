// Runs a fuzz target over saved inputs without libFuzzer, so that any
// compiler builds it and CTest replays the corpus as an ordinary test.
// Arguments are files or folders (read recursively); no input is a failure,
// since a replay that tests nothing would pass silently.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzzsupport.h"

namespace fs = std::filesystem;

namespace {

void CollectInputs(const fs::path& path, std::vector<fs::path>& inputs)
{
    std::error_code error;
    if (fs::is_directory(path, error)) {
        for (const auto& entry : fs::recursive_directory_iterator(path, error))
            if (entry.is_regular_file(error))
                inputs.push_back(entry.path());
    } else if (fs::is_regular_file(path, error)) {
        inputs.push_back(path);
    } else {
        std::fprintf(stderr, "replay: no such file or folder: %s\n", path.c_str());
    }
}

bool Replay(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Named first, so that the report of a crash follows the input's name.
    std::fprintf(stderr, "replaying %s\n", path.c_str());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i)
        CollectInputs(argv[i], inputs);
    std::sort(inputs.begin(), inputs.end());
    int replayed = 0;
    for (const fs::path& input : inputs) {
        if (!Replay(input)) {
            std::fprintf(stderr, "replay: cannot read %s\n", input.c_str());
            return 1;
        }
        ++replayed;
    }
    std::printf("replayed %d inputs\n", replayed);
    return replayed > 0 ? 0 : 1;
}
