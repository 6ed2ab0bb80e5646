// The sentences of kSentenceTable filled in for one step, and for Back.
#include "core/machine/stepsentences.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/machine/memoryword.h"

namespace {

// A sentence being put together, cut to what fits.
class TSentence {
public:
    // Invariant: used_ stays at or below 159 and text_[used_] is the terminator, so room never
    // wraps below zero. Text beyond the room is dropped without a sign, and later calls then add
    // nothing.
    TSentence& Add(const char* text)
    {
        const size_t room = sizeof text_ - 1 - used_;
        const size_t length = std::min(std::strlen(text), room);
        std::memcpy(text_ + used_, text, length);
        used_ += length;
        text_[used_] = '\0';
        return *this;
    }

    TSentence& AddNumber(const char* format, int value)
    {
        char number[16];
        std::snprintf(number, sizeof number, format, value);
        return Add(number);
    }

    // A word as the student reads it: without a blank sign.
    TSentence& AddWord(const char* word) { return Add(word[0] == ' ' ? word + 1 : word); }

    std::string Text() const { return text_; }

private:
    char text_[160] = {};
    size_t used_ = 0;
};

const TSentenceRow* FindSentenceRow(int code)
{
    for (const TSentenceRow& row : kSentenceTable)
        if (static_cast<int>(row.code) == code)
            return &row;
    return nullptr;
}

// The machine is looked at after the step, which works for the jumps because they leave A alone:
// AZJ with A at " 0005" did not jump and gets the other text. "-0000" has the value 0, so it
// counts as zero and not as negative.
bool SaysOtherwise(const TSentenceRow& row, const TTelkStruct& m, bool warned)
{
    switch (row.choice) {
    case TSentenceChoice::One: return false;
    case TSentenceChoice::JumpIfAZero: return StoredValue(m.AReg) != 0;
    case TSentenceChoice::JumpIfANegative: return StoredValue(m.AReg) >= 0;
    case TSentenceChoice::Wrapped: return warned;
    }
    return false;
}

// The row's text with its fields filled in from the machine after the step.
void AddFilled(TSentence& s, const char* text, int address, const TTelkStruct& m)
{
    char field[2] = {};
    for (const char* at = text; *at; ++at) {
        const char* end = at[0] == '{' ? std::strchr(at, '}') : nullptr;
        // A field is one letter between braces, so the closing brace stands exactly two characters
        // on. A brace that opens no such field is copied like other text.
        if (!end || end - at != 2) {
            field[0] = *at;
            s.Add(field);
            continue;
        }
        switch (at[1]) {
        case 'a': s.AddNumber("%02d", address); break;
        case 'A': s.AddWord(m.AReg); break;
        case 'Q': s.AddWord(m.QReg); break;
        case 'W': s.AddWord(m.memory[address]); break;
        case 'n': s.AddNumber("%02d", m.current_instruct); break;
        // An unknown letter leaves nothing in the sentence, its braces included.
        default: break;
        }
        // Stops on the closing brace; the loop's own step then moves past it.
        at = end;
    }
}

void AddInstruction(TSentence& s, const TOperationRow& operation, int address)
{
    s.Add(operation.mnemonic).Add(" ").AddNumber("%02d", address);
}

void TakeWords(TStepReport& report, unsigned uses, int address)
{
    // The uses are bits tested apart, so a word both read and written enters both lists.
    if (uses & kReadsWord)
        report.readWords.push_back(address);
    if (uses & kWritesWord)
        report.writtenWords.push_back(address);
}

bool Outside(int location) { return location < 0 || location >= 100; }

} // namespace

// Call this before the step: the step moves the counter and may overwrite its own instruction. "
// 2007" at location 7 stores A over itself, and only the copy still tells what was carried out.
TStepStart StepStartOf(const TTelkStruct& m)
{
    TStepStart start;
    start.location = m.current_instruct;
    start.instructions = m.countexec;
    if (!Outside(start.location))
        CopyWord(start.word, m.memory[start.location]);
    return start;
}

TStepReport ReportStep(const TStepStart& start, const TTelkStruct& m, bool warned)
{
    TStepReport report;
    TSentence s;
    // Tested before the word is decoded, since StepStartOf fills in the word only for locations 0
    // to 99.
    if (Outside(start.location)) {
        report.sentence = s.Add(kPastLastSentence).Text();
        return report;
    }
    if (start.instructions >= 9999) {
        report.sentence = s.Add(kLimitSentence).Text();
        return report;
    }
    const int code = StoredOpCode(start.word);
    const int address = StoredAddress(start.word);
    const TOperationRow* operation = FindOperation(code);
    const TSentenceRow* row = FindSentenceRow(code);
    // " 9900" ends here: code 99 has no operation row, so the sentence opens with "9900: " and no
    // words are listed as used.
    if (!operation || !row) {
        report.sentence = s.AddWord(start.word).Add(": ").Add(kNoOperationSentence).Text();
        return report;
    }
    // A halt counts only when the row has a text for it; otherwise the usual choice of sentence
    // applies.
    const bool halted = m.haltprogram != 0 && row->halted != nullptr;
    const char* text = halted ? row->halted : SaysOtherwise(*row, m, warned) ? row->otherwise : row->said;
    AddInstruction(s, *operation, address);
    s.Add(": ");
    AddFilled(s, text, address, m);
    report.sentence = s.Text();
    TakeWords(report, halted ? row->haltedUses : row->uses, address);
    return report;
}

// Expects the machine as it stands after going back, with the counter on the instruction taken
// back.
TStepReport ReportBack(const TTelkStruct& m, int edited, bool halted)
{
    TStepReport report;
    TSentence s;
    s.Add(kBackSentence);
    if (edited == kEditedA || edited == kEditedQ) {
        report.sentence = s.Add(edited == kEditedA ? kBackEditASentence : kBackEditQSentence).Text();
        return report;
    }
    // Past the two register marks, any value but kEditedNothing is taken as the location of an
    // edited word.
    if (edited != kEditedNothing) {
        report.sentence = s.AddNumber(kBackEditWordSentence, edited).Text();
        return report;
    }
    if (Outside(m.current_instruct)) {
        report.sentence = s.Add(kBackPastLastSentence).Text();
        return report;
    }
    if (m.countexec >= 9999) {
        report.sentence = s.Add(kBackLimitSentence).Text();
        return report;
    }
    const char* word = m.memory[m.current_instruct];
    const int address = StoredAddress(word);
    const TOperationRow* operation = FindOperation(StoredOpCode(word));
    const TSentenceRow* row = FindSentenceRow(StoredOpCode(word));
    if (operation && row) {
        AddInstruction(s, *operation, address);
        // The caller tells whether the step taken back had halted, as that picks the words it
        // touched.
        TakeWords(report, halted && row->halted ? row->haltedUses : row->uses, address);
    } else {
        s.AddWord(word);
    }
    report.sentence = s.Add(" at ").Add(m.loc[m.current_instruct]).Text();
    return report;
}
