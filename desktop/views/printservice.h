#ifndef TELK_VIEWS_PRINTSERVICE_H
#define TELK_VIEWS_PRINTSERVICE_H

#include <QString>

#include <cstdint>

class QWidget;
class TPrinter;

// The program's printing: the one printer object that every print command
// uses and the count of print jobs in progress. The application owns it and
// hands it to the windows that print.
class TPrintService {
public:
    // Gives the printer the program's words for its boxes.
    TPrintService();
    ~TPrintService();

    TPrintService(const TPrintService&) = delete;
    TPrintService& operator=(const TPrintService&) = delete;

    // The printer for a print command: made on first use; before every later
    // use replaced if the system's default printer changed since it was made.
    TPrinter* GetPrinter();
    // Printer Setup for the printer of GetPrinter, owned by owner. The
    // margins it was left with are kept for that printer, and a printer
    // object made for it later starts with them.
    void SetupPrinter(QWidget* owner);

    // The system's settings changed: for "windows", a printer object made
    // for another default printer than the system's present one is replaced.
    void SettingsChanged(const char* section);

    // The printer object as it stands, null before first use; neither makes
    // nor replaces it.
    TPrinter* CurrentPrinter() const { return Printer; }
    // The default printer the printer object was made for.
    const QString& PrinterDevice() const { return printerDevice_; }
    // The number of print jobs in progress.
    int JobCount() const { return Printing; }

    // Counts one print job in progress for as long as it lives.
    class TJob {
    public:
        explicit TJob(TPrintService& service) : service_(service) { ++service_.Printing; }
        ~TJob() { --service_.Printing; }
        TJob(const TJob&) = delete;
        TJob& operator=(const TJob&) = delete;

    private:
        TPrintService& service_;
    };

private:
    void MakePrinter();
    // The name the margins of Printer are kept under.
    QString MarginsName() const;

    TPrinter* Printer = nullptr;
    int16_t Printing = 0;
    QString printerDevice_;
};

#endif
