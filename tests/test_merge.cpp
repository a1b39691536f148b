// Joining sheets: the seam columns between areas of odd width.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "MergeMaps.h"
#include "RecordingUserInterface.h"
#include "TerrainCatalogue.h"
#include "basMap.h"

#include "TestSupport.h"
#include <gtest/gtest.h>

#include <string>

namespace {

// A battlefield of across x down areas of sheets width x height, every area
// of the given type, every hex as set-up leaves it.
void MakeBattlefield(Battlefield& bf, int across, int down, int width, int height, const std::string& type = "normal") {
    EmptyBattlefield(bf, across, down, width, height, type);
}

// X and Y count from 1. The text and the number are stored independently: a height does not extend
// the description, so a case that wants "Water, Elevation 1" has to pass that text along with the
// 1.
void Put(Battlefield& bf, int X, int Y, const std::string& description, const std::string& feature, int elevation = 0) {
    HexTerrain& hex = bf.Hexes[static_cast<std::size_t>(bf.HexIndex(X, Y))];
    hex.SetDescription(description);
    hex.SetFeature(feature);
    hex.Elevation = static_cast<std::int16_t>(elevation);
}

// The result refers into bf.Hexes, so read it before the battlefield is built anew for the next
// case.
const HexTerrain& Hex(Battlefield& bf, int X, int Y) { return bf.Hexes[static_cast<std::size_t>(bf.HexIndex(X, Y))]; }

// A flat copy of one terrain picture, with X and Y counted from 1 like the arguments of Put, so
// expected values can be written in map coordinates.
struct Picture {
    int X, Y;
    TerrainGroup Group;
    int Index;
    int Layer;
    std::string Feature;
};

std::vector<Picture> Pictures(Battlefield& bf) {
    const Battlefield& m = bf;
    std::vector<Picture> list;
    // Picture slots run from 1 up to and including the count; slot 0 is not a picture and is
    // skipped. The list keeps slot order, which lets the tests check the order in which pictures
    // were added.
    for (std::int32_t k = 1; k <= m.TerrainPictureCount(); ++k) {
        const TerrainPicture& p = m.TerrainPictures[static_cast<std::size_t>(k)];
        const HexPosition& at = m.TerrainImageHexes[static_cast<std::size_t>(k)];
        // Picture positions are stored from 0, column first: a stored (3, 1) is listed as hex (4,
        // 2).
        list.push_back({at.Column + 1, at.Row + 1, p.Group, p.Index, p.Layer, p.Feature()});
    }
    return list;
}

class MergeTest : public ::testing::Test {
protected:
    // Each test gets a fresh recorder, but within a test it gathers over all loop turns. A loop
    // that checks exact contents must clear the list before each merge.
    ScopedRecordingUserInterface ui;
};

}  // namespace

TEST_F(MergeTest, NoSeamsNothingChanges) {
    Battlefield bf = TestBattlefield();
    // Even sheets have no seam; one column of areas has none either.
    for (auto [across, down, width] : {std::tuple{2, 1, 4}, std::tuple{1, 3, 3}}) {
        MakeBattlefield(bf, across, down, width, 3);
        Put(bf, width, 1, "Water", "creek23");
        Put(bf, width, 2, "Water", "water");
        Put(bf, width, 3, "Road", "road25", 2);
        // With a single column of areas 3 wide, column 4 would lie off the map, so the right-hand
        // neighbour is set only where it exists.
        if (width + 1 <= bf.TotalWidth) Put(bf, width + 1, 1, "Water", "water", 2);
        ui.Statuses.clear();
        MergeMaps(bf, ui);
        EXPECT_EQ(bf.TerrainPictureCount(), 0);
        EXPECT_EQ(bf.ElevationLabelCount(), 0);
        // Even with nothing to merge, the status line is set and then blanked again.
        EXPECT_EQ(ui.Statuses, (std::vector<std::string>{"Merging Maps...", ""}));
        EXPECT_TRUE(ui.Messages.empty());
    }
}

