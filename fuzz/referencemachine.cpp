/*
 * Carries out a program on a plain second model of the machine and stops the fuzz run when the
 * real machine differs from it. The model copies its start state from the machine and may then
 * load a program of its own. For each instruction the machine reports, TLockstep takes one model
 * step with a separate copy of the answers, then compares registers, counts, messages and the
 * addressed memory word; the whole memory is compared after the halt. Words stay text, a sign
 * place and four digits, and become numbers only for arithmetic. The run's output is gathered here
 * but compared by the caller.
 */
#include "referencemachine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/machine/opcodes.h"

namespace {

// Takes -9999 to 9999: 42 prints as "00042" and becomes " 0042", while -42 is already "-0042". A
// larger number would lose its first digit or outgrow the five places, so callers reduce results
// first.
std::string Word(long v)
{
    char text[16];
    std::snprintf(text, sizeof text, "%05ld", v);
    if (v >= 0)
        text[0] = ' ';
    return text;
}

long Value(const std::string& word) { return std::atol(word.c_str()); }

std::string Label(int location)
{
    char text[8];
    std::snprintf(text, sizeof text, "(%02d)", location);
    return text;
}

// A number field: the first five characters up to any NUL, blanks after.
bool ValidField(const std::string& text)
{
    // Stopping at a NUL and padding with blanks means field[4] is never NUL, which strchr would
    // otherwise find as the end of its list.
    std::string field = std::string(text.c_str()).substr(0, 5);
    field.resize(5, ' ');
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return std::strchr(" \t\n\v\f\r", field[4]) != nullptr && (field[0] == '-' || digit(field[0]))
           && digit(field[1]) && digit(field[2]) && digit(field[3]);
}

std::string FieldWord(const std::string& field) { return Word(std::atol(field.substr(0, 4).c_str())); }

} // namespace

// Copying all of memory matters because Load writes only the program's cells; the others must
// already agree with the machine.
TReferenceMachine::TReferenceMachine(const TTelkStruct& start)
    : a_(start.AReg), q_(start.QReg), input_(start.inputdata), mesg_(start.mesg),
      next_(start.current_instruct)
{
    for (int i = 0; i < 100; ++i)
        memory_[i] = start.memory[i];
}

void TReferenceMachine::Load(const std::vector<std::string>& lines)
{
    const int count = static_cast<int>(lines.size());
    int taken = 0;
    int bad = -1;
    for (int k = 0; k < count && k < 100; ++k) {
        // A text ending in a line feed has an empty last line, which is no error; an empty line
        // anywhere else fails ValidField.
        if (k == count - 1 && lines[k].empty())
            break;
        if (!ValidField(lines[k])) {
            bad = k;
            break;
        }
        memory_[k] = FieldWord(lines[k]);
        taken = k + 1;
        if (memory_[k].compare(0, 3, " 99") == 0)
            break;
    }
    // The words before the bad line stay loaded; only the bad line's cell becomes the halt.
    if (bad >= 0) {
        mesg_ = "Program Error Loading " + Label(bad) + "\n9900 Inserted\nBegin Execution At (00)";
        memory_[bad] = " 9900";
        next_ = 0;
    } else if (taken >= 1 && memory_[taken - 1].compare(0, 3, " 99") == 0) {
        // The end word's last two digits are the start address: " 9905" starts the run at 5.
        const std::string start = memory_[taken - 1].substr(3, 2);
        mesg_ = "Load Successful\n99 at " + Label(taken - 1) + "\nBegin Execution At Loc (" + start + ")";
        next_ = std::atoi(start.c_str());
    } else if (taken < 100) {
        mesg_ = "Program Missing End\n9900 Inserted at Loc " + Label(taken) + "\nBegin Execution at (00)";
        memory_[taken] = " 9900";
        next_ = 0;
    } else {
        // Reached with 100 words taken and no end word, even if the document has exactly 100
        // lines; the word at 99 is overwritten.
        mesg_ = "Too Many Lines in Program\nProgram Truncated at (98)\nand 9900 Inserted at (99)\n";
        memory_[99] = " 9900";
        next_ = 0;
    }
    halted = false;
    executed_ = 0;
    prints_ = 0;
}

