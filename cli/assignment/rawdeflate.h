#ifndef TELK_CLI_ASSIGNMENT_RAWDEFLATE_H
#define TELK_CLI_ASSIGNMENT_RAWDEFLATE_H

#include <string>

// bytes compressed as raw deflate (RFC 1951: no zlib or gzip header, no
// checksum), what the page's DecompressionStream("deflate-raw") opens.
// False with the reason when zlib fails (out of memory).
bool RawDeflate(const std::string& bytes, std::string& compressed, std::string& reason);

#endif
