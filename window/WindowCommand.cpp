// The window itself, in the program that skirmark hands it to
// (skirmark-window).
#include "CommandLine.h"
#include "CommandTable.h"
#include "RecoveryJournal.h"
#include "Translations.h"
#include "assets_init.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtWidgets/QApplication>

#include <array>

namespace {

int Window(int& argc, char** argv, const CommandArguments& arguments) {
    if (arguments.Files.size() > 1) {
        const CommandLineLanguage language;
        return UsageError(QCoreApplication::translate("CommandLine", "give at most one FILE to open"));
    }
    QApplication app(argc, argv);
    const Translations translations;
    InitAssets();
    QApplication::setApplicationName(QString::fromUtf8(ProgramName));
    // The desktop matches the window to its menu entry (and its icon) by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(SKIRMARK_APP_ID));
    frmMap window;
    window.RestoreLayout();
    window.show();
    // Changes a crash or a kill left unsaved are offered first.
    RecoveryJournal journal(window);
    const bool recovered = journal.OfferRecovery();
    if (!recovered && !arguments.Files.isEmpty()) window.OpenFromCommandLine(arguments.Files.first());
    // --host ROOM FILE, or --join ROOM without -o: the window sits at that table.
    if (arguments.IsSet("host") || arguments.IsSet("join")) {
        const bool hosting = arguments.IsSet("host");
        window.SitAtTableFromCommandLine(hosting, arguments.Value(hosting ? "host" : "join"), arguments.Value("jid"),
                                         arguments.Value("server"), arguments.Value("ca-file"),
                                         arguments.Value("password-file"));
    }
    const int status = QApplication::exec();
    // The window ended as asked: its changes were saved or given up.
    journal.Discard();
    return status;
}

constexpr std::array kWindowCommands = {
    ToolkitCommand{"", Window},
    ToolkitCommand{"host", Window},
};

}  // namespace

std::span<const ToolkitCommand> WindowCommands() { return kWindowCommands; }