// Needs next_ within 0..99 and still on the halting instruction, so Halt is called before next_
// moves.
std::string TReferenceMachine::HaltReport() const
{
    return "Halt" + memory_[next_] + " Encountered at Loc " + Label(next_) + "\r\n"
           + std::to_string(executed_) + " Instructions Executed\r\n";
}

void TReferenceMachine::Halt(const std::string& reason)
{
    mesg_ = reason + HaltReport();
    halted = true;
    output += mesg_;
}

// The remainder keeps the sign: 9999 + 1 leaves " 0000" and -9999 - 2 leaves "-0001". The label
// needs next_ before it advances.
void TReferenceMachine::AddOrSubtract(long s)
{
    if (s > 0 && s / 10000 != 0) {
        mesg_ = "Overflow at " + Label(next_) + "  Execution Continued\r\n";
        output += mesg_;
        s %= 10000;
    } else if (s < 0 && s / 10000 != 0) {
        mesg_ = "Underflow at " + Label(next_) + "  Execution Continued\r\n";
        output += mesg_;
        s %= 10000;
    }
    a_ = Word(s);
    ++next_;
}

void TReferenceMachine::Multiply(long p)
{
    if (p > 0) {
        q_ = Word(p / 10000);
        a_ = Word(p % 10000);
    } else if (p == 0) {
        a_ = q_ = " 0000";
    } else if (p > -10000) {
        // Q would be zero here and could not carry the sign, so A keeps it.
        a_ = Word(p);
        q_ = " 0000";
    } else {
        q_ = Word(p / 10000);
        a_ = Word(p % 10000);
        // Q alone carries the sign of a long negative product: -7006652 gives Q "-0700" and A "
        // 6652".
        a_[0] = ' ';
    }
    ++next_;
}

void TReferenceMachine::Divide()
{
    const long d = Value(memory_[address_]);
    if (d == 0) {
        Halt("Illegal Division by Zero\r\n");
        return;
    }
    // Division truncates toward zero and the remainder follows the dividend: -7 by 2 gives A -3
    // and Q -1.
    const long a = Value(a_);
    a_ = Word(a / d);
    q_ = Word(a - a / d * d);
    ++next_;
}

void TReferenceMachine::Read(std::vector<std::string>& answers)
{
    mesg_.clear();
    input_.clear();
    // Refused lines are used up, so a later read starts after them; running out of lines counts as
    // a cancel.
    while (!answers.empty()) {
        const std::string line = answers.front();
        answers.erase(answers.begin());
        // The length test is needed because ValidField alone would accept "1234 x".
        if (line.size() <= 4 && ValidField(line)) {
            input_ = FieldWord(line);
            memory_[address_] = input_;
            ++next_;
            return;
        }
    }
    Halt("Invalid Read\r\n");
}

void TReferenceMachine::Print()
{
    if (prints_ >= 999) {
        Halt("Number of Print Instructions\r\nExceeds Maximum of 999\r\n");
        return;
    }
    output += Label(address_) + memory_[address_] + "\r\n";
    ++prints_;
    ++next_;
}

// The model has a case for every operation code of the machine: one added to
// TOpCode (and so to kOperationTable) fails the build here until the model
// carries it out too.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch-enum"

