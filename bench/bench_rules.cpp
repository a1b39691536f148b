// Speed of the game's rules on a battlefield of 25 x 25 areas of the example
// sheets (about 170 000 hexes): what every step costs worked out once, the
// cheapest move from the middle to every hex and within 12 points (as Plan
// Move shades them), and the sight verdict from corner to corner.
#include "BenchSupport.h"
#include "GameRules.h"
#include "LineOfSight.h"
#include "MovePlanner.h"
#include "basMap.h"

#include <benchmark/benchmark.h>

namespace {

const char* const kRules =
    R"({"move": {"enter": {"Clear": 1, "Heavy Woods": 3, "Light Woods": 2, "Rough": 2}, "impassable": ["Water"]},
        "sight": {"height": {"Heavy Woods": 2, "Light Woods": 1}, "cost": {"Heavy Woods": 2, "Light Woods": 1}}})";

Battlefield& Loaded() {
    static const bool loaded = [] {
        SilentUserInterface ui;
        LoadAreas(BenchBattlefield(), ui, 25, 25, ExampleSheetGrid(25, 25));
        return true;
    }();
    (void)loaded;
    return BenchBattlefield();
}

const GameRules& Rules() {
    static const GameRules rules = *ReadRules(kRules).Rules;
    return rules;
}

void BM_MoveNetwork(benchmark::State& state) {
    const Battlefield& m = Loaded();
    for (auto _ : state) {
        MoveNetwork network(m, Rules());
        benchmark::DoNotOptimize(&network);
    }
    state.counters["hexes"] = static_cast<double>(m.HexCount());
}
BENCHMARK(BM_MoveNetwork)->Unit(benchmark::kMillisecond);

// Limit 0: every hex; otherwise the hexes within that many points.
void BM_PlanFromTheMiddle(benchmark::State& state) {
    const Battlefield& m = Loaded();
    const MoveNetwork network(m, Rules());
    const HexCoord middle{m.TotalWidth / 2, m.TotalHeight / 2};
    const std::optional<std::int64_t> limit =
        state.range(0) > 0 ? std::optional<std::int64_t>(state.range(0)) : std::nullopt;
    std::size_t reached = 0;
    for (auto _ : state) {
        const MovePlan plan(network, middle, 1, limit);
        const std::optional<PlannedPath> path = plan.PathTo({middle.X + 3, middle.Y + 4});
        benchmark::DoNotOptimize(path);
        if (state.range(0) > 0) reached = plan.Reached().size();
    }
    state.counters["hexes"] = static_cast<double>(m.HexCount());
    if (state.range(0) > 0) state.counters["reached"] = static_cast<double>(reached);
}
BENCHMARK(BM_PlanFromTheMiddle)->ArgName("points")->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_SightCornerToCorner(benchmark::State& state) {
    const Battlefield& m = Loaded();
    for (auto _ : state) {
        const SightVerdict verdict = JudgeSight(m, Rules(), {1, 1}, {m.TotalWidth, m.TotalHeight});
        benchmark::DoNotOptimize(verdict.Cost);
    }
    state.counters["range"] = HexDistance({1, 1}, {m.TotalWidth, m.TotalHeight});
}
BENCHMARK(BM_SightCornerToCorner)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
