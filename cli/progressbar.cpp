/*
 * Draws one terminal line and rewrites it in place. Show builds the text with Format, and drawn_
 * and lastDrawn_ carry state between calls, so redraws are spaced out and Finish erases only what
 * was drawn. Rate and time left count from construction.
 */
#include "cli/progressbar.h"

#include <cstring>

namespace {

enum { kBarWidth = 24 };

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

} // namespace

TProgressBar::TProgressBar(FILE* out, int programs, int casesPerProgram)
    : out_(out), programs_(programs), casesPerProgram_(casesPerProgram), start_(std::chrono::steady_clock::now())
{
}

void TProgressBar::Format(char* line, size_t size, int done, int total, int casesPerProgram, double seconds)
{
    char bar[kBarWidth + 1];
    // Integer division rounds down: 5 of 9 programs fill 13 of 24 places. A total of 0 fills the
    // bar.
    const int filled = total > 0 ? done * kBarWidth / total : kBarWidth;
    for (int i = 0; i < kBarWidth; ++i)
        bar[i] = i < filled ? '#' : '-';
    bar[kBarWidth] = '\0';
    const double rate = seconds > 0 ? done * static_cast<double>(casesPerProgram) / seconds : 0;
    char left[32] = "--:--";
    if (done > 0 && seconds > 0) {
        // With 3 of 10 done after 6 s, 7 * 6 / 3 gives 14, shown as 0:14.
        const long remaining = static_cast<long>((total - done) * seconds / done + 0.5);
        std::snprintf(left, sizeof left, "%ld:%02ld", remaining / 60, remaining % 60);
    }
    std::snprintf(line, size, "[%s] %d/%d programs  %.0f runs/s  %s left", bar, done, total, rate, left);
}

void TProgressBar::Show(int done)
{
    const auto now = std::chrono::steady_clock::now();
    // The first and the final count are drawn however soon they come.
    if (drawn_ && done < programs_ && now - lastDrawn_ < std::chrono::milliseconds(100))
        return;
    char line[128];
    Format(line, sizeof line, done, programs_, casesPerProgram_, Seconds(now - start_));
    std::fprintf(out_, "\r%s\033[K", line);
    std::fflush(out_);
    lastDrawn_ = now;
    drawn_ = true;
}

void TProgressBar::Finish()
{
    if (!drawn_)
        return;
    std::fputs("\r\033[K", out_);
    std::fflush(out_);
    drawn_ = false;
}
