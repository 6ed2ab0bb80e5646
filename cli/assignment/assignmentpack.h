#ifndef TELK_CLI_ASSIGNMENT_ASSIGNMENTPACK_H
#define TELK_CLI_ASSIGNMENT_ASSIGNMENTPACK_H

#include <string>
#include <vector>

#include "cli/assignment/assignmentcommand.h"
#include "cli/assignment/assignmentdocument.h"

// Reads and checks everything an assignment holds: the statement, the
// cases file as telk-cli test reads it (its visible cases written anew),
// each starter as a program and each data set as a data set, each within a
// document's size; then the hand-in name and the title, given or by
// default. False with the message (naming the file and the reason) at the
// first fault. A starter that does not assemble or load cleanly is no
// fault (a skeleton may be unfinished): warnings get one line for it.
bool PackAssignment(const TAssignmentOptions& options, TAssignment& assignment, std::vector<std::string>& warnings,
                    std::string& error);

#endif
