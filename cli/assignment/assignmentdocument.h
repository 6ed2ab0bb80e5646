#ifndef TELK_CLI_ASSIGNMENT_ASSIGNMENTDOCUMENT_H
#define TELK_CLI_ASSIGNMENT_ASSIGNMENTDOCUMENT_H

#include <string>
#include <vector>

// An assignment as docs/assignment.md describes it, and its two forms: the
// JSON of a .telk-assignment file and a link's fragment.

struct TAssignmentFile {
    std::string name;
    std::string text; // UTF-8
};

struct TAssignment {
    std::string title;
    std::string statement;              // Markdown, UTF-8
    std::vector<TAssignmentFile> files; // the starters, then the data sets
    std::string handIn;
    std::string cases;                  // the visible cases' TOML
    int hiddenCases = 0;
    std::string casesSha256;
};

// The JSON document, its members in the format's order; compact (no
// blanks between tokens), or laid out with an indent of two blanks and a
// final line feed for a file. Every text must be UTF-8.
std::string AssignmentJson(const TAssignment& assignment);
std::string AssignmentFileText(const TAssignment& assignment);

// "#assignment=" and the compact JSON compressed with raw deflate, in
// base64url without padding. False with the reason when compressing fails.
bool AssignmentFragment(const std::string& json, std::string& fragment, std::string& reason);

#endif
