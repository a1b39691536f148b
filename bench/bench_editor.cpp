// Speed of the map-sheet editor: one painted hex, from the stroke reaching it
// to the view showing it again, on a battlefield of 25 x 25 areas of 15 x 17
// sheets (about 170 000 hexes) and on one of 25 x 25 hexes, at zoom level 8
// in a 1920 x 1080 view.
#include "BenchSupport.h"
#include "LoadPipeline.h"
#include "LoadStages.h"
#include "MapGeometry.h"
#include "MapSheet.h"
#include "MapView.h"
#include "RecordingUserInterface.h"
#include "SheetTools.h"
#include "assets_init.h"
#include "basMap.h"

#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// 25 x 25 areas of the example sheets, or one empty sheet of 25 x 25 hexes.
void LoadBenchBattlefield(SilentUserInterface& ui, bool areas) {
    if (areas) {
        LoadAreas(BenchBattlefield(), ui, 25, 25, ExampleSheetGrid(25, 25));
    } else {
        BenchBattlefield().ScenarioModified = false;
        OpenSheetText(BenchBattlefield(), ui, "Bench", SheetText(EmptySheet(25, 25, "normal")), BenchLoad(ui));
    }
}


std::unique_ptr<BenchWindow>& WindowSlot() {
    static std::unique_ptr<BenchWindow> window;
    return window;
}

// One stroke of one hex in the middle of the view, woods and rough in turn,
// then the view shown again as the screen would paint it.
void BM_PaintOneHex(benchmark::State& state) {
    if (!WindowSlot()) WindowSlot() = std::make_unique<BenchWindow>(BenchBattlefield());
    SilentUserInterface ui;
    ui.ShownView = WindowSlot()->View.get();
    LoadBenchBattlefield(ui, state.range(0) != 0);
    MapView& view = *WindowSlot()->View;
    BenchBattlefield().ZoomLevel = 8;
    view.ResizeBattlefield(true);
    view.HorizontalBar()->setValue(view.HorizontalBar()->maximum() / 2);
    view.VerticalBar()->setValue(view.VerticalBar()->maximum() / 2);
    QImage image(1920, 1080, QImage::Format_RGB32);
    view.Canvas()->render(&image);

    MapSheet sheet = SheetFromBattlefield(BenchBattlefield());
    const ZoomGeometry g = GeometryForLevel(BenchBattlefield(), BenchBattlefield().ZoomLevel);
    const HexUnderPointer middle = HexAtMapPoint(g, view.MapLeft() + 960.0 * TwipsPerPixel,
                                                 view.MapTop() + 540.0 * TwipsPerPixel, BenchBattlefield().TotalWidth,
                                                 BenchBattlefield().TotalHeight);
    const HexCoord hex{middle.ShownColumn + 1, middle.ShownRow + 1};
    bool woods = true;
    for (auto _ : state) {
        SheetStroke stroke(sheet, BenchBattlefield(), {ToolKind::Terrain, woods ? "heavywoods" : "rough"});
        view.HexesChanged(stroke.Reach(hex));
        view.Canvas()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        woods = !woods;
    }
    state.counters["hexes"] = static_cast<double>(BenchBattlefield().HexCount());
    state.counters["pictures"] = BenchBattlefield().TerrainPictureCount();
    state.counters["X"] = hex.X;
    state.counters["Y"] = hex.Y;
}
BENCHMARK(BM_PaintOneHex)->ArgName("areas25x25")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv, [] { WindowSlot().reset(); });  // widgets go before the application
}
