#ifndef TELK_SHELL_COMMANDLINE_H
#define TELK_SHELL_COMMANDLINE_H

#include <QStringList>

// What the command line asks of the desktop program: `telk [FILE...]`,
// `telk --help`, `telk --version`.
struct TCommandLine {
    enum TAction { OpenFiles, PrintHelp, PrintVersion, Refuse };
    TAction action = OpenFiles;
    QStringList files;
    // For Refuse: what was wrong.
    QString problem;
};

// Reads the arguments after the program's name (Qt's own options already
// taken out). "--" ends the options; "-" alone and every other argument
// not starting with "-" is a file.
TCommandLine ReadCommandLine(const QStringList& arguments);

// For --help and --version: prints the answer on standard output and
// returns true, without starting the window system (exit status in status:
// 0, or 1 when the answer could not be written).
bool AnswerWithText(int argc, char* argv[], int& status);

// The arguments of argv after the program's name.
QStringList ArgumentsOf(int argc, char* argv[]);

// The texts `telk --help` and `telk --version` print.
QString UsageText();
QString VersionText();

#endif
