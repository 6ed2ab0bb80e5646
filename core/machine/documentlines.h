#ifndef TELK_MACHINE_DOCUMENTLINES_H
#define TELK_MACHINE_DOCUMENTLINES_H

// The lines of a document as the loader and the assembler read them. The
// desktop program's editor gives its own text; telk-cli and the tests give a
// string or a file split into lines. Lines are bytes; none holds a line end.
class TDocumentLines {
public:
    virtual ~TDocumentLines() = default;

    // Number of lines: an empty document has one empty line, and text that
    // ends with a line break has a final empty line.
    virtual int GetNumLines() const = 0;

    // Length of line k in bytes; 0 for a line that does not exist.
    virtual int GetLineLength(int k) const = 0;

    // Copies at most size - 1 bytes of line k into text and terminates it.
    // Returns false when the line does not exist or did not fit whole.
    virtual bool GetLine(char* text, int size, int k) const = 0;
};

#endif
