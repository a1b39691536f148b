// Battlefield state: numbering, hex labels, set-up and reset.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "MapReader.h"
#include "MapTestSupport.h"
#include "RecordingUserInterface.h"
#include "basMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A battlefield of areasAcross x areasDown sheets of width x height, set up.
void SetUpGrid(Battlefield& bf, int areasAcross, int areasDown, int width, int height, bool scenario = false,
               int totalW = 0, int totalH = 0) {
    Battlefield& m = bf;
    // The grid is given before the reset and still counts after it, while the sizes wait until the
    // reset is over: it puts TotalWidth back to 0, so a total passed in for a scenario would be
    // lost.
    m.MapAreasAcross = areasAcross;
    m.MapAreasDown = areasDown;
    ResetBattlefield(bf, TestUi());
    m.SubmapWidth = width;
    m.SubmapHeight = height;
    m.TotalWidth = totalW;
    m.TotalHeight = totalH;
    m.ScenarioLoaded = scenario;
    SetUpBattlefield(bf, TestUi());
}

// A grid and sheet size, then what set-up must make of them. The stride is the sheet width rounded
// up to an even number, so sheets of odd width have a seam column between them but none at the
// right edge: 3 sheets of 15 have stride 16 and total 2 * 16 + 15 = 47. Sheets 16 wide meet
// without a seam, 16 + 16 = 32. Heights simply add up, 2 * 17 = 34.
struct SizeCase {
    int Across, Down, Width, Height;
    int Stride, TotalWidth, TotalHeight, DisplayAcross, DisplayDown;
};

TEST(SetUpBattlefield, SizesFromSheetsAndGrid) {
    Battlefield bf = TestBattlefield();
    const SizeCase cases[] = {
        {1, 1, 15, 17, 16, 15, 17, 1, 1},
        {3, 1, 15, 17, 16, 47, 17, 3, 1},
        {2, 1, 16, 17, 16, 32, 17, 2, 1},
        {2, 2, 15, 17, 16, 31, 34, 2, 2},
        {2, 1, 99, 10, 100, 199, 10, 2, 1},
    };
    for (const SizeCase& c : cases) {
        SetUpGrid(bf, c.Across, c.Down, c.Width, c.Height);
        const Battlefield& m = bf;
        SCOPED_TRACE(std::to_string(c.Across) + "x" + std::to_string(c.Down));
        EXPECT_EQ(m.SubmapStride, c.Stride);
        EXPECT_EQ(m.TotalWidth, c.TotalWidth);
        EXPECT_EQ(m.TotalHeight, c.TotalHeight);
        EXPECT_EQ(m.DisplayAreasAcross, c.DisplayAcross);
        EXPECT_EQ(m.DisplayAreasDown, c.DisplayDown);
        // Hexes are numbered from 1 and slot 0 is kept, so 47 * 17 = 799 hexes need 800 slots.
        EXPECT_EQ(static_cast<int>(m.Hexes.size()) - 1, c.TotalWidth * c.TotalHeight);
        EXPECT_EQ(m.Hexes[1].Description(), "Clear");
    }
}

// A hex keeps its texts as small numbers: the battlefield of millions of
// hexes stays a few bytes a hex, and every text reads back as it was made.
TEST(HexTerrain, TextsReadBackAsMade) {
    // Checked while compiling: a field added to the hex that takes it past 12 bytes breaks the
    // build, not just this test.
    static_assert(sizeof(HexTerrain) <= 12);
    static_assert(sizeof(TerrainPicture) <= 8);
    struct Case {
        const char* Description;
        std::vector<const char*> Elevations;  // notes added in this order
        const char* Expected;
    };
    const Case cases[] = {
        {"Clear", {}, "Clear"},
        {"Heavy Woods", {"+2"}, "Heavy Woods, Elevation +2"},
        {"Clear", {"+1", "+1"}, "Clear, Elevation +1, Elevation +1"},
        {"Water", {"-1", "3", "+9"}, "Water, Elevation -1, Elevation 3, Elevation +9"},
        {"Deep WATER", {}, "Deep WATER"},
    };
    for (const Case& c : cases) {
        HexTerrain hex;
        EXPECT_EQ(hex.Description(), "Clear");
        EXPECT_EQ(hex.Feature(), "");
        hex.SetDescription(c.Description);
        for (const char* e : c.Elevations) hex.AddElevationToDescription(e);
        // Set after the notes, to show that feature and description do not disturb each other.
        hex.SetFeature("road25");
        EXPECT_EQ(hex.Description(), c.Expected);
        EXPECT_EQ(hex.Feature(), "road25");
        // A new description starts without notes.
        hex.SetDescription("Road");
        EXPECT_EQ(hex.Description(), "Road");
    }
}

