#include "record.h"

#include <emscripten/emscripten.h>

#include <cstring>

// Reads a record into JavaScript values: a tag byte, then
//   'o' count (then count times: a key, a value)
//   'a' count (then count values)
//   's' length, bytes     'i' four bytes     't' 'f'
// with counts, lengths, numbers and keys as four bytes, lowest first. A key
// is the address of its name, a literal of the engine, read once and kept,
// so objects are built with the same key strings every time. A machine
// word (a blank or minus sign and four digits, most of a result) is kept
// by its value and given again; other short strings are put together a
// character at a time, longer ones from the bytes at once (by the UTF-8
// decoder where they are all 7-bit, which then reads them one character a
// byte); always one character a byte. The reader is made on the first
// call and kept on the module.
// clang-format off
EM_JS(emscripten::EM_VAL, telk_record_value, (const unsigned char* start, int size), {
    if (!Module["telkRecordReader"]) {
        Module["telkRecordReader"] = (function() {
            var heap;
            var at = 0;
            var keys = new Map();
            var words = new Array(20000);
            var ascii7 = new TextDecoder();
            function count() {
                var n = heap[at] | heap[at + 1] << 8 | heap[at + 2] << 16 | heap[at + 3] << 24;
                at += 4;
                return n;
            }
            function text(length) {
                var end = at + length;
                var s = "";
                if (length === 5 && (heap[at] === 32 || heap[at] === 45)) {
                    var index = 0;
                    for (var k = at + 1; k < end; k++) {
                        var digit = heap[k] - 48;
                        if (digit < 0 || digit > 9) { index = -1; break; }
                        index = index * 10 + digit;
                    }
                    if (index >= 0) {
                        if (heap[at] === 45) index += 10000;
                        s = words[index];
                        if (s === undefined) s = words[index] = String.fromCharCode.apply(null, heap.subarray(at, end));
                        at = end;
                        return s;
                    }
                }
                var ascii = length > 64;
                for (var b = at; ascii && b < end; b++) ascii = heap[b] < 128;
                if (ascii) {
                    s = ascii7.decode(heap.subarray(at, end));
                } else if (length <= 24) {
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

TRecord::TRecord()
{
    // Room for a run's result, written without growing.
    bytes_.reserve(4096);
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
