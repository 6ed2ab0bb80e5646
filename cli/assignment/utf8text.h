#ifndef TELK_CLI_ASSIGNMENT_UTF8TEXT_H
#define TELK_CLI_ASSIGNMENT_UTF8TEXT_H

#include <cstddef>
#include <string>

// Texts for an assignment's JSON, which holds Unicode only.

// True when bytes are well-formed UTF-8: no overlong form, no surrogate,
// nothing above U+10FFFF, no sequence cut short.
bool IsUtf8(const std::string& bytes);

// A file's bytes as the desktop and the page read a document: as UTF-8
// where they are valid UTF-8, else as Latin-1 (each byte one character);
// the result is UTF-8.
std::string DocumentText(const std::string& bytes);

// The number of characters (code points) of UTF-8 text.
size_t CharacterCount(const std::string& utf8);

// The first count characters of UTF-8 text.
std::string FirstCharacters(const std::string& utf8, size_t count);

#endif