// Many notes on one hex cost one link each, not a copy of the text so far.
TEST(HexTerrain, ManyElevationNotesStayLinear) {
    HexTerrain hex;
    std::string expected = "Clear";
    for (int k = 0; k < 20000; ++k) {
        // Two alternating texts, so that a lost or swapped note changes the result. No description
        // is set, hence the default "Clear" in front.
        const char* e = k % 2 ? "+1" : "-2";
        hex.AddElevationToDescription(e);
        expected += ", Elevation ";
        expected += e;
    }
    EXPECT_EQ(hex.Description(), expected);
}

TEST(SetUpBattlefield, ScenarioDeclaringSubmapsCountsDisplayedAreas) {
    Battlefield bf = TestBattlefield();
    // One sheet is placed, but the declared total counts: (47 + 1) / 16 = 3 areas across. Column
    // 33 is then the first of the third area, 33 - 2 * 16 = 1.
    SetUpGrid(bf, 1, 1, 15, 17, true, 47, 17);
    EXPECT_EQ(bf.DisplayAreasAcross, 3);
    EXPECT_EQ(bf.DisplayAreasDown, 1);
    EXPECT_EQ(HexLabel(bf, 33, 1), "C0101");
}

TEST(SetUpBattlefield, LargeBattlefieldsNeedNoSixteenBitIndex) {
    Battlefield bf = TestBattlefield();
    SetUpGrid(bf, 25, 25, 15, 17);
    // 25 strides of 16 less the missing last seam give 399 columns, which with 425 rows makes
    // 169575 hexes.
    EXPECT_EQ(bf.HexCount(), 399 * 425);
    EXPECT_GT(bf.HexCount(), 32767);
}

TEST(SetUpBattlefield, BoardColoursFollowFieldSixAsWritten) {
    Battlefield bf = TestBattlefield();
    // Case matters: "Snowfield" is not "snowfield" and gets the colours of "normal".
    struct Case { const char* Type; std::uint32_t Background, Label; } cases[] = {
        {"dark", RGB(112, 48, 32), RGB(224, 224, 224)},
        {"moonscape", RGB(144, 144, 144), RGB(224, 224, 224)},
        {"snowfield", RGB(240, 240, 240), RGB(0, 0, 0)},
        {"space", RGB(0, 0, 0), RGB(224, 224, 224)},
        {"normal", RGB(32, 128, 0), RGB(224, 224, 224)},
        {"Snowfield", RGB(32, 128, 0), RGB(224, 224, 224)},
    };
    for (const Case& c : cases) {
        Battlefield& m = bf;
        m.MapAreasAcross = m.MapAreasDown = 1;
        ResetBattlefield(bf, TestUi());
        // Area 1's file: version, sizes, then the type as written.
        MemoryMapFiles files;
        files.Files["board.map"] = std::string("1\r\n15\r\n17\r\n0\r\n0\r\n") + c.Type + "\r\n";
        // The reset keeps the file list, so it is emptied here to make this case's sheet file 1,
        // the number ReadMapFile is given.
        ClearMapFiles(bf);
        AddMapFile(bf, "board.map", false, false);
        ReadMapFile(bf, TestUi(), 1, TestReading());
        m.SubmapWidth = 15;
        m.SubmapHeight = 17;
        // The colours are chosen here from the type read above, so the reading has to come first.
        SetUpBattlefield(bf, TestUi());
        EXPECT_EQ(m.BackgroundColor, c.Background) << c.Type;
        EXPECT_EQ(m.LabelColor, c.Label) << c.Type;
    }
}

TEST(SetUpBattlefield, ReportsItsPhases) {
    Battlefield bf = TestBattlefield();
    ScopedRecordingUserInterface ui;
    SetUpGrid(bf, 1, 1, 15, 17);
    // Five statuses from the reset, then four from set-up; an empty one ends both runs.
    const std::vector<std::string> expected = {"Resetting Map...", "Clearing Map Borders...", "Clearing Objects...",
                                               "Clearing Hex Borders...", "", "Setting Up Map...",
                                               "Allocating Memory for Terrain...",
                                               "Allocating Memory for Map Borders...", ""};
    EXPECT_EQ(ui.Statuses, expected);
    EXPECT_EQ(ui.Captions.back(), "Skirmark Mapping System");
}

struct LabelCase {
    int Across, Down, Width, Height, X, Y;
    const char* Label;
};

