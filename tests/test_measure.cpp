// Measuring between two hexes: distances and lines on real battlefields, hex
// labels read back, the summary of what a line crosses on a sheet made for
// this test, the drag on the map and how the line is painted.
#include "TestLoad.h"
#include "ScopedRecording.h"
#include "DisplayLayers.h"
#include "HexMeasure.h"
#include "HexWords.h"
#include "MapSheet.h"
#include "MapGeometry.h"
#include "MapTestSupport.h"
#include "MapView.h"
#include "PointerTracking.h"
#include "TestSupport.h"
#include "Translations.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <random>

namespace {

HexCoord Hex(Battlefield& bf, const std::string& label) {
    const std::optional<HexCoord> hex = HexFromLabel(bf, label);
    EXPECT_TRUE(hex) << label;
    return hex.value_or(HexCoord{});
}

// Steps from `from` to every hex of the battlefield, walking neighbours.
std::vector<std::int32_t> WalkedDistances(Battlefield& bf, HexCoord from) {
    const Battlefield& m = bf;
    std::vector<std::int32_t> steps(static_cast<std::size_t>(m.HexCount()) + 1, -1);
    std::deque<HexCoord> open{from};
    steps[static_cast<std::size_t>(m.HexIndex(from.X, from.Y))] = 0;
    while (!open.empty()) {
        const HexCoord hex = open.front();
        open.pop_front();
        for (Side side : AllSides) {
            const std::optional<HexCoord> next = Neighbour(m, hex.X, hex.Y, side);
            if (!next) continue;
            std::int32_t& seen = steps[static_cast<std::size_t>(m.HexIndex(next->X, next->Y))];
            if (seen >= 0) continue;
            seen = steps[static_cast<std::size_t>(m.HexIndex(hex.X, hex.Y))] + 1;
            open.push_back(*next);
        }
    }
    return steps;
}

void ExpectLineOnBattlefield(Battlefield& bf, const std::vector<HexCoord>& line, HexCoord a, HexCoord b) {
    const Battlefield& m = bf;
    ASSERT_EQ(line.size(), static_cast<std::size_t>(HexDistance(a, b)) + 1);
    EXPECT_EQ(line.front(), a);
    EXPECT_EQ(line.back(), b);
    for (std::size_t i = 0; i < line.size(); ++i) {
        EXPECT_TRUE(line[i].X >= 1 && line[i].X <= m.TotalWidth && line[i].Y >= 1 && line[i].Y <= m.TotalHeight)
            << line[i].X << "," << line[i].Y;
        if (i > 0) { EXPECT_TRUE(SideTowards(line[i - 1], line[i])) << "step " << i; }
    }
}

// ---- Distances and lines ----

// A battlefield of 2 x 2 areas of 15 x 17 sheets: 31 x 34 hexes, column 16 the
// seam between the areas side by side.
TEST(Measure, DistancesAcrossSeamsAndAreaCorners) {
    Battlefield bf = TestBattlefield();
    EmptyBattlefield(bf, 2, 2, 15, 17);
    struct Case {
        const char* from;
        const char* to;
        std::int32_t range;
    };
    const Case cases[] = {
        {"A0101", "A0101", 0},  {"A1609", "A1609", 0},  // the same hex, also on the seam
        {"A0101", "A1517", 23}, {"A1517", "B0101", 17}, {"A1517", "D0101", 2}, {"D0101", "A1517", 2},
        {"A1617", "C1601", 1},  {"A0117", "C0101", 1},  {"A0217", "C0201", 1},  // across the row of areas
        {"A1501", "B0101", 2},  {"A1609", "B0109", 1},  {"A1609", "A1509", 1},  // across the seam column
        {"A1601", "C1617", 33}, {"C1401", "B0217", 4},
        {"A0101", "D1517", 48}, {"B1501", "C0117", 48},  // the battlefield's corners
    };
    for (const Case& c : cases) {
        const HexCoord a = Hex(bf, c.from), b = Hex(bf, c.to);
        EXPECT_EQ(HexDistance(a, b), c.range) << c.from << " to " << c.to;
        EXPECT_EQ(MeasureHexes(bf, a, b).Range, c.range) << c.from << " to " << c.to;
    }
    // Every hex from each area corner and seam hex: the distance is the
    // number of steps from neighbour to neighbour, whatever the column parity.
    for (const char* corner : {"A0101", "A1517", "B0101", "C0117", "D1517", "A1601", "A1617", "C1609", "B1501"}) {
        const HexCoord from = Hex(bf, corner);
        const std::vector<std::int32_t> steps = WalkedDistances(bf, from);
        for (std::int32_t Y = 1; Y <= bf.TotalHeight; ++Y)
            for (std::int32_t X = 1; X <= bf.TotalWidth; ++X)
                ASSERT_EQ(HexDistance(from, {X, Y}), steps[static_cast<std::size_t>(bf.HexIndex(X, Y))])
                    << corner << " to " << X << "," << Y;
    }
}

TEST(Measure, DistancesOnTheLargestSheet) {
    Battlefield bf = TestBattlefield();
    EmptyBattlefield(bf, 1, 1, 99, 99);
    struct Case {
        const char* from;
        const char* to;
        std::int32_t range;
    };
    const Case cases[] = {
        {"0101", "9999", 147}, {"9901", "0199", 147}, {"0199", "9999", 98}, {"9901", "9999", 98},
        {"0101", "9901", 98},  {"5050", "5050", 0},   {"5050", "5150", 1},  {"5150", "5250", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexDistance(Hex(bf, c.from), Hex(bf, c.to)), c.range) << c.from << " to " << c.to;
        EXPECT_EQ(HexDistance(Hex(bf, c.to), Hex(bf, c.from)), c.range) << c.to << " to " << c.from;
    }
}

TEST(Measure, LinesAreContinuousAndStayOnTheBattlefield) {
    Battlefield bf = TestBattlefield();
    EmptyBattlefield(bf, 2, 2, 15, 17);
    const Battlefield& m = bf;
    // Along the top and bottom rows the line runs on the battlefield's edge.
    struct Case {
        HexCoord a, b;
        std::vector<HexCoord> expected;
    };
    const Case cases[] = {
        {{1, 1}, {3, 1}, {{1, 1}, {2, 1}, {3, 1}}},
        {{2, 1}, {4, 1}, {{2, 1}, {3, 2}, {4, 1}}},
        {{2, 34}, {6, 34}, {{2, 34}, {3, 34}, {4, 34}, {5, 34}, {6, 34}}},
        {{6, 34}, {2, 34}, {{6, 34}, {5, 34}, {4, 34}, {3, 34}, {2, 34}}},
        {{1, 34}, {3, 34}, {{1, 34}, {2, 34}, {3, 34}}},
        {{30, 34}, {30, 34}, {{30, 34}}},
        // Along the edge between (1, 2) and (2, 1): the lower hex, either way.
        {{1, 1}, {2, 2}, {{1, 1}, {1, 2}, {2, 2}}},
        {{2, 2}, {1, 1}, {{2, 2}, {1, 2}, {1, 1}}},
    };
    for (const Case& c : cases) {
        const HexMeasurement measured = MeasureHexes(m, c.a, c.b);
        EXPECT_EQ(measured.Path, c.expected) << c.a.X << "," << c.a.Y << " to " << c.b.X << "," << c.b.Y;
        ExpectLineOnBattlefield(bf, measured.Path, c.a, c.b);
    }
    std::mt19937 random(15);
    std::uniform_int_distribution<std::int32_t> column(1, m.TotalWidth), row(1, m.TotalHeight);
    for (int i = 0; i < 3000; ++i) {
        // Every tenth pair lies in the bottom row, where the edge case sits.
        const bool bottom = i % 10 == 0;
        const HexCoord a{column(random), bottom ? m.TotalHeight : row(random)};
        const HexCoord b{column(random), bottom ? m.TotalHeight : row(random)};
        const HexMeasurement measured = MeasureHexes(m, a, b);
        ExpectLineOnBattlefield(bf, measured.Path, a, b);
        ASSERT_EQ(measured.PathLabels.size(), measured.Path.size());
        for (std::size_t k = 0; k < measured.Path.size(); ++k)
            EXPECT_EQ(measured.PathLabels[k], HexLabel(bf, measured.Path[k].X, measured.Path[k].Y));
    }
}

// Where the straight line runs exactly along the edge between two hexes (the
// midpoint of their centres lies on it), the line takes the lower of the two
// on the map, or of two side by side the one further right.
TEST(Measure, AlongAnEdgeTheLineTakesTheLowerHex) {
    Battlefield bf = TestBattlefield();
    EmptyBattlefield(bf, 1, 1, 31, 31);
    const Battlefield& m = bf;
    const ZoomGeometry g = GeometryForScale(12);
    int ties = 0;
    for (const HexCoord a : {HexCoord{15, 15}, HexCoord{16, 15}}) {
        for (std::int32_t Y = 1; Y <= m.TotalHeight; ++Y) {
            for (std::int32_t X = 1; X <= m.TotalWidth; ++X) {
                const HexCoord b{X, Y};
                if (HexDistance(a, b) > 8) continue;
                const std::vector<HexCoord> path = MeasureHexes(m, a, b).Path;
                const TwipPoint p = HexCentre(g, a.X, a.Y), q = HexCentre(g, b.X, b.Y);
                for (std::size_t i = 1; i + 1 < path.size(); ++i) {
                    std::vector<HexCoord> common;
                    for (Side side : AllSides) {
                        const auto next = Neighbour(m, path[i - 1].X, path[i - 1].Y, side);
                        if (next && HexDistance(*next, path[i + 1]) == 1) common.push_back(*next);
                    }
                    if (common.size() != 2) continue;
                    const TwipPoint c1 = HexCentre(g, common[0].X, common[0].Y);
                    const TwipPoint c2 = HexCentre(g, common[1].X, common[1].Y);
                    // Twice the midpoint, against the line through p and q.
                    const std::int64_t cross = (q.Left - p.Left) * (c1.Top + c2.Top - 2 * p.Top) -
                                               (q.Top - p.Top) * (c1.Left + c2.Left - 2 * p.Left);
                    if (cross != 0) continue;
                    ++ties;
                    const bool firstLower = c1.Top > c2.Top || (c1.Top == c2.Top && c1.Left > c2.Left);
                    EXPECT_EQ(path[i], firstLower ? common[0] : common[1])
                        << a.X << "," << a.Y << " to " << X << "," << Y << " step " << i;
                }
            }
        }
    }
    EXPECT_GT(ties, 50);
}

// ---- Hex labels and coordinates read back ----

TEST(Measure, EveryLabelNamesItsHex) {
    Battlefield bf = TestBattlefield();
    struct Shape {
        int across, down, width, height;
    };
    // One area (no letters), 2 x 2 with seams, 5 x 5 (letters A .. Y), 2 x 13
    // (two letters, row first) and sheets 99 wide, whose seam column is "00".
    for (const Shape shape : {Shape{1, 1, 15, 17}, Shape{2, 2, 15, 17}, Shape{5, 5, 5, 3}, Shape{2, 13, 15, 4},
                              Shape{2, 1, 99, 5}}) {
        EmptyBattlefield(bf, shape.across, shape.down, shape.width, shape.height);
        const Battlefield& m = bf;
        for (std::int32_t Y = 1; Y <= m.TotalHeight; ++Y) {
            for (std::int32_t X = 1; X <= m.TotalWidth; ++X) {
                const std::string label = HexLabel(bf, X, Y);
                ASSERT_EQ(HexFromLabel(m, label), (HexCoord{X, Y})) << label;
                std::string lower = label;
                for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                ASSERT_EQ(HexFromText(m, lower), (HexCoord{X, Y})) << lower;
                ASSERT_EQ(HexFromText(m, std::to_string(X) + "," + std::to_string(Y)), (HexCoord{X, Y}));
            }
        }
    }
}

TEST(Measure, TextsThatNameNoHex) {
    Battlefield bf = TestBattlefield();
    EmptyBattlefield(bf, 2, 2, 15, 17);
    const Battlefield& m = bf;
    struct Case {
        const char* text;
        std::optional<HexCoord> expected;
    };
    const Case cases[] = {
        {"B0101", HexCoord{17, 1}}, {"d1517", HexCoord{31, 34}}, {" A1609 ", HexCoord{16, 9}},
        {"31,34", HexCoord{31, 34}}, {" 3 , 4 ", HexCoord{3, 4}},
        {"", std::nullopt},      {"A", std::nullopt},     {"A030", std::nullopt},   {"A03051", std::nullopt},
        {"E0101", std::nullopt}, {"A1701", std::nullopt}, {"A0118", std::nullopt},  {"A0000", std::nullopt},
        {"0101", std::nullopt},  {"AA0101", std::nullopt}, {"A01O1", std::nullopt}, {"1A0101", std::nullopt},
        {"32,1", std::nullopt},  {"0,1", std::nullopt},   {"1,35", std::nullopt},   {"-1,1", std::nullopt},
        {"x,1", std::nullopt},   {"1,", std::nullopt},    {",1", std::nullopt},     {"3,4,5", std::nullopt},
        {"+3,4", std::nullopt},  {"99999999999,1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(HexFromText(m, c.text), c.expected) << "'" << c.text << "'";
    // Two letters, row letter first, when there are 26 areas or more.
    EmptyBattlefield(bf, 2, 13, 15, 4);
    EXPECT_EQ(HexFromText(bf, "AB0101"), (HexCoord{17, 1}));
    EXPECT_EQ(HexFromText(bf, "BA0101"), (HexCoord{1, 5}));
    EXPECT_EQ(HexFromText(bf, "A0101"), std::nullopt);
    EXPECT_EQ(HexFromText(bf, "AC0101"), std::nullopt);
}

// ---- The summary ----

// Column 3 from row 2 down to row 10, and a few short lines elsewhere.
const char* const kLineSheet =
    "1.0\r\n15,17\r\n0,0\r\nnormal\r\nnormal,normal,normal,normal\r\n"
    "terrain,3,2,+2\r\n"
    "terrain,3,3,heavywoods\r\n"
    "terrain,3,4,heavywoods+2\r\n"
    "terrain,3,5,rough\r\n"
    "terrain,3,6,road14\r\n"
    "terrain,3,7,+3\r\n"
    "terrain,3,8,lightwoods-1\r\n"
    "terrain,3,9,rough+3\r\n"
    "terrain,3,10,water\r\n"
    "terrain,5,2,-1\r\n"
    "terrain,5,3,water-2\r\n"
    "terrain,5,4,heavywoods\r\n";

TEST(Measure, SummaryOfAHandMadeSheet) {
    Battlefield bf = TestBattlefield();
    MemoryMapFiles files;
    RecordingUserInterface ui;
    SetTestUi(&ui);
    LoadOne(bf, files, "/sheets/line.map", kLineSheet);
    SetTestUi(nullptr);
    ASSERT_TRUE(ui.Messages.empty()) << ui.Messages.front().Text;
    const Battlefield& m = bf;
    struct Case {
        const char* from;
        const char* to;
        const char* status;
    };
    const Case cases[] = {
        {"0302", "0310",
         "Range 8: 0302 to 0310 | elevation 2 to 0, highest between +3 at 0307 | "
         "crosses Heavy Woods 2, Rough 2, Road 1, Light Woods 1"},
        // The other way: the kinds in the order met from this end, and of the
        // two highest hexes the one nearer this end.
        {"0310", "0302",
         "Range 8: 0310 to 0302 | elevation 0 to 2, highest between +3 at 0309 | "
         "crosses Rough 2, Light Woods 1, Road 1, Heavy Woods 2"},
        // The ends' own terrain is not crossed.
        {"0303", "0305", "Range 2: 0303 to 0305 | elevation 0 to 0, highest between +2 at 0304 | crosses Heavy Woods 1"},
        {"0302", "0303", "Range 1: 0302 to 0303 | elevation 2 to 0 | crosses no terrain"},
        {"0302", "0302", "Range 0: 0302 to 0302 | elevation 2 to 2 | crosses no terrain"},
        {"0101", "0105", "Range 4: 0101 to 0105 | elevation 0 to 0, highest between 0 at 0102 | crosses no terrain"},
        {"0502", "0504", "Range 2: 0502 to 0504 | elevation -1 to 0, highest between -2 at 0503 | crosses Water 1"},
    };
    for (const Case& c : cases) {
        const HexMeasurement measured = MeasureHexes(m, Hex(bf, c.from), Hex(bf, c.to));
        EXPECT_EQ(MeasurementStatusText(measured), c.status);
        // The window's status line says the same in English.
        EXPECT_EQ(MeasurementInWords(measured).toStdString(), c.status);
        const std::string status = c.status;
        EXPECT_EQ(MeasurementSummary(measured), status.substr(status.find(" | ") + 3));
    }
    const HexMeasurement down = MeasureHexes(m, Hex(bf, "0302"), Hex(bf, "0310"));
    EXPECT_EQ(down.PathLabels,
              (std::vector<std::string>{"0302", "0303", "0304", "0305", "0306", "0307", "0308", "0309", "0310"}));
    EXPECT_EQ(down.FromElevation, 2);
    EXPECT_EQ(down.ToElevation, 0);
    EXPECT_EQ(down.Highest, (HexCoord{3, 7}));
    EXPECT_EQ(down.Crosses, (std::vector<TerrainCrossed>{{"Heavy Woods", 2}, {"Rough", 2}, {"Road", 1}, {"Light Woods", 1}}));
}

// The window's status line speaks the user's language, the terrain and the
// hexes under the pointer too; the battlefield keeps its English.
TEST(Measure, TheStatusLineSpeaksTheUsersLanguage) {
    Battlefield bf = TestBattlefield();
    MemoryMapFiles files;
    RecordingUserInterface ui;
    SetTestUi(&ui);
    LoadOne(bf, files, "/sheets/line.map", kLineSheet);
    SetTestUi(nullptr);
    const HexMeasurement measured = MeasureHexes(bf, Hex(bf, "0302"), Hex(bf, "0310"));
    const struct {
        const char* Locale;
        const char* Measured;
        const char* Woods;  // the status line over 0304
    } cases[] = {
        {"de_DE",
         "Entfernung 8: 0302 bis 0310 | H\xc3\xb6he 2 bis 0, dazwischen am h\xc3\xb6" "chsten +3 bei 0307 | kreuzt "
         "Dichter Wald 2, Unwegsam 2, Stra\xc3\x9f" "e 1, Lichter Wald 1",
         "0304    Dichter Wald, H\xc3\xb6he +2"},
        {"fr_FR",
         "Distance 8\xc2\xa0: 0302 \xc3\xa0 0310 | \xc3\xa9l\xc3\xa9vation 2 \xc3\xa0 0, point le plus haut entre les "
         "deux +3 en 0307 | traverse For\xc3\xaat dense 2, Accident\xc3\xa9 2, Route 1, Bois clair 1",
         "0304    For\xc3\xaat dense, \xc3\xa9l\xc3\xa9vation +2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Locale);
        const Translations translations(QLocale(QString::fromLatin1(c.Locale)));
        EXPECT_EQ(MeasurementInWords(measured).toStdString(), c.Measured);
        EXPECT_EQ(HexStatusText(bf, 2, 3), c.Woods);
        EXPECT_EQ(bf.Hexes[bf.HexIndex(3, 4)].Description(), "Heavy Woods, Elevation +2");
    }
    EXPECT_EQ(HexStatusText(bf, 2, 3), "0304    Heavy Woods, Elevation +2");
    // Every terrain the program describes a hex with has its translation.
    std::vector<std::string> terrain{"Clear", "Road", "Water", "Atmosphere", "Gravity Well (Stength 3)"};
    for (const std::string& keyword : WholeHexKeywords()) terrain.push_back(WholeHexDescription(keyword));
    const Translations german(QLocale(QStringLiteral("de_DE")));
    for (const std::string& description : terrain) {
        if (description == "Asteroid" || description == "Planet") continue;  // the same word in German
        EXPECT_NE(TerrainInWords(description).toStdString(), description);
    }
    EXPECT_EQ(TerrainInWords("Gravity Well (Stength 3)"), QStringLiteral("Schwerkraftschacht (St\u00e4rke 3)"));
    EXPECT_EQ(TerrainInWords("Lava"), QStringLiteral("Lava"));
}

// ---- On the map ----

class MeasureOnTheMap : public ::testing::Test {
protected:
    void SetUp() override {
        MemoryMapFiles files;
        RecordingUserInterface ui;
        SetTestUi(&ui);
        LoadOne(window.Map(), files, "/sheets/line.map", kLineSheet);
        SetTestUi(nullptr);
        Battlefield& m = window.Map();
        clsMapObject unit;
        unit.Name = "Hammer";
        unit.X = 3;
        unit.Y = 2;
        unit.ImageSet = "vraxen";
        m.Objects.push_back(unit);
        ObjectControl control;
        control.UniqueId = NextUniqueId();
        control.Source = 9;
        m.ObjectControls.push_back(control);
        m.ObjectCount = 1;
        m.ScenarioModified = false;
        m.ZoomLevel = 8;
        window.resize(600, 800);
        window.View()->ResizeBattlefield(false);
        window.View()->ShowMap();
    }
    void TearDown() override { ShownLayers() = DisplayLayers{}; }

    // A mouse event at the centre of hex (X, Y), with the buttons held.
    MapMouseEvent AtHex(HexCoord hex, Qt::MouseButton button, Qt::MouseButtons held,
                               Qt::KeyboardModifiers modifiers = {}, std::int32_t object = 0) {
        const TwipPoint centre = HexCentre(GeometryForLevel(window.Map(), window.Map().ZoomLevel), hex.X, hex.Y);
        MapMouseEvent e;
        e.X = static_cast<double>(centre.Left);
        e.Y = static_cast<double>(centre.Top);
        e.Button = button;
        e.Buttons = held;
        e.Modifiers = modifiers;
        e.Object = object;
        return e;
    }

    frmMap window;
};

TEST_F(MeasureOnTheMap, MiddleDragShowsTheLineUntilReleased) {
    const Battlefield& m = window.Map();
    const std::int32_t zoom = m.ZoomLevel;
    window.picMap_MouseDown(AtHex({3, 2}, Qt::MiddleButton, Qt::MiddleButton, {}, 1));
    EXPECT_TRUE(window.Measure().Measuring);
    EXPECT_EQ(window.View()->Measurement(), (std::vector<HexCoord>{{3, 2}}));
    EXPECT_EQ(window.StatusText(), QStringLiteral("Range 0: 0302 to 0302 | elevation 2 to 2 | crosses no terrain"));
    window.picMap_MouseMove(AtHex({3, 6}, Qt::NoButton, Qt::MiddleButton));
    window.picMap_MouseMove(AtHex({3, 10}, Qt::NoButton, Qt::MiddleButton));
    EXPECT_EQ(window.StatusText(),
              QStringLiteral("Range 8: 0302 to 0310 | elevation 2 to 0, highest between +3 at 0307 | "
                             "crosses Heavy Woods 2, Rough 2, Road 1, Light Woods 1"));
    EXPECT_EQ(window.View()->Measurement(), MeasureHexes(m, {3, 2}, {3, 10}).Path);
    // The other buttons do nothing meanwhile: no zoom.
    window.picMap_MouseDown(AtHex({3, 10}, Qt::RightButton, Qt::MiddleButton | Qt::RightButton));
    window.picMap_MouseUp(AtHex({3, 10}, Qt::RightButton, Qt::MiddleButton));
    EXPECT_EQ(m.ZoomLevel, zoom);
    EXPECT_TRUE(window.Measure().Measuring);
    // The release clears it; the status names the hex under the pointer again.
    window.picMap_MouseUp(AtHex({3, 10}, Qt::MiddleButton, Qt::NoButton));
    EXPECT_FALSE(window.Measure().Measuring);
    EXPECT_TRUE(window.View()->Measurement().empty());
    EXPECT_EQ(window.StatusText(), QStringLiteral("0310    Water"));
    // Nothing on the battlefield changed: the unit stands where it stood, nothing to save.
    EXPECT_EQ(m.Objects[1].X, 3);
    EXPECT_EQ(m.Objects[1].Y, 2);
    EXPECT_FALSE(m.ScenarioModified);
    EXPECT_EQ(m.ZoomLevel, zoom);
}

TEST_F(MeasureOnTheMap, ShiftLeftDragMeasuresInsteadOfMovingOrZooming) {
    const Battlefield& m = window.Map();
    const std::int32_t zoom = m.ZoomLevel;
    // From the unit's hex: the unit is not dragged.
    window.picMap_MouseDown(AtHex({3, 2}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier, 1));
    EXPECT_TRUE(window.Measure().Measuring);
    EXPECT_FALSE(window.Drag().Dragging);
    // Shift may be let go while the button is held.
    window.picMap_MouseMove(AtHex({5, 4}, Qt::NoButton, Qt::LeftButton));
    EXPECT_EQ(window.View()->Measurement(), MeasureHexes(m, {3, 2}, {5, 4}).Path);
    EXPECT_EQ(window.StatusText(), QString::fromStdString(MeasurementStatusText(MeasureHexes(m, {3, 2}, {5, 4}))));
    window.picMap_MouseUp(AtHex({5, 4}, Qt::LeftButton, Qt::NoButton));
    EXPECT_TRUE(window.View()->Measurement().empty());
    EXPECT_EQ(m.Objects[1].X, 3);
    EXPECT_EQ(m.Objects[1].Y, 2);
    EXPECT_EQ(m.ZoomLevel, zoom);
    EXPECT_FALSE(m.ScenarioModified);
    // Without Shift the left button zooms in as before.
    window.picMap_MouseDown(AtHex({5, 4}, Qt::LeftButton, Qt::LeftButton));
    EXPECT_EQ(m.ZoomLevel, zoom + 1);
    EXPECT_FALSE(window.Measure().Measuring);
}

TEST_F(MeasureOnTheMap, ALostReleaseEndsTheMeasurement) {
    window.picMap_MouseDown(AtHex({3, 2}, Qt::MiddleButton, Qt::MiddleButton));
    // A move with no button held: the release went to another window.
    window.picMap_MouseMove(AtHex({3, 5}, Qt::NoButton, Qt::NoButton));
    EXPECT_FALSE(window.Measure().Measuring);
    EXPECT_TRUE(window.View()->Measurement().empty());
    EXPECT_EQ(window.StatusText(), QStringLiteral("0305    Rough"));
    // Beyond the battlefield's edge the line ends at the last hex.
    window.picMap_MouseDown(AtHex({3, 2}, Qt::MiddleButton, Qt::MiddleButton));
    window.picMap_MouseMove(AtHex({3, 40}, Qt::NoButton, Qt::MiddleButton));
    EXPECT_EQ(window.View()->Measurement().back(), (HexCoord{3, 17}));
}

// The line is painted above terrain and objects and below the hex cursor, as
// the map view shows it.
TEST_F(MeasureOnTheMap, PaintedAboveObjectsAndBelowTheCursor) {
    window.resize(900, 1100);
    window.show();
    QCoreApplication::processEvents();
    MapView& view = *window.View();
    view.ResizeBattlefield(false);
    view.ShowMap();
    const ZoomGeometry g = GeometryForLevel(window.Map(), window.Map().ZoomLevel);
    // The cursor over the unit's hex, where the line starts.
    const TwipPoint cursor = CursorPlace(g, 2, 1);
    view.SetHexCursor(cursor.Left, cursor.Top);
    const std::vector<HexCoord> line = MeasureHexes(window.Map(), {3, 2}, {3, 10}).Path;
    auto grab = [&](bool withCursor, bool withLine) {
        view.SetHexCursorVisible(withCursor);
        view.SetMeasurement(withLine ? line : std::vector<HexCoord>{});
        QImage image = view.Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return image;
    };
    const QImage nothing = grab(false, false);
    const QImage plain = grab(true, false);
    const QImage measured = grab(true, true);
    const QImage uncovered = grab(false, true);
    ASSERT_EQ(view.MapLeft(), 0.0);
    ASSERT_EQ(view.MapTop(), 0.0);
    const double k = 1.0 / TwipsPerPixel;
    auto pixel = [&](TwipPoint p) {
        return QPoint(static_cast<int>(p.Left * k), static_cast<int>(p.Top * k));
    };
    ASSERT_TRUE(nothing.rect().contains(pixel(HexCentre(g, 3, 10)))) << nothing.width() << " x " << nothing.height();
    // The line runs white through the centres of the hexes, over the unit too.
    for (int Y = 2; Y <= 10; ++Y) {
        const QPoint centre = pixel(HexCentre(g, 3, Y));
        EXPECT_EQ(measured.pixel(centre), qRgb(255, 255, 255)) << "row " << Y;
        EXPECT_NE(nothing.pixel(centre), qRgb(255, 255, 255)) << "row " << Y;
    }
    // Every hex of the line is outlined: the middle of its upper edge changes.
    for (int Y = 3; Y <= 10; ++Y) {
        const std::array<TwipPoint, 6> corners = HexCorners(g, 3, Y);
        const QPoint edge = pixel({(corners[0].Left + corners[1].Left) / 2, corners[0].Top});
        EXPECT_NE(uncovered.pixel(edge), nothing.pixel(edge)) << "row " << Y;
    }
    // Where both the cursor and the measurement are drawn, the cursor shows:
    // the pixel is nearer the cursor's without a measurement than the measurement's.
    auto far = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    int both = 0, cursorShows = 0, measurementShows = 0;
    for (int y = 0; y < nothing.height(); ++y) {
        for (int x = 0; x < nothing.width(); ++x) {
            if (plain.pixel(x, y) == nothing.pixel(x, y) || uncovered.pixel(x, y) == nothing.pixel(x, y)) continue;
            ++both;
            const QRgb shown = measured.pixel(x, y);
            const int toCursor = far(shown, plain.pixel(x, y)), toMeasurement = far(shown, uncovered.pixel(x, y));
            if (toCursor < toMeasurement) ++cursorShows;
            if (toMeasurement < toCursor) ++measurementShows;
        }
    }
    EXPECT_GT(both, 100);
    // (Its soft edge lets some of the measurement through; drawn the other way
    // round, the measurement would show at nearly every one of these pixels.)
    EXPECT_GT(cursorShows, 2 * measurementShows);
}

}  // namespace
