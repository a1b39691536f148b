// Whole processes, as users and scripts run the program, each beside the
// floor it is measured against in the same run (interleaved, medians):
// - --build of 25 x 25 areas of 15 x 17 sheets (the generated sheets, every
//   one different, and the example sheets repeated) against `cat` of the
//   same files into one file;
// - --version against a program that links Qt Core and prints its version;
// - --export-image of the first battlefield at levels 4 and 8 (wall and
//   processor time of the whole process), beside an earlier build's export
//   when $SKIRMARK_ANCHOR names its executable;
// - --export-pdf of that battlefield at 12 mm hexes on A3 beside its level-8
//   image export, and at 25.4 mm on A4 with the process's peak memory;
// - --check of the one scenario of 25 x 25 sheets of 99 x 99 (6.2 million
//   hexes, about 98 MB) against --build of the same battlefield from its
//   625 sheets.
// $SKIRMARK_BENCH_PROGRAM names another build of the program to measure (an
// earlier one, for a comparison); by default it is the one built beside.
// Children inherit the benchmark's processors: under `taskset -c N` every
// figure is for one processor. The reported time is the program's; the
// counters give the floor's median and the median of program / floor.
#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Finished {
    double Seconds = 0;     // wall clock
    double Processor = 0;   // user and system time of the child
    double PeakMegabytes = 0;  // the child's largest resident size
    int Status = -1;
};

// Runs arguments[0] with the arguments, its output into outputFile (none:
// /dev/null), its errors to /dev/null, and waits for it.
Finished RunProcess(const std::vector<std::string>& arguments, const std::string& outputFile = {}) {
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = outputFile.empty() ? "/dev/null" : outputFile;
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Finished finished;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        rusage usage{};
        int status = 0;
        ::wait4(child, &status, 0, &usage);
        finished.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        finished.Processor = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                             static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        finished.PeakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
        finished.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return finished;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Runs program and floor one after the other in every iteration; the
// iteration's time is the program's.
void AgainstFloor(benchmark::State& state, const std::vector<std::string>& program, const std::vector<std::string>& floor,
                  const std::string& floorOutput = {}) {
    std::vector<double> programTimes, floorTimes, ratios;
    for (auto _ : state) {
        const Finished below = RunProcess(floor, floorOutput);
        const Finished run = RunProcess(program);
        if (run.Status < 0 || below.Status != 0) {
            state.SkipWithError("a process did not run");
            return;
        }
        state.SetIterationTime(run.Seconds);
        programTimes.push_back(run.Seconds);
        floorTimes.push_back(below.Seconds);
        ratios.push_back(run.Seconds / below.Seconds);
    }
    state.counters["program_ms"] = Median(programTimes) * 1e3;
    state.counters["floor_ms"] = Median(floorTimes) * 1e3;
    state.counters["over_floor"] = Median(ratios);
}

// The program measured.
std::string Program() {
    const char* given = std::getenv("SKIRMARK_BENCH_PROGRAM");
    return given && *given ? given : SKIRMARK_PROGRAM;
}

std::vector<std::string> BuildCommand(const std::vector<std::string>& sheets, const std::string& output) {
    std::vector<std::string> command = {Program(), "--build", "25x25", "-o", output};
    command.insert(command.end(), sheets.begin(), sheets.end());
    return command;
}

void BM_BuildOverCat(benchmark::State& state) {
    const std::vector<std::string> sheets = state.range(0) ? ExampleSheetGrid(25, 25) : GeneratedSheets(25, 25, 15, 17);
    std::vector<std::string> cat = {"cat"};
    cat.insert(cat.end(), sheets.begin(), sheets.end());
    AgainstFloor(state, BuildCommand(sheets, BenchDataFolder() + "/process_build.scn"), cat,
                 BenchDataFolder() + "/process_cat.txt");
}
BENCHMARK(BM_BuildOverCat)->ArgName("examples")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_VersionOverQtCore(benchmark::State& state) {
    AgainstFloor(state, {Program(), "--version"}, {SKIRMARK_QT_CORE_FLOOR});
}
BENCHMARK(BM_VersionOverQtCore)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1);

// The generated 25 x 25 battlefield, saved once by --build: empty when it
// could not be made.
std::string ExportScenario() {
    const std::string scenario = BenchDataFolder() + "/process_export.scn";
    static bool built = false;
    if (!built) built = RunProcess(BuildCommand(GeneratedSheets(25, 25, 15, 17), scenario)).Status == 0;
    return built ? scenario : std::string();
}

