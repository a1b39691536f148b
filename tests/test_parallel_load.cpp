// Loading on several threads gives what loading on one gives: the same
// battlefield (hexes, texts, pictures, labels, objects and their controls),
// the same messages and statuses in the same order, the same scenario text,
// and the same stop or failure when an area cannot be read or placed.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "ParallelWork.h"
#include "ScenarioWriter.h"

#include "MapTestSupport.h"
#include "TestSupport.h"
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Everything a load leaves that anyone can see.
struct LoadOutcome {
    std::vector<std::string> Messages;
    std::vector<std::string> Statuses;
    std::string Scenario;
    std::vector<std::string> Hexes;    // description, feature and elevation of every hex
    std::vector<std::string> Objects;  // name, tool tip and id step of every object
    std::vector<std::string> Labels;
    bool operator==(const LoadOutcome&) const = default;
};

LoadOutcome LoadWithThreads(Battlefield& bf, int threads, int across, int down, const std::vector<GridArea>& areas) {
    SetWorkerThreads(threads);
    ScopedRecordingUserInterface ui;
    LoadGrid(bf, across, down, areas);
    const Battlefield& m = bf;
    LoadOutcome outcome;
    outcome.Messages = MessageTexts(ui);
    outcome.Statuses = ui.Statuses;
    outcome.Scenario = ScenarioText(bf, ui);
    for (std::size_t i = 1; i < m.Hexes.size(); ++i) {
        const HexTerrain& hex = m.Hexes[i];
        outcome.Hexes.push_back(hex.Description() + "|" + hex.Feature() + "|" + std::to_string(hex.Elevation));
    }
    for (std::int32_t k = 1; k <= m.ObjectCount; ++k) {
        const ObjectControl& control = m.ObjectControls[static_cast<std::size_t>(k)];
        const std::int32_t step = control.UniqueId - m.ObjectControls[static_cast<std::size_t>(k - 1)].UniqueId;
        outcome.Objects.push_back(m.Objects[static_cast<std::size_t>(k)].Name + "|" + control.ToolTipText + "|" +
                                  std::to_string(k > 1 ? step : 0));
    }
    for (std::size_t k = 1; k < m.ElevationLabels.size(); ++k) {
        outcome.Labels.push_back(m.ElevationLabels[k] + "@" + std::to_string(m.ElevationLabelHexes[k].Column) + "," +
                                 std::to_string(m.ElevationLabelHexes[k].Row));
    }
    return outcome;
}

class ParallelLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("skirmark-parallel-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        previous_ = WorkerThreads();
        // These battlefields are small: every thread count asked for is used.
        SpreadSmallWork(true);
    }
    void TearDown() override {
        SpreadSmallWork(false);
        SetWorkerThreads(previous_);
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    std::string Sheet(const std::string& name, const std::string& records) {
        const fs::path path = folder_ / name;
        WriteAll(path, SheetHeader() + records);
        return path.string();
    }

    fs::path folder_;
    int previous_ = 1;
};

TEST_F(ParallelLoadTest, SeveralThreadsGiveWhatOneGives) {
    Battlefield bf = TestBattlefield();
    // Elevations given again (chains of notes), a description between them,
    // hills a later line lowers, objects named by their number, faults of
    // every kind, and a file shared by several areas, turned.
    const std::string busy = Sheet("Busy.map",
                                   "terrain,2,2,+1\r\nterrain,2,2,+2\r\nterrain,2,2,-3\r\n"
                                   "terrain,3,3,rough+2\r\nterrain,3,3,heavywoods\r\nterrain,3,3,+1\r\n"
                                   "terrain,4,4,road25\r\nterrain,4,4,creek14+3\r\n"
                                   "object,5,6,2,,grendax,0,\r\n"
                                   "object,7,8,9,Scout,vraxen,255,Hold\r\n"
                                   "terrain,99,2,water\r\n"
                                   "terrain,6,6,nowhere\r\n"
                                   "terrain,6,7,water+x\r\n"
                                   "wall,1,1,water\r\n");
    // The same name in two folders: the messages and statuses name the file.
    fs::create_directories(folder_ / "plain");
    fs::create_directories(folder_ / "written");
    const std::string plain = Sheet("plain/Sheet.map",
                                    "terrain,1,1,water\r\nterrain,2,1,lightwoods+1\r\nterrain,2,1,+1\r\n"
                                    "object,3,3,1,,vanguards1,0,\r\n");
    const std::string other = Sheet("Other.map", "terrain,8,8,concrete-2\r\nterrain,9,9,road14\r\nbad\r\n");
    std::vector<GridArea> areas;
    for (int k = 0; k < 12; ++k) {
        const std::string& path = k % 3 == 0 ? busy : (k % 3 == 1 ? plain : other);
        areas.push_back({path, k % 2 == 1, k % 4 == 2});
    }
    const LoadOutcome one = LoadWithThreads(bf, 1, 4, 3, areas);
    ASSERT_FALSE(one.Messages.empty());
    ASSERT_FALSE(one.Objects.empty());
    ASSERT_NE(one.Scenario.find("terrain,"), std::string::npos);
    for (const int threads : {2, 5, 16}) {
        SCOPED_TRACE(threads);
        EXPECT_EQ(LoadWithThreads(bf, threads, 4, 3, areas), one);
    }
}

