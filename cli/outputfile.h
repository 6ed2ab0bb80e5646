#ifndef TELK_CLI_OUTPUTFILE_H
#define TELK_CLI_OUTPUTFILE_H

#include <cstdio>
#include <string>

// A file written piece by piece that takes the place of the file at its
// path only when it is whole. A regular file (or a new one) is written
// beside it first and then renamed over it, so a failed write leaves what
// was there; anything else (a terminal, a pipe, /dev/stdout) is written
// directly, without blocking on a FIFO that has no reader.
class TOutputFile {
public:
    TOutputFile() = default;
    ~TOutputFile();
    TOutputFile(const TOutputFile&) = delete;
    TOutputFile& operator=(const TOutputFile&) = delete;

    // Opens for writing; false with the reason when it cannot be.
    bool Open(const std::string& path, std::string& reason);
    // Appends text; false, with the reason kept, once a write has failed.
    bool Write(const std::string& text);
    // Makes the file whole and puts it in place; false with the reason when
    // any write failed or it cannot be put in place (what was there stays).
    bool Commit(std::string& reason);
    // The reason of the first failed write; empty while all went well.
    const std::string& Failure() const { return reason_; }

    // The folder where a scratch file for this output can go: beside a
    // regular file, else the system's folder for temporary files.
    std::string ScratchFolder() const;

private:
    void Abandon();

    std::string path_;
    std::string temporary_;  // empty: written directly
    int fd_ = -1;
    std::string reason_;     // the first failure; empty while all went well
};

// A scratch file that holds text to be copied into an output later and
// leaves nothing behind: it has no name once it is open.
class TSpoolFile {
public:
    TSpoolFile() = default;
    ~TSpoolFile();
    TSpoolFile(const TSpoolFile&) = delete;
    TSpoolFile& operator=(const TSpoolFile&) = delete;

    bool Open(const std::string& folder, std::string& reason);
    bool Write(const std::string& text);
    // Copies everything written to out; false with the reason on failure.
    bool CopyTo(TOutputFile& out, std::string& reason);

private:
    FILE* file_ = nullptr;
    std::string reason_;
};

// Writes text as the whole content of the file at path, as TOutputFile
// does. False with the reason when it could not be written.
bool WriteWholeFile(const std::string& path, const std::string& text, std::string& reason);

#endif
