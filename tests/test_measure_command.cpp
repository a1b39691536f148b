// skirmark --measure FROM TO FILE, run as a program: the three lines it
// prints for hexes of a small hand-made sheet, written out here; the shape
// of its answers for random pairs of hexes of large battlefields; and the
// exit status for what it cannot measure.
#include "TestLoad.h"
#include "HexMeasure.h"
#include "MapTestSupport.h"
#include "RecordingUserInterface.h"
#include "TestSupport.h"
#include "basMap.h"

#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct ProgramRun {
    int Exit = -1;
    std::vector<std::string> Lines;
    std::string Errors;
};

ProgramRun Measure(const QStringList& arguments) {
    QProcess program;
    program.setProgram(QStringLiteral(SKIRMARK_PROGRAM));
    program.setArguments(arguments);
    program.start();
    EXPECT_TRUE(program.waitForFinished(60000));
    ProgramRun run;
    run.Exit = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    std::istringstream out(program.readAllStandardOutput().toStdString());
    for (std::string line; std::getline(out, line);) run.Lines.push_back(line);
    run.Errors = program.readAllStandardError().toStdString();
    return run;
}

class MeasureCommand : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("skirmark-measure-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Writes a battlefield file of W x H hexes (sheets of SW x SH when it holds
    // several) with random terrain and elevations, and loads it here as well.
    std::string WriteBattlefield(const std::string& name, int W, int H, int SW, int SH, unsigned seed) {
        static const char* const kFeatures[] = {"heavywoods", "lightwoods", "rough", "water", "+1", "+2", "+3",
                                                "heavywoods+1", "rough-1", "road14", "road25", "-2"};
        std::mt19937 random(seed);
        elevations_.assign(static_cast<std::size_t>(W) * static_cast<std::size_t>(H), 0);
        std::string text = "1.0\r\n" + std::to_string(W) + "," + std::to_string(H) + "\r\n" + std::to_string(SW) + "," +
                           std::to_string(SH) + "\r\nnormal\r\nnull,null,null,null\r\n";
        for (int Y = 1; Y <= H; ++Y)
            for (int X = 1; X <= W; ++X)
                if (random() % 3 == 0) {
                    const std::string feature = kFeatures[random() % std::size(kFeatures)];
                    text += "terrain," + std::to_string(X) + "," + std::to_string(Y) + "," + feature + "\r\n";
                    // The elevation is the number the feature ends in.
                    const std::size_t sign = feature.find_first_of("+-");
                    if (sign != std::string::npos)
                        elevations_[static_cast<std::size_t>((Y - 1) * W + (X - 1))] = std::stoi(feature.substr(sign));
                }
        const fs::path path = folder_ / name;
        WriteAll(path, text);
        RecordingUserInterface ui;
        SetMainWindow(&ui);
        basMap().ScenarioModified = false;
        OpenScenario(basMap(), MainWindow(), path.string(), TestLoadSettings());
        SetMainWindow(nullptr);
        EXPECT_EQ(basMap().TotalWidth, W);
        EXPECT_EQ(basMap().TotalHeight, H);
        return path.string();
    }

    // Measures random pairs with the program and checks each answer.
    void MeasureRandomPairs(const std::string& file, unsigned seed, int pairs) {
        const Battlefield& m = basMap();
        std::mt19937 random(seed);
        std::uniform_int_distribution<std::int32_t> column(1, m.TotalWidth), row(1, m.TotalHeight);
        for (int i = 0; i < pairs; ++i) {
            const HexCoord a{column(random), row(random)}, b{column(random), row(random)};
            // Labels, coordinates, and a label in small letters.
            QString from = QString::fromStdString(HexLabel(basMap(), a.X, a.Y));
            QString to = QString::fromStdString(std::to_string(b.X) + "," + std::to_string(b.Y));
            if (i % 3 == 1) from = from.toLower();
            if (i % 3 == 2) to = QString::fromStdString(HexLabel(basMap(), b.X, b.Y));
            const ProgramRun run = Measure({QStringLiteral("--measure"), from, to, QString::fromStdString(file)});
            SCOPED_TRACE(from.toStdString() + " to " + to.toStdString());
            ASSERT_EQ(run.Exit, 0) << run.Errors;
            ASSERT_EQ(run.Lines.size(), 3u);
            const std::int32_t range = HexDistance(a, b);
            EXPECT_EQ(run.Lines[0], "Range: " + std::to_string(range));
            ASSERT_EQ(run.Lines[1].rfind("Path: ", 0), 0u) << run.Lines[1];
            std::istringstream words(run.Lines[1].substr(6));
            std::vector<HexCoord> path;
            for (std::string label; words >> label;) {
                const std::optional<HexCoord> hex = HexFromLabel(m, label);
                ASSERT_TRUE(hex) << label;
                path.push_back(*hex);
            }
            ASSERT_EQ(path.size(), static_cast<std::size_t>(range) + 1);
            EXPECT_EQ(path.front(), a);
            EXPECT_EQ(path.back(), b);
            for (std::size_t k = 1; k < path.size(); ++k) EXPECT_EQ(HexDistance(path[k - 1], path[k]), 1) << k;
            // Single spaces between the labels, none at the ends.
            EXPECT_EQ(run.Lines[1].find("  "), std::string::npos);
            EXPECT_NE(run.Lines[1].back(), ' ');
            // The elevations of the two ends, as written into the file.
            const std::string ends = "Crosses: elevation " + std::to_string(Elevation(a)) + " to " +
                                     std::to_string(Elevation(b));
            ASSERT_EQ(run.Lines[2].rfind(ends, 0), 0u) << run.Lines[2];
            ASSERT_GT(run.Lines[2].size(), ends.size()) << run.Lines[2];
            EXPECT_TRUE(run.Lines[2][ends.size()] == ',' || run.Lines[2].substr(ends.size(), 3) == " | ")
                << run.Lines[2];
        }
    }

    std::int32_t Elevation(HexCoord hex) const {
        return elevations_[static_cast<std::size_t>((hex.Y - 1) * basMap().TotalWidth + (hex.X - 1))];
    }

    fs::path folder_;
    std::vector<int> elevations_;  // of the last battlefield written, row by row
};

