#ifndef TELK_CLI_COMMANDLINE_H
#define TELK_CLI_COMMANDLINE_H

// CLI11, the full parser of telk-cli's command lines, included so that the
// C++ standard streams are built only when it is used. CLI11 includes
// <iostream>, and with GCC 12's library that puts an object in the program
// that builds the eight standard streams and the classic locale before
// main, touching pages a short run does not otherwise need. A plain command
// line (plaincommandline.h) never reaches CLI11, and telk-cli itself writes
// through C's stdio; so the declarations of <iostream> are given here
// without that object, and ReadyStandardStreams builds the streams before
// CLI11 is set up. With any other library the header is included as is.
#include <cstddef>

#if defined(__GLIBCXX__) && defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE <= 12 && !defined(_GLIBCXX_IOSTREAM)
#include <istream>
#include <ostream>
// What <iostream> declares, less its start-up object; its guard keeps
// CLI11's own includes of <iostream> from adding it.
#define _GLIBCXX_IOSTREAM 1
namespace std {
extern istream cin;
extern ostream cout;
extern ostream cerr;
extern ostream clog;
extern wistream wcin;
extern wostream wcout;
extern wostream wcerr;
extern wostream wclog;
} // namespace std
#endif

#include <CLI/CLI.hpp>

// Builds the standard streams, once; called before CLI11 is set up, so
// that everything CLI11 writes finds them built.
inline void ReadyStandardStreams()
{
    static const std::ios_base::Init streams;
}

#endif
