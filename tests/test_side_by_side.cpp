// Two battlefields loaded side by side, each on a thread of its own and
// reporting to a user interface of its own, come out as each loaded alone:
// the same scenario text, messages and statuses.
#include "LoadPipeline.h"
#include "LoadStages.h"
#include "ParallelWork.h"
#include "RecordingUserInterface.h"
#include "ScenarioWriter.h"
#include "WorkerPool.h"
#include "basMap.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kExamples = SKIRMARK_SOURCE_DIR "/examples/";

// A battlefield to load: its grid and its files in area order.
struct Load {
    int Across = 1;
    int Down = 1;
    std::vector<MapFileEntry> Files;
};

// What a load leaves that anyone can see.
struct Outcome {
    std::string Scenario;
    std::vector<std::string> Messages;
    std::vector<std::string> Statuses;
    bool operator==(const Outcome&) const = default;
};

Outcome LoadAndWrite(const Load& load) {
    Battlefield m;
    RecordingUserInterface ui;
    m.MapAreasAcross = load.Across;
    m.MapAreasDown = load.Down;
    for (const MapFileEntry& file : load.Files) AddMapFile(m, file.FileName, file.Flip, file.Mirror);
    LoadBattlefield(m, ui, LoadSettings{DisplayLoadStages(nullptr), {}});
    Outcome outcome;
    for (const RecordingUserInterface::Message& message : ui.Messages) outcome.Messages.push_back(message.Text);
    RecordingUserInterface writing;
    outcome.Scenario = ScenarioText(m, writing);
    outcome.Statuses = ui.Statuses;
    outcome.Statuses.insert(outcome.Statuses.end(), writing.Statuses.begin(), writing.Statuses.end());
    return outcome;
}

Load Sheets(int across, int down, const std::vector<MapFileEntry>& files) { return Load{across, down, files}; }
Load One(const std::string& path) { return Load{1, 1, {MapFileEntry{path, false, false}}}; }

MapFileEntry Sheet(const std::string& name, bool flip = false, bool mirror = false) {
    return MapFileEntry{kExamples + "maps/" + name, flip, mirror};
}

// A grid of across x down normal sheets, turned in turns.
Load NormalGrid(int across, int down) {
    const char* const names[] = {"Hillcrest.map", "Lowmarsh.map", "Riverford.map"};
    std::vector<MapFileEntry> files;
    for (int a = 0; a < across * down; ++a) files.push_back(Sheet(names[(a * 7 + a / across) % 3], a % 2 == 1, a % 3 == 2));
    return Sheets(across, down, files);
}

struct SideBySideCase {
    const char* Name;
    Load First;
    Load Second;
};

class SideBySide : public ::testing::TestWithParam<bool> {
protected:
    // With the parameter set, even these small battlefields are decoded and
    // their elevation changes found on several threads.
    void SetUp() override { SpreadSmallWork(GetParam()); }
    void TearDown() override { SpreadSmallWork(false); }
};

TEST_P(SideBySide, TwoBattlefieldsLoadedAtOnceComeOutAsEachAlone) {
    const SideBySideCase cases[] = {
        {"a joined grid beside a scenario", NormalGrid(3, 3), One(kExamples + "scenarios/Crossing.scn")},
        {"space beside snow", Sheets(2, 1, {Sheet("RedGiantReach.map"), Sheet("VerdantOrbit.map", true)}),
         Sheets(1, 2, {Sheet("GlacierRidge.map"), Sheet("Frostpine.map", true)})},
        {"a scenario beside faults", One(kExamples + "scenarios/TwinWorlds.scn"),
         One(SKIRMARK_TEST_DATA "/buildcommand/faults.map")},
        {"a large grid beside a stopped load", NormalGrid(8, 6),
         Sheets(2, 1, {Sheet("Hillcrest.map"), Sheet("AshenWaste.map")})},
    };
    for (const SideBySideCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const Outcome first = LoadAndWrite(c.First);
        const Outcome second = LoadAndWrite(c.Second);
        ASSERT_FALSE(first.Scenario.empty());
        ASSERT_NE(first.Scenario, second.Scenario);
        // Several rounds, so that the two loads meet at different stages.
        for (int round = 0; round < 4; ++round) {
            Outcome together[2];
            // Both on the worker pool, beside each other when it has two threads free.
            WorkerPool::Shared()
                .Start(2, 2,
                       [&](std::size_t k, std::stop_token) { together[k] = LoadAndWrite(k == 0 ? c.First : c.Second); })
                .Wait();
            EXPECT_EQ(together[0], first) << "round " << round;
            EXPECT_EQ(together[1], second) << "round " << round;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Threads, SideBySide, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? std::string("Spread") : std::string("AsUsual");
                         });

}  // namespace