// A sheet of 15 x 17 with a little terrain, and what the command prints for
// lines across it, worked out by hand (odd columns stand half a hex higher;
// the two ends of a line are not crossed).
TEST_F(MeasureCommand, LinesAcrossAHandMadeSheet) {
    const fs::path file = folder_ / "ridge.map";
    WriteAll(file,
             "1.0\r\n15,17\r\n0,0\r\nnormal\r\nnull,null,null,null\r\n"
             "terrain,2,1,heavywoods\r\nterrain,3,2,rough+1\r\nterrain,4,2,+3\r\n"
             "terrain,3,3,lightwoods\r\nterrain,4,3,heavywoods-1\r\nterrain,5,3,road25\r\n");
    struct Case {
        const char* from;
        const char* to;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"0101", "0501",
         {"Range: 4", "Path: 0101 0201 0301 0401 0501",
          "Crosses: elevation 0 to 0, highest between 0 at 0201 | crosses Heavy Woods 1"}},
        {"0501", "0101",
         {"Range: 4", "Path: 0501 0401 0301 0201 0101",
          "Crosses: elevation 0 to 0, highest between 0 at 0401 | crosses Heavy Woods 1"}},
        {"0101", "0303",
         {"Range: 3", "Path: 0101 0201 0202 0303",
          "Crosses: elevation 0 to 0, highest between 0 at 0201 | crosses Heavy Woods 1"}},
        {"1,1", "5,3",
         {"Range: 4", "Path: 0101 0201 0302 0402 0503",
          "Crosses: elevation 0 to 0, highest between +3 at 0402 | crosses Heavy Woods 1, Rough 1"}},
        {"0102", "0602",
         {"Range: 5", "Path: 0102 0202 0302 0402 0502 0602",
          "Crosses: elevation 0 to 0, highest between +3 at 0402 | crosses Rough 1"}},
        {"0303", "0603",
         {"Range: 3", "Path: 0303 0403 0503 0603",
          "Crosses: elevation 0 to 0, highest between 0 at 0503 | crosses Heavy Woods 1, Road 1"}},
        {"0302", "0402", {"Range: 1", "Path: 0302 0402", "Crosses: elevation 1 to 3 | crosses no terrain"}},
        {"0402", "0403", {"Range: 1", "Path: 0402 0403", "Crosses: elevation 3 to -1 | crosses no terrain"}},
        {"0101", "0101", {"Range: 0", "Path: 0101", "Crosses: elevation 0 to 0 | crosses no terrain"}},
        {"0215", "0217",
         {"Range: 2", "Path: 0215 0216 0217",
          "Crosses: elevation 0 to 0, highest between 0 at 0216 | crosses no terrain"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        const ProgramRun run = Measure({QStringLiteral("--measure"), QString::fromLatin1(c.from),
                                        QString::fromLatin1(c.to), QString::fromStdString(file.string())});
        EXPECT_EQ(run.Exit, 0) << run.Errors;
        EXPECT_EQ(run.Lines, c.lines);
        EXPECT_EQ(run.Errors, "");
    }
}

TEST_F(MeasureCommand, RandomPairsOfTheLargestSheet) {
    const std::string file = WriteBattlefield("large.map", 99, 99, 0, 0, 99);
    MeasureRandomPairs(file, 1, 100);
}

// A scenario of 2 x 2 areas: labels with area letters, lines across the seams.
TEST_F(MeasureCommand, RandomPairsOfAScenarioOfFourAreas) {
    const std::string file = WriteBattlefield("four.scn", 31, 34, 15, 17, 4);
    ASSERT_EQ(HexLabel(basMap(), 31, 34), "D1517");
    MeasureRandomPairs(file, 2, 40);
    const ProgramRun corners = Measure({QStringLiteral("--measure"), QStringLiteral("A0101"), QStringLiteral("D1517"),
                                 QString::fromStdString(file)});
    ASSERT_EQ(corners.Exit, 0);
    EXPECT_EQ(corners.Lines.front(), "Range: 48");
}

TEST_F(MeasureCommand, WhatCannotBeMeasured) {
    const std::string file = WriteBattlefield("small.map", 15, 17, 0, 0, 5);
    const QString f = QString::fromStdString(file);
    const QString missing = QString::fromStdString((folder_ / "missing.map").string());
    struct Case {
        QStringList arguments;
        const char* error;  // part of the message
    };
    const Case cases[] = {
        {{QStringLiteral("--measure"), QStringLiteral("0101"), QStringLiteral("1618"), f}, "'1618' is no hex"},
        {{QStringLiteral("--measure"), QStringLiteral("A0101"), QStringLiteral("0202"), f}, "'A0101' is no hex"},
        {{QStringLiteral("--measure"), QStringLiteral("16,1"), QStringLiteral("1,1"), f}, "'16,1' is no hex"},
        {{QStringLiteral("--measure"), QStringLiteral("1,1"), QStringLiteral("1,x"), f}, "'1,x' is no hex"},
        {{QStringLiteral("--measure"), QStringLiteral("0101"), f}, "--measure needs FROM, TO and one FILE"},
        {{QStringLiteral("--measure"), QStringLiteral("0101"), QStringLiteral("0202"), f, f},
         "--measure needs FROM, TO and one FILE"},
        {{QStringLiteral("--measure")}, "Missing value"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Measure(c.arguments);
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(run.Exit, 64);
        EXPECT_TRUE(run.Lines.empty()) << run.Lines.front();
        EXPECT_NE(run.Errors.find(c.error), std::string::npos) << run.Errors;
    }
    // A file that gives no battlefield is a failure of the command, not of its line.
    const ProgramRun none =
        Measure({QStringLiteral("--measure"), QStringLiteral("0101"), QStringLiteral("0202"), missing});
    EXPECT_EQ(none.Exit, 2);
    EXPECT_TRUE(none.Lines.empty());
    EXPECT_NE(none.Errors.find("gave no battlefield"), std::string::npos) << none.Errors;
}

}  // namespace
