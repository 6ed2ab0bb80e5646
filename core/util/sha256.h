#ifndef TELK_UTIL_SHA256_H
#define TELK_UTIL_SHA256_H

#include <string>

// The SHA-256 digest of bytes (FIPS 180-4) in 64 lowercase hexadecimal
// digits: how a cases file is named by its content, so a grade can be
// matched to the version of the cases a student checked against.
std::string Sha256Hex(const std::string& bytes);

#endif
