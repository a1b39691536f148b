// The commands that draw: the image and PDF exports, and the preview. They
// run in a toolkit application without widgets, in the program that
// skirmark hands them to (skirmark-export).
#include "CommandLine.h"
#include "CommandTable.h"
#include "ParallelWork.h"
#include "Translations.h"
#include "assets_init.h"

#include <QtGui/QGuiApplication>

#include <algorithm>
#include <array>

namespace {

// The application object and the translations come before the argument check, so that its message
// appears in the user's language; both must live until the export ends. Hex size, paper and
// overlap are passed on as text, and are "25.4", "A4" and "10" when not given, from the defaults
// of the option table.
int ExportPdf(int& argc, char** argv, const CommandArguments& arguments) {
    QGuiApplication app(argc, argv);
    const Translations translations;
    InitAssets();
    if (arguments.Files.size() != 1)
        return UsageError(QCoreApplication::translate("CommandLine", "--export-pdf needs one FILE"));
    // Ended here, before the toolkit application is torn down.
    return EndCommandProcess(RunExportPdf(arguments.Value("export-pdf"), arguments.Value("hex-size"),
                                          arguments.Value("paper"), arguments.IsSet("landscape"),
                                          arguments.Value("overlap"), arguments.Files.first()));
}

// Two ways to draw: --size fits the whole battlefield into a square of N pixels, and otherwise
// --zoom sets the scale.
int ExportImage(int& argc, char** argv, const CommandArguments& arguments) {
    if (arguments.IsSet("size")) {
        // A preview bounds itself before the toolkit starts.
        LimitPreview();
        // Only ever lowers the number: 8 threads become 2, and 1 stays 1. It is set before the
        // toolkit and the drawing start.
        SetWorkerThreads(std::min(WorkerThreads(), 2));
        QGuiApplication app(argc, argv);
        const Translations translations;
        InitAssets();
        bool ok = false;
        const int pixels = arguments.Value("size").toInt(&ok);
        // toInt() fails on a text such as "12px", and ok tells that apart from a number. --zoom is
        // tested with IsSet() because its default gives it a value even when it is absent.
        if (!ok || pixels < 1 || pixels > MaxThumbnailSize || arguments.Files.size() != 1 || arguments.IsSet("zoom"))
            return UsageError(
                QCoreApplication::translate("CommandLine",
                                            "--export-image --size needs one FILE and N from 1 to %1, without --zoom")
                    .arg(MaxThumbnailSize));
        return EndCommandProcess(RunExportThumbnail(arguments.Value("export-image"), pixels, arguments.Files.first()));
    }
    QGuiApplication app(argc, argv);
    const Translations translations;
    InitAssets();
    bool ok = false;
    // Without --zoom this reads the default "8", so a plain export passes the range test below; 0
    // and 12 do not.
    const int level = arguments.Value("zoom").toInt(&ok);
    if (!ok || level < 1 || level > 11 || arguments.Files.size() != 1)
        return UsageError(
            QCoreApplication::translate("CommandLine", "--export-image needs one FILE and a zoom level from 1 to 11"));
    return EndCommandProcess(RunExportImage(arguments.Value("export-image"), level, arguments.Files.first()));
}

// The names must equal the Option texts of the rows in Commands() that need Toolkit::Gui, as a
// runner is found by its option.
constexpr std::array kExportCommands = {
    ToolkitCommand{"export-pdf", ExportPdf},
    ToolkitCommand{"export-image", ExportImage},
};

}  // namespace

std::span<const ToolkitCommand> ExportCommands() { return kExportCommands; }
