// skirmark --measure FROM TO FILE, run as a program: the three lines it
// prints for hexes of a small hand-made sheet, written out here; the shape
// of its answers for random pairs of hexes of large battlefields; and the
// exit status for what it cannot measure. With --rules or --facing, the
// sight verdict and the arc; and --path, its cheapest moves checked against
// a search that tries every way.
#include "ScopedRecording.h"
#include "FiringArcs.h"
#include "GameRules.h"
#include "TestLoad.h"
#include "HexMeasure.h"
#include "LineOfSight.h"
#include "MapSheet.h"
#include "SheetTools.h"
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

// Exit stays -1 unless the program ended normally, so a crash matches none of the statuses the
// tests expect (0, 1, 2 and 64).
struct ProgramRun {
    int Exit = -1;
    std::vector<std::string> Lines;
    std::string Errors;
};

// Runs the program to its end and splits its standard output at the line feeds. A last line counts
// the same with or without its line feed, no output gives no lines at all, and an empty line would
// be kept as an empty string, so comparing Lines also notices stray blank lines.
ProgramRun Measure(const QStringList& arguments) {
    QProcess program;
    program.setProgram(QStringLiteral(SKIRMARK_PROGRAM));
    program.setArguments(arguments);
    program.start();
    // The wait is limited to a minute so that a hanging program fails the test instead of stopping
    // the whole run. An ASSERT could not stand here, because it returns without a value and this
    // function returns one.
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
    // GoogleTest builds a new fixture for each test, so what one test loads into bf never reaches
    // the next.
    Battlefield bf = TestBattlefield();
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        // Tests of one process share the name one after the other, which works because TearDown
        // removes the folder with all it holds.
        folder_ = fs::temp_directory_path() / ("skirmark-measure-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Writes a battlefield file of W x H hexes (sheets of SW x SH when it holds
    // several) with random terrain and elevations, and loads it here as well.
    std::string WriteBattlefield(const std::string& name, int W, int H, int SW, int SH, unsigned seed) {
        static const char* const kFeatures[] = {"heavywoods", "lightwoods", "rough", "water", "+1", "+2", "+3",
                                                "heavywoods+1", "rough-1", "road14", "road25", "-2"};
        // The standard fixes the numbers this generator gives for a seed, and the terrain is
        // picked by remainder instead of by a distribution, so a seed writes the same file with
        // any standard library. Changing the order of the loops or of the draws changes all the
        // sheets.
        std::mt19937 random(seed);
        // Hexes that get no terrain line, or one without a signed number, keep elevation 0.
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
                    // In "heavywoods+1" the sign is found at index 10, and stoi reads "+1" as 1;
                    // "rough-1" gives -1. The digits of "road14" have no sign before them, so they
                    // are not taken for an elevation.
                    if (sign != std::string::npos)
                        elevations_[static_cast<std::size_t>((Y - 1) * W + (X - 1))] = std::stoi(feature.substr(sign));
                }
        const std::string path = WriteAndLoad(name, text);
        // The messages of the load are not looked at here, so the size is what shows that the file
        // was really read into bf.
        EXPECT_EQ(bf.TotalWidth, W);
        EXPECT_EQ(bf.TotalHeight, H);
        return path;
    }

    // Writes a file and opens it here as Open Scenario would; the messages of the load.
    std::string WriteAndLoad(const std::string& name, const std::string& text, std::vector<std::string>* messages = nullptr) {
        const fs::path path = folder_ / name;
        WriteAll(path, text);
        // The recorder lives on the stack of this call. It must be registered before the load, so
        // that the messages reach it, and taken out again before the return, or the global pointer
        // would outlive it.
        RecordingUserInterface ui;
        SetTestUi(&ui);
        bf.ScenarioModified = false;
        OpenScenario(bf, TestUi(), path.string(), TestLoadSettings());
        SetTestUi(nullptr);
        // The texts are copied out now because the recorder is gone once this function returns.
        if (messages) *messages = MessageTexts(ui);
        return path.string();
    }

    // Writes a W x H sheet whose hexes are given as terrain parts, and loads it here as well.
    std::string WriteSheet(const std::string& name, int W, int H, const std::vector<std::string>& parts) {
        std::string text = "1.0\r\n" + std::to_string(W) + "," + std::to_string(H) + "\r\n0,0\r\nnormal\r\nnull,null,null,null\r\n";
        for (int Y = 1; Y <= H; ++Y)
            for (int X = 1; X <= W; ++X) {
                // The parts run row by row and there must be W * H of them. In a sheet 15 wide,
                // hex 3,6 is part (6 - 1) * 15 + 3 - 1 = 77. An empty part writes no terrain line.
                const std::string& part = parts[static_cast<std::size_t>((Y - 1) * W + X - 1)];
                if (!part.empty())
                    text += "terrain," + std::to_string(X) + "," + std::to_string(Y) + "," + part + "\r\n";
            }
        std::vector<std::string> messages;
        const std::string path = WriteAndLoad(name, text, &messages);
        // The text after << is evaluated on failure alone, so front() is never called on an empty
        // list. The tests below that print Lines.front() rely on the same.
        EXPECT_TRUE(messages.empty()) << messages.front();
        return path;
    }

    // Writes without loading, so bf keeps the battlefield it had. It serves for rules files, and
    // for a scenario whose objects the test itself does not need in bf.
    std::string WriteText(const std::string& name, const std::string& text) {
        WriteAll(folder_ / name, text);
        return (folder_ / name).string();
    }

    // Measures random pairs with the program and checks each answer.
    void MeasureRandomPairs(const std::string& file, unsigned seed, int pairs) {
        // The file must be the one WriteBattlefield wrote last, since bf and elevations_ supply
        // the expected answers. The ASSERTs below leave this helper at the first bad pair, but not
        // the test that called it.
        const Battlefield& m = bf;
        std::mt19937 random(seed);
        // Both ends of a distribution are included, which fits coordinates that count from 1.
        // Which pairs come out may differ between standard libraries; the checks hold for any
        // pair, even for twice the same hex.
        std::uniform_int_distribution<std::int32_t> column(1, m.TotalWidth), row(1, m.TotalHeight);
        for (int i = 0; i < pairs; ++i) {
            // Inside braces the draws are made from left to right, column before row. In the
            // parentheses of a function call their order would be open.
            const HexCoord a{column(random), row(random)}, b{column(random), row(random)};
            // Labels, coordinates, and a label in small letters.
            QString from = QString::fromStdString(HexLabel(bf, a.X, a.Y));
            // The rounds take turns by i % 3: for 0 a label and coordinates, for 1 a label in
            // small letters and coordinates, for 2 two labels. Small letters make a difference for
            // labels with an area letter, such as A0101.
            QString to = QString::fromStdString(std::to_string(b.X) + "," + std::to_string(b.Y));
            if (i % 3 == 1) from = from.toLower();
            if (i % 3 == 2) to = QString::fromStdString(HexLabel(bf, b.X, b.Y));
            const ProgramRun run = Measure({QStringLiteral("--measure"), from, to, QString::fromStdString(file)});
            SCOPED_TRACE(from.toStdString() + " to " + to.toStdString());
            ASSERT_EQ(run.Exit, 0) << run.Errors;
            ASSERT_EQ(run.Lines.size(), 3u);
            const std::int32_t range = HexDistance(a, b);
            EXPECT_EQ(run.Lines[0], "Range: " + std::to_string(range));
            // rfind with position 0 looks at the very start of the line alone, so this tests a
            // prefix. The 6 below is the length of "Path: ".
            ASSERT_EQ(run.Lines[1].rfind("Path: ", 0), 0u) << run.Lines[1];
            std::istringstream words(run.Lines[1].substr(6));
            std::vector<HexCoord> path;
            for (std::string label; words >> label;) {
                const std::optional<HexCoord> hex = HexFromLabel(m, label);
                ASSERT_TRUE(hex) << label;
                path.push_back(*hex);
            }
            // The path names both ends, so a range of 4 needs five labels. Together with the ends
            // and the distance of 1 between neighbours, this proves a shortest path without fixing
            // which of several equal ones the program takes.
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
            // The highest hex and the terrain crossed are not worked out again for random pairs;
            // their wording and values are pinned by the hand-made sheet.
            ASSERT_EQ(run.Lines[2].rfind(ends, 0), 0u) << run.Lines[2];
            // Makes sure there is a character after the ends, which the next check reads.
            ASSERT_GT(run.Lines[2].size(), ends.size()) << run.Lines[2];
            // A prefix alone would let "0 to 1" pass for "0 to 12". What follows must therefore be
            // the comma before the highest hex between, or the bar when no hex lies between.
            EXPECT_TRUE(run.Lines[2][ends.size()] == ',' || run.Lines[2].substr(ends.size(), 3) == " | ")
                << run.Lines[2];
        }
    }

    // Valid for a battlefield from WriteBattlefield alone: WriteSheet changes bf but leaves
    // elevations_ as it was. With a width of 15, hex 3,2 is at index 17.
    std::int32_t Elevation(HexCoord hex) const {
        return elevations_[static_cast<std::size_t>((hex.Y - 1) * bf.TotalWidth + (hex.X - 1))];
    }

    fs::path folder_;
    std::vector<int> elevations_;  // of the last battlefield written, row by row
};

