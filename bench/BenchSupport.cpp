#include "BenchSupport.h"

#include "LoadPipeline.h"
#include "LoadStages.h"
#include "MapView.h"
#include "assets_init.h"
#include "basMap.h"

#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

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

std::vector<std::string> ExampleSheetGrid(int across, int down) {
    static const char* const kSheets[] = {"Hillcrest.map", "Lowmarsh.map", "Riverford.map"};
    std::vector<std::string> files;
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
        if (line.rfind(name, 0) == 0) return std::stol(line.substr(name.size()));
    }
    return 0;
}

BenchWindow::BenchWindow(Battlefield& m) {
    Frame.resize(1920 + 17, 1080 + 17);
    View = std::make_unique<MapView>(&Frame, m, Ui);
    Frame.show();
}

BenchWindow::~BenchWindow() = default;

int RunBenchmarks(int argc, char** argv, const std::function<void()>& beforeQuit) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitAssets();
    FillZoomTables(BenchBattlefield());
    InstallFileSystemReader();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (beforeQuit) beforeQuit();
    return 0;
}
