// The cases file and its data files read from disk for ReadCaseText.
#include "cli/casefile.h"

#include "core/util/regularfile.h"
#include "core/util/sha256.h"
#include "core/util/textlines.h"

namespace {

enum : size_t { kCaseFileLimit = 1 << 20, kDataFileLimit = 1 << 20 };

// Keeps the slash, so a name can be appended directly: "tests/a.toml" gives "tests/", and "a.toml"
// gives an empty folder.
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

bool LoadCaseFile(const std::string& path, TCaseFile& file, std::string& error)
{
    std::string text;
    std::string reason;
    if (!ReadSmallFile(path, kCaseFileLimit, text, reason)) {
        error = IsTooLarge(reason) ? path + ": " + reason : UnableToReadText(path);
        return false;
    }
    file.sha256 = Sha256Hex(text);
    const std::string folder = FolderOf(path);
    const auto readData = [&folder](const std::string& name, std::string& bytes, std::string& why) {
        const std::string dataPath = name[0] == '/' ? name : folder + name;
        if (ReadSmallFile(dataPath, kDataFileLimit, bytes, why))
            return true;
        why = (IsTooLarge(why) ? dataPath + ": " : "cannot read " + dataPath + ": ") + why;
        return false;
    };
    return ReadCaseText(text, path, readData, file, error);
}