// A sheet of 15 x 17 with a little terrain, and what the command prints for
// lines across it, worked out by hand (odd columns stand half a hex higher;
// the two ends of a line are not crossed).
TEST_F(MeasureCommand, LinesAcrossAHandMadeSheet) {
    // This sheet is not loaded into bf, because nothing expected here is computed: all the lines
    // stand below in full.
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
    // The first two cases show how a tie is settled: 0201, 0301 and 0401 all lie at 0, and the
    // first one along the line is named, so the way back names 0401. From 1,1 to 5,3 the line
    // meets woods at 0201, rough at 0302 and the bare +3 at 0402, which counts for the height but
    // not as terrain. With a range of 0 or 1 nothing lies between, and the part about the highest
    // hex is left out.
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
        // The lines are compared whole, so spacing, signs and order are fixed too: a height
        // between carries a plus, as in +3, while the elevations of the ends do not.
        EXPECT_EQ(run.Lines, c.lines);
        EXPECT_EQ(run.Errors, "");
    }
}

// With 99 columns and rows, the labels use up the two digits that each of the two numbers has.
// Each pair starts the program anew and loads the whole file again, which limits how many pairs
// are practical.
TEST_F(MeasureCommand, RandomPairsOfTheLargestSheet) {
    const std::string file = WriteBattlefield("large.map", 99, 99, 0, 0, 99);
    MeasureRandomPairs(file, 1, 100);
}

