/*
 * Takes one command line through to an exit status. The arguments are parsed, the module is loaded
 * and the return file is read and checked; then either one command's output is printed or the
 * window is shown. Failures along the way are thrown and end in a single handler in main, which
 * reports them on one line of standard error. A command's output is complete before Print writes
 * its first byte, so a command that throws leaves none of it on standard output.
 */
#include "mbtax/Commands.h"
#include "mbtax/MainWindow.h"
#include "mbtax/ReturnFile.h"

#include <QApplication>
#include <QCommandLineParser>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

enum ExitStatus {
    Done = 0,
    // The output was printed in full, but the return has errors. With Failed, a line on standard
    // error says why.
    ValidationErrors = 1,
    Failed = 2,
};

struct Request
{
    QString command;
    QString path;
    bool json = false;
    int returnNumber = 1;
    QString information; // the help or the version, asked for in place of a command
};

// On one line, whatever a file name or a key holds.
int Complain(QString text)
{
    // A line break becomes a question mark: "a", a break and "b" print as "a?b". Surrogates are
    // spared because half of a character outside the 16-bit range does not count as printable by
    // itself.
    std::replace_if(
        text.begin(), text.end(), [](QChar letter) { return !letter.isPrint() && !letter.isSurrogate(); }, '?');
    std::fprintf(stderr, "mbtax: %s\n", qUtf8Printable(text));
    return Failed;
}

// Ends in main's handler, before fileAtFault is set, so the message carries no path.
[[noreturn]] void BadUsage(const QString& reason)
{
    throw std::runtime_error((reason + " See mbtax --help.").toStdString());
}

void DescribeUsage(QCommandLineParser& parser)
{
    parser.setApplicationDescription("Calculates the 2020 Manitoba forms of a return file.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("command", "calc: print the tax, the credits and the messages\n"
                                            "efile: print the filing records\n"
                                            "next-year: print what is carried forward\n"
                                            "open: show the pages in a window");
    parser.addPositionalArgument("file", "The return file.");
    parser.addOption({"json", "With calc: print the file again, with every field and the results."});
    parser.addOption({"return", "With efile: which return of a couple, 1 (the default) or 2.", "N", "1"});
}

Request ParseArguments()
{
    QCommandLineParser parser;
    DescribeUsage(parser);
    // Unlike process(), parse() neither prints nor exits, which leaves the reporting to Complain.
    if (!parser.parse(QCoreApplication::arguments()))
        BadUsage(parser.errorText());

    Request request;
    if (parser.isSet("help") || parser.isSet("help-all"))
        request.information = parser.helpText();
    else if (parser.isSet("version"))
        request.information = "mbtax " MBTAX_VERSION "\n";
    // Help and version are answered before any other check, so they need neither a command nor a
    // file.
    if (!request.information.isEmpty())
        return request;

    const QStringList words = parser.positionalArguments();
    // A missing word gives an empty string, and a --return that is not a number gives 0, which the
    // test for less than 1 below refuses.
    request = {words.value(0), words.value(1), parser.isSet("json"), parser.value("return").toInt(), {}};
    // Tested before the number of words, so a lone misspelt command is named in the message.
    if (!words.isEmpty() && !QStringList{"calc", "efile", "next-year", "open"}.contains(request.command))
        BadUsage("Unknown command '" + request.command + "'.");
    if (words.size() != 2 || request.path.isEmpty())
        BadUsage("Give a command and one file.");
    if (request.json && request.command != "calc")
        BadUsage("--json goes with calc.");
    if (parser.isSet("return") && (request.command != "efile" || request.returnNumber < 1))
        BadUsage("--return goes with efile, and is 1 or 2.");
    return request;
}

int Print(const CommandOutput& output)
{
    const std::size_t size = output.text.size();
    // Standard output is buffered, so a full disk may show only at the flush. Both calls have to
    // succeed.
    if (std::fwrite(output.text.constData(), 1, size, stdout) != size || std::fflush(stdout) != 0)
        return Complain(QString("cannot write to standard output: ") + std::strerror(errno));
    return output.hasErrors ? ValidationErrors : Done;
}

CommandOutput RunCommand(const Request& request, ReturnFile& file)
{
    if (request.command == "efile")
        return Efile(file, request.returnNumber);
    if (request.command == "next-year")
        return NextYear(file);
    // What remains is calc: ParseArguments refused unknown commands, and main keeps "open" away
    // from here.
    return request.json ? CalcJson(file) : Calc(file);
}

int OpenWindow(int& argc, char** argv, const QString& path, ReturnFile& file)
{
    // Without a display Qt would abort.
    const QtMessageHandler usualHandler = qInstallMessageHandler([](QtMsgType type, const auto&, const QString&) {
        // Ends the process inside the handler, with status 2, before Qt gets to abort. Other
        // messages are dropped while the application object is being built, after which the usual
        // handler returns.
        if (type == QtFatalMsg)
            std::_Exit(Complain("cannot open a window: no display was found"));
    });
    QApplication application(argc, argv);
    qInstallMessageHandler(usualHandler);

    MainWindow window(path, file);
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    // A closed pipe or a limit on file size is reported like any other output that cannot be written.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    QString fileAtFault;
    try {
        // Qt allows one application object at a time. This one serves the commands that need no
        // display, and is optional so that it can be destroyed before OpenWindow builds a
        // QApplication.
        std::optional<QCoreApplication> console(std::in_place, argc, argv);
        const Request request = ParseArguments();
        if (!request.information.isEmpty())
            return Print({request.information.toUtf8()});

        const ManagerFactory createManager = LoadModule();
        // Set only now, so that a bad argument or a module that fails to load is not blamed on the
        // file.
        fileAtFault = request.path + ": ";
        ReturnFile file = ReturnFile::Read(request.path, createManager);
        file.CheckResults();
        if (request.command != "open")
            return Print(RunCommand(request, file));
        console.reset();
        return OpenWindow(argc, argv, request.path, file);
    } catch (const std::exception& error) {
        return Complain(fileAtFault + error.what());
    }
}
