// Start-up of the program: the command line, then the main window.
#include "CommandLine.h"
#include "LoadStages.h"
#include "ParallelWork.h"
#include "assets_init.h"
#include "basMap.h"
#include "basRandom.h"
#include "frmMap.h"

#include <QtCore/QCommandLineParser>
#include <QtWidgets/QApplication>

#include <sched.h>

#include <cstdio>
#include <cstdlib>

namespace {

void QuietToolkitMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "skirmark: %s\n", qPrintable(message));
}

// The end of --help: what the exit status tells a script.
constexpr const char* kExitStatuses =
    "\n"
    "Exit status:\n"
    "  0   success\n"
    "  1   faults in records were reported (hexes skipped or defaults used),\n"
    "      a roll was not valid, or an image or PDF could not be written\n"
    "  2   a file could not be loaded (the load stopped), or the scenario\n"
    "      could not be saved\n"
    "  64  the command line was wrong (for --measure also: a hex off the\n"
    "      battlefield, or a file that gives no battlefield)\n";

bool IsHeadless(const QCommandLineParser& parser) {
    return parser.isSet(QStringLiteral("check")) || parser.isSet(QStringLiteral("build")) ||
           parser.isSet(QStringLiteral("roll")) || parser.isSet(QStringLiteral("export-image")) ||
           parser.isSet(QStringLiteral("export-pdf")) ||
           parser.isSet(QStringLiteral("measure"));
}

}  // namespace

