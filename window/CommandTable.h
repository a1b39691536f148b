#pragma once
// The command line as data: the options the program takes and the commands
// they select. The program parses the options of the table and runs the
// first command, in the table's order, whose option is given; without one,
// the window opens on the FILE given, if any.
//
// A new command is a row of CommandOptions() for its option (and one for
// each option it takes), a row of Commands() and the function it runs.
#include <QtCore/QCommandLineParser>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <span>

// What a command loads of the toolkit beyond Qt Core.
enum class Toolkit {
    Core,     // reads, decodes, writes text: no pictures, no window
    Gui,      // draws pictures or pages, without a window
    Widgets,  // the window
    Network,  // a shared table over the network: the chat client and its TLS
};

struct CommandOption {
    const char* Names;        // "o|output": its names, separated by '|'
    const char* Description;  // for --help
    const char* ValueName;    // nullptr: a switch without a value
    const char* Default;      // nullptr: no default value
    const char* BelongsTo;    // nullptr, or the commands the option is for ("measure|path")
};

// What a command is given: the options as parsed and the positional arguments.
struct CommandArguments {
    const QCommandLineParser& Parser;
    QStringList Files;

    bool IsSet(const char* name) const { return Parser.isSet(QString::fromLatin1(name)); }
    QString Value(const char* name) const { return Parser.value(QString::fromLatin1(name)); }
};

struct Command {
    const char* Option;  // the option that selects it; "" for the window, chosen without one
    Toolkit Needs;
    // Tells about the program (--help, --version): runs before any set-up
    // and before the other options are checked.
    bool AboutTheProgram;
    // Runs it and returns the exit status; nullptr for the commands that
    // need more than Qt Core, which ExportCommands() and WindowCommands() run.
    int (*Run)(const CommandArguments&);
    // Chosen only when this option is given too (nullptr: always); without
    // it the search goes on to the rows below.
    const char* WithOption = nullptr;
    // Says nothing in the user's language (--version): runs before the
    // application and the translations are made, which cost more than it.
    bool Wordless = false;
};

// The options in the order --help lists them.
std::span<const CommandOption> CommandOptions();
// The commands in the order they are looked for.
std::span<const Command> Commands();
// The runners of the commands that load more than Qt Core (Needs Gui,
// Widgets or Network), by option. Each checks its arguments, then makes the toolkit
// application it needs of argc and argv.
struct ToolkitCommand {
    const char* Option;
    int (*Run)(int& argc, char** argv, const CommandArguments&);
};
// Those of skirmark-export: the image and PDF exports (Toolkit::Gui).
std::span<const ToolkitCommand> ExportCommands();
// That of skirmark-window: the window (Toolkit::Widgets).
std::span<const ToolkitCommand> WindowCommands();
// That of skirmark-table: --join (Toolkit::Network).
std::span<const ToolkitCommand> TableCommands();

// The program's main(), in each of its executables. skirmark itself, linked
// to Qt Core alone, runs the commands that need no more; it hands every
// other command, with the whole command line, to the executable of its
// toolkit (skirmark-export, skirmark-window or skirmark-table, which have
// its runner in toolkit), so that only they load the libraries of pictures,
// windows and the network.
int RunCommandLine(int argc, char* argv[], std::span<const ToolkitCommand> toolkit);

// The parser set up with every option of the table.
void AddCommandOptions(QCommandLineParser& parser);
// The first command of the table whose option is set; the window when none is.
const Command* ChosenCommand(const QCommandLineParser& parser);
// The problem with the options given, as printed after "skirmark: " (an
// option without the command it belongs to); empty when there is none.
QString OptionProblem(const QCommandLineParser& parser);

// Prints "skirmark: TEXT" on the error output and returns the usage status.
int UsageError(const QString& text);
