#ifndef TELK_DEBUGGER_DEBUGSOURCE_H
#define TELK_DEBUGGER_DEBUGSOURCE_H

#include <functional>
#include <string>
#include <vector>

// What the debugger knows of the program's source while it runs a program
// assembled from an open document: the labels to name in the decoded next
// instruction, and the document to tell where the next instruction and the
// breakpoints stand (it marks their source lines).
struct TDebugSource {
    // The label defined at each location ("" for none); empty: no labels.
    std::vector<std::string> labels;
    // The next instruction is at location (-1: none, the program halted).
    std::function<void(int location)> showNext;
    // The breakpoints changed.
    std::function<void()> showBreakpoints;
};

// The decoded instruction with the label of its address: "ADD TOTAL  (A :=
// A + word 13, TOTAL)" for "ADD 13  (A := A + word 13)". The text comes
// back unchanged when the address has no label or the words do not use it.
std::string NameAddressLabel(const std::string& decoded, int address, const std::string& label);

#endif
