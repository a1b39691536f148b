// The commands that draw (the exports) and the window itself. They run in a
// toolkit application that the program has made.
#include "CommandLine.h"
#include "CommandTable.h"
#include "ParallelWork.h"
#include "RecoveryJournal.h"
#include "assets_init.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtWidgets/QApplication>

#include <algorithm>
#include <array>

namespace {

int ExportPdf(int& argc, char** argv, const CommandArguments& arguments) {
    QApplication app(argc, argv);
    InitAssets();
    if (arguments.Files.size() != 1) return UsageError(QStringLiteral("--export-pdf needs one FILE"));
    return RunExportPdf(arguments.Value("export-pdf"), arguments.Value("hex-size"), arguments.Value("paper"),
                        arguments.IsSet("landscape"), arguments.Value("overlap"), arguments.Files.first());
}

int ExportImage(int& argc, char** argv, const CommandArguments& arguments) {
    if (arguments.IsSet("size")) {
        // A preview bounds itself before the toolkit starts.
        LimitPreview();
        SetWorkerThreads(std::min(WorkerThreads(), 2));
        QApplication app(argc, argv);
        InitAssets();
        bool ok = false;
        const int pixels = arguments.Value("size").toInt(&ok);
        if (!ok || pixels < 1 || pixels > MaxThumbnailSize || arguments.Files.size() != 1 || arguments.IsSet("zoom"))
            return UsageError(QStringLiteral("--export-image --size needs one FILE and N from 1 to %1, without --zoom")
                                  .arg(MaxThumbnailSize));
        return RunExportThumbnail(arguments.Value("export-image"), pixels, arguments.Files.first());
    }
    QApplication app(argc, argv);
    InitAssets();
    bool ok = false;
    const int level = arguments.Value("zoom").toInt(&ok);
    if (!ok || level < 1 || level > 11 || arguments.Files.size() != 1)
        return UsageError(QStringLiteral("--export-image needs one FILE and a zoom level from 1 to 11"));
    return RunExportImage(arguments.Value("export-image"), level, arguments.Files.first());
}

int Window(int& argc, char** argv, const CommandArguments& arguments) {
    if (arguments.Files.size() > 1) return UsageError(QStringLiteral("give at most one FILE to open"));
    QApplication app(argc, argv);
    InitAssets();
    QApplication::setApplicationName(QString::fromUtf8(ProgramName));
    // The desktop matches the window to its menu entry (and its icon) by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(SKIRMARK_APP_ID));
    frmMap window;
    SetMainWindow(&window);
    window.show();
    // Changes a crash or a kill left unsaved are offered first.
    RecoveryJournal journal(window);
    const bool recovered = journal.OfferRecovery();
    if (!recovered && !arguments.Files.isEmpty()) window.OpenFromCommandLine(arguments.Files.first());
    const int status = QApplication::exec();
    // The window ended as asked: its changes were saved or given up.
    journal.Discard();
    SetMainWindow(nullptr);
    return status;
}

constexpr std::array kToolkitCommands = {
    ToolkitCommand{"export-pdf", ExportPdf},
    ToolkitCommand{"export-image", ExportImage},
    ToolkitCommand{"", Window},
};

}  // namespace

std::span<const ToolkitCommand> ToolkitCommands() { return kToolkitCommands; }