std::vector<std::string> ExportImageCommand(const std::string& program, const std::string& image, int level,
                                            const std::string& scenario) {
    return {program, "--export-image", image, "--zoom", std::to_string(level), scenario};
}

// The image export of that battlefield at a level; with $SKIRMARK_ANCHOR the
// anchor's export of the same image runs before it in every iteration
// (anchor_ms, and over_anchor: the median of program / anchor).
void BM_ExportImageProcess(benchmark::State& state) {
    const std::string scenario = ExportScenario();
    if (scenario.empty()) {
        state.SkipWithError("no scenario built");
        return;
    }
    const char* anchor = std::getenv("SKIRMARK_ANCHOR");
    const int level = static_cast<int>(state.range(0));
    const std::string image = BenchDataFolder() + "/process_export.png";
    const std::string anchorImage = BenchDataFolder() + "/process_export_anchor.png";
    std::vector<double> processor, anchorTimes, ratios;
    for (auto _ : state) {
        Finished before;
        if (anchor && *anchor) {
            before = RunProcess(ExportImageCommand(anchor, anchorImage, level, scenario));
            if (before.Status != 0) {
                state.SkipWithError("the anchor's export failed");
                return;
            }
        }
        const Finished run = RunProcess(ExportImageCommand(Program(), image, level, scenario));
        if (run.Status != 0) {
            state.SkipWithError("the export failed");
            return;
        }
        state.SetIterationTime(run.Seconds);
        processor.push_back(run.Processor);
        if (before.Seconds > 0) {
            anchorTimes.push_back(before.Seconds);
            ratios.push_back(run.Seconds / before.Seconds);
        }
    }
    state.counters["processor_s"] = Median(processor);
    if (!ratios.empty()) {
        state.counters["anchor_ms"] = Median(anchorTimes) * 1e3;
        state.counters["over_anchor"] = Median(ratios);
    }
    std::remove(image.c_str());
    std::remove(anchorImage.c_str());
}
BENCHMARK(BM_ExportImageProcess)->ArgName("level")->Arg(4)->Arg(8)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

// The PDF at 12 mm hexes on A3 (224 pages) against the level-8 image export
// (the floor here), one after the other in every iteration.
void BM_ExportPdfOverImage(benchmark::State& state) {
    const std::string scenario = ExportScenario();
    if (scenario.empty()) {
        state.SkipWithError("no scenario built");
        return;
    }
    const std::string pdf = BenchDataFolder() + "/process_export.pdf";
    const std::string image = BenchDataFolder() + "/process_export.png";
    AgainstFloor(state, {Program(), "--export-pdf", pdf, "--hex-size", "12", "--paper", "A3", scenario},
                 ExportImageCommand(Program(), image, 8, scenario));
    std::remove(pdf.c_str());
    std::remove(image.c_str());
}
BENCHMARK(BM_ExportPdfOverImage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The PDF at 25.4 mm hexes on A4 (some 2100 pages): its time and the peak
// memory of the process.
void BM_ExportPdfInchA4(benchmark::State& state) {
    const std::string scenario = ExportScenario();
    if (scenario.empty()) {
        state.SkipWithError("no scenario built");
        return;
    }
    const std::string pdf = BenchDataFolder() + "/process_export_a4.pdf";
    std::vector<double> peaks;
    for (auto _ : state) {
        const Finished run = RunProcess({Program(), "--export-pdf", pdf, scenario});
        if (run.Status != 0) {
            state.SkipWithError("the export failed");
            return;
        }
        state.SetIterationTime(run.Seconds);
        peaks.push_back(run.PeakMegabytes);
    }
    state.counters["peak_MB"] = Median(peaks);
    std::remove(pdf.c_str());
}
BENCHMARK(BM_ExportPdfInchA4)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// --check of the 98 MB scenario of the 25 x 25 battlefield of 99 x 99 sheets
// (saved once by --build) against --build of the same battlefield from its
// sheets: the floor here is the build.
void BM_CheckLargeOverBuild(benchmark::State& state) {
    const std::vector<std::string> sheets = GeneratedSheets(25, 25, 99, 99);
    const std::string scenario = BenchDataFolder() + "/process_25x25_99x99.scn";
    static bool built = false;
    if (!built) {
        built = RunProcess(BuildCommand(sheets, scenario)).Status == 0;
        if (!built) {
            state.SkipWithError("no scenario built");
            return;
        }
    }
    AgainstFloor(state, {Program(), "--check", scenario},
                 BuildCommand(sheets, BenchDataFolder() + "/process_build_large.scn"));
}
BENCHMARK(BM_CheckLargeOverBuild)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
