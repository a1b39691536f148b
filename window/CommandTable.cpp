// The options and commands of the command line, and the commands that need
// no more than Qt Core.
#include "CommandTable.h"

#include "CommandLine.h"
#include "ConsoleUserInterface.h"
#include "basMap.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// A text of the command line in the user's language.
QString Text(const char* text) { return QCoreApplication::translate("CommandLine", text); }

// The end of --help: what the exit status tells a script.
constexpr const char* kExitStatuses =
    QT_TRANSLATE_NOOP("CommandLine",
                      "\n"
                      "Exit status, the same rule for every command:\n"
                      "  0   success\n"
                      "  1   the command did its work, but faults in records were reported\n"
                      "      (hexes skipped, defaults used, or a game's record cut short at a\n"
                      "      bad line); --path found no way; or a roll was not valid\n"
                      "  2   the command could not do its work: a file could not be loaded (the\n"
                      "      load stopped, or it gave no battlefield), memory ran out, its output\n"
                      "      could not be written, or a game's record was changed\n"
                      "  64  the command line was wrong (for --measure and --path also: a hex\n"
                      "      off the battlefield, or a rules file that cannot be read or is not\n"
                      "      valid; for --replay: a step past the end of the game)\n");

// Each row is positional: names, help text, value name, default, owning commands.
// QT_TRANSLATE_NOOP leaves the help text a plain literal, so the array can be constexpr;
// AddCommandOptions() translates it later. The runners look options up by these names as text, so
// a renamed row must be renamed in the IsSet() and Value() calls and in the BelongsTo lists too,
// which the compiler does not check. A default quoted in a help text, such as the 8 of "zoom" or
// the 25.4 of "hex-size", is written twice and must be changed in both places.
constexpr std::array kOptions = {
    CommandOption{"h|help", QT_TRANSLATE_NOOP("CommandLine", "Show this help."), nullptr, nullptr, nullptr},
    CommandOption{"version",
                  QT_TRANSLATE_NOOP("CommandLine", "Show the program's version."),
                  nullptr, nullptr, nullptr},
    CommandOption{"check",
                  QT_TRANSLATE_NOOP("CommandLine", "Load each FILE alone and print every message it shows."),
                  nullptr, nullptr, nullptr},
    CommandOption{"build",
                  QT_TRANSLATE_NOOP("CommandLine", "Build a battlefield of A x D areas from the AREA files (each "
                                                   "PATH[:flip][:mirror]) and save it."),
                  "AxD", nullptr, nullptr},
    CommandOption{"o|output",
                  QT_TRANSLATE_NOOP("CommandLine", "Scenario file written by --build."),
                  "OUT.scn", nullptr, nullptr},
    CommandOption{"roll",
                  QT_TRANSLATE_NOOP("CommandLine", "Roll dice written AdB+C and print the result."),
                  "EXPR", nullptr, nullptr},
    CommandOption{"export-image",
                  QT_TRANSLATE_NOOP("CommandLine", "Draw the battlefield of FILE into a PNG image."),
                  "OUT.png", nullptr, nullptr},
    CommandOption{"zoom",
                  QT_TRANSLATE_NOOP("CommandLine", "Zoom level 1 to 11 for --export-image (8)."),
                  "LEVEL", "8", nullptr},
    CommandOption{"size",
                  QT_TRANSLATE_NOOP("CommandLine", "For --export-image: fit the whole battlefield into N x N pixels "
                                                   "(a preview; its longer side is N)."),
                  "N", nullptr, "export-image"},
    CommandOption{"measure",
                  QT_TRANSLATE_NOOP("CommandLine", "--measure FROM TO FILE: print the range, the line of hexes and "
                                                   "what it crosses from hex FROM to hex TO of FILE (each a label "
                                                   "such as A0305 or \"X,Y\")."),
                  "FROM", nullptr, nullptr},
    CommandOption{"path",
                  QT_TRANSLATE_NOOP("CommandLine", "--path FROM TO FILE: print the cost, the hexes and the final "
                                                   "facing of the cheapest move from hex FROM to hex TO of FILE."),
                  "FROM", nullptr, nullptr},
    CommandOption{"rules",
                  QT_TRANSLATE_NOOP("CommandLine", "Rules file (JSON) for --measure and --path; with it, or with "
                                                   "--facing, --measure also prints the sight verdict and the arc."),
                  "R.json", nullptr, "measure|path"},
    CommandOption{"facing",
                  QT_TRANSLATE_NOOP("CommandLine", "Facing 1 to 6 (0: none) of the unit on FROM for --measure and "
                                                   "--path (else that of a unit standing there)."),
                  "F", nullptr, "measure|path"},
    CommandOption{"export-pdf",
                  QT_TRANSLATE_NOOP("CommandLine", "Print the battlefield of FILE at table scale into a PDF file."),
                  "OUT.pdf", nullptr, nullptr},
    CommandOption{"hex-size",
                  QT_TRANSLATE_NOOP("CommandLine", "Hex size across the flats in millimetres, 10 to 60, for "
                                                   "--export-pdf (25.4)."),
                  "MM", "25.4", nullptr},
    CommandOption{"paper",
                  QT_TRANSLATE_NOOP("CommandLine", "Paper for --export-pdf: A4, A3, Letter or Legal (A4)."),
                  "PAPER", "A4", nullptr},
    CommandOption{"landscape",
                  QT_TRANSLATE_NOOP("CommandLine", "Landscape pages for --export-pdf."),
                  nullptr, nullptr, nullptr},
    CommandOption{"overlap",
                  QT_TRANSLATE_NOOP("CommandLine", "Overlap of neighbouring pages in millimetres for --export-pdf "
                                                   "(10)."),
                  "MM", "10", nullptr},
    CommandOption{"record",
                  QT_TRANSLATE_NOOP("CommandLine", "List the steps of a game: number, turn, player, what."),
                  "GAME.skg", nullptr, nullptr},
    CommandOption{"replay",
                  QT_TRANSLATE_NOOP("CommandLine", "Write the battlefield of a game after step N (--step N, 0 = the "
                                                   "start; the last step without it) to -o OUT.scn."),
                  "GAME.skg", nullptr, nullptr},
    CommandOption{"step", QT_TRANSLATE_NOOP("CommandLine", "Step number for --replay."), "N", nullptr, "replay"},
    CommandOption{"join",
                  QT_TRANSLATE_NOOP("CommandLine", "Join the shared table in the chat room ROOM (name@service): "
                                                   "with -o OUT.skg as a watcher that writes its game and leaves; "
                                                   "without it, in the window."),
                  "ROOM", nullptr, nullptr},
    CommandOption{"host",
                  QT_TRANSLATE_NOOP("CommandLine", "Start the window hosting FILE (a game; a new game when FILE is "
                                                   "a scenario or map sheet) at the shared table in the chat room "
                                                   "ROOM."),
                  "ROOM", nullptr, nullptr},
    CommandOption{"jid",
                  QT_TRANSLATE_NOOP("CommandLine", "The XMPP account (user@server) for --join and --host."),
                  "JID", nullptr, "join|host"},
    CommandOption{"server",
                  QT_TRANSLATE_NOOP("CommandLine", "The XMPP server for --join and --host, when not the account's "
                                                   "own: HOST or HOST:PORT."),
                  "HOST[:PORT]", nullptr, "join|host"},
    CommandOption{"ca-file",
                  QT_TRANSLATE_NOOP("CommandLine", "A certificate to trust for the server of --join and --host, "
                                                   "besides the system's."),
                  "CERT", nullptr, "join|host"},
    CommandOption{"password-file",
                  QT_TRANSLATE_NOOP("CommandLine", "A file whose first line is the account's password, for --join "
                                                   "and --host (else the desktop's keyring, else the window asks)."),
                  "FILE", nullptr, "join|host"},
    CommandOption{"seconds",
                  QT_TRANSLATE_NOOP("CommandLine", "How long --join -o waits for the game (30)."),
                  "S", nullptr, "join"},
};

