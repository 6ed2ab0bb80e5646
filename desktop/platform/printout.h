#ifndef TELK_PLATFORM_PRINTOUT_H
#define TELK_PLATFORM_PRINTOUT_H

#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// What a print job prints, page by page. The job (TPrinter::Print) asks
// GetDialogInfo before its print dialog, then gives the printout the
// painter on the printer and the page size in printer pixels
// (SetPrintParams), calls BeginPrinting once, and for each copy calls
// BeginDocument, PrintPage for pages 1, 2, ... while HasPage agrees (at most
// kMaxPages) and EndDocument; last EndPrinting. Pages are printed whole:
// the band rectangle PrintPage gets is the whole page, in printer pixels.
class TPrintout {
public:
    enum { kMaxPages = 32767 };

    explicit TPrintout(const QString& title) : Title(title) {}
    virtual ~TPrintout() = default;

    TPrintout(const TPrintout&) = delete;
    TPrintout& operator=(const TPrintout&) = delete;

    virtual void SetPrintParams(QPainter* dc, const QSize& pageSize);
    // The pages the print dialog offers: a range from minPage to maxPage
    // (0: no range) and a selection from selFromPage to selToPage (0: none).
    virtual void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage);
    virtual void BeginPrinting() {}
    virtual void BeginDocument(int /*startPage*/, int /*endPage*/, unsigned /*flags*/) {}
    virtual bool HasPage(int page) { return page == 1; }
    virtual void PrintPage(int page, QRect& rect, unsigned flags) = 0;
    virtual void EndDocument() {}
    virtual void EndPrinting() {}

    // Band printing is not offered: every page is printed in one piece.
    void SetBanding(bool banding) { Banding = banding; }

    const QString& GetTitle() const { return Title; }

    // The file the print dialog offers when printing to a file.
    void SetFileName(const QString& fileName) { FileName = fileName; }
    const QString& GetFileName() const { return FileName; }

    // The name the print system lists the job under (a queue shared by a
    // class tells the jobs apart by it); the title where none is set. The
    // title stays what the job's boxes show.
    void SetJobName(const QString& jobName) { JobName = jobName; }
    const QString& GetJobName() const { return JobName.isEmpty() ? Title : JobName; }

protected:
    QString Title;
    QString FileName;
    QString JobName;
    QPainter* DC = nullptr;
    QSize PageSize;
    bool Banding = false;
};

#endif
