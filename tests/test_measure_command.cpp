// skirmark --measure FROM TO FILE, run as a program: the three lines it
// prints for random pairs of hexes of large battlefields, checked against
// the battlefield loaded here, and the exit status for what it cannot measure.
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
        std::string text = "1.0\r\n" + std::to_string(W) + "," + std::to_string(H) + "\r\n" + std::to_string(SW) + "," +
                           std::to_string(SH) + "\r\nnormal\r\nnull,null,null,null\r\n";
        for (int Y = 1; Y <= H; ++Y)
            for (int X = 1; X <= W; ++X)
                if (random() % 3 == 0)
                    text += "terrain," + std::to_string(X) + "," + std::to_string(Y) + "," +
                            kFeatures[random() % std::size(kFeatures)] + "\r\n";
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
            EXPECT_EQ(run.Lines[2], "Crosses: " + MeasurementSummary(MeasureHexes(m, a, b)));
        }
    }

    fs::path folder_;
};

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
        {{QStringLiteral("--measure"), QStringLiteral("0101"), QStringLiteral("0202"), missing}, "gave no battlefield"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Measure(c.arguments);
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(run.Exit, 64);
        EXPECT_TRUE(run.Lines.empty()) << run.Lines.front();
        EXPECT_NE(run.Errors.find(c.error), std::string::npos) << run.Errors;
    }
}

}  // namespace
