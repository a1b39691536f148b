// Speed and memory of the display on a battlefield of 25 x 25 areas of
// 15 x 17 sheets (about 170 000 hexes): load and display, one zoom step, and
// painting a 1920 x 1080 view at levels 1, 4, 8 and 11.
#include "BenchSupport.h"
#include "LoadPipeline.h"
#include "LoadStages.h"
#include "MapView.h"
#include "RecordingUserInterface.h"
#include "assets_init.h"
#include "basMap.h"

#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

void LoadBigBattlefield(SilentUserInterface& ui) { LoadAreas(BenchBattlefield(), ui, 25, 25, ExampleSheetGrid(25, 25)); }



// Static storage lets the benchmarks share one window, and lets main empty the slot before the
// application ends.
std::unique_ptr<BenchWindow>& WindowSlot() {
    static std::unique_ptr<BenchWindow> window;
    return window;
}

BenchWindow& TheWindow() {
    // Created on first use rather than at program start, because a widget needs the QApplication
    // that RunBenchmarks constructs.
    if (!WindowSlot()) WindowSlot() = std::make_unique<BenchWindow>(BenchBattlefield());
    return *WindowSlot();
}

void PaintOnce(MapView& view, QImage& image) {
    // Draws the canvas into memory straight away, without waiting for a paint event. DoNotOptimize
    // keeps the compiler from treating the pixels as unused.
    view.Canvas()->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

// Times the whole path from 625 sheet files to a painted picture. The load reports to the local
// ui, whose ShownView is the shared window's view, so the display stage shows the map there before
// PaintOnce draws it.
void BM_LoadAndDisplay(benchmark::State& state) {
    SilentUserInterface ui;
    ui.ShownView = TheWindow().View.get();
    BenchBattlefield().ZoomLevel = 8;
    QImage image(1920, 1080, QImage::Format_RGB32);
    TheWindow();
    for (auto _ : state) {
        LoadBigBattlefield(ui);
        PaintOnce(*TheWindow().View, image);
    }
    state.counters["hexes"] = static_cast<double>(BenchBattlefield().HexCount());
    state.counters["pictures"] = BenchBattlefield().TerrainPictureCount();
    // The figure is read in kilobytes, so dividing by 1024 gives megabytes; 204800 becomes 200.
    state.counters["rss_MB"] = static_cast<double>(StatusKilobytes("VmRSS:")) / 1024.0;
}
BENCHMARK(BM_LoadAndDisplay)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ZoomStep(benchmark::State& state) {
    SilentUserInterface ui;
    ui.ShownView = TheWindow().View.get();
    TheWindow();
    // A battlefield loaded by an earlier benchmark is reused. The load happens here only when this
    // one runs first or alone, and it stays outside the timed loop.
    if (BenchBattlefield().HexCount() == 0) LoadBigBattlefield(ui);
    MapView& view = *TheWindow().View;
    BenchBattlefield().ZoomLevel = 6;
    view.ResizeBattlefield(true);
    bool in = true;
    for (auto _ : state) {
        // Alternating the direction keeps the level near its start however many iterations the
        // library chooses.
        if (in) view.ZoomIn(); else view.ZoomOut();
        in = !in;
    }
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond);

// Painting the whole view from the battlefield (no painted tiles kept), and
// again with the tiles of the last paint (a repaint after an expose).
void BM_PaintView(benchmark::State& state) {
    SilentUserInterface ui;
    ui.ShownView = TheWindow().View.get();
    TheWindow();
    if (BenchBattlefield().HexCount() == 0) LoadBigBattlefield(ui);
    MapView& view = *TheWindow().View;
    BenchBattlefield().ZoomLevel = static_cast<int>(state.range(0));
    view.ResizeBattlefield(true);
    // Both bars are set to the middle after the resize, so that their maximums are read for the
    // level being measured.
    view.HorizontalBar()->setValue(view.HorizontalBar()->maximum() / 2);
    view.VerticalBar()->setValue(view.VerticalBar()->maximum() / 2);
    const bool warm = state.range(1) != 0;
    QImage image(1920, 1080, QImage::Format_RGB32);
    // This untimed paint comes first so that a warm run finds tiles from its very first timed
    // iteration.
    PaintOnce(view, image);
    for (auto _ : state) {
        if (!warm) view.ObjectsChanged();  // forget the painted tiles
        PaintOnce(view, image);
    }
    state.counters["rss_MB"] = static_cast<double>(StatusKilobytes("VmRSS:")) / 1024.0;
}
BENCHMARK(BM_PaintView)
    ->ArgNames({"level", "warm"})
    ->Args({1, 0})->Args({4, 0})->Args({8, 0})->Args({11, 0})
    ->Args({1, 1})->Args({4, 1})->Args({8, 1})->Args({11, 1})
    ->Unit(benchmark::kMillisecond);

// The painter alone: a 1920 x 1080 part of the map drawn straight into an image.
void BM_RenderView(benchmark::State& state) {
    SilentUserInterface ui;
    ui.ShownView = TheWindow().View.get();
    TheWindow();
    if (BenchBattlefield().HexCount() == 0) LoadBigBattlefield(ui);
    RenderSettings settings;
    settings.ZoomLevel = static_cast<int>(state.range(0));
    BattlefieldRenderer renderer(BenchBattlefield());
    const QSize map = BattlefieldRenderer::MapDeviceSize(BenchBattlefield(), settings);
    // Centres the 1920 x 1080 part on the map, and starts at 0 where the map is smaller than the
    // image. A width of 3000 gives 1500 - 960 = 540; a width of 1000 gives -460, raised to 0.
    const QPoint origin(std::max(0, map.width() / 2 - 960), std::max(0, map.height() / 2 - 540));
    QImage image(1920, 1080, QImage::Format_RGB32);
    // One untimed render keeps any first-call work out of the measurement.
    renderer.Render(image, origin, settings);
    for (auto _ : state) {
        renderer.Render(image, origin, settings);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RenderView)->ArgName("level")->Arg(1)->Arg(4)->Arg(8)->Arg(11)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The slot is static and would otherwise outlive the QApplication, which is local to
    // RunBenchmarks.
    return RunBenchmarks(argc, argv, [] { WindowSlot().reset(); });  // widgets go before the application
}