// A scenario of 2 x 2 areas: labels with area letters, lines across the seams.
TEST_F(MeasureCommand, RandomPairsOfAScenarioOfFourAreas) {
    // The width of 31 is twice 15 and one column more, while the height of 34 is exactly twice 17.
    // The label checked next, D1517 for hex 31,34, pins this layout before the random pairs depend
    // on it.
    const std::string file = WriteBattlefield("four.scn", 31, 34, 15, 17, 4);
    ASSERT_EQ(HexLabel(bf, 31, 34), "D1517");
    MeasureRandomPairs(file, 2, 40);
    const ProgramRun corners = Measure({QStringLiteral("--measure"), QStringLiteral("A0101"), QStringLiteral("D1517"),
                                 QString::fromStdString(file)});
    ASSERT_EQ(corners.Exit, 0);
    // From 1,1 to 31,34 there are 30 columns and 33 rows to go. Thirty steps sideways gain up to
    // 15 rows on the way, and the 18 rows left are straight steps: 30 + 18 = 48.
    EXPECT_EQ(corners.Lines.front(), "Range: 48");
}

// A faulty command line ends with 64 and prints nothing to standard output, so a script cannot
// take an error for an answer. A file that cannot be loaded gives 2 instead.
TEST_F(MeasureCommand, WhatCannotBeMeasured) {
    const std::string file = WriteBattlefield("small.map", 15, 17, 0, 0, 5);
    const QString f = QString::fromStdString(file);
    const QString missing = QString::fromStdString((folder_ / "missing.map").string());
    struct Case {
        QStringList arguments;
        const char* error;  // part of the message
    };
    // The sheet has 15 columns and 17 rows, so 1618 lies past both edges and 16,1 past one. A
    // label with an area letter is refused as well, since this sheet has a single area.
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

namespace {

// ---- The verdict and the arc ----

TEST_F(MeasureCommand, SightAndArcFollowTheThreeLinesWithTheRulesOptions) {
    const std::string file = WriteBattlefield("verdict.map", 40, 40, 0, 0, 29);
    // One text serves both sides: the program reads it from the file and the test parses it here,
    // so both judge by the same rules.
    const std::string rulesText =
        R"({"sight": {"eye": 1, "height": {"Heavy Woods": 2, "Light Woods": 1}, "cost": {"Heavy Woods": 2,
            "Light Woods": 1, "Rough": 1}, "blocked_at": 4}})";
    const std::string rulesFile = WriteText("sight.json", rulesText);
    const GameRules rules = *ReadRules(rulesText).Rules;
    const Battlefield& m = bf;
    std::mt19937 random(7);
    // Side 0 stands for no facing and is drawn along with the six real sides.
    std::uniform_int_distribution<std::int32_t> column(1, m.TotalWidth), row(1, m.TotalHeight), side(0, 6);
    for (int i = 0; i < 30; ++i) {
        const HexCoord a{column(random), row(random)}, b{column(random), row(random)};
        const int facing = side(random);
        QStringList arguments{QStringLiteral("--measure"), QString::fromStdString(HexLabel(m, a.X, a.Y)),
                              QString::fromStdString(HexLabel(m, b.X, b.Y)), QString::fromStdString(file)};
        arguments << QStringLiteral("--rules") << QString::fromStdString(rulesFile);
        // The odd rounds leave the option out. The file holds terrain but no units, so there is no
        // other facing to fall back on and no arc is printed.
        if (i % 2 == 0) arguments << QStringLiteral("--facing") << QString::number(facing);
        const ProgramRun run = Measure(arguments);
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        ASSERT_EQ(run.Exit, 0) << run.Errors;
        // An arc needs a facing other than 0 and a target on another hex. Otherwise the output
        // ends with the sight line, four lines in all.
        const bool arc = i % 2 == 0 && facing != 0 && !(a == b);
        ASSERT_EQ(run.Lines.size(), arc ? 5u : 4u);
        EXPECT_EQ(run.Lines[0], "Range: " + std::to_string(HexDistance(a, b)));
        // The expected verdict comes from JudgeSight itself. This checks that the program passes
        // the file, the rules and the hexes on correctly and prints the result, not whether the
        // verdict is right.
        EXPECT_EQ(run.Lines[3], "Sight: " + SightText(JudgeSight(m, rules, a, b)));
        if (arc) {
            // Both optionals hold a value here, because arc rules out side 0 and a target equal to
            // the start.
            EXPECT_EQ(run.Lines[4], std::string("Arc: ") + ArcName(*ArcTowards(a, *SideFromDigit(facing), b)));
        }
    }
}

