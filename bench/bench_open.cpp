// Opening a large scenario in the program's own main window, as File > Open
// Scenario and a FILE on the command line open it, until its map is painted:
// the window, its document, its load and its view, offscreen. The scenario is
// the battlefield of 25 x 25 sheets of 99 x 99 (6.2 million hexes, about
// 98 MB), saved once beside the sheets bench/make_battlefield.py makes.
//
// The reported time runs from the call that opens the file to the end of the
// map's first paint after it; the counters split it into the open itself
// (read, decode, display stage, the window's own work) and the paint.
#include "BenchSupport.h"
#include "ScenarioWriter.h"
#include "frmMap.h"
#include "MapView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

namespace {

// Counts the paints of the widget it watches.
class PaintCounter : public QObject {
public:
    int Paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Paints;
        return QObject::eventFilter(watched, event);
    }
};

std::string LargeScenarioFile() {
    const std::string path = BenchDataFolder() + "/25x25_99x99.scn";
    if (!QFile::exists(QString::fromStdString(path))) {
        SilentUserInterface ui;
        LoadAreas(BenchBattlefield(), ui, 25, 25, GeneratedSheets(25, 25, 99, 99));
        std::ofstream(path, std::ios::binary) << ScenarioText(BenchBattlefield(), ui);
        ResetBattlefield(BenchBattlefield(), ui);
    }
    return path;
}

void BM_OpenInWindow(benchmark::State& state) {
    const std::string path = LargeScenarioFile();
    frmMap window;
    window.resize(1920, 1080);
    window.show();
    QCoreApplication::processEvents();
    PaintCounter counter;
    window.View()->Canvas()->installEventFilter(&counter);
    using Clock = std::chrono::steady_clock;
    Clock::duration opening{}, painting{};
    for (auto _ : state) {
        counter.Paints = 0;
        const Clock::time_point start = Clock::now();
        window.OpenFromCommandLine(QString::fromStdString(path));
        const Clock::time_point opened = Clock::now();
        // The map is shown once the view has painted after the open.
        QElapsedTimer waited;
        waited.start();
        while (counter.Paints == 0 && waited.elapsed() < 10000) QCoreApplication::processEvents();
        const Clock::time_point painted = Clock::now();
        if (counter.Paints == 0 || window.Map().HexCount() == 0) {
            state.SkipWithError("the map was not shown");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(painted - start).count());
        opening += opened - start;
        painting += painted - opened;
    }
    const auto perOpen = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
    };
    state.counters["open_ms"] = perOpen(opening);
    state.counters["paint_ms"] = perOpen(painting);
    state.counters["hexes"] = static_cast<double>(window.Map().HexCount());
    window.View()->Canvas()->removeEventFilter(&counter);
}
BENCHMARK(BM_OpenInWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

int main(int argc, char** argv) {
    // The window remembers its recent files and layout: here in a folder of
    // its own, not the user's settings.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", settings.path().toLocal8Bit());
    return RunBenchmarks(argc, argv);
}
