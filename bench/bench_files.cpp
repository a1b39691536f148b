// Speed and memory of building and exporting large battlefields, on sheets
// made by bench/make_battlefield.py at the start (every sheet different):
// - building (read, check, decode, join, display stages, scenario text) of
//   25 x 25 areas of 15 x 17 sheets (170 000 hexes) and of 99 x 99 sheets
//   (6.2 million hexes), on every processor and on one thread;
// - checking and building one large file (a scenario of 12 x 12 sheets of
//   99 x 99, about 22 MB): the time and the peak memory over its size;
// - the same 99 x 99 battlefield built into a shown map view and painted, and
//   opened from its saved scenario the same way;
// - exporting the first as a PNG at levels 1, 4, 8 and 11, with the level's
//   own row filter (filter 0), or unfiltered, Sub or Up (1, 2, 3), and a
//   1 x 25 battlefield at level 11 (1178 x 43520).
// The sheets go to $SKIRMARK_BENCH_DATA (default: a folder in /tmp) and are
// made only once.
#include "BenchSupport.h"
#include "ExportImage.h"
#include "LoadPipeline.h"
#include "LoadStages.h"
#include "MapView.h"
#include "ParallelWork.h"
#include "RecordingUserInterface.h"
#include "ScenarioWriter.h"
#include "assets_init.h"
#include "basMap.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Starts a new peak of resident memory for the process (Linux), so that one
// benchmark's peak is not an earlier one's.
void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Building as --build does: load, then the scenario text, passed on in pieces
// as the save writes it. threads: 0 for every processor, else that many
// threads for reading, decoding and writing.
void BM_Build(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const std::vector<std::string> sheets = GeneratedSheets(25, 25, side, side == 15 ? 17 : side);
    const int threads = static_cast<int>(state.range(1));
    const int previous = WorkerThreads();
    if (threads > 0) SetWorkerThreads(threads);
    SilentUserInterface ui;
    std::size_t bytes = 0;
    for (auto _ : state) {
        LoadAreas(BenchBattlefield(), ui, 25, 25, sheets);
        bytes = 0;
        WriteScenarioText(BenchBattlefield(), ui, [&bytes](std::string_view piece) {
            bytes += piece.size();
            benchmark::DoNotOptimize(piece.data());
        });
    }
    state.counters["hexes"] = static_cast<double>(BenchBattlefield().HexCount());
    state.counters["scenario_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["peak_rss_MB"] = static_cast<double>(StatusKilobytes("VmHWM:")) / 1024.0;
    SetWorkerThreads(previous);
}
BENCHMARK(BM_Build)->ArgNames({"sheet", "threads"})->Args({15, 0})->Args({15, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Build)
    ->ArgNames({"sheet", "threads"})
    ->Args({99, 0})
    ->Args({99, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// The one file of 12 x 12 sheets of 99 x 99 as a scenario (about 22 MB),
// made once from the generated sheets.
std::string LargeScenario() {
    const std::string path = BenchDataFolder() + "/large_scenario.scn";
    if (!QFile::exists(QString::fromStdString(path))) {
        const std::vector<std::string> all = GeneratedSheets(25, 25, 99, 99);
        std::vector<std::string> sheets;
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 12; ++c) sheets.push_back(all[static_cast<std::size_t>(r * 25 + c)]);
        SilentUserInterface ui;
        LoadAreas(BenchBattlefield(), ui, 12, 12, sheets);
        std::ofstream(path, std::ios::binary) << ScenarioText(BenchBattlefield(), ui);
    }
    return path;
}

// --check and --build of the one large file: the time, and the memory the
// load takes at its peak, as a multiple of the file's size (what the process
// held before the load not counted).
void BM_LargeFile(benchmark::State& state) {
    const std::string path = LargeScenario();
    const bool build = state.range(0) != 0;
    const double input = static_cast<double>(QFileInfo(QString::fromStdString(path)).size());
    SilentUserInterface ui;
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetBattlefield(BenchBattlefield(), ui);
        // Free memory goes back to the system first, so that the load's own
        // memory shows in the resident size (not room that earlier runs freed).
        ::malloc_trim(0);
        ResetPeakResident();
        const long before = StatusKilobytes("VmRSS:");
        state.ResumeTiming();
        BenchBattlefield().ScenarioModified = false;
        OpenScenario(BenchBattlefield(), ui, path, BenchLoad(ui));
        if (build) WriteScenarioText(BenchBattlefield(), ui, [](std::string_view piece) { benchmark::DoNotOptimize(piece.data()); });
        peak = std::max(peak, static_cast<double>(StatusKilobytes("VmHWM:") - before) * 1024.0);
    }
    state.counters["input_MB"] = input / 1e6;
    state.counters["peak_over_input"] = peak / input;
}
BENCHMARK(BM_LargeFile)->ArgName("build")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The battlefield of 99 x 99 sheets loaded by load into a shown 1920 x 1080
// map view, as the window does, until its first picture is painted. Besides
// the whole, the counters give the part after the battlefield is built: the
// display stage (elevation changes, placement, the stages' progress) and the
// first paint (the painter's index and the picture), in milliseconds a load.
template <typename LoadOnce>
void IntoView(benchmark::State& state, LoadOnce&& load) {
    BenchWindow window(BenchBattlefield());
    MapView& view = *window.View;
    SilentUserInterface ui;
    ui.ShownView = &view;
    BenchBattlefield().ZoomLevel = 8;
    QImage image(1920, 1080, QImage::Format_RGB32);
    using Clock = std::chrono::steady_clock;
    Clock::duration display{}, paint{};
    // The display stage is timed on its own.
    LoadSettings settings = BenchLoad(ui);
    const LoadStages stages = settings.Stages;
    settings.Stages.DisplayBattlefield = [&](Battlefield& m, UserInterface& shown) {
        const Clock::time_point start = Clock::now();
        stages.DisplayBattlefield(m, shown);
        display += Clock::now() - start;
    };
    for (auto _ : state) {
        load(ui, settings);
        const Clock::time_point start = Clock::now();
        view.Canvas()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        paint += Clock::now() - start;
    }
    const auto perLoad = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
    };
    state.counters["display_ms"] = perLoad(display);
    state.counters["first_paint_ms"] = perLoad(paint);
    state.counters["pictures"] = static_cast<double>(BenchBattlefield().TerrainPictureCount());
    state.counters["peak_rss_MB"] = static_cast<double>(StatusKilobytes("VmHWM:")) / 1024.0;
}

// Built from its 625 sheets.
void BM_BuildIntoView(benchmark::State& state) {
    const std::vector<std::string> sheets = GeneratedSheets(25, 25, 99, 99);
    IntoView(state, [&](SilentUserInterface& ui, const LoadSettings& settings) {
        Battlefield& m = BenchBattlefield();
        ClearMapFiles(m);
        for (const std::string& file : sheets) AddMapFile(m, file, false, false);
        m.MapAreasAcross = 25;
        m.MapAreasDown = 25;
        m.ScenarioModified = false;
        LoadBattlefield(m, ui, settings);
    });
}
BENCHMARK(BM_BuildIntoView)->Unit(benchmark::kMillisecond)->Iterations(2);

// Opened from its saved scenario (one file, one area), as Open Scenario and a
// FILE on the command line open it; the scenario is saved once beside the sheets.
void BM_OpenScenarioIntoView(benchmark::State& state) {
    const std::string path = BenchDataFolder() + "/25x25_99x99.scn";
    if (!QFile::exists(QString::fromStdString(path))) {
        SilentUserInterface ui;
        LoadAreas(BenchBattlefield(), ui, 25, 25, GeneratedSheets(25, 25, 99, 99));
        std::ofstream(path, std::ios::binary) << ScenarioText(BenchBattlefield(), ui);
    }
    IntoView(state, [&](SilentUserInterface& ui, const LoadSettings& settings) {
        BenchBattlefield().ScenarioModified = false;
        OpenScenario(BenchBattlefield(), ui, path, settings);
    });
}
BENCHMARK(BM_OpenScenarioIntoView)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ExportImage(benchmark::State& state) {
    const bool tall = state.range(2) != 0;
    static int loaded = 0;  // 1: the 25 x 25 battlefield, 2: the 1 x 25 one
    SilentUserInterface ui;
    if (loaded != (tall ? 2 : 1)) {
        if (tall) LoadAreas(BenchBattlefield(), ui, 1, 25, GeneratedSheets(1, 25, 15, 17)); else LoadAreas(BenchBattlefield(), ui, 25, 25, GeneratedSheets(25, 25, 15, 17));
        loaded = tall ? 2 : 1;
    }
    const std::string path = BenchDataFolder() + "/bench_export.png";
    ExportOptions options;
    // 0: the level's own filter; 1, 2, 3: None, Sub, Up.
    static constexpr PngRowFilter kFilters[] = {PngRowFilter::None, PngRowFilter::Sub, PngRowFilter::Up};
    if (state.range(1) > 0) options.Filter = kFilters[state.range(1) - 1];
    for (auto _ : state) {
        const std::string problem =
            ExportBattlefieldImage(BenchBattlefield(), path, static_cast<int>(state.range(0)), {}, {}, options);
        if (!problem.empty()) state.SkipWithError(problem.c_str());
    }
    QFile file(QString::fromStdString(path));
    state.counters["png_MB"] = static_cast<double>(file.size()) / 1e6;
    file.remove();
}
BENCHMARK(BM_ExportImage)
    ->ArgNames({"level", "filter", "tall"})
    ->Args({1, 0, 0})->Args({4, 0, 0})->Args({8, 0, 0})
    ->Args({1, 2, 0})->Args({4, 2, 0})->Args({8, 2, 0})
    ->Args({1, 3, 0})->Args({4, 3, 0})->Args({8, 3, 0})
    ->Args({11, 0, 1})->Args({11, 0, 0})->Args({11, 1, 0})
    ->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
