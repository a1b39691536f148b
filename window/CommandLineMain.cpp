// The program's main() in each of its executables: the command line, then
// the command it chooses (the window when it chooses none), run here or in
// the executable of its toolkit.
#include "CommandLine.h"
#include "CommandTable.h"
#include "LoadStages.h"
#include "SystemReason.h"
#include "Translations.h"
#include "UsersLanguage.h"
#include "WorkerPool.h"
#include "basMap.h"
#include "basRandom.h"

#include <QtCore/QCommandLineParser>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>
#include <string>

namespace {

void QuietToolkitMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "skirmark: %s\n", qPrintable(message));
}

// The folder of the running executable, or "" when the system does not say.
std::string ExecutableFolder() {
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return {};
    path.resize(static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/'));
}

// Runs the executable for a command's toolkit in place of this one, with the
// same command line: installed, it lies in the program's own folder under
// libexec; in the build tree, beside this one. Returns only when it cannot
// be started.
int HandOver(Toolkit needs, char* argv[]) {
    const char* name = needs == Toolkit::Gui       ? "skirmark-export"
                       : needs == Toolkit::Network ? "skirmark-table"
                                                   : "skirmark-window";
    const std::string folder = ExecutableFolder();
    int failure = ENOENT;
    for (const std::string& path : {folder + "/" SKIRMARK_LIBEXEC_FROM_BIN "/" + name, folder + "/" + name}) {
        ::execv(path.c_str(), argv);
        if (errno != ENOENT) failure = errno;
    }
    PrintProblem(QT_TRANSLATE_NOOP("CommandLine", "cannot start %1: %2"), {name, SpokenText(SystemReason(failure))});
    return ExitFailed;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SKIRMARK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define SKIRMARK_SANITIZED 1
#endif
#endif

int EndCommandProcess(int status) {
#ifdef SKIRMARK_SANITIZED
    return status;
#else
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
#endif
}

int RunCommandLine(int argc, char* argv[], std::span<const ToolkitCommand> toolkit) {
    // The worker pool's threads end with the command, before the process exits.
    struct EndWorkers {
        ~EndWorkers() { WorkerPool::EndSharedThreads(); }
    } endWorkers;
    const QStringList arguments = DecodeArguments(argc, argv);
    // A command that says nothing in the user's language runs at once.
    {
        QCommandLineParser parser;
        AddCommandOptions(parser);
        if (parser.parse(arguments)) {
            const Command* command = ChosenCommand(parser);
            if (command->Wordless) return command->Run({parser, parser.positionalArguments()});
        }
    }
    // --help, the parser's messages and the commands' own speak the user's
    // language; a command that makes a toolkit application ends this first.
    std::optional<CommandLineLanguage> language(std::in_place);

    QCommandLineParser parser;
    AddCommandOptions(parser);
    if (!parser.parse(arguments)) return UsageError(parser.errorText());
    const Command* command = ChosenCommand(parser);
    const CommandArguments given{parser, parser.positionalArguments()};
    if (command->AboutTheProgram) return command->Run(given);
    if (const QString problem = OptionProblem(parser); !problem.isEmpty()) return UsageError(problem);
    const auto runner = std::find_if(toolkit.begin(), toolkit.end(), [command](const ToolkitCommand& row) {
        return std::strcmp(row.Option, command->Option) == 0;
    });
    if (!command->Run && runner == toolkit.end()) return HandOver(command->Needs, argv);
    if (!command->Run) language.reset();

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
        if (command->Run) return EndCommandProcess(command->Run(given));
        return runner->Run(argc, argv, given);
    } catch (const std::bad_alloc&) {
        // Said without needing memory (so in English: a translation would
        // need it), and ended as a failure, not an abort.
        std::fputs("skirmark: not enough memory\n", stderr);
        return ExitFailed;
    }
}
