/*
 * Tests set up a machine with ZeroMachine and PlaceWords, hand it numbers through TScriptedInput
 * and collect its text with Drain. TempFile supplies files for code that reads from disk.
 */
#include "testsupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "core/run/datainput.h"
#include "core/util/textlines.h"

TTelkStruct ZeroMachine()
{
    TTelkStruct machine(1u);
    FillMachine(machine, " 0000");
    return machine;
}

void PlaceWords(TTelkStruct& machine, std::initializer_list<const char*> words)
{
    int k = 0;
    for (const char* w : words)
        FieldToWord(machine.memory[k++], w);
}

bool TScriptedInput::AskNumber(TTelkStruct& machine)
{
    ++asked;
    if (answers_.empty())
        return false;
    // The answer is taken off the list before it is tried, so each one serves a single request.
    const std::string answer = answers_.front();
    answers_.pop_front();
    return AcceptInputNumber(machine, answer.c_str());
}

std::string Drain(TList<char*>& lines) { return DrainLines(lines); }

std::string TempFile(const std::string& text, const std::string& suffix)
{
    char pattern[] = "/tmp/telk-test-XXXXXX";
    const int fd = mkstemp(pattern);
    close(fd);
    // mkstemp has by now filled in the X's of pattern, so the suffix joins the real name.
    std::string path = std::string(pattern) + suffix;
    std::rename(pattern, path.c_str());
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return path;
}
