#ifndef TELK_SHELL_LISTINGJUMP_H
#define TELK_SHELL_LISTINGJUMP_H

class QDialog;
class QPlainTextEdit;
class TDocumentLines;

// A double-click on a row of the listing, or Enter on it, closes the
// listing window and puts the caret of the assembled document on the row's
// source line, on its first field with an error; the document window is
// made active. The document is followed by a guarded pointer: when it was
// closed meanwhile nothing happens, and when it was edited the caret goes to
// the line with the row's number if there still is one.
// assembled is the document the listing was made from (the machine's
// editfileptr when the assembler ran), or null.
void InstallListingJump(QDialog* listing, QPlainTextEdit* view, const TDocumentLines* assembled);

#endif
