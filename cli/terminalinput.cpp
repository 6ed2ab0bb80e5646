#include "cli/terminalinput.h"

#include <cstring>

#include "execution/datainput.h"
#include "util/textlines.h"

bool TTerminalInput::ReadLine(char* text, int size, bool& tooLong)
{
    int count = 0;
    tooLong = false;
    int c = 0;
    while ((c = std::fgetc(in_)) != EOF && c != '\n') {
        if (count < size - 1)
            text[count++] = static_cast<char>(c);
        else
            tooLong = true;
    }
    if (count > 0 && text[count - 1] == '\r' && !tooLong)
        --count;
    text[count] = '\0';
    return !(c == EOF && count == 0 && !tooLong);
}

bool TTerminalInput::AskNumber(TTelkStruct& machine)
{
    while (true) {
        std::fputs("Input A Number Between 9999 and -999: ", prompts_);
        std::fflush(prompts_);
        char text[8];
        bool tooLong = false;
        if (!ReadLine(text, sizeof text, tooLong))
            return false;
        if (!tooLong && std::strlen(text) <= 4 && AcceptInputNumber(machine, text))
            return true;
        std::fputs(TerminalText(kIncorrectDataText).c_str(), prompts_);
    }
}
