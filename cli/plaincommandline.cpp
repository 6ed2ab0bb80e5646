/*
 * Reads simple asm, load and run command lines by table lookup, so that they can run without the
 * full parser being built. Anything it does not recognise makes it return false, which reports no
 * error but leaves the whole line to the full parser. Arguments are taken from left to right, an
 * option's value together with its option.
 */
#include "cli/plaincommandline.h"

#include <cstring>

namespace {

// An option of a subcommand: a flag, or one that takes the next argument.
struct TPlainOption {
    const char* name;
    std::string TCliOptions::*value; // null for a flag
    // For a flag this is also the result, so one test for repeats serves both kinds.
    bool TCliOptions::*given;        // the flag itself, or whether the value was given
};

constexpr TPlainOption kFill = {"--fill", &TCliOptions::fill, &TCliOptions::fillGiven};
constexpr TPlainOption kData = {"--data", &TCliOptions::data, &TCliOptions::dataGiven};
constexpr TPlainOption kMemory = {"--memory", nullptr, &TCliOptions::memory};
constexpr TPlainOption kJson = {"--json", nullptr, &TCliOptions::json};
constexpr TPlainOption kTrace = {"--trace", nullptr, &TCliOptions::trace};

struct TPlainSubcommand {
    const char* name;
    // Entries past count have a null name, which strcmp must not get, so searches stop at count. A
    // sixth option for a subcommand needs a larger array.
    TPlainOption options[5];
    int count;
};

const TPlainSubcommand kPlainSubcommands[] = {
    {"asm", {}, 0},
    {"load", {kFill}, 1},
    {"run", {kData, kFill, kMemory, kJson, kTrace}, 5},
};

// An argument the full parser can only take as a positional or a value.
bool IsPlainWord(const char* word) { return word[0] != '\0' && word[0] != '-' && !IsSubcommandName(word); }

const TPlainOption* OptionNamed(const TPlainSubcommand& subcommand, const char* word)
{
    for (int i = 0; i < subcommand.count; ++i)
        if (std::strcmp(word, subcommand.options[i].name) == 0)
            return &subcommand.options[i];
    return nullptr;
}

const TPlainSubcommand* SubcommandNamed(const char* word)
{
    for (const TPlainSubcommand& subcommand : kPlainSubcommands)
        if (std::strcmp(word, subcommand.name) == 0)
            return &subcommand;
    return nullptr;
}

} // namespace

// Fills command only on success; on false it is unchanged. With "run p.asm --data d1 --json",
// p.asm becomes the program, --data takes d1 and skips it, and --json sets its flag.
bool ReadPlainCommandLine(int argc, const char* const* argv, TPlainCommand& command)
{
    const TPlainSubcommand* subcommand = argc >= 3 ? SubcommandNamed(argv[1]) : nullptr;
    if (subcommand == nullptr)
        return false;
    TCliOptions options;
    bool programGiven = false;
    for (int i = 2; i < argc; ++i) {
        const char* word = argv[i];
        const TPlainOption* option = OptionNamed(*subcommand, word);
        if (option == nullptr) {
            // Unknown options, "--", "--json=x" and a second program all end here.
            if (!IsPlainWord(word) || programGiven)
                return false;
            options.program = word;
            programGiven = true;
            continue;
        }
        // A repeated option is left to the full parser's own rules.
        if (options.*option->given)
            return false;
        options.*option->given = true;
        if (option->value == nullptr)
            continue;
        // A value such as -012 starts with a dash, so "--fill -012" goes to the full parser too.
        if (i + 1 >= argc || !IsPlainWord(argv[i + 1]))
            return false;
        options.*option->value = argv[++i];
    }
    if (!programGiven)
        return false;
    command.name = subcommand->name;
    command.options = options;
    return true;
}
