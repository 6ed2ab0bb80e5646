#ifndef TELK_CLI_ASSIGNMENT_TOMLTEXT_H
#define TELK_CLI_ASSIGNMENT_TOMLTEXT_H

#include <string>

// The pieces of TOML text a cases file is written anew from.

// text (UTF-8) as a TOML basic string: quotes, backslashes, control
// characters and the byte-order mark written as escapes, so that nothing
// invisible travels as it is.
std::string TomlString(const std::string& text);

// A key: bare when it is letters, digits, '_' and '-' only, else quoted.
std::string TomlKey(const std::string& key);

// A finite number as a TOML float: the shortest decimals that read back
// as the same number, never in exponent form ("1.5", "2.0", "0.25").
std::string TomlFloat(double value);

#endif