// Takes the help text from the parser, so it lists just what AddCommandOptions() registered, then
// adds the exit statuses, for which the parser has no place.
int Help(const CommandArguments& arguments) {
    // Qt writes this placeholder in the usage line when no application object exists to name the
    // program; where it does not occur, the replace changes nothing. fputs() prints the text as it
    // is, so a percent sign in a help text is not read as a format.
    std::fputs(qPrintable(arguments.Parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                              QStringLiteral("skirmark"))),
               stdout);
    // The whole block is one translation key: changing any character of it, line breaks included,
    // parts it from its translations, and the source text is printed instead.
    std::fputs(qPrintable(Text(kExitStatuses)), stdout);
    return 0;
}

// Prints nothing that is translated, which is what lets its row in kCommands be marked Wordless. A
// translated word added here would need that mark removed.
int Version(const CommandArguments&) {
    std::printf("%s %s\n", ProgramName, ProgramVersion);
    return 0;
}

// The switch has no value of its own; the files are the positional arguments. An empty list is a
// wrong command line, not a check that found nothing.
int Check(const CommandArguments& arguments) {
    if (arguments.Files.isEmpty())
        return UsageError(QCoreApplication::translate("CommandLine", "--check needs at least one FILE"));
    return RunCheck(arguments.Files);
}

