#ifndef TELK_ASSEMBLER_LISTINGROW_H
#define TELK_ASSEMBLER_LISTINGROW_H

// Where a row of the listing came from: its source line (from 1) and the
// column (from 1) of the first field with an error, or 1 for a row without
// one. row is one line of the listing as it is shown, without its line end.
// False for a line that is not a row (the header, the closing lines, the
// legend).
bool ListingRowSource(const char* row, int& line, int& column);

#endif
