#ifndef TELK_CLI_PROGRESSBAR_H
#define TELK_CLI_PROGRESSBAR_H

#include <chrono>
#include <cstdio>

// One line on a terminal that shows how far grading has come: a bar, the
// programs done of the total, runs per second and the time left. It redraws
// at most ten times a second and erases itself when grading is done.
class TProgressBar {
public:
    TProgressBar(FILE* out, int programs, int casesPerProgram);

    // Shows done programs of the total.
    void Show(int done);
    // Erases the line, leaving the terminal as it was.
    void Finish();

    // The line for done programs of total after seconds, cut to size - 1
    // characters (without the carriage return).
    static void Format(char* line, size_t size, int done, int total, int casesPerProgram, double seconds);

private:
    FILE* out_;
    int programs_;
    int casesPerProgram_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastDrawn_;
    bool drawn_ = false;
};

#endif
