// The fifteen operations of the TELK computer, the illegal-code halt and the
// halt report. Each works on the word at memaddr, the address field that the
// instruction cycle decoded, and returns 1 when it left a text in mesg that
// the caller must show.
#include <cstdio>
#include <cstring>

#include "machine/dataset.h"
#include "machine/telkstrc.h"

namespace {

// Sets A from a sum or difference, wrapping it and warning when it leaves
// -9999..9999.
int16_t StoreSum(TTelkStruct& m, long s)
{
    int16_t result = 0;
    if (s > 0 && s / 10000 != 0) {
        SetMesg(m, "Overflow at ");
        AppendMesg(m, m.loc[m.current_instruct]);
        AppendMesg(m, "  Execution Continued\r\n");
        s %= 10000;
        result = 1;
    } else if (s < 0 && s / 10000 != 0) {
        SetMesg(m, "Underflow at ");
        AppendMesg(m, m.loc[m.current_instruct]);
        AppendMesg(m, "  Execution Continued\r\n");
        s %= 10000;
        result = 1;
    }
    WriteWord(m.AReg, s);
    ++m.current_instruct;
    return result;
}

void JumpTo(TTelkStruct& m)
{
    m.current_instruct = static_cast<int16_t>(WordAddress(m.memory[m.current_instruct]));
}

} // namespace

void TTelkStruct::WriteHaltMsg()
{
    char report[80];
    std::snprintf(report, sizeof report, "Halt%s Encountered at Loc %s\r\n%d Instructions Executed\r\n",
                  memory[current_instruct], loc[current_instruct], countexec);
    AppendMesg(*this, report);
}

int16_t TTelkStruct::do00()
{
    haltprogram = 1;
    mesg[0] = '\0';
    WriteHaltMsg();
    return 0;
}

int16_t TTelkStruct::do12()
{
    CopyWord(AReg, memory[memaddr]);
    ++current_instruct;
    return 0;
}

int16_t TTelkStruct::do16()
{
    CopyWord(QReg, memory[memaddr]);
    ++current_instruct;
    return 0;
}

int16_t TTelkStruct::do20()
{
    CopyWord(memory[memaddr], AReg);
    ++current_instruct;
    return 0;
}

int16_t TTelkStruct::do21()
{
    CopyWord(memory[memaddr], QReg);
    ++current_instruct;
    return 0;
}

int16_t TTelkStruct::do14()
{
    return StoreSum(*this, WordValue(AReg) + WordValue(memory[memaddr]));
}

int16_t TTelkStruct::do15()
{
    return StoreSum(*this, WordValue(AReg) - WordValue(memory[memaddr]));
}

// The eight-digit product: high four digits in Q, low four in A, the sign on
// Q when its digits are not all zero, otherwise on A.
int16_t TTelkStruct::do24()
{
    const long p = WordValue(AReg) * WordValue(memory[memaddr]);
    if (p > 0) {
        WriteWord(QReg, p / 10000);
        WriteWord(AReg, p % 10000);
    } else if (p == 0) {
        WriteWord(AReg, 0);
        WriteWord(QReg, 0);
    } else if (p > -10000) {
        WriteWord(AReg, p);
        WriteWord(QReg, 0);
    } else {
        WriteWord(QReg, p / 10000);
        WriteWord(AReg, -(p % 10000));
    }
    ++current_instruct;
    return 0;
}

int16_t TTelkStruct::do25()
{
    const long d = WordValue(memory[memaddr]);
    if (d == 0) {
        haltprogram = 1;
        SetMesg(*this, "Illegal Division by Zero\r\n");
        WriteHaltMsg();
        return 1;
    }
    const long a = WordValue(AReg);
    const long q = a / d;
    WriteWord(AReg, q);
    WriteWord(QReg, a - q * d);
    ++current_instruct;
    return 0;
}

int16_t TTelkStruct::do36()
{
    if (WordValue(AReg) == 0)
        JumpTo(*this);
    else
        ++current_instruct;
    return 0;
}

int16_t TTelkStruct::do37()
{
    if (WordValue(AReg) < 0)
        JumpTo(*this);
    else
        ++current_instruct;
    return 0;
}

int16_t TTelkStruct::do75()
{
    JumpTo(*this);
    return 0;
}

int16_t TTelkStruct::do65(int interactive)
{
    if (interactive) {
        CopyWord(memory[memaddr], inputdata);
        ++current_instruct;
        return 0;
    }
    if (getliner(datasetfileptr, tempordata, 5) == -1) {
        haltprogram = 1;
        AppendMesg(*this, "Unexpected End of Data File\r\n");
        return 1;
    }
    if (!VerifyLine(tempordata)) {
        haltprogram = 1;
        AppendMesg(*this, "Illegal Data in Data File\r\n");
        return 1;
    }
    tempordata[4] = '\0';
    FieldToWord(memory[memaddr], tempordata);
    ++current_instruct;
    return 0;
}

int16_t TTelkStruct::do66(char* line)
{
    if (count66 >= 999) {
        haltprogram = 1;
        SetMesg(*this, "Number of Print Instructions\r\nExceeds Maximum of 999\r\n");
        WriteHaltMsg();
        return 1;
    }
    std::memcpy(line, loc[memaddr], 4);
    CopyWord(line + 4, memory[memaddr]);
    ++count66;
    ++current_instruct;
    return 0;
}

int16_t TTelkStruct::do50()
{
    ++current_instruct;
    return 0;
}

int16_t TTelkStruct::doNone()
{
    haltprogram = 1;
    SetMesg(*this, "Illegal Operation Code\r\n");
    WriteHaltMsg();
    return 1;
}
