#ifndef TELK_CLI_ASSIGNMENT_ASSIGNMENTNAMES_H
#define TELK_CLI_ASSIGNMENT_ASSIGNMENTNAMES_H

#include <string>

#include "cli/assignment/assignmenttexts.h"

// The names and the title an assignment gives its parts, by its format's
// rules, and the defaults when the teacher gives none.

// The last component of a path: the name a file has in the assignment.
std::string OwnName(const std::string& path);

// What is wrong with name as the name of an assignment's file, whose kinds
// are kProgramKinds, kDocumentKinds or kDataSetKinds.
TNameFault FileNameFault(const std::string& name, const char* kinds);

// True for one line of 1 to 200 characters with no control character.
bool IsGoodTitle(const std::string& title);

// The statement's first heading written with '#' (outside a fenced code
// block), its marks taken off and any control character made a blank; cut
// to 200 characters. When there is none: the hand-in name without its
// extension.
std::string DefaultTitle(const std::string& statement, const std::string& handIn);

// The program handed in when no --hand-in is given and no starter names
// it: the cases file's name with .asm in place of its extension.
std::string HandInFromCases(const std::string& casesPath);

#endif
