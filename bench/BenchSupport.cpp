/*
 * Supplies the data, the window and the run sequence that the benchmark programs share.
 * RunBenchmarks sets up the application and the one shared battlefield, then runs the registered
 * benchmarks. LoadAreas turns a list of sheet paths, from the examples or the generator script,
 * into a loaded battlefield. The load reports to a SilentUserInterface, which passes the display
 * request on to its view if it has one.
 */
#include "BenchSupport.h"

#include "LoadPipeline.h"
#include "LoadStages.h"
#include "MapView.h"
#include "assets_init.h"
#include "basMap.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>

void SilentUserInterface::BattlefieldDisplayed() {
    RecordingUserInterface::BattlefieldDisplayed();
    if (ShownView) ShownView->ShowMap();
}

Battlefield& BenchBattlefield() {
    // Never destroyed, as the program's: freeing millions of hexes at exit
    // would only delay the end.
    static Battlefield& battlefield = *new Battlefield;
    return battlefield;
}

LoadSettings BenchLoad(const SilentUserInterface& ui) { return LoadSettings{DisplayLoadStages(ui.ShownView), {}}; }

std::string BenchDataFolder() {
    const QByteArray given = qgetenv("SKIRMARK_BENCH_DATA");
    return given.isEmpty() ? QDir::tempPath().toStdString() + "/skirmark_bench_data" : given.toStdString();
}

std::vector<std::string> GeneratedSheets(int across, int down, int width, int height) {
    const std::string folder = BenchDataFolder() + "/" + std::to_string(across) + "x" + std::to_string(down) + "_" +
                               std::to_string(width) + "x" + std::to_string(height);
    const std::string list = folder + ".txt";
    // The list file marks a finished set: while it exists the script is not run again. For 25 x 25
    // sheets of 15 x 17 it is 25x25_15x17.txt, beside the folder of that name.
    if (!QFile::exists(QString::fromStdString(list))) {
        const QStringList arguments = {QStringLiteral(SKIRMARK_SOURCE_DIR "/bench/make_battlefield.py"),
                                       QString::fromStdString(folder), QString::number(across), QString::number(down),
                                       QString::number(width), QString::number(height), QStringLiteral("--list"),
                                       QString::fromStdString(list)};
        if (QProcess::execute(QStringLiteral("python3"), arguments) != 0) std::fprintf(stderr, "no sheets made\n");
    }
    std::vector<std::string> paths;
    std::ifstream in(list);
    // A list that cannot be opened gives no lines, so the result is then empty.
    for (std::string line; std::getline(in, line);) paths.push_back(line);
    return paths;
}

std::vector<std::string> ExampleSheetGrid(int across, int down) {
    static const char* const kSheets[] = {"Hillcrest.map", "Lowmarsh.map", "Riverford.map"};
    std::vector<std::string> files;
    // Adding the row number a / across shifts the pattern between rows. With 25 across, row 0
    // starts with sheet 0, while row 1 (a = 25) starts with (175 + 1) % 3 = 2.
    for (int a = 0; a < across * down; ++a)
        files.push_back(std::string(SKIRMARK_SOURCE_DIR) + "/examples/maps/" + kSheets[(a * 7 + a / across) % 3]);
    return files;
}

void LoadAreas(Battlefield& m, SilentUserInterface& ui, int across, int down, const std::vector<std::string>& files) {
    ClearMapFiles(m);
    for (const std::string& file : files) AddMapFile(m, file, false, false);
    m.MapAreasAcross = across;
    m.MapAreasDown = down;
    m.ScenarioModified = false;
    LoadBattlefield(m, ui, BenchLoad(ui));
}

long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    const std::string name(field);
    for (std::string line; std::getline(status, line);) {
        // Only a match at the start of the line counts. stol skips the blanks after the name and
        // stops before the unit; a field that is not found gives 0.
        if (line.rfind(name, 0) == 0) return std::stol(line.substr(name.size()));
    }
    return 0;
}

BenchWindow::BenchWindow(Battlefield& m) {
    // The extra 17 pixels each way leave room for the scroll bars.
    Frame.resize(1920 + 17, 1080 + 17);
    View = std::make_unique<MapView>(&Frame, m, Ui);
    Frame.show();
}

// Defined here, where MapView is complete, because the unique_ptr needs the full type to delete
// it. View is declared last, so it goes before its parent Frame and before Ui.
BenchWindow::~BenchWindow() = default;

int RunBenchmarks(int argc, char** argv, const std::function<void()>& beforeQuit) {
    // The platform is read when QApplication is constructed, so it must be set before that. A
    // value already given in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitAssets();
    FillZoomTables(BenchBattlefield());
    InstallFileSystemReader();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs while app still exists, so widgets held in static storage can be deleted here.
    if (beforeQuit) beforeQuit();
    return 0;
}