TEST_F(MeasureCommand, TheArcOfAUnitStandingOnFrom) {
    std::vector<std::string> parts(15 * 17);
    // Index 77 is hex 0306, halfway between 0308 and 0304 and away from the line to 0310.
    parts[(6 - 1) * 15 + 3 - 1] = "heavywoods";
    std::string file = WriteSheet("unit.scn", 15, 17, parts);
    // The unit is added to the text of the written sheet, and the file is then replaced under the
    // same name. The object stands on 3,8 with facing 1, the side towards the top. bf still holds
    // the sheet without it, which does no harm because the expected lines are written out.
    std::string text = ReadAll(file);
    text += "\r\n; objects\r\nobject,3,8,1,Hammer,vraxen,255,\r\n";
    file = WriteText("unit.scn", text);
    struct Case {
        QStringList arguments;
        std::vector<std::string> lines;
    };
    const QString f = QString::fromStdString(file);
    // Either option alone adds the sight line, as the cases with just --facing and just --rules
    // show. Without rules for sight, the woods at 0306 neither block nor cost anything. The rules
    // files named in this table are written while it is being built, before the first run. The
    // path down costs 5: three turns from side 1 to side 4 and two steps, each at 1; with facing 0
    // the turns fall away and 2 remains.
    const Case cases[] = {
        // Without the options, the three lines alone even with a unit there.
        {{QStringLiteral("--measure"), QStringLiteral("0308"), QStringLiteral("0304"), f},
         {"Range: 4", "Path: 0308 0307 0306 0305 0304", "Crosses: elevation 0 to 0, highest between 0 at 0307 | crosses Heavy Woods 1"}},
        // The unit faces the top: 0304 is in its front arc, 0310 behind it.
        {{QStringLiteral("--measure"), QStringLiteral("0308"), QStringLiteral("0304"), f, QStringLiteral("--facing"),
          QStringLiteral("1")},
         {"Range: 4", "Path: 0308 0307 0306 0305 0304", "Crosses: elevation 0 to 0, highest between 0 at 0307 | crosses Heavy Woods 1",
          "Sight: clear, cost 0", "Arc: front"}},
        {{QStringLiteral("--measure"), QStringLiteral("0308"), QStringLiteral("0310"), f, QStringLiteral("--rules"),
          QString::fromStdString(WriteText("empty.json", "{}"))},
         {"Range: 2", "Path: 0308 0309 0310", "Crosses: elevation 0 to 0, highest between 0 at 0309 | crosses no terrain",
          "Sight: clear, cost 0", "Arc: rear"}},
        // A facing given wins over the unit's.
        {{QStringLiteral("--measure"), QStringLiteral("0308"), QStringLiteral("0310"), f, QStringLiteral("--facing"),
          QStringLiteral("4")},
         {"Range: 2", "Path: 0308 0309 0310", "Crosses: elevation 0 to 0, highest between 0 at 0309 | crosses no terrain",
          "Sight: clear, cost 0", "Arc: front"}},
        // Facing 0: no arc.
        {{QStringLiteral("--measure"), QStringLiteral("0308"), QStringLiteral("0310"), f, QStringLiteral("--facing"),
          QStringLiteral("0")},
         {"Range: 2", "Path: 0308 0309 0310", "Crosses: elevation 0 to 0, highest between 0 at 0309 | crosses no terrain",
          "Sight: clear, cost 0"}},
        // Woods that block by the rules; the unit turns to face 0304 for free.
        {{QStringLiteral("--measure"), QStringLiteral("0308"), QStringLiteral("0304"), f, QStringLiteral("--rules"),
          QString::fromStdString(WriteText("woods.json", R"({"sight": {"height": {"Heavy Woods": 3}}})"))},
         {"Range: 4", "Path: 0308 0307 0306 0305 0304", "Crosses: elevation 0 to 0, highest between 0 at 0307 | crosses Heavy Woods 1",
          "Sight: blocked at 0306", "Arc: front"}},
        // --path starts from the unit's facing: up, so three turns to go down.
        {{QStringLiteral("--path"), QStringLiteral("0308"), QStringLiteral("0310"), f},
         {"Cost: 5", "Path: 0308 0309 0310", "Facing: 4"}},
        {{QStringLiteral("--path"), QStringLiteral("0308"), QStringLiteral("0310"), f, QStringLiteral("--facing"),
          QStringLiteral("0")},
         {"Cost: 2", "Path: 0308 0309 0310", "Facing: 4"}},
        {{QStringLiteral("--path"), QStringLiteral("0308"), QStringLiteral("0308"), f},
         {"Cost: 0", "Path: 0308", "Facing: 1"}},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Measure(c.arguments);
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(run.Exit, 0) << run.Errors;
        EXPECT_EQ(run.Lines, c.lines);
    }
}

