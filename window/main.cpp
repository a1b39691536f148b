// Start-up of the program: the command line, then the command it chooses
// (the window when it chooses none).
#include "CommandLine.h"
#include "CommandTable.h"
#include "LoadStages.h"
#include "basMap.h"
#include "basRandom.h"

#include <QtCore/QCommandLineParser>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

void QuietToolkitMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "skirmark: %s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char* argv[]) {
    const QStringList arguments = DecodeArguments(argc, argv);

    QCommandLineParser parser;
    AddCommandOptions(parser);
    if (!parser.parse(arguments)) return UsageError(parser.errorText());
    const Command* command = ChosenCommand(parser);
    const CommandArguments given{parser, parser.positionalArguments()};
    if (command->AboutTheProgram) return command->Run(given);
    if (const QString problem = OptionProblem(parser); !problem.isEmpty()) return UsageError(problem);

    FillZoomTables(basMap());
    basMap().ZoomLevel = 8;
    basMap().ScenarioModified = false;
    SeedRandomFromClock();
    InstallFileSystemReader();

    if (*command->Option) {
        // Commands need no display: draw offscreen when asked to draw.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Their output is for people and scripts: the toolkit's own notes about
        // its environment (a missing runtime folder and the like) stay out of it.
        qInstallMessageHandler(QuietToolkitMessages);
    }
    // Commands that only read, decode and write files need no toolkit
    // application, whose set-up (platform, fonts) would cost more than a
    // small build itself.
    try {
        if (command->Run) return command->Run(given);
        const auto toolkit = ToolkitCommands();
        const auto runner = std::find_if(toolkit.begin(), toolkit.end(), [command](const ToolkitCommand& row) {
            return std::strcmp(row.Option, command->Option) == 0;
        });
        return runner->Run(argc, argv, given);
    } catch (const std::bad_alloc&) {
        // Said without needing memory, and ended as a failure, not an abort.
        std::fputs("skirmark: not enough memory\n", stderr);
        return ExitFailed;
    }
}
