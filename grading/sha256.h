#ifndef TELK_GRADING_SHA256_H
#define TELK_GRADING_SHA256_H

#include <string>

// The SHA-256 of bytes as 64 lower-case hexadecimal digits: which version
// of a cases file a grade, or an assignment, was made from.
std::string Sha256Hex(const std::string& bytes);

#endif
