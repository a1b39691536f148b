// The command line as texts for the option parser, and the bytes behind them.
//
// File names on Linux are bytes. The toolkit reads each argument in the
// system's encoding (UTF-8), which turns bytes outside it (a name from an older
// Latin-1 system, for one) into replacement characters, and the file can no
// longer be found. Such an argument is read byte for byte instead, and its
// bytes are kept, so that a path given on the command line always names the
// file that was given.
#include "CommandLine.h"
#include "ConsoleUserInterface.h"
#include "LoadPipeline.h"
#include "LoadStages.h"
#include "MapCheck.h"
#include "UserInterface.h"
#include "UsersLanguage.h"
#include "TextArgs.h"
#include "basMap.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QHash>

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace {

QHash<QString, QByteArray>& RawArguments() {
    static QHash<QString, QByteArray> raw;
    return raw;
}

}  // namespace

QStringList DecodeArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        QString text = QString::fromLocal8Bit(bytes);
        if (text.toLocal8Bit() != bytes) {
            text = QString::fromLatin1(bytes);
            RawArguments().insert(text, bytes);
        }
        arguments << text;
    }
    return arguments;
}

std::string ArgumentBytes(const QString& argument) {
    const auto raw = RawArguments().constFind(argument);
    if (raw != RawArguments().cend()) return raw->toStdString();
    return QFile::encodeName(argument).toStdString();
}

std::string CommandLineText(const char* text, std::initializer_list<std::string_view> args) {
    return WithArgs(QCoreApplication::translate("CommandLine", text), args);
}

void PrintProblem(const char* text, std::initializer_list<std::string_view> args) {
    std::fprintf(stderr, "skirmark: %s\n", CommandLineText(text, args).c_str());
}

std::string Quoted(const QString& argument) {
    std::string quoted = "'";
    quoted += EscapeControls(ArgumentBytes(argument));
    quoted += '\'';
    return quoted;
}

namespace {

// The console of a command: every message printed in the user's language
// (when there is somewhere to print it) and graded on its English, none kept.
// A stream without a buffer: what is written to it goes nowhere.
struct Nowhere {
    std::ostream NoStream{nullptr};
};

class CommandConsole : private Nowhere, public ConsoleUserInterface {
public:
    explicit CommandConsole(std::ostream* messages)
        : ConsoleUserInterface(messages ? *messages : NoStream, false, messages ? std::cerr : NoStream) {
        Language = UsersLanguage();
        OnMessage = [this](const ShownMessage& message) {
            // The join's "merged water" only tells what it did.
            if (message.Title == ProgramName && message.Text == "merged water") return;
            Status = std::max(Status,
                              CheckStatusOfMessage(message.Text) == CheckRecordFaults ? ExitRecordFaults : ExitFailed);
        };
    }

    int Status = ExitSuccess;
};

}  // namespace

int OpenBattlefieldArgument(Battlefield& m, const QString& file, const char* purpose, std::ostream* messages,
                            const MapFileSource& files) {
    CommandConsole console(messages);
    OpenScenario(m, console, ArgumentBytes(file), LoadSettings{ReportedLoadStages(), files});
    if (m.TotalWidth > 0 && m.TotalHeight > 0) return std::min(console.Status, ExitRecordFaults);
    PrintProblem(QT_TRANSLATE_NOOP("CommandLine", "%1 gave no battlefield to %2"),
                 {Quoted(file), QCoreApplication::translate("CommandLine", purpose).toStdString()});
    return ExitFailed;
}
