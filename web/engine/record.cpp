#include "record.h"

#include <emscripten/emscripten.h>

#include <cstring>

// Reads a record into JavaScript values: a tag byte, then
//   'o' count (then count times: a key, a value)
//   'a' count (then count values)
//   's' length, bytes     'i' four bytes     't' 'f'
// with counts, lengths, numbers and keys as four bytes, lowest first. A key
// is the address of its name, a literal of the engine, read once and kept,
// so objects are built with the same key strings every time. Short strings
// are put together a character at a time, longer ones from the bytes at
// once; either way one character a byte. The reader is made on the first
// call and kept on the module.
// clang-format off
EM_JS(emscripten::EM_VAL, telk_record_value, (const unsigned char* start, int size), {
    if (!Module["telkRecordReader"]) {
        Module["telkRecordReader"] = (function() {
            var heap;
            var at = 0;
            var keys = new Map();
            function count() {
                var n = heap[at] | heap[at + 1] << 8 | heap[at + 2] << 16 | heap[at + 3] << 24;
                at += 4;
                return n;
            }
            function text(length) {
                var end = at + length;
                var s = "";
                if (length <= 24) {
                    for (var i = at; i < end; i++) s += String.fromCharCode(heap[i]);
                } else {
                    for (var from = at; from < end; from += 8192)
                        s += String.fromCharCode.apply(null, heap.subarray(from, Math.min(end, from + 8192)));
                }
                at = end;
                return s;
            }
            function key() {
                var address = count();
                var name = keys.get(address);
                if (name === undefined) {
                    var saved = at;
                    at = address;
                    var length = 0;
                    while (heap[address + length] !== 0) length++;
                    name = text(length);
                    at = saved;
                    keys.set(address, name);
                }
                return name;
            }
            function value() {
                var tag = heap[at++];
                if (tag === 115) return text(count());
                if (tag === 105) return count();
                if (tag === 116) return true;
                if (tag === 102) return false;
                var n = count();
                if (tag === 97) {
                    var array = new Array(n);
                    for (var i = 0; i < n; i++) array[i] = value();
                    return array;
                }
                var object = {};
                for (var j = 0; j < n; j++) {
                    var name = key();
                    object[name] = value();
                }
                return object;
            }
            return function(first) {
                heap = HEAPU8;
                at = first;
                return value();
            };
        })();
    }
    return Emval.toHandle(Module["telkRecordReader"](start));
});
// clang-format on

namespace web {

void TRecord::Count(uint32_t count)
{
    const char bytes[4] = {static_cast<char>(count), static_cast<char>(count >> 8), static_cast<char>(count >> 16),
                           static_cast<char>(count >> 24)};
    bytes_.append(bytes, 4);
}

TRecord& TRecord::Object(int members)
{
    bytes_ += 'o';
    Count(static_cast<uint32_t>(members));
    return *this;
}

TRecord& TRecord::Key(const char* name)
{
    Count(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(name)));
    return *this;
}

TRecord& TRecord::Array(int items)
{
    bytes_ += 'a';
    Count(static_cast<uint32_t>(items));
    return *this;
}

TRecord& TRecord::String(const std::string& text)
{
    bytes_ += 's';
    Count(static_cast<uint32_t>(text.size()));
    bytes_ += text;
    return *this;
}

TRecord& TRecord::Int(int value)
{
    bytes_ += 'i';
    Count(static_cast<uint32_t>(value));
    return *this;
}

TRecord& TRecord::Bool(bool value)
{
    bytes_ += value ? 't' : 'f';
    return *this;
}

TRecord& TRecord::Strings(const std::vector<std::string>& items)
{
    Array(static_cast<int>(items.size()));
    for (const std::string& item : items)
        String(item);
    return *this;
}

TRecord& TRecord::Ints(const std::vector<int>& items)
{
    Array(static_cast<int>(items.size()));
    for (const int item : items)
        Int(item);
    return *this;
}

emscripten::val TRecord::Value() const
{
    return emscripten::val::take_ownership(
        telk_record_value(reinterpret_cast<const unsigned char*>(bytes_.data()), static_cast<int>(bytes_.size())));
}

} // namespace web