int main(int argc, char* argv[]) {
    const QStringList arguments = DecodeArguments(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Skirmark Mapping System: lays out and shows hex-grid battlefields from map sheets."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the program's version."));
    const QCommandLineOption check(QStringLiteral("check"),
                                   QStringLiteral("Load each FILE alone and print every message it shows."));
    const QCommandLineOption build(QStringLiteral("build"),
                                   QStringLiteral("Build a battlefield of A x D areas from the AREA files "
                                                  "(each PATH[:flip][:mirror]) and save it."),
                                   QStringLiteral("AxD"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Scenario file written by --build."), QStringLiteral("OUT.scn"));
    const QCommandLineOption roll(QStringLiteral("roll"), QStringLiteral("Roll dice written AdB+C and print the result."),
                                  QStringLiteral("EXPR"));
    const QCommandLineOption exportImage(QStringLiteral("export-image"),
                                         QStringLiteral("Draw the battlefield of FILE into a PNG image."),
                                         QStringLiteral("OUT.png"));
    const QCommandLineOption zoom(QStringLiteral("zoom"), QStringLiteral("Zoom level 1 to 11 for --export-image (8)."),
                                  QStringLiteral("LEVEL"), QStringLiteral("8"));
    const QCommandLineOption size(QStringLiteral("size"),
                                  QStringLiteral("For --export-image: fit the whole battlefield into N x N pixels "
                                                 "(a preview; its longer side is N)."),
                                  QStringLiteral("N"));
    const QCommandLineOption measure(QStringLiteral("measure"),
                                     QStringLiteral("--measure FROM TO FILE: print the range, the line of hexes "
                                                    "and what it crosses from hex FROM to hex TO of FILE (each a "
                                                    "label such as A0305 or \"X,Y\")."),
                                     QStringLiteral("FROM"));
    parser.addOptions({help, version, check, build, output, roll, exportImage, zoom, size, measure});
    const QCommandLineOption exportPdf(QStringLiteral("export-pdf"),
                                       QStringLiteral("Print the battlefield of FILE at table scale into a PDF file."),
                                       QStringLiteral("OUT.pdf"));
    const QCommandLineOption hexSize(QStringLiteral("hex-size"),
                                     QStringLiteral("Hex size across the flats in millimetres, 10 to 60, for --export-pdf (25.4)."),
                                     QStringLiteral("MM"), QStringLiteral("25.4"));
    const QCommandLineOption paper(QStringLiteral("paper"), QStringLiteral("Paper for --export-pdf: A4, A3, Letter or Legal (A4)."),
                                   QStringLiteral("PAPER"), QStringLiteral("A4"));
    const QCommandLineOption landscape(QStringLiteral("landscape"), QStringLiteral("Landscape pages for --export-pdf."));
    const QCommandLineOption overlap(QStringLiteral("overlap"),
                                     QStringLiteral("Overlap of neighbouring pages in millimetres for --export-pdf (10)."),
                                     QStringLiteral("MM"), QStringLiteral("10"));
    parser.addOptions({exportPdf, hexSize, paper, landscape, overlap});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Map or scenario file(s)."),
                                 QStringLiteral("[FILE...]"));

    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "skirmark: %s\n", qPrintable(parser.errorText()));
        return ExitUsage;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("skirmark"))), stdout);
        std::fputs(kExitStatuses, stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", ProgramName, ProgramVersion);
        return 0;
    }

    if (parser.isSet(size) && !parser.isSet(exportImage)) {
        std::fprintf(stderr, "skirmark: --size belongs to --export-image\n");
        return ExitUsage;
    }

    // Loading reads and decodes areas on as many threads as the program may run on.
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (::sched_getaffinity(0, sizeof cpus, &cpus) == 0) SetWorkerThreads(CPU_COUNT(&cpus));

    FillZoomTables(basMap());
    basMap().ZoomLevel = 8;
    basMap().ScenarioModified = false;
    SeedRandomFromClock();
    InstallFileSystemReader();

    const QStringList files = parser.positionalArguments();
    if (IsHeadless(parser)) {
        // Headless commands need no display: draw offscreen when asked to draw.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Their output is for people and scripts: the toolkit's own notes about
        // its environment (a missing runtime folder and the like) stay out of it.
        qInstallMessageHandler(QuietToolkitMessages);
        // Checking and building only read, decode and write files: they need
        // no toolkit application, whose set-up (platform, fonts) would cost
        // more than a small build itself.
        if (parser.isSet(check)) {
            if (files.isEmpty()) {
                std::fprintf(stderr, "skirmark: --check needs at least one FILE\n");
                return ExitUsage;
            }
            return RunCheck(files);
        }
        if (parser.isSet(build)) {
            if (!parser.isSet(output) || files.isEmpty()) {
                std::fprintf(stderr, "skirmark: --build needs --output OUT.scn and the AREA files\n");
                return ExitUsage;
            }
            return RunBuild(parser.value(build), parser.value(output), files);
        }
        QApplication app(argc, argv);
        InitAssets();
        if (parser.isSet(roll)) return RunRoll(parser.value(roll));
        if (parser.isSet(exportPdf)) {
            if (files.size() != 1) {
                std::fprintf(stderr, "skirmark: --export-pdf needs one FILE\n");
                return ExitUsage;
            }
            return RunExportPdf(parser.value(exportPdf), parser.value(hexSize), parser.value(paper),
                                parser.isSet(landscape), parser.value(overlap), files.first());
        }
        if (parser.isSet(size)) {
            bool ok = false;
            const int pixels = parser.value(size).toInt(&ok);
            if (!ok || pixels < 1 || pixels > MaxThumbnailSize || files.size() != 1 || parser.isSet(zoom)) {
                std::fprintf(stderr, "skirmark: --export-image --size needs one FILE and N from 1 to %d, "
                                     "without --zoom\n", MaxThumbnailSize);
                return ExitUsage;
            }
            return RunExportThumbnail(parser.value(exportImage), pixels, files.first());
        }
        if (parser.isSet(measure)) {
            if (files.size() != 2) {
                std::fprintf(stderr, "skirmark: --measure needs FROM, TO and one FILE\n");
                return ExitUsage;
            }
            return RunMeasure(parser.value(measure), files.at(0), files.at(1));
        }
        bool ok = false;
        const int level = parser.value(zoom).toInt(&ok);
        if (!ok || level < 1 || level > 11 || files.size() != 1) {
            std::fprintf(stderr, "skirmark: --export-image needs one FILE and a zoom level from 1 to 11\n");
            return ExitUsage;
        }
        return RunExportImage(parser.value(exportImage), level, files.first());
    }

    if (files.size() > 1) {
        std::fprintf(stderr, "skirmark: give at most one FILE to open\n");
        return ExitUsage;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(ProgramName));
    // The desktop matches the window to its menu entry (and its icon) by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(SKIRMARK_APP_ID));
    InitAssets();
    frmMap window;
    SetMainWindow(&window);
    window.show();
    if (!files.isEmpty()) window.OpenFromCommandLine(files.first());
    const int status = QApplication::exec();
    SetMainWindow(nullptr);
    return status;
}
