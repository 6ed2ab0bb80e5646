#ifndef TELK_WEB_RECORD_H
#define TELK_WEB_RECORD_H

#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <vector>

// A result of the core API written as one record of bytes and turned into
// JavaScript objects by one call into JavaScript (record.cpp), instead of
// one call across for every member, string and array element. The objects
// are the same as member-by-member conversion gives: the same keys in the
// same order, strings one byte a character, numbers and booleans.
namespace web {

class TRecord {
public:
    TRecord();

    // An object of `members` members: each a Key followed by its value.
    TRecord& Object(int members);
    // name: a string literal, which lives as long as the engine.
    TRecord& Key(const char* name);
    // An array of `items` values.
    TRecord& Array(int items);
    TRecord& String(const std::string& text);
    TRecord& Int(int value);
    TRecord& Bool(bool value);

    TRecord& Strings(const std::vector<std::string>& items);
    TRecord& Ints(const std::vector<int>& items);

    // The value written, as a JavaScript value.
    emscripten::val Value() const;

private:
    void Count(uint32_t count);

    std::string bytes_;
};

} // namespace web

#endif