TEST_F(ParallelLoadTest, AStopOrAFailureComesAtItsAreaAsOnOneThread) {
    Battlefield bf = TestBattlefield();
    const std::string good = Sheet("Good.map", "terrain,1,1,water\r\nterrain,2,2,+1\r\nwall,1,1,water\r\n");
    const std::string space = Sheet("Space.map", "");
    WriteAll(folder_ / "Space.map", SheetHeader("space"));
    const std::string missing = (folder_ / "Missing.map").string();
    struct Case {
        const char* Name;
        std::vector<GridArea> Areas;  // 3 x 2
    };
    const Case cases[] = {
        {"an area that may not be placed", {{good}, {good}, {space}, {good}, {good}, {good}}},
        {"an area that cannot be read", {{good}, {good}, {good}, {good}, {missing}, {good}}},
        {"the first area cannot be read", {{missing}, {good}, {good}, {good}, {good}, {good}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const LoadOutcome one = LoadWithThreads(bf, 1, 3, 2, c.Areas);
        ASSERT_FALSE(one.Messages.empty());
        EXPECT_EQ(LoadWithThreads(bf, 6, 3, 2, c.Areas), one);
    }
}

// Large enough that the scenario's lines are made in several runs of pictures
// and of hexes.
TEST_F(ParallelLoadTest, ALargeBattlefieldGivesTheSameScenarioOnAnyNumberOfThreads) {
    Battlefield bf = TestBattlefield();
    const char* kinds[] = {"heavywoods", "rough+1", "road25", "water-1", "creek14+2", "", "+3"};
    std::vector<GridArea> areas;
    for (int a = 0; a < 4; ++a) {
        std::string records;
        for (int y = 1; y <= 99; ++y) {
            for (int x = 1; x <= 99; ++x) {
                const char* kind = kinds[(x * 7 + y * 3 + a) % 7];
                if (*kind != '\0') records += "terrain," + std::to_string(x) + "," + std::to_string(y) + "," + kind + "\r\n";
            }
        }
        const fs::path path = folder_ / ("Large" + std::to_string(a) + ".map");
        WriteAll(path, SheetHeader("normal", 99, 99) + records);
        areas.push_back({path.string(), a == 1, a == 2});
    }
    const LoadOutcome one = LoadWithThreads(bf, 1, 2, 2, areas);
    ASSERT_GT(std::count(one.Scenario.begin(), one.Scenario.end(), '\n'), 30000);
    EXPECT_EQ(LoadWithThreads(bf, 7, 2, 2, areas), one);
}

// A large file is kept in parts that are let go as it is decoded: records
// that run over line ends and over the cuts between parts, a part of one
// long remark, and a file shared by two areas decode as the same records in
// a small file do.
TEST_F(ParallelLoadTest, ALargeFileInPartsDecodesAsASmallOneWithTheSameRecords) {
    Battlefield bf = TestBattlefield();
    std::string records;
    std::string padded;
    const std::string remark(300, 'r');
    for (int y = 1; y <= 99; ++y) {
        for (int x = 1; x <= 99; ++x) {
            const std::string X = std::to_string(x), Y = std::to_string(y);
            const std::string feature = (x + y) % 3 == 0 ? "rough+1" : ((x * y) % 5 == 0 ? "road25" : "water-1");
            // Every seventh record runs over a line end.
            const std::string record = (x + 2 * y) % 7 == 0 ? "terrain," + X + "\r\n" + Y + "," + feature + "\r\n"
                                                            : "terrain," + X + "," + Y + "," + feature + "\r\n";
            records += record;
            padded += record + ";" + remark + "\r\n";
            if (x == 50 && y == 50) padded += ";" + std::string(1500000, 'x') + "\r\n";
        }
    }
    ASSERT_GT(padded.size(), std::size_t{4} << 20);
    // The same name in two folders: the statuses name the file.
    fs::create_directories(folder_ / "small");
    fs::create_directories(folder_ / "large");
    const fs::path small = folder_ / "small" / "Sheet.map";
    const fs::path large = folder_ / "large" / "Sheet.map";
    WriteAll(small, SheetHeader("normal", 99, 99) + records);
    WriteAll(large, SheetHeader("normal", 99, 99) + padded);
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        LoadOutcome one = LoadWithThreads(bf, threads, 1, 1, {{small.string()}});
        LoadOutcome parts = LoadWithThreads(bf, threads, 1, 1, {{large.string()}});
        EXPECT_EQ(parts, one);
        const LoadOutcome sharedSmall = LoadWithThreads(bf, threads, 2, 1, {{small.string()}, {small.string(), true}});
        const LoadOutcome sharedLarge = LoadWithThreads(bf, threads, 2, 1, {{large.string()}, {large.string(), true}});
        EXPECT_EQ(sharedLarge, sharedSmall);
    }
}

// One large area is decoded in stretches on several threads: hexes written by
// records in different stretches (elevations given again, a description
// after it), objects named by their number, faults that keep the records in
// step with the lines and faults that put them out of step (a skipped record's
// next field read as a record), all as on one thread.
TEST_F(ParallelLoadTest, ALargeAreaDecodedInStretchesGivesWhatOneThreadGives) {
    Battlefield bf = TestBattlefield();
    const std::string remark = ";" + std::string(200, 'r') + "\r\n";
    std::string records;
    int line = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 1; y <= 99; ++y) {
            for (int x = 1; x <= 99; ++x, ++line) {
                const std::string at = std::to_string(x) + "," + std::to_string(y);
                std::string record = "terrain," + at + "," + (pass == 0 ? "rough+2" : ((x + y) % 2 ? "-1" : "+3"));
                if (line % 997 == 0) record = "object," + at + ",2,,vraxen,255,";
                if (line % 1499 == 0) record = "terrain," + at + ",water+x";
                if (line % 4001 == 0) record = "wall," + at + ",water";  // out of step from here
                if (line % 4003 == 0) record = "terrain," + at;          // and back in step
                if (line % 2503 == 0) record = "terrain,q," + at.substr(at.find(',') + 1) + ",water";
                records += record + "\r\n" + remark;
            }
        }
    }
    ASSERT_GT(records.size(), std::size_t{4} << 20);
    const fs::path large = folder_ / "Stretches.map";
    WriteAll(large, SheetHeader("normal", 99, 99) + records);
    const LoadOutcome one = LoadWithThreads(bf, 1, 1, 1, {{large.string()}});
    ASSERT_GT(one.Messages.size(), 10u);
    ASSERT_FALSE(one.Objects.empty());
    for (const int threads : {3, 8}) {
        SCOPED_TRACE(threads);
        EXPECT_EQ(LoadWithThreads(bf, threads, 1, 1, {{large.string()}}), one);
    }
}

