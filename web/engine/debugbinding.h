#ifndef TELK_WEB_DEBUGBINDING_H
#define TELK_WEB_DEBUGBINDING_H

#include <memory>
#include <string>
#include <vector>

#include "core/run/debugbreakpoints.h"
#include "core/run/debugsession.h"
#include "runsession.h"

// What one press of Step (or a Go) did, for the page's debugger panel.
struct TDebugProgress {
    bool awaiting = false;   // a read needs a number: nothing was carried out
    std::string reading;     // then the line naming the read instruction
    unsigned refresh = 0;    // the boxes to refresh (the core's flags)
    std::string caption;     // a message box's caption, empty for none
    std::string text;        // its text
    std::string line;        // a printed line
    int steps = 0;           // the steps carried out by this call
};

// The step debugger over TheMachine: the program loaded as the Run command
// with the debugger option loads it, then Step, Back, Go and Restart of the
// core's debug session.
class TWebDebugger {
public:
    // Loads the program; progress says what stood in the way, if anything.
    TRunProgress Start(const TRunRequest& request);
    TDebugProgress Step(const std::string* answer, bool cancel);
    // Steps until a breakpoint, a halt, a message box or a read with no
    // answer; breakpoints null makes it one step.
    TDebugProgress Go(const TBreakpoints* breakpoints, const std::string* answer, bool cancel);
    bool Back() { return session_.Back(); }
    // Loads the program again from the same source and rewinds the data set.
    std::string Restart();
    const std::vector<std::string>& Output() const { return session_.Output(); }
    size_t StepsKept() const { return session_.StepsKept(); }

private:
    TDebugSession session_{TheMachine};
    TRunRequest request_;
};

#endif
