#ifndef TELK_CLI_ASSIGNMENT_BASE64URL_H
#define TELK_CLI_ASSIGNMENT_BASE64URL_H

#include <string>

// bytes in base64url (RFC 4648, section 5: A-Z, a-z, 0-9, '-', '_')
// without padding, as a link's fragment carries them.
std::string Base64Url(const std::string& bytes);

#endif
