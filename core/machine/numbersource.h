#ifndef TELK_MACHINE_NUMBERSOURCE_H
#define TELK_MACHINE_NUMBERSOURCE_H

class TTelkStruct;

// Where a read instruction without a data set gets its number: the Input
// dialog in the desktop program, standard input or a script elsewhere.
class TNumberSource {
public:
    virtual ~TNumberSource() = default;

    // Asks for one number. On confirmation the number is left in
    // machine.inputdata as a word and the result is true; false means the
    // user cancelled.
    virtual bool AskNumber(TTelkStruct& machine) = 0;
};

#endif
