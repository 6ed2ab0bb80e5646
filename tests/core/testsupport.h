#ifndef TELK_TESTS_TESTSUPPORT_H
#define TELK_TESTS_TESTSUPPORT_H

#include <deque>
#include <string>

#include "core/machine/numbersource.h"
#include "core/machine/telkstrc.h"
#include "core/util/mylistln.h"

// A machine with every word, both registers and the input word set to " 0000".
TTelkStruct ZeroMachine();

// Places words (texts such as "1205" or "-003") from location 0 on.
void PlaceWords(TTelkStruct& machine, std::initializer_list<const char*> words);

// Read instructions answered from a list; an exhausted list cancels.
class TScriptedInput : public TNumberSource {
public:
    explicit TScriptedInput(std::deque<std::string> answers = {}) : answers_(std::move(answers)) {}
    bool AskNumber(TTelkStruct& machine) override;
    int asked = 0;

private:
    std::deque<std::string> answers_;
};

// Drains a queue into one text.
std::string Drain(TList<char*>& lines);

// Writes text to a fresh temporary file and returns its path.
std::string TempFile(const std::string& text, const std::string& suffix = ".dat");

#endif