// The value of --build is the size as text, such as "2x3", and goes on as typed, as do the area
// names with their ":flip" and ":mirror" endings. Only the presence of an output and of at least
// one area is checked here.
int Build(const CommandArguments& arguments) {
    if (!arguments.IsSet("output") || arguments.Files.isEmpty())
        return UsageError(
            QCoreApplication::translate("CommandLine", "--build needs --output OUT.scn and the AREA files"));
    return RunBuild(arguments.Value("build"), arguments.Value("output"), arguments.Files);
}

int Roll(const CommandArguments& arguments) { return RunRoll(arguments.Value("roll")); }

// --rules and --facing, each when given.
RulesArguments RulesOptions(const CommandArguments& arguments) {
    // Each field is set only when its option was given and otherwise keeps what RulesArguments
    // starts with. Value() gives an empty text for an absent option, so copying it without asking
    // would make an absent option look like an empty one.
    RulesArguments rules;
    if (arguments.IsSet("rules")) rules.RulesFile = arguments.Value("rules");
    if (arguments.IsSet("facing")) rules.Facing = arguments.Value("facing");
    return rules;
}

// An option takes a single value, so FROM is the value of --measure while TO and FILE arrive as
// positional arguments. "--measure A0305 A0410 x.scn" gives "A0305" as the value and Files =
// {"A0410", "x.scn"}, hence the test for two.
int Measure(const CommandArguments& arguments) {
    if (arguments.Files.size() != 2)
        return UsageError(QCoreApplication::translate("CommandLine", "--measure needs FROM, TO and one FILE"));
    return RunMeasure(arguments.Value("measure"), arguments.Files.at(0), arguments.Files.at(1),
                      RulesOptions(arguments));
}

// Splits its three arguments as Measure() does, with TO first and FILE second in Files, and reads
// --rules and --facing through the same helper, so both commands take them alike.
int Path(const CommandArguments& arguments) {
    if (arguments.Files.size() != 2)
        return UsageError(QCoreApplication::translate("CommandLine", "--path needs FROM, TO and one FILE"));
    return RunPath(arguments.Value("path"), arguments.Files.at(0), arguments.Files.at(1), RulesOptions(arguments));
}

// The game is the value of --record itself, so a positional argument would be a second file and is
// refused rather than ignored.
int Record(const CommandArguments& arguments) {
    if (!arguments.Files.isEmpty())
        return UsageError(QCoreApplication::translate("CommandLine", "--record takes one GAME.skg"));
    return RunRecord(arguments.Value("record"));
}

// The game is the option's value here too, so Files must be empty. The "step" row has no default,
// so without --step an empty text is passed on, which stands for the last step.
int Replay(const CommandArguments& arguments) {
    if (!arguments.IsSet("output") || !arguments.Files.isEmpty())
        return UsageError(QCoreApplication::translate("CommandLine", "--replay needs one GAME.skg and -o OUT.scn"));
    return RunReplay(arguments.Value("replay"), arguments.Value("step"), arguments.Value("output"));
}

// The order is the precedence when several command options are given: "--help --check x.map" shows
// the help, and --check wins over --build. The row with the empty option must stay last, since
// ChosenCommand() accepts it without a test and would not reach a row below it. A row whose Run is
// nullptr needs a ToolkitCommand with the same option text.
constexpr std::array kCommands = {
    Command{"help", Toolkit::Core, true, Help},
    Command{"version", Toolkit::Core, true, Version, nullptr, true},
    Command{"check", Toolkit::Core, false, Check},
    Command{"build", Toolkit::Core, false, Build},
    Command{"roll", Toolkit::Core, false, Roll},
    Command{"export-pdf", Toolkit::Gui, false, nullptr},
    Command{"measure", Toolkit::Core, false, Measure},
    Command{"path", Toolkit::Core, false, Path},
    Command{"record", Toolkit::Core, false, Record},
    Command{"replay", Toolkit::Core, false, Replay},
    // With -o the game is written; without it the window sits at the table.
    Command{"join", Toolkit::Network, false, nullptr, "output"},
    Command{"host", Toolkit::Widgets, false, nullptr},
    Command{"export-image", Toolkit::Gui, false, nullptr},
    Command{"", Toolkit::Widgets, false, nullptr},
};

}  // namespace

