// Speed of printing at table scale: the battlefield of 25 x 25 areas of
// 15 x 17 sheets (about 160 000 hexes) exported as a PDF at 12 mm hexes on A3,
// and the pages of a smaller one drawn at an inch.
#include "BenchSupport.h"
#include "LoadPipeline.h"
#include "LoadStages.h"
#include "PrintBattlefield.h"
#include "RecordingUserInterface.h"
#include "assets_init.h"
#include "basMap.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_ExportPdf(benchmark::State& state, int areas, double hexSize, QPageSize::PageSizeId paper) {
    SilentUserInterface ui;
    LoadAreas(BenchBattlefield(), ui, areas, areas, ExampleSheetGrid(areas, areas));
    PaperSettings settings;
    settings.HexSizeMm = hexSize;
    settings.Paper = paper;
    const std::string path = QDir::temp().filePath(QStringLiteral("skirmark_bench_print.pdf")).toStdString();
    int pages = 0;
    for (auto _ : state) {
        const std::string problem = ExportBattlefieldPdf(path, BenchBattlefield(), settings, QStringLiteral("Bench"),
                                                         [&](int, int inAll) { pages = inAll; });
        if (!problem.empty()) state.SkipWithError(problem.c_str());
    }
    state.counters["pages"] = pages;
    state.counters["MB"] = static_cast<double>(QFileInfo(QString::fromStdString(path)).size()) / 1e6;
    QFile::remove(QString::fromStdString(path));
}
BENCHMARK_CAPTURE(BM_ExportPdf, areas25_12mm_A3, 25, 12.0, QPageSize::A3)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_ExportPdf, areas3_inch_A4, 3, 25.4, QPageSize::A4)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
