/*
 * Sorts the program's arguments into files to open, a text to print or a refusal. The reader goes
 * through them once from left to right and returns at the first help, version or unknown option,
 * so whatever follows that option is never looked at. The text answer is worked out from the raw
 * argv through the same reader, and a false result leaves opening and refusing to the caller.
 */
#include "desktop/extras/commandline.h"

#include <cstdio>

namespace {

bool IsHelp(const QString& argument)
{
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

bool IsVersion(const QString& argument)
{
    return argument == QLatin1String("--version") || argument == QLatin1String("-v");
}

} // namespace

TCommandLine ReadCommandLine(const QStringList& arguments)
{
    TCommandLine line;
    bool options = true;
    for (const QString& argument : arguments) {
        if (options && argument == QLatin1String("--")) {
            // Only the first "--" is dropped: "-- -h --" gives the files "-h" and "--".
            options = false;
        } else if (options && IsHelp(argument)) {
            line.action = TCommandLine::PrintHelp;
            return line;
        } else if (options && IsVersion(argument)) {
            line.action = TCommandLine::PrintVersion;
            return line;
        } else if (options && argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-")) {
            line.action = TCommandLine::Refuse;
            line.problem = QStringLiteral("unknown option %1").arg(argument);
            return line;
        } else {
            line.files << argument;
        }
    }
    return line;
}

QStringList ArgumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

bool AnswerWithText(int argc, char* argv[], int& status)
{
    const TCommandLine line = ReadCommandLine(ArgumentsOf(argc, argv));
    // A refused option also returns false, with status left untouched.
    if (line.action != TCommandLine::PrintHelp && line.action != TCommandLine::PrintVersion)
        return false;
    const QByteArray text = (line.action == TCommandLine::PrintHelp ? UsageText() : VersionText()).toLocal8Bit();
    const bool written = std::fwrite(text.constData(), 1, size_t(text.size()), stdout) == size_t(text.size());
    // Text that fwrite took may still sit in the stream's buffer, so the flush must succeed too
    // before status becomes 0.
    status = written && std::fflush(stdout) == 0 ? 0 : 1;
    return true;
}

QString UsageText()
{
    return QStringLiteral(
        "Usage: telk [FILE...]\n"
        "The TELK teaching environment: write, assemble, run and step through programs\n"
        "for the TELK decimal computer.\n"
        "\n"
        "Each FILE opens in a window of its own, as File > Open would open it:\n"
        "machine code (.tlk), assembly (.asm) or a data set (.dat).\n"
        "\n"
        "Options:\n"
        "  -h, --help     show this text and exit\n"
        "  -v, --version  show the version and exit\n"
        "\n"
        "telk-cli assembles, loads and runs programs without windows (telk-cli --help).\n");
}

QString VersionText()
{
    return QStringLiteral("telk " TELK_VERSION "\n");
}
