#ifndef TELK_UTIL_TEXTLINES_H
#define TELK_UTIL_TEXTLINES_H

#include <string>
#include <vector>

#include "core/machine/documentlines.h"
#include "core/util/mylistln.h"

// A document's text held as lines, split the way the editor holds a file: at
// each line feed, with a carriage return right before it dropped. Text that
// ends with a line break has a final empty line; empty text has one empty line.
class TTextLines : public TDocumentLines {
public:
    explicit TTextLines(const std::string& text);

    int GetNumLines() const override;
    int GetLineLength(int k) const override;
    bool GetLine(char* text, int size, int k) const override;

private:
    std::vector<std::string> lines_;
};

// Reads a whole document file. Fails (false) for a file that cannot be
// opened or read, anything that is not a regular file (a folder, a FIFO, a
// device: never waited for), and a file of 65535 bytes or more.
bool ReadDocumentFile(const std::string& path, std::string& text);

// "Unable to read file NAME from disk.", the message for a document that
// ReadDocumentFile cannot read.
std::string UnableToReadText(const std::string& name);

// Takes every entry out of the queue, from the head, into one text.
std::string DrainLines(TList<char*>& lines);

// The lines of a text of the system's, without their line ends ("\r\n" or
// "\n"); a final line end ends the last line and starts none.
std::vector<std::string> SplitTextLines(const std::string& text);

// Converts the system's texts for a terminal: each "\r\n" becomes "\n", and
// a text that does not end with a line break gets one.
std::string TerminalText(const std::string& text);

#endif