// The column within an area is X less the strides before it, and a seam column counts as the last
// of the area on its left. In the 5 x 5 grid, column 65 is 4 * 16 + 1 and row 69 is 4 * 17 + 1, so
// the area is 4 * 5 + 4 = 24, counted from A as 0: Y. A single area gets no letter.
TEST(HexLabel, AreaLettersColumnAndRow) {
    Battlefield bf = TestBattlefield();
    const LabelCase cases[] = {
        {2, 2, 15, 17, 1, 1, "A0101"},   {2, 2, 15, 17, 17, 1, "B0101"},
        {2, 2, 15, 17, 16, 5, "A1605"},  {2, 2, 15, 17, 31, 34, "D1517"},
        {1, 1, 15, 17, 12, 3, "1203"},   {1, 1, 15, 17, 15, 17, "1517"},
        {3, 1, 15, 17, 16, 1, "A1601"},  {3, 1, 15, 17, 32, 1, "B1601"},
        {5, 5, 15, 17, 65, 69, "Y0101"},  // 25 areas: single letters
        {2, 13, 15, 17, 1, 1, "AA0101"}, {2, 13, 15, 17, 17, 205, "MB0101"},  // 26: pairs, row first
        {2, 1, 99, 10, 100, 1, "A0001"},  // seam column of 99-wide sheets shows column 00
    };
    for (const LabelCase& c : cases) {
        SetUpGrid(bf, c.Across, c.Down, c.Width, c.Height);
        EXPECT_EQ(HexLabel(bf, c.X, c.Y), c.Label) << c.X << "," << c.Y;
    }
}

// Scenarios declaring small submaps may show far more areas than the wizard
// builds: past 26 areas across or down, the area's number in row order is
// written in three letters, so no label runs past Z.
TEST(HexLabel, ThreeLettersPastZZ) {
    Battlefield bf = TestBattlefield();
    struct Case {
        int TotalWidth, TotalHeight, X, Y;
        const char* Label;
    };
    // The letters are the area's number in base 26 with A as 0, padded to three. Area 30 is 1 * 26
    // + 4, so ABE; area 899 is 1 * 676 + 8 * 26 + 15, so BIP. Sheets are 2 wide and 1 high, so 60
    // x 30 hexes make 30 x 30 areas.
    const Case cases[] = {
        {52, 26, 1, 1, "AA0101"},  {52, 26, 52, 26, "ZZ0201"},    // 26 x 26 areas: row and column letters
        {60, 30, 1, 1, "AAA0101"}, {60, 30, 3, 1, "AAB0101"},    // 30 x 30 areas
        {60, 30, 1, 2, "ABE0101"}, {60, 30, 60, 30, "BIP0201"},  // row 2 starts at area 30; the last is 899
        {54, 1, 54, 1, "ABA0201"},                               // 27 across, one row
        {2500, 100, 2500, 100, "HCXR0201"},                      // 125 000 areas: four letters
    };
    for (const Case& c : cases) {
        SetUpGrid(bf, 1, 1, 2, 1, true, c.TotalWidth, c.TotalHeight);
        EXPECT_EQ(HexLabel(bf, c.X, c.Y), c.Label) << c.TotalWidth << "x" << c.TotalHeight << " " << c.X << "," << c.Y;
    }
}

TEST(ResetBattlefield, EmptiesEverythingButTheFileListAndScenario) {
    Battlefield bf = TestBattlefield();
    SetUpGrid(bf, 1, 1, 15, 17);
    Battlefield& m = bf;
    // Something of each kind is put in first, or the zero counts below would prove nothing.
    AddTerrainPicture(bf, 1, 1, TerrainGroup::Water, 0, LowPriority, "water");
    AddElevationLabel(bf, 1, 1, "2");
    ClearMapFiles(bf);
    AddMapFile(bf, "a.map", true, false);
    m.ScenarioFileName = "x.scn";
    ResetBattlefield(bf, TestUi());
    EXPECT_EQ(m.TotalWidth, 0);
    EXPECT_EQ(m.TerrainPictureCount(), 0);
    EXPECT_EQ(m.ElevationLabelCount(), 0);
    // Slot 0 outlives the reset.
    EXPECT_EQ(m.Hexes.size(), 1u);
    EXPECT_EQ(m.MapFileCount, 1);
    EXPECT_TRUE(m.MapFiles[1].Flip);
    EXPECT_EQ(m.ScenarioFileName, "x.scn");
}

TEST(ResetBattlefield, TheObjectTemplateKeepsAnIdNoOtherControlGets) {
    Battlefield bf = TestBattlefield();
    Battlefield& m = bf;
    ResetBattlefield(bf, TestUi());
    const std::int32_t templateId = m.ObjectControls[0].UniqueId;
    for (int k = 0; k < 3; ++k) EXPECT_NE(NextUniqueId(), templateId);
    // A second reset must keep the template's id and not draw a new one.
    ResetBattlefield(bf, TestUi());
    EXPECT_EQ(m.ObjectControls[0].UniqueId, templateId);
}

}  // namespace