// Coordinates of one to four plain digits are read at once; every other
// form goes through the full number rules. Both give the same hexes, and a
// record whose one coordinate is no number is skipped with its message even
// when the other is too large for the sheet's numbers.
TEST_F(ParallelLoadTest, CoordinatesInAnyWrittenFormPlaceTheSameHexes) {
    Battlefield bf = TestBattlefield();
    const std::string faults = "terrain,abc,99999999,water\r\nterrain,99999999,x1,water\r\nterrain,1x,2,rough\r\n";
    // The same name in two folders: the messages and statuses name the file.
    fs::create_directories(folder_ / "plain");
    fs::create_directories(folder_ / "written");
    const std::string plain = Sheet("plain/Sheet.map",
                                    "terrain,2,3,water\r\nterrain,4,5,rough+1\r\nterrain,6,7,heavywoods\r\n"
                                    "terrain,8,2,road25\r\nterrain,1,9,lightwoods\r\nobject,3,3,1,A,vraxen,0,\r\n" +
                                        faults);
    const std::string written = Sheet("written/Sheet.map",
                                      "terrain,0002,03,water\r\nterrain,+4,5.0,rough+1\r\nterrain,5.5,7.49,heavywoods\r\n"
                                      "terrain,8e0,1.5,road25\r\nterrain,.1e1,0009,lightwoods\r\nobject,003,3,1,A,vraxen,0,\r\n" +
                                          faults);
    for (const int threads : {1, 3}) {
        SCOPED_TRACE(threads);
        const LoadOutcome one = LoadWithThreads(bf, threads, 1, 1, {{plain}});
        // Each skipped record's next field is then read as a record of its own.
        ASSERT_EQ(one.Messages.size(), 6u);
        EXPECT_NE(one.Messages[0].find("Invalid coordinates '(abc,99999999)'"), std::string::npos);
        EXPECT_NE(one.Messages[2].find("Invalid coordinates '(99999999,x1)'"), std::string::npos);
        EXPECT_NE(one.Messages[4].find("Invalid coordinates '(1x,2)'"), std::string::npos);
        EXPECT_EQ(LoadWithThreads(bf, threads, 1, 1, {{written}}), one);
        const LoadOutcome two = LoadWithThreads(bf, threads, 2, 1, {{plain}, {plain, true}});
        EXPECT_EQ(LoadWithThreads(bf, threads, 2, 1, {{written}, {written, true}}), two);
    }
}