// The span points into an array that lives as long as the program, so callers may keep it. The
// same holds for Commands() and for the pointer ChosenCommand() returns.
std::span<const CommandOption> CommandOptions() { return kOptions; }

std::span<const Command> Commands() { return kCommands; }

// Must run before the parser parses, as Qt knows only the options added by then. The texts are
// translated at this moment, so a translator installed afterwards does not change them.
void AddCommandOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Skirmark Mapping System: lays out and shows hex-grid battlefields from map sheets."));
    for (const CommandOption& row : kOptions) {
        // "o|output" becomes the two names "o" and "output" of one option, so -o and --output set
        // the same thing and either name finds it.
        QCommandLineOption option(QString::fromLatin1(row.Names).split(QLatin1Char('|')), Text(row.Description));
        // In Qt the value name is what makes an option take a value. Without it "landscape" is a
        // switch, and the word after it counts as a positional argument.
        if (row.ValueName) option.setValueName(QString::fromLatin1(row.ValueName));
        // A default shows up in value() but not in isSet(): without --zoom, Value("zoom") is "8"
        // while IsSet("zoom") is false. ExportImage() relies on both.
        if (row.Default) option.setDefaultValue(QString::fromLatin1(row.Default));
        // Qt refuses an option when one of its names is already taken, so a name may occur in only
        // one row of the table.
        parser.addOption(option);
    }
    // This only shapes the usage line and the help. Qt does not limit the number of files by it,
    // which is why the runners count Files themselves.
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("CommandLine", "Map or scenario file(s)."),
                                 QStringLiteral("[FILE...]"));
}

// Returns the first row that fits, so the result depends on the order of kCommands as well as on
// the options given.
const Command* ChosenCommand(const QCommandLineParser& parser) {
    // A row fits when its option is empty, or when its option and, if it names one, its WithOption
    // are both set. "--join ROOM -o g.skg" stops at the "join" row; "--join ROOM" alone passes it
    // by, matches nothing further down and ends at the window's row.
    for (const Command& command : kCommands)
        if (!*command.Option || (parser.isSet(QString::fromLatin1(command.Option)) &&
                                 (!command.WithOption || parser.isSet(QString::fromLatin1(command.WithOption)))))
            return &command;
    // Reached only if the table has no row with an empty option; with that row in place the loop
    // has returned before.
    return nullptr;
}

// Stops at the first misplaced option in table order, so one message is given even when several
// options are out of place.
QString OptionProblem(const QCommandLineParser& parser) {
    for (const CommandOption& row : kOptions) {
        // Options without an owner are not checked here. --output, for one, serves --build,
        // --replay and --join, and the commands that need it ask for it themselves.
        if (!row.BelongsTo) continue;
        // The last name is the long one, "output" of "o|output", so the message can put "--"
        // before it; a row with one name gives that name.
        const QString name = QString::fromLatin1(row.Names).split(QLatin1Char('|')).constLast();
        // An option may belong to several commands ("measure|path").
        const QStringList commands = QString::fromLatin1(row.BelongsTo).split(QLatin1Char('|'));
        // One of the owners is enough: --facing passes with --path even though --measure is
        // absent.
        const bool commandGiven =
            std::any_of(commands.begin(), commands.end(), [&parser](const QString& command) { return parser.isSet(command); });
        // Joining with " or --" completes the "--" already in the sentence: --facing alone gives
        // "--facing belongs to --measure or --path", and --step alone "--step belongs to
        // --replay". An option that merely has a default is not set and raises no complaint.
        if (parser.isSet(name) && !commandGiven)
            return QCoreApplication::translate("CommandLine", "--%1 belongs to --%2")
                .arg(name, commands.join(QCoreApplication::translate("CommandLine", " or --")));
    }
    return {};
}

// Returns the status as well as printing, so a runner can refuse its arguments and end in a single
// return statement.
int UsageError(const QString& text) {
    // The text may quote the command line (an unknown option, for one).
    std::fprintf(stderr, "skirmark: %s\n", EscapeControls(text.toStdString()).c_str());
    return ExitUsage;
}
