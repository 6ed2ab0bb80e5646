/*
 * Builds a machine and the text it reads as one unit: the machine keeps a pointer to a member of
 * the fixture, so it must not outlive it.
 */
#ifndef TELK_TESTS_GUI_MACHINEFIXTURE_H
#define TELK_TESTS_GUI_MACHINEFIXTURE_H

#include <memory>
#include <string>

#include "core/machine/dataset.h"
#include "core/machine/telkstrc.h"
#include "core/util/textlines.h"

// A machine whose every word is " 0000", reading the given machine code.
struct TMachineFixture {
    explicit TMachineFixture(const std::string& program)
        : machine(std::make_unique<TTelkStruct>(7u)), lines(program)
    {
        FillMachine(*machine, " 0000");
        machine->editfileptr = &lines;
    }
    // Runs before the members are destroyed, so machine and text both still exist while the data
    // set is closed.
    ~TMachineFixture() { CloseDataSet(*machine); }
    std::unique_ptr<TTelkStruct> machine;
    TTextLines lines;
};

#endif
