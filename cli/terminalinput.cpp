#include "cli/terminalinput.h"

#include <cstring>

#include "cli/output.h"
#include "core/machine/texts.h"
#include "core/run/datainput.h"
#include "core/util/textlines.h"

namespace {

// A line that has not ended after this many bytes is refused there; the rest
// of it is read as the next answer, so input without line feeds (/dev/zero)
// still comes to an end through the bound on refused answers.
constexpr long kLongestAnswerLine = 65536;

} // namespace

bool TTerminalInput::ReadLine(char* text, int size, bool& tooLong)
{
    int count = 0;
    long read = 0;
    tooLong = false;
    int c = 0;
    while (read < kLongestAnswerLine && (c = std::fgetc(in_)) != EOF && c != '\n') {
        ++read;
        if (count < size - 1)
            text[count++] = static_cast<char>(c);
        else
            tooLong = true;
    }
    if (read == kLongestAnswerLine)
        tooLong = true;
    if (count > 0 && text[count - 1] == '\r' && !tooLong)
        --count;
    text[count] = '\0';
    return !(c == EOF && count == 0 && !tooLong);
}

bool TTerminalInput::AskNumber(TTelkStruct& machine)
{
    if (beforeAsking_)
        beforeAsking_();
    for (int refused = 0; refused < kRefusalsBeforeCancel; ++refused) {
        WriteText(prompts_, kTerminalPromptText);
        std::fflush(prompts_);
        char text[8];
        bool tooLong = false;
        if (!ReadLine(text, sizeof text, tooLong))
            return false;
        if (!tooLong && std::strlen(text) <= 4 && AcceptInputNumber(machine, text))
            return true;
        WriteText(prompts_, TerminalText(kIncorrectDataText));
    }
    return false;
}