void TReferenceMachine::Step(std::vector<std::string>& answers)
{
    // Halt cannot serve here, since its report reads the word at next_ and there is none past 99.
    if (next_ < 0 || next_ >= 100) {
        mesg_ = "Program Ran Past Location (99)\r\n" + std::to_string(executed_) + " Instructions Executed\r\n";
        output += mesg_;
        halted = true;
        return;
    }
    // The instruction over the limit is neither counted nor carried out, so the report says 9999.
    if (executed_ >= 9999) {
        Halt("Number of Instructions\r\nExceeds Maximum of 9999\r\n");
        return;
    }
    const std::string word = memory_[next_];
    // " 6550" splits into operation 65 and address 50. The address is kept after the step because
    // StepDifferenceFrom looks at that cell.
    address_ = std::atoi(word.substr(3, 2).c_str());
    ++executed_;
    switch (static_cast<TOpCode>(std::atoi(word.substr(0, 3).c_str()))) {
    case TOpCode::HLT: Halt(""); break;
    case TOpCode::LDA:
        a_ = memory_[address_];
        ++next_;
        break;
    case TOpCode::LDQ:
        q_ = memory_[address_];
        ++next_;
        break;
    case TOpCode::STA:
        memory_[address_] = a_;
        ++next_;
        break;
    case TOpCode::STQ:
        memory_[address_] = q_;
        ++next_;
        break;
    case TOpCode::IAD: AddOrSubtract(Value(a_) + Value(memory_[address_])); break;
    case TOpCode::ISB: AddOrSubtract(Value(a_) - Value(memory_[address_])); break;
    case TOpCode::IMU: Multiply(Value(a_) * Value(memory_[address_])); break;
    case TOpCode::IDV: Divide(); break;
    case TOpCode::AZJ: next_ = Value(a_) == 0 ? address_ : next_ + 1; break;
    case TOpCode::AMJ: next_ = Value(a_) < 0 ? address_ : next_ + 1; break;
    case TOpCode::UNJ: next_ = address_; break;
    case TOpCode::NOP: ++next_; break;
    case TOpCode::RDI: Read(answers); break;
    case TOpCode::PRI: Print(); break;
    default: Halt("Illegal Operation Code\r\n"); break;
    }
}

#pragma GCC diagnostic pop

std::string TReferenceMachine::WordDifference(const TTelkStruct& m, int i) const
{
    if (memory_[i] == m.memory[i])
        return "";
    return "memory word " + Label(i) + ": '" + m.memory[i] + "', expected '" + memory_[i] + "'";
}

std::string TReferenceMachine::DifferenceFrom(const TTelkStruct& m) const
{
    for (int i = 0; i < 100; ++i)
        if (std::string difference = WordDifference(m, i); !difference.empty())
            return difference;
    return StateDifference(m);
}

// Checking one cell is enough for the model's side, as its instructions write memory only at
// address_; a stray write by the machine elsewhere shows in the full comparison after the halt.
std::string TReferenceMachine::StepDifferenceFrom(const TTelkStruct& m) const
{
    std::string difference = WordDifference(m, address_);
    return difference.empty() ? StateDifference(m) : difference;
}

std::string TReferenceMachine::StateDifference(const TTelkStruct& m) const
{
    if (a_ != m.AReg || q_ != m.QReg)
        return std::string("registers A '") + m.AReg + "' Q '" + m.QReg + "', expected A '" + a_
               + "' Q '" + q_ + "'";
    if (input_ != m.inputdata)
        return std::string("input word '") + m.inputdata + "', expected '" + input_ + "'";
    if (next_ != m.current_instruct || executed_ != m.countexec || prints_ != m.count66)
        return "program counter or counts: " + std::to_string(m.current_instruct) + " "
               + std::to_string(m.countexec) + " " + std::to_string(m.count66) + ", expected "
               + std::to_string(next_) + " " + std::to_string(executed_) + " " + std::to_string(prints_);
    if (halted != (m.haltprogram == 1))
        return "halt flag";
    if (mesg_ != m.mesg)
        return std::string("mesg '") + m.mesg + "', expected '" + mesg_ + "'";
    return "";
}

// A last line without a line feed counts, but nothing follows a final one: "12\n" gives one
// answer.
std::vector<std::string> AnswerList(const std::string& text)
{
    std::vector<std::string> answers;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        answers.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return answers;
}

void RequireSame(const TReferenceMachine& model, const TTelkStruct& machine)
{
    const std::string difference = model.DifferenceFrom(machine);
    Require(difference.empty(), difference.c_str());
}

void RequireSameStep(const TReferenceMachine& model, const TTelkStruct& machine)
{
    const std::string difference = model.StepDifferenceFrom(machine);
    Require(difference.empty(), difference.c_str());
}

void TLockstep::AfterInstruction(const TTelkStruct& machine, int location, const char* word)
{
    TSoundStepObserver::AfterInstruction(machine, location, word);
    model_.Step(answers_);
    RequireSameStep(model_, machine);
}

void TLockstep::AfterHalt(const TTelkStruct& machine)
{
    // The model may still be one step short when the machine's halt was not reported as an
    // instruction; a model already halted must not step again.
    if (!model_.halted)
        model_.Step(answers_);
    RequireSame(model_, machine);
}
