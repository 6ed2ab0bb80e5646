// The operations of the TELK computer that halt or talk to the outside (halt,
// division, read, print), the illegal-code halt and the halt report; the
// others are inline in machine/instructions.h. Each works on the word at
// memaddr, the address field that the instruction cycle decoded, and returns
// 1 when it left a text in mesg that the caller must show.
#include <cstdio>
#include <cstring>

#include "core/machine/dataset.h"
#include "core/machine/telkstrc.h"
#include "core/machine/texts.h"
#include "core/util/textformat.h"

long telk_instructions::WarnOutOfRange(TTelkStruct& m, long s)
{
    SetMesg(m, s > 0 ? kOverflowText : kUnderflowText);
    AppendMesg(m, m.loc[m.current_instruct]);
    AppendMesg(m, kExecutionContinuedText);
    return s % 10000;
}

void TTelkStruct::WriteHaltMsg()
{
    char report[80];
    FormatText(report, sizeof report, kHaltReportText,
               {memory[current_instruct], loc[current_instruct], static_cast<int>(countexec)});
    AppendMesg(*this, report);
}

int16_t TTelkStruct::do00()
{
    haltprogram = 1;
    mesg[0] = '\0';
    WriteHaltMsg();
    return 0;
}

int16_t TTelkStruct::do25()
{
    const long d = StoredValue(memory[memaddr]);
    if (d == 0) {
        haltprogram = 1;
        SetMesg(*this, kDivisionByZeroText);
        WriteHaltMsg();
        return 1;
    }
    const long a = StoredValue(AReg);
    const long q = a / d;
    WriteWord(AReg, q);
    WriteWord(QReg, a - q * d);
    ++current_instruct;
    return 0;
}

int16_t TTelkStruct::do65(int interactive)
{
    if (interactive) {
        CopyWord(memory[memaddr], inputdata);
        ++current_instruct;
        return 0;
    }
    const int got = datasettext.bytes ? getliner(datasettext, tempordata, 5) : getliner(datasetfileptr, tempordata, 5);
    if (got == -1) {
        haltprogram = 1;
        AppendMesg(*this, kEndOfDataText);
        return 1;
    }
    if (!VerifyLine(tempordata)) {
        haltprogram = 1;
        AppendMesg(*this, kIllegalDataText);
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
        SetMesg(*this, kPrintLimitText);
        WriteHaltMsg();
        return 1;
    }
    std::memcpy(line, loc[memaddr], 4);
    CopyWord(line + 4, memory[memaddr]);
    ++count66;
    ++current_instruct;
    return 0;
}

int16_t TTelkStruct::doNone()
{
    haltprogram = 1;
    SetMesg(*this, kIllegalOperationText);
    WriteHaltMsg();
    return 1;
}
