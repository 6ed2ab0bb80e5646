#ifndef TELK_TESTS_GUI_PRINTEDPDF_H
#define TELK_TESTS_GUI_PRINTEDPDF_H

#include <QMap>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

// A word on a printed page: its text and its box in points from the page's
// top-left corner.
struct TPrintedWord {
    QString text;
    QRectF box;
};

// A PDF the program printed, read back with poppler's pdfinfo and pdftotext.
// The text of each page is laid back onto the grid of the print font: row r
// holds the words whose top is r line heights below the top of the page,
// each word at the column its left edge is in, counted from the left end of
// the printed lines; the gaps between words are blanks.
class TPrintedPdf {
public:
    // lineHeight and charWidth are those of the print font in points;
    // left is the left end of the printed lines in points from the page's
    // edge, top the top of the printable area.
    TPrintedPdf(const QString& path, double lineHeight, double charWidth, double left, double top);

    // An empty text when the tools could not read the file.
    const QString& Error() const { return error_; }
    // The number of pages, as pdfinfo reports it.
    int PageCount() const { return pageCount_; }
    // The size of the first page in points, as pdfinfo reports it.
    QSizeF PageSize() const { return pageSize_; }
    // The rows of page p (from 1) that hold text.
    QMap<int, QString> Rows(int page) const;
    // Row r of page p; empty when it holds no text.
    QString Row(int page, int row) const { return Rows(page).value(row); }
    // The words of page p with their boxes, as pdftotext finds them.
    std::vector<TPrintedWord> Words(int page) const;
    // The document's title, as pdfinfo reports it.
    const QString& Title() const { return title_; }

private:
    void ReadPageCount(const QString& path);
    void ReadWords(const QString& path, double lineHeight, double charWidth, double left, double top);

    QString error_;
    int pageCount_ = 0;
    QSizeF pageSize_;
    QString title_;
    std::vector<QMap<int, QString>> pages_;
    std::vector<std::vector<TPrintedWord>> words_;
};

#endif