// A rules file that is missing, broken or wrong counts as a faulty command line and gives 64,
// unlike a missing battlefield, which gives 2.
TEST_F(MeasureCommand, WhatTheRulesOptionsRefuse) {
    const std::string file = WriteBattlefield("small.map", 15, 17, 0, 0, 5);
    const QString f = QString::fromStdString(file);
    const QString bad = QString::fromStdString(WriteText("bad.json", R"({"move": {"enter": {"Rough": -1}}})"));
    const QString unknown = QString::fromStdString(WriteText("unknown.json", R"({"sight": {"eyes": 2}})"));
    const QString broken = QString::fromStdString(WriteText("broken.json", "{\"move\": "));
    const QString missing = QString::fromStdString((folder_ / "missing.json").string());
    // A folder exists but cannot be read as a file; it must be refused with the same message as a
    // missing file.
    const QString folder = QString::fromStdString(folder_.string());
    struct Case {
        QStringList arguments;
        const char* error;
    };
    // The first two rules files are valid JSON and fail for what they say: a negative cost, and
    // the key "eyes" where "eye" is known. Side 7 is refused although 0 is accepted elsewhere. In
    // the last two cases the complaint is about the option beside a command that does not take it;
    // for --check this comes even though the rules file is bad as well.
    const Case cases[] = {
        {{QStringLiteral("--path"), QStringLiteral("0101"), QStringLiteral("0202"), f, QStringLiteral("--rules"), bad},
         "'move.enter.Rough' must not be negative"},
        {{QStringLiteral("--measure"), QStringLiteral("0101"), QStringLiteral("0202"), f, QStringLiteral("--rules"), unknown},
         "unknown key 'sight.eyes'"},
        {{QStringLiteral("--measure"), QStringLiteral("0101"), QStringLiteral("0202"), f, QStringLiteral("--rules"), broken},
         "not valid JSON"},
        {{QStringLiteral("--path"), QStringLiteral("0101"), QStringLiteral("0202"), f, QStringLiteral("--rules"), missing},
         "cannot read the rules file"},
        {{QStringLiteral("--path"), QStringLiteral("0101"), QStringLiteral("0202"), f, QStringLiteral("--rules"), folder},
         "cannot read the rules file"},
        {{QStringLiteral("--path"), QStringLiteral("0101"), QStringLiteral("0202"), f, QStringLiteral("--facing"),
          QStringLiteral("7")},
         "--facing needs a side from 1 to 6"},
        {{QStringLiteral("--measure"), QStringLiteral("0101"), QStringLiteral("0202"), f, QStringLiteral("--facing"),
          QStringLiteral("up")},
         "--facing needs a side from 1 to 6"},
        {{QStringLiteral("--path"), QStringLiteral("0101"), QStringLiteral("1618"), f}, "'1618' is no hex"},
        {{QStringLiteral("--path"), QStringLiteral("0101"), f}, "--path needs FROM, TO and one FILE"},
        {{QStringLiteral("--roll"), QStringLiteral("1d6"), QStringLiteral("--facing"), QStringLiteral("1")},
         "--facing belongs to --measure or --path"},
        {{QStringLiteral("--check"), f, QStringLiteral("--rules"), bad}, "--rules belongs to --measure or --path"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Measure(c.arguments);
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(run.Exit, 64);
        EXPECT_TRUE(run.Lines.empty()) << run.Lines.front();
        EXPECT_NE(run.Errors.find(c.error), std::string::npos) << run.Errors;
    }
}

// ---- The cheapest move against every way there is ----

// The least cost of every hex and facing from a start, found by relaxing
// every step again and again until nothing gets cheaper (no priority queue).
// Its step costs are worked out here from the battlefield's own texts and
// pictures, apart from the planner's.
class EveryWay {
public:
    // Keeps references, so the battlefield and the rules must outlive this object. The sheet is
    // taken once, here, so the battlefield has to be loaded before and must not change afterwards.
    EveryWay(const Battlefield& m, const GameRules& rules) : m_(m), rules_(rules), sheet_(SheetFromBattlefield(m)) {}

    // The cost of one step forward over the given side, or nothing when the step leaves the
    // battlefield, enters impassable terrain or climbs too far. Turning is not part of it;
    // Cheapest and the path check add that themselves.
    std::optional<std::int64_t> Step(HexCoord from, Side side) const {
        const std::optional<HexCoord> to = Neighbour(m_.TotalWidth, m_.TotalHeight, from.X, from.Y, side);
        if (!to) return std::nullopt;
        std::string description = m_.Hexes[static_cast<std::size_t>(m_.HexIndex(to->X, to->Y))].Description();
        // Leaves the bare terrain name that the rules use as a key. When the description has no
        // elevation, find gives npos and substr keeps the whole text.
        description = description.substr(0, description.find(", Elevation"));
        for (const std::string& impassable : rules_.Move.Impassable)
            if (impassable == description) return std::nullopt;
        const int rise = m_.Hexes[static_cast<std::size_t>(m_.HexIndex(to->X, to->Y))].Elevation -
                         m_.Hexes[static_cast<std::size_t>(m_.HexIndex(from.X, from.Y))].Elevation;
        // The limit holds for going up alone; a descent of any depth is allowed and is merely
        // charged below.
        if (rise > rules_.Move.MaxClimb) return std::nullopt;
        const std::string here = JoinedSides(sheet_.At(from.X, from.Y), FeatureKind::Road);
        const std::string there = JoinedSides(sheet_.At(to->X, to->Y), FeatureKind::Road);
        // A step follows a road only when the road reaches the shared edge from both hexes. Going
        // up over side 1, this hex needs a road to side 1 and the next one a road to side 4, so
        // two road hexes side by side do not join by themselves.
        const bool road = here.find(SideChar(side)) != std::string::npos &&
                          there.find(SideChar(Opposite(side))) != std::string::npos;
        const auto entry = rules_.Move.Enter.find(description);
        // The road's cost replaces that of the terrain; otherwise the cost listed for the terrain
        // counts, and Default when there is none. The slope is charged on top in either case.
        const std::int64_t enter = road ? rules_.Move.Road : entry != rules_.Move.Enter.end() ? entry->second : rules_.Move.Default;
        // With a climb of 2 and a descent of 1, a rise of 2 adds 4 and a drop of 2 adds 2. Level
        // ground adds nothing, since the second branch multiplies by 0.
        return enter + (rise > 0 ? rise * rules_.Move.Climb : -rise * rules_.Move.Descend);
    }

    // The least cost to `to` at any facing, or nothing.
    std::optional<std::int64_t> Cheapest(HexCoord start, int facing, HexCoord to) const {
        const std::int32_t W = m_.TotalWidth, H = m_.TotalHeight;
        // Each hex has six states, one for each facing, numbered from 0. With W = 60, hex 3,2
        // facing 4 is (60 + 2) * 6 + 3 = 375.
        const auto state = [W](HexCoord hex, int side) { return ((hex.Y - 1) * W + hex.X - 1) * 6 + side - 1; };
        // -1 marks a state not reached yet; it cannot be 0, which is a real cost.
        std::vector<std::int64_t> cost(static_cast<std::size_t>(W * H * 6), -1);
        // Facing 0 makes all six facings of the start free, so the first step needs no turn.
        // Otherwise the given facing alone costs nothing.
        for (int side = 1; side <= 6; ++side)
            if (facing == 0 || side == facing) cost[static_cast<std::size_t>(state(start, side))] = 0;
        // Every pass relaxes every step once; the passes sweep the battlefield
        // forwards and backwards in turn, so that costs spread both ways quickly.
        for (bool changed = true, backwards = false; changed; backwards = !backwards) {
            // The search ends after a pass that makes nothing cheaper. That pass must come,
            // because costs only ever fall and, with no negative step or turn costs, cannot fall
            // below 0.
            changed = false;
            for (std::int32_t row = 1; row <= H; ++row)
                for (std::int32_t column = 1; column <= W; ++column)
                    for (int side = 1; side <= 6; ++side) {
                        // A backward pass mirrors both coordinates: with W = 60, column 1 of the
                        // loop looks at X = 60. The facings keep their order, which affects the
                        // speed but not the result.
                        const std::int32_t X = backwards ? W + 1 - column : column;
                        const std::int32_t Y = backwards ? H + 1 - row : row;
                        const std::int64_t here = cost[static_cast<std::size_t>(state({X, Y}, side))];
                        if (here < 0) continue;
                        auto relax = [&](std::size_t next, std::int64_t value) {
                            // The comparison must be strict. If an equal cost counted as a change,
                            // a free turn or step could keep the passes going for ever.
                            if (cost[next] < 0 || value < cost[next]) {
                                cost[next] = value;
                                changed = true;
                            }
                        };
                        relax(static_cast<std::size_t>(state({X, Y}, side % 6 + 1)), here + rules_.Move.Turn);
                        relax(static_cast<std::size_t>(state({X, Y}, (side + 4) % 6 + 1)), here + rules_.Move.Turn);
                        // A unit moves straight ahead alone and keeps its facing, so any other
                        // direction has to be paid for with turns first. Step has a value only
                        // when the neighbour exists, which makes the dereference below valid.
                        if (const auto step = Step({X, Y}, *SideFromDigit(side))) {
                            const HexCoord next = *Neighbour(W, H, X, Y, *SideFromDigit(side));
                            relax(static_cast<std::size_t>(state(next, side)), here + *step);
                        }
                    }
        }
        // The facing on arrival is free to choose, so the cheapest of the six counts. If none was
        // reached, the result is empty, which stands for no way at all.
        std::optional<std::int64_t> best;
        for (int side = 1; side <= 6; ++side) {
            const std::int64_t value = cost[static_cast<std::size_t>(state(to, side))];
            if (value >= 0 && (!best || value < *best)) best = value;
        }
        return best;
    }

private:
    const Battlefield& m_;
    const GameRules& rules_;
    MapSheet sheet_;
};

TEST_F(MeasureCommand, PathsOfALargeRandomSheetAreTheCheapestOfEveryWay) {
    // 60 x 60 hexes: woods, rough, water, hills, and roads down some columns
    // and along some rows, broken now and then.
    const int W = 60, H = 60;
    std::mt19937 random(2029);
    static const char* const kParts[] = {"heavywoods", "lightwoods", "rough", "water", "+1", "+2", "-1", "rough+1",
                                         "heavywoods+2", "+3", "road36", "road25"};
    std::vector<std::string> parts(static_cast<std::size_t>(W * H));
    for (std::string& part : parts)
        if (random() % 3 == 0) part = kParts[random() % std::size(kParts)];
    // The columns are 5, 16, 27, 38, 49 and 60. Pieces of road14 above one another join through
    // sides 1 and 4. About one hex in eight keeps what it had and so may break the road, and about
    // a quarter of the pieces are raised by one, so roads have slopes too.
    for (int X = 5; X <= W; X += 11)
        for (int Y = 1; Y <= H; ++Y)
            if (random() % 8 != 0) parts[static_cast<std::size_t>((Y - 1) * W + X - 1)] = random() % 4 == 0 ? "road14+1" : "road14";
    const std::string file = WriteSheet("paths.map", W, H, parts);
    // The road costs 1 where the cheapest terrain costs 2, so a detour along a road can pay. Water
    // closes hexes, and with max_climb 2 a hex at +3 can be entered from elevation 1 or higher but
    // not from level ground, so some targets may have no way.
    const std::string rulesText =
        R"({"move": {"enter": {"Clear": 2, "Heavy Woods": 5, "Light Woods": 3, "Rough": 4, "Road": 2}, "default": 2,
                     "climb": 2, "descend": 1, "turn": 1, "road": 1, "impassable": ["Water"], "max_climb": 2}})";
    const std::string rulesFile = WriteText("move.json", rulesText);
    const GameRules rules = *ReadRules(rulesText).Rules;
    const Battlefield& m = bf;
    // Has to come after WriteSheet has filled bf, because the constructor takes its copy of the
    // sheet at once.
    const EveryWay everyWay(m, rules);
    std::uniform_int_distribution<std::int32_t> column(1, W), row(1, H), side(0, 6);
    int found = 0, none = 0;
    // Few rounds, because each one sweeps 60 * 60 * 6 = 21600 states again and again until they
    // settle.
    for (int i = 0; i < 16; ++i) {
        const HexCoord a{column(random), row(random)}, b{column(random), row(random)};
        const int facing = side(random);
        const ProgramRun run = Measure({QStringLiteral("--path"), QString::fromStdString(HexLabel(m, a.X, a.Y)),
                                    QString::fromStdString(HexLabel(m, b.X, b.Y)), QString::fromStdString(file),
                                    QStringLiteral("--rules"), QString::fromStdString(rulesFile),
                                    QStringLiteral("--facing"), QString::number(facing)});
        SCOPED_TRACE(HexLabel(m, a.X, a.Y) + " facing " + std::to_string(facing) + " to " + HexLabel(m, b.X, b.Y));
        const std::optional<std::int64_t> cheapest = everyWay.Cheapest(a, facing, b);
        if (!cheapest) {
            // No way is an answer of its own: status 1 with a single line on standard output,
            // apart from the 64 of a faulty command line.
            EXPECT_EQ(run.Exit, 1);
            EXPECT_EQ(run.Lines, std::vector<std::string>{"Cost: none"});
            ++none;
            continue;
        }
        ++found;
        ASSERT_EQ(run.Exit, 0) << run.Errors;
        ASSERT_EQ(run.Lines.size(), 3u);
        // The cost has to match, but not the path, since several ways may cost the same. The path
        // is instead added up step by step below.
        EXPECT_EQ(run.Lines[0], "Cost: " + std::to_string(*cheapest));
        ASSERT_EQ(run.Lines[1].rfind("Path: ", 0), 0u);
        std::istringstream words(run.Lines[1].substr(6));
        std::vector<HexCoord> path;
        for (std::string label; words >> label;) path.push_back(*HexFromLabel(m, label));
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(path.front(), a);
        EXPECT_EQ(path.back(), b);
        // Continuous, and its steps (with the fewest turns between them) add up to the cost.
        std::int64_t sum = 0;
        // Starts with the facing given to the program; 0 means the first step is made without
        // paying for a turn.
        int facingNow = facing;
        for (std::size_t k = 1; k < path.size(); ++k) {
            const std::optional<Side> towards = SideTowards(path[k - 1], path[k]);
            ASSERT_TRUE(towards) << "step " << k;
            if (facingNow != 0) {
                // The turns are counted one way round and the shorter way is taken. From 1 to 6
                // the count is 5, so one turn the other way is charged; from 6 to 1 it is 1, and
                // from 1 to 4 it is 3 either way.
                const int turns = (SideDigit(*towards) - facingNow + 6) % 6;
                sum += std::min(turns, 6 - turns) * rules.Move.Turn;
            }
            const std::optional<std::int64_t> step = everyWay.Step(path[k - 1], *towards);
            ASSERT_TRUE(step) << "step " << k << " cannot be made";
            sum += *step;
            facingNow = SideDigit(*towards);
        }
        // The cost printed could be right while the path printed is a dearer one; this ties the
        // two together.
        EXPECT_EQ(sum, *cheapest);
        // The unit ends up facing the way of its last step. When start and target are the same
        // hex, the loop does not run and the facing given must come back unchanged.
        EXPECT_EQ(run.Lines[2], "Facing: " + std::to_string(facingNow));
    }
    // More than half of the 16 pairs must have a way, so that the test cannot pass mainly on pairs
    // without one.
    EXPECT_GT(found, 8);
}

}  // namespace