TEST(RunJobs, EveryJobRunsOnceOnAnyNumberOfThreads) {
    const int previous = WorkerThreads();
    for (const int threads : {1, 3, 16}) {
        SetWorkerThreads(threads);
        std::vector<std::atomic<int>> runs(1000);
        RunJobs(runs.size(), [&](std::size_t job) { ++runs[job]; });
        for (std::size_t k = 0; k < runs.size(); ++k) ASSERT_EQ(runs[k].load(), 1) << threads << " threads, job " << k;
    }
    SetWorkerThreads(previous);
}

// Results come to the taker in order whatever the threads, at most `ahead`
// held at a time; a failure to make one comes at its turn, after those before.
TEST(RunJobsInOrder, TakesEveryResultInOrderAndRaisesAFailureAtItsTurn) {
    const int previous = WorkerThreads();
    SpreadSmallWork(true);
    for (const int threads : {1, 4, 16}) {
        SCOPED_TRACE(threads);
        SetWorkerThreads(threads);
        std::vector<std::size_t> taken;
        RunJobsInOrder<std::size_t>(
            500, 8, [](std::size_t k, std::size_t& result) { result = k * k; },
            [&](std::size_t k, std::size_t& result) {
                EXPECT_EQ(result, k * k);
                taken.push_back(k);
            });
        ASSERT_EQ(taken.size(), 500u);
        for (std::size_t k = 0; k < taken.size(); ++k) EXPECT_EQ(taken[k], k);

        taken.clear();
        EXPECT_THROW(RunJobsInOrder<int>(
                         300, 6,
                         [](std::size_t k, int&) {
                             if (k == 123) throw std::runtime_error("no");
                         },
                         [&](std::size_t k, int&) { taken.push_back(k); }),
                     std::runtime_error);
        EXPECT_EQ(taken.size(), 123u);
        EXPECT_THROW(RunJobsInOrder<int>(
                         300, 6, [](std::size_t, int&) {},
                         [](std::size_t k, int&) {
                             if (k == 40) throw std::runtime_error("full disk");
                         }),
                     std::runtime_error);
    }
    SpreadSmallWork(false);
    SetWorkerThreads(previous);
}

}  // namespace
