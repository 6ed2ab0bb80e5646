// Raw deflate with zlib: a window of -15 bits asks for no header and no
// checksum. The output is bounded in advance, so one call does it all.
#include "cli/assignment/rawdeflate.h"

#include <zlib.h>

bool RawDeflate(const std::string& bytes, std::string& compressed, std::string& reason)
{
    z_stream stream = {};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
        reason = "cannot start compressing";
        return false;
    }
    compressed.resize(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(&compressed[0]);
    stream.avail_out = static_cast<uInt>(compressed.size());
    const int result = deflate(&stream, Z_FINISH);
    compressed.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        reason = "cannot compress the assignment";
        return false;
    }
    return true;
}
