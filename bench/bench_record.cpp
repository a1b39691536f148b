// Speed of the game record: a game of 10 000 steps on Crossing (moves, turns,
// terrain edits, rolls, notes and ends of turn, in that mix) read from its
// file, checked and replayed to its end; and replayed to its end from the
// record alone.
#include "BenchSupport.h"
#include "GameBattlefield.h"
#include "GameRecord.h"
#include "basMap.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr std::size_t kSteps = 10000;

// A game of kSteps steps: units walk up and down the map and turn, hexes
// change between woods and rough, dice are rolled and turns end.
const GameRecord& LongGame() {
    static const GameRecord record = [] {
        std::ifstream in(SKIRMARK_SOURCE_DIR "/examples/scenarios/Crossing.scn", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        Battlefield m;
        std::vector<std::string> messages;
        LoadBattlefieldText(text.str(), m, messages);
        GameRecord game;
        game.Players = {{"Alice", 255}, {"Bob", 16711680}};
        game.StartText = BattlefieldText(m);
        std::vector<std::int32_t> row(static_cast<std::size_t>(m.ObjectCount) + 1);
        std::vector<std::int16_t> facing(row.size());
        for (std::int32_t k = 1; k <= m.ObjectCount; ++k) {
            row[static_cast<std::size_t>(k)] = m.Objects[static_cast<std::size_t>(k)].Y;
            facing[static_cast<std::size_t>(k)] = m.Objects[static_cast<std::size_t>(k)].Facing;
        }
        for (std::size_t n = 0; game.Steps.size() < kSteps; ++n) {
            const auto k = static_cast<std::int32_t>(n % static_cast<std::size_t>(m.ObjectCount) + 1);
            const clsMapObject& object = m.Objects[static_cast<std::size_t>(k)];
            std::int32_t& y = row[static_cast<std::size_t>(k)];
            const std::int32_t next = y < m.TotalHeight ? y + 1 : 1;
            game.Append(MoveStep(k, object.X, y, object.X, next));
            y = next;
            std::int16_t& f = facing[static_cast<std::size_t>(k)];
            const std::int16_t turned = static_cast<std::int16_t>(f % 6 + 1);
            game.Append(TurnStep(k, f, turned));
            f = turned;
            SheetHex hex;
            hex.Features = {n % 2 ? "rough" : "heavywoods"};
            game.Append(TerrainStep({{static_cast<std::int32_t>(n % 31 + 1), static_cast<std::int32_t>(n % 34 + 1), hex}}));
            game.Append(RollStep("2d6", {3, 4}, 7));
            if (n % 5 == 4) game.Append(EndTurnStep());
        }
        game.Steps.resize(kSteps);
        return game;
    }();
    return record;
}

void BM_ReadAndReplayGameFile(benchmark::State& state) {
    const std::string file = GameFileText(LongGame());
    for (auto _ : state) {
        Battlefield m;
        const GameFileRead read = ReadGameFile(file, m);
        if (read.Record.Steps.size() != kSteps || !read.Problems.empty()) state.SkipWithError("the game did not replay");
        benchmark::DoNotOptimize(m.ObjectCount);
    }
    state.counters["steps"] = static_cast<double>(kSteps);
    state.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_ReadAndReplayGameFile)->Unit(benchmark::kMillisecond);

void BM_ReplayToTheEnd(benchmark::State& state) {
    const GameRecord& game = LongGame();
    for (auto _ : state) {
        Battlefield m;
        std::string why;
        if (!ReplayGame(game, kSteps, m, why)) state.SkipWithError(why.c_str());
        benchmark::DoNotOptimize(m.ObjectCount);
    }
    state.counters["steps"] = static_cast<double>(kSteps);
}
BENCHMARK(BM_ReplayToTheEnd)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
