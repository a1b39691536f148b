#pragma once
// What the benchmark programs share: a user interface that keeps quiet,
// grids of sheets loaded as the wizard loads them, the process's memory
// figures, a shown 1920 x 1080 map view and the programs' main().
#include "LoadPipeline.h"
#include "RecordingUserInterface.h"

#include <QtWidgets/QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class MapView;

// Says nothing and draws no progress; shows ShownView's map when the display
// asks, as the main window does.
class SilentUserInterface : public RecordingUserInterface {
public:
    MapView* ShownView = nullptr;
    void SetStatus(const std::string&) override {}
    void SetProgressBarValue(float) override {}
    void IncrementProgressBarValue() override {}
    void BattlefieldDisplayed() override;
};

// The battlefield the benchmarks of a program load and show, one after
// another (the large ones are loaded once and kept).
Battlefield& BenchBattlefield();

// The settings of a load reported to ui: the display's stages, showing the
// battlefield in ui's view (none: only reported).
LoadSettings BenchLoad(const SilentUserInterface& ui);

// across x down areas of the example sheets of normal ground, mixed.
std::vector<std::string> ExampleSheetGrid(int across, int down);

// The folder of the benchmarks' generated files: $SKIRMARK_BENCH_DATA, or a
// folder in the temporary folder.
std::string BenchDataFolder();

// The paths of across x down different sheets of width x height hexes, made
// by bench/make_battlefield.py into BenchDataFolder() when missing, in area order.
std::vector<std::string> GeneratedSheets(int across, int down, int width, int height);

// Loads the files (one per area, in row order) into m as an across x down
// battlefield, reported to ui and shown in its view.
void LoadAreas(Battlefield& m, SilentUserInterface& ui, int across, int down, const std::vector<std::string>& files);

// A field of /proc/self/status in kilobytes ("VmRSS:", "VmHWM:").
long StatusKilobytes(const char* field);

// A shown frame with a map view of m whose canvas is 1920 x 1080 beside the
// bars; the view reports to Ui.
struct BenchWindow {
    SilentUserInterface Ui;
    QWidget Frame;
    std::unique_ptr<MapView> View;
    explicit BenchWindow(Battlefield& m);
    ~BenchWindow();
};

// main() of a benchmark program: the toolkit, the pictures and the load
// stages, then the benchmarks; beforeQuit runs before the application goes
// (widgets must go first).
int RunBenchmarks(int argc, char** argv, const std::function<void()>& beforeQuit = {});
