// The journal of unsaved changes on large battlefields without a file of
// their own (built from sheets, never saved), in the main window: the first
// step after the battlefield was built (or undone back to it) begins the
// journal with the battlefield whole; the steps after it write only what they
// changed. The window writes the heading ahead on a worker when it is idle
// after the build.
//   - 25 x 25 areas of 15 x 17 sheets (170 000 hexes)
//   - 12 x 12 areas of 99 x 99 sheets (1.4 million hexes)
#include "BenchSupport.h"
#include "MapSheet.h"
#include "HexChangesStep.h"
#include "PendingLoad.h"
#include "RecoveryJournal.h"
#include "ScenarioDocument.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QUndoStack>
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {


// A main window that keeps its messages to itself (the generated sheets'
// seams give some) and answers No.
class QuietWindow : public frmMap {
public:
    MessageAnswer ShowMessage(const std::string&, const std::string&, MessageIcon, MessageButtons buttons) override {
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
    MessageAnswer ShowMessageWithDetails(const std::string&, const std::string&, const std::string&, MessageIcon,
                                         MessageButtons buttons) override {
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
};

// The window with its journal (in a folder of its own) and the battlefield built.
struct JournalWindow {
    QTemporaryDir State;
    QuietWindow Window;
    RecoveryJournal Journal{Window, State.path()};
};

std::unique_ptr<JournalWindow>& WindowSlot() {
    static std::unique_ptr<JournalWindow> window;
    return window;
}

JournalWindow& Built(int across, int down, int width, int height) {
    WindowSlot().reset();
    WindowSlot() = std::make_unique<JournalWindow>();
    JournalWindow& w = *WindowSlot();
    const std::vector<std::string> sheets = GeneratedSheets(across, down, width, height);
    PendingLoad load(w.Window);
    Battlefield& m = load.Map();
    m.MapAreasAcross = across;
    m.MapAreasDown = down;
    ClearMapFiles(m);
    for (const std::string& sheet : sheets) AddMapFile(m, sheet, false, false);
    LoadBattlefield(m, load.Ui(), load.Settings());
    return w;
}

void Paint(ScenarioDocument& document, std::int32_t X, std::int32_t Y, const char* feature) {
    SheetHex after;
    after.Features = {feature};
    document.PushStep(
        new HexChangesStep(document, QStringLiteral("Paint"), {{HexCoord{X, Y}, document.Sheet().At(X, Y), after}}));
}

// The first step after the build, which begins the journal with the
// battlefield whole. Undone, the battlefield is as built and the journal
// goes, so each iteration is a first step again. How the step comes:
//   0: at once, before the window is idle again: the step writes the journal's heading;
//   1: after the window was idle a while: the heading was written ahead, on a worker;
//   2: right after the window was idle: the step waits for the heading being written.
// ahead_ms: the window's own time in writing ahead (making the text; the
// rest is the worker's), when it is idle after the build or the undo.
void BM_FirstStep(benchmark::State& state) {
    JournalWindow& w = state.range(0) == 15 ? Built(25, 25, 15, 17) : Built(12, 12, 99, 99);
    const int mode = static_cast<int>(state.range(1));
    ScenarioDocument& document = w.Window.Document();
    document.Sheet();  // made once, as the editor makes it on its first stroke
    double ahead = 0;
    // The window idle until its journal is open (written ahead); in mode 1 a
    // while longer, as a person takes a moment before the first change.
    auto idle = [&] {
        for (int k = 0; k < 500 && w.Journal.Path().isEmpty(); ++k) {
            const auto begin = std::chrono::steady_clock::now();
            QCoreApplication::processEvents();
            ahead += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            if (w.Journal.Path().isEmpty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (mode == 1) std::this_thread::sleep_for(std::chrono::seconds(2));
    };
    if (mode != 0) idle();  // before the first iteration: not timed
    for (auto _ : state) {
        Paint(document, 3, 3, "rough");
        state.PauseTiming();
        document.UndoStack()->undo();
        if (mode != 0) idle();
        state.ResumeTiming();
    }
    state.counters["hexes"] = static_cast<double>(document.Map().HexCount());
    state.counters["ahead_ms"] = mode == 0 ? 0.0 : ahead / static_cast<double>(state.iterations() + 1);
}
BENCHMARK(BM_FirstStep)
    ->ArgNames({"sheet", "mode"})
    ->ArgsProduct({{15, 99}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// A step after the first: only what it changed is written.
void BM_LaterStep(benchmark::State& state) {
    JournalWindow& w = state.range(0) == 15 ? Built(25, 25, 15, 17) : Built(12, 12, 99, 99);
    ScenarioDocument& document = w.Window.Document();
    Paint(document, 2, 2, "water");
    int k = 0;
    for (auto _ : state) Paint(document, 3, 3, ++k % 2 ? "rough" : "heavywoods");
}
BENCHMARK(BM_LaterStep)->ArgName("sheet")->Arg(15)->Arg(99)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv, [] { WindowSlot().reset(); });  // widgets go before the application
}