TEST_F(MergeTest, CreeksAndRoadsThroughTheSeam) {
    Battlefield bf = TestBattlefield();
    // Two areas of 3 x 4: seam column 4 between columns 3 and 5.
    struct Case {
        const char* name;
        std::vector<std::tuple<int, int, std::string, std::string, int>> hexes;  // X, Y, description, feature, elevation
        int Y;                          // seam row looked at
        std::string description, feature;
        std::vector<Picture> pictures;  // expected new pictures, in order
        // True when the merge is to raise exactly one "merged water" message over the whole map,
        // not just at the seam hex looked at.
        bool mergedWater = false;
    };
    // An inner row: seam hex (4, 2) touches (3, 2) and (3, 3) on the left, (5, 2) and (5, 3) on
    // the right.
    const int Y = 2;
    // Digits in a feature name the hex sides it runs to, and facing sides differ by 3. Creek3 in
    // (3, 2) therefore enters the seam hex at side 6, creek2 in (3, 3) at side 5, creek5 in (5, 2)
    // at side 2 and creek6 in (5, 3) at side 3; together they give creek2356, digits ascending.
    // Where water and road both connect, both pictures stay, creek first, but the hex keeps only
    // the road's description and feature.
    const std::vector<Case> cases = {
        {"dead end from the upper left", {{3, 2, "Water", "creek13", 0}}, Y, "Water", "creek6",
         {{4, 2, TerrainGroup::Creek, FindPictureByTag(TerrainGroup::Creek, "6"), LowPriority, "creek6"}}},
        {"upper left to lower right", {{3, 2, "Water", "creek3", 0}, {5, 3, "Water", "creek6", 0}}, Y, "Water",
         "creek36", {{4, 2, TerrainGroup::Creek, FindPictureByTag(TerrainGroup::Creek, "36"), LowPriority, "creek36"}}},
        {"all four sides",
         {{3, 2, "Water", "creek3", 0}, {3, 3, "Water", "creek2", 0}, {5, 2, "Water", "creek5", 0},
          {5, 3, "Water", "creek6", 0}},
         Y, "Water", "creek2356",
         {{4, 2, TerrainGroup::Creek, FindPictureByTag(TerrainGroup::Creek, "2356"), LowPriority, "creek2356"}},
         true},  // the seam hex below, between two creeks that do not face it, gets plain water
        {"creek at an elevation does not connect", {{3, 2, "Water, Elevation 1", "creek3", 1}}, Y, "Clear", "", {}},
        {"creeks turned away: plain water", {{3, 2, "Water", "creek14", 0}, {5, 2, "Water", "creek14", 0}}, Y,
         "Water", "water", {{4, 2, TerrainGroup::Water, (4 + 2 - 1) % 4, LowPriority, "water"}}, true},
        {"water on both sides, any case",
         {{3, 2, "Deep WATER", "water", 0}, {5, 2, "water, Elevation -1", "water", -1}}, Y, "Water", "water",
         {{4, 2, TerrainGroup::Water, (4 + 2 - 1) % 4, LowPriority, "water"}}, true},
        {"water on one side only", {{3, 2, "Water", "water", 0}}, Y, "Clear", "", {}},
        {"road", {{3, 2, "Road", "road36", 0}, {5, 2, "Road", "road25", 0}}, Y, "Road", "road26",
         {{4, 2, TerrainGroup::Road, FindPictureByTag(TerrainGroup::Road, "26"), HighPriority, "road26"}}},
        {"road of two adjacent sides has no picture", {{5, 2, "Road", "road5", 0}, {5, 3, "Road", "road6", 0}}, Y,
         "Clear", "", {}},
        {"water and road both",
         {{3, 2, "Water", "creek3", 0}, {5, 2, "Road", "road5", 0}}, Y, "Road", "road2",
         {{4, 2, TerrainGroup::Creek, FindPictureByTag(TerrainGroup::Creek, "6"), LowPriority, "creek6"},
          {4, 2, TerrainGroup::Road, FindPictureByTag(TerrainGroup::Road, "2"), HighPriority, "road2"}}},
        {"last row looks at sides 2 and 6 only",
         {{3, 4, "Water", "creek23", 0}, {5, 4, "Water", "creek56", 0}}, 4, "Water", "creek26",
         {{4, 4, TerrainGroup::Creek, FindPictureByTag(TerrainGroup::Creek, "26"), LowPriority, "creek26"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilding per case removes the hexes and pictures of the case before; the width is 3 +
        // 1 seam column + 3 = 7.
        MakeBattlefield(bf, 2, 1, 3, 4);
        ASSERT_EQ(bf.TotalWidth, 7);
        for (const auto& [X, Yh, description, feature, elevation] : c.hexes) Put(bf, X, Yh, description, feature, elevation);
        ui.Messages.clear();
        MergeMaps(bf, ui);
        EXPECT_EQ(Hex(bf, 4, c.Y).Description(), c.description);
        EXPECT_EQ(Hex(bf, 4, c.Y).Feature(), c.feature);
        std::vector<Picture> got;
        for (const Picture& p : Pictures(bf)) {
            // Other seam rows may gain pictures too, as (4, 3) does in the case with all four
            // sides, so only those of the row under test are compared.
            if (p.X == 4 && p.Y == c.Y) got.push_back(p);
        }
        // Stops here on a mismatch, because the loop below indexes both lists by the same k.
        ASSERT_EQ(got.size(), c.pictures.size());
        for (std::size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].X, c.pictures[k].X);
            EXPECT_EQ(got[k].Y, c.pictures[k].Y);
            EXPECT_EQ(got[k].Group, c.pictures[k].Group);
            EXPECT_EQ(got[k].Index, c.pictures[k].Index);
            EXPECT_EQ(got[k].Layer, c.pictures[k].Layer);
            EXPECT_EQ(got[k].Feature, c.pictures[k].Feature);
        }
        if (c.mergedWater) {
            ASSERT_EQ(ui.Messages.size(), 1u);
            EXPECT_EQ(ui.Messages[0].Title, "Skirmark Mapping System");
            EXPECT_EQ(ui.Messages[0].Text, "merged water");
            EXPECT_EQ(ui.Messages[0].Icon, MessageIcon::None);
            EXPECT_EQ(ui.Messages[0].Buttons, MessageButtons::Ok);
        } else {
            EXPECT_TRUE(ui.Messages.empty());
        }
    }
}

TEST_F(MergeTest, ElevationsAveraged) {
    Battlefield bf = TestBattlefield();
    struct Case {
        int left, right;
        const char* type;
        // The mean is cut toward zero: 1 and 2 give 1, -3 and -2 give -2, -9 and 8 give 0. A
        // neighbour at level 0 also prevents any change, so 0 and 3 stay at 0 although their mean
        // would be 1.
        int mean;  // 0: nothing happens
        // In these cases a hill needs both a positive mean and a "normal" area: -2 gets only a
        // label, and so does 4 on "snowfield".
        bool hill;
    };
    const Case cases[] = {
        {1, 2, "normal", 1, true},    {-3, -2, "normal", -2, false}, {-1, 1, "normal", 0, false},
        {0, 3, "normal", 0, false},   {3, 0, "normal", 0, false},    {4, 5, "snowfield", 4, false},
        {9, 9, "normal", 9, true},    {-9, 8, "normal", 0, false},   {-9, 6, "normal", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " " + std::to_string(c.right) + " " + c.type);
        MakeBattlefield(bf, 2, 1, 3, 3, c.type);
        // Both raised hexes lie in the row of the seam hex, and that row alone gains a label.
        Put(bf, 3, 3, "Clear", "", c.left);
        Put(bf, 5, 3, "Clear", "", c.right);
        MergeMaps(bf, ui);
        const HexTerrain& seam = Hex(bf, 4, 3);
        EXPECT_EQ(seam.Elevation, c.mean);
        const Battlefield& m = bf;
        if (c.mean == 0) {
            EXPECT_EQ(seam.Description(), "Clear");
            EXPECT_EQ(m.ElevationLabelCount(), 0);
        } else {
            EXPECT_EQ(seam.Description(), "Clear, Elevation " + std::to_string(c.mean));
            ASSERT_EQ(m.ElevationLabelCount(), 1);
            EXPECT_EQ(m.ElevationLabels[1], std::to_string(c.mean));
            // Labels are numbered from 1 but their positions count from 0, so hex (4, 3) is stored
            // as (3, 2).
            EXPECT_EQ(m.ElevationLabelHexes[1], (HexPosition{3, 2}));
        }
        const std::vector<Picture> got = Pictures(bf);
        ASSERT_EQ(got.size(), c.hill ? 1u : 0u);
        if (c.hill) {
            EXPECT_EQ(got[0].Group, TerrainGroup::Hill);
            // The picture variant follows from column and row: (4 + 3 - 1) % 4 = 2.
            EXPECT_EQ(got[0].Index, (4 + 3 - 1) % 4);
            EXPECT_EQ(got[0].Layer, MediumPriority);
            EXPECT_EQ(got[0].Feature, "");
        }
    }
}

TEST_F(MergeTest, HillsFollowTheAreaLeftOfTheSeam) {
    Battlefield bf = TestBattlefield();
    // Three areas across, two down, sheets 5 x 2: seams at columns 6 and 12.
    MakeBattlefield(bf, 3, 2, 5, 2);
    Battlefield& m = bf;
    ASSERT_EQ(m.TotalWidth, 17);
    // Areas are numbered from 1, row by row, so the first entry is only a filler. The types are
    // replaced after the battlefield is built, since building gives every area the same one.
    m.AreaType = {"", "normal", "space", "normal", "space", "normal", "normal"};
    for (int Y = 1; Y <= 4; ++Y) {
        // These columns flank the seams at 6 and 12, so each seam hex has two neighbours at level
        // 2 and gets the mean 2. Only the area type can then decide where hills appear.
        for (int X : {5, 7, 11, 13}) Put(bf, X, Y, "Clear", "", 2);
    }
    MergeMaps(bf, ui);
    // Area left of seam k in row r: (r - 1) * 3 + k.
    std::vector<std::pair<int, int>> hills;
    for (const Picture& p : Pictures(bf)) {
        EXPECT_EQ(p.Group, TerrainGroup::Hill);
        hills.push_back({p.X, p.Y});
    }
    // Column 6: areas 1 (normal) and 4 (space); column 12: areas 2 (space) and 5 (normal).
    EXPECT_EQ(hills, (std::vector<std::pair<int, int>>{{6, 1}, {6, 2}, {12, 3}, {12, 4}}));
    // Two seams of four rows each: labels appear whatever the area type, unlike the hills.
    EXPECT_EQ(m.ElevationLabelCount(), 8);
    // Seam columns are walked in ascending order, rows top to bottom.
    EXPECT_EQ(m.ElevationLabelHexes[1], (HexPosition{5, 0}));
    // The first seam uses labels 1 to 4, so label 5 is the top row of column 12.
    EXPECT_EQ(m.ElevationLabelHexes[5], (HexPosition{11, 0}));
}

TEST_F(MergeTest, EveryPlainWaterSeamHexAsksOnce) {
    Battlefield bf = TestBattlefield();
    MakeBattlefield(bf, 2, 1, 3, 5);
    for (int Y = 1; Y <= 5; ++Y) {
        Put(bf, 3, Y, "Water", "water");
        Put(bf, 5, Y, "Water", "water");
    }
    MergeMaps(bf, ui);
    // One message per seam hex, not one per seam or per merge.
    EXPECT_EQ(ui.Messages.size(), 5u);
    const std::vector<Picture> got = Pictures(bf);
    ASSERT_EQ(got.size(), 5u);
    // Pictures come in row order, so row Y is entry Y - 1. The variants run 0, 1, 2, 3 and wrap to
    // 0 in row 5.
    for (int Y = 1; Y <= 5; ++Y) EXPECT_EQ(got[static_cast<std::size_t>(Y - 1)].Index, (4 + Y - 1) % 4);
}
