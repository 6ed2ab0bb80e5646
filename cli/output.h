#ifndef TELK_CLI_OUTPUT_H
#define TELK_CLI_OUTPUT_H

#include <cstdio>
#include <string>

// The one way telk-cli writes: every text goes through WriteText, and main
// ends with FinishOutput, so output that could not be written is never
// reported as success.

// Writes text to stream. On a terminal, control characters other than tab
// and line feed are shown as "?"; to a file or a pipe every byte goes as it
// is. The first failed write is remembered for FinishOutput; the result is
// false when this write failed.
bool WriteText(FILE* stream, const std::string& text);

// text with every control character but tab and line feed (C0, DEL, and
// the C1 controls, raw or UTF-8 encoded) replaced by "?".
std::string ShownOnTerminal(const std::string& text);

// Call first in main: a standard stream that is closed is given a stand-in
// that fails every write (so no file opened later takes its place and
// receives the output), and a broken pipe or a file-size limit becomes a
// failed write instead of a signal that ends the program.
void PrepareStandardStreams();

// Call last: flushes standard output and standard error and checks both.
// If anything could not be written, says "telk-cli: cannot write output:
// REASON" on standard error (when that still works) and returns
// kExitOutput; otherwise returns status.
int FinishOutput(int status);

#endif
