#ifndef TELK_SHELL_SETTINGS_H
#define TELK_SHELL_SETTINGS_H

#include <QObject>
#include <QString>

class TSelvoApp;

// What the program keeps between starts, in the desktop's usual place for
// settings (QSettings: ~/.config/TELK/ on Linux). The editor keeps its own
// View options under the group "Editor" of the same settings.

// Whether this run keeps anything between starts (settings, recent files,
// recovery copies). The program turns it on as it starts; a test that builds
// the application object without it leaves the user's settings alone.
void SetKeepBetweenRuns(bool on);
bool KeepBetweenRuns();

// The frame as it was left: tool bar side and visibility, status bar
// visibility, hint mode, and the frame's place and size, put back within
// the screen the frame is on.
void RestoreFrameSettings(TSelvoApp& app);
void StoreFrameSettings(const TSelvoApp& app);

// The folder the last file was opened from; empty before the first Open.
QString LastOpenFolder();
void SetLastOpenFolder(const QString& folder);

// Remembers the size of each result window (output, listing, memory,
// debugger) that the user can resize, by the window's class, and gives it
// back the next time such a window opens.
class TResultWindowSizes : public QObject {
    Q_OBJECT

public:
    explicit TResultWindowSizes(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

#endif
