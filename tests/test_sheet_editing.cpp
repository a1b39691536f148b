// The map-sheet editor's engine: the records of a sheet and its file text,
// what each tool makes of a hex, road and creek joining across hex sides,
// strokes and their undo, and showing edited hexes as a load would.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "MapSheet.h"
#include "SheetTools.h"

#include "MapTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <tuple>

namespace fs = std::filesystem;

// Records as the file would hold them, in failure messages.
void PrintTo(const SheetHex& hex, std::ostream* out) {
    *out << "{";
    // Elevation is a std::int8_t, which a stream would write as a character, so it goes through
    // int first. A hex with road14 at elevation 2 prints as {road14 elevation 2}, and a bare hex
    // at ground level as {elevation 0}.
    for (const std::string& feature : hex.Features) *out << feature << " ";
    *out << "elevation " << int(hex.Elevation) << "}";
}

namespace {

// Builds the records a test starts from or expects. Features are listed in the order the hex
// should hold them, so water laid on a road is {"water", "road14"}. The int parameter spares
// callers the narrowing cast, and elevations here stay well inside the range of an int8_t.
SheetHex Hex(std::vector<std::string> features, int elevation = 0) {
    SheetHex hex;
    hex.Features = std::move(features);
    hex.Elevation = static_cast<std::int8_t>(elevation);
    return hex;
}

// Opens sheet text as a one-area battlefield, as Open Scenario would.
class SheetEditing : public ::testing::Test {
protected:
    // The recorder goes in before a test loads anything, so a message raised during a load ends up
    // in ui_.Messages. TearDown takes the pointer out again because ui_ is a member and dies with
    // the fixture.
    void SetUp() override { SetTestUi(&ui_); }
    void TearDown() override { SetTestUi(nullptr); }

    // Replaces whatever bf held, so a test can open, save and open again on the same battlefield.
    // Messages are cleared first, which makes a later check for an empty list speak of this load
    // alone.
    void Open(const std::string& text, const std::string& path = "/sheets/Painted.map") {
        ui_.Messages.clear();
        LoadOne(bf, files_, path, text);
    }

    Battlefield bf = TestBattlefield();
    MemoryMapFiles files_;
    RecordingUserInterface ui_;
};

// What the battlefield shows, hex by hex: pictures (group, index, layer,
// feature) and labels in a fixed order, texts and elevation.
using HexShown = std::tuple<std::vector<std::tuple<int, int, int, std::string>>, std::vector<std::string>,
                            std::string, std::string, int>;
// Lets two battlefields be compared by what each hex shows rather than by where its pictures
// happen to sit in the arrays. The arrays are read from slot 1 up to and including their count.
std::map<std::int32_t, HexShown> Shown(const Battlefield& m) {
    std::map<std::int32_t, HexShown> shown;
    for (std::int32_t i = 1; i <= m.HexCount(); ++i) {
        const HexTerrain& t = m.Hexes[static_cast<std::size_t>(i)];
        // Each hex gets an entry before any picture is looked at, so a bare hex also takes part in
        // the comparison through its description, feature and elevation.
        shown[i] = {{}, {}, t.Description(), t.Feature(), t.Elevation};
    }
    for (std::int32_t k = 1; k <= m.TerrainPictureCount(); ++k) {
        const HexPosition& at = m.TerrainImageHexes[static_cast<std::size_t>(k)];
        const TerrainPicture& p = m.TerrainPictures[static_cast<std::size_t>(k)];
        // Row and Column count from zero while hex numbers start at 1. On a sheet 5 wide, Row 2
        // and Column 3 give 2 * 5 + 3 + 1 = 14, the same key the first loop used for that hex.
        std::get<0>(shown[at.Row * m.TotalWidth + at.Column + 1])
            .emplace_back(static_cast<int>(p.Group), p.Index, p.Layer, p.Feature());
    }
    for (std::int32_t k = 1; k <= m.ElevationLabelCount(); ++k) {
        const HexPosition& at = m.ElevationLabelHexes[static_cast<std::size_t>(k)];
        std::get<1>(shown[at.Row * m.TotalWidth + at.Column + 1]).push_back(m.ElevationLabels[static_cast<std::size_t>(k)]);
    }
    // Painting and loading may add the same pictures in a different order. Sorting within each hex
    // takes that order out of the comparison, while a difference in group, index, layer or feature
    // still shows.
    for (auto& [i, hex] : shown) {
        std::sort(std::get<0>(hex).begin(), std::get<0>(hex).end());
        std::sort(std::get<1>(hex).begin(), std::get<1>(hex).end());
    }
    return shown;
}

}  // namespace

TEST(SheetText, EmptySheetIsTheHeaderAlone) {
    // With no records and no objects the text stops after the accepted types, without a terrain or
    // objects heading. A new sheet accepts its own type on all four edges, which is why snowfield
    // appears five times. Lines end in CR LF.
    EXPECT_EQ(SheetText(EmptySheet(15, 17, "snowfield")),
              "; version\r\n1.0\r\n\r\n; total size of map\r\n15,17\r\n\r\n; size of submaps\r\n0,0\r\n\r\n"
              "; type\r\nsnowfield\r\n\r\n; acceptable adjacent types (above, right, below, left)\r\n"
              "snowfield\r\nsnowfield\r\nsnowfield\r\nsnowfield\r\n");
}

TEST(SheetText, RecordsHexByHexRowByRowThenObjects) {
    // The hexes are filled in the order (2,2), (3,1), (1,2), yet the text must list (3,1), (1,2),
    // (2,2): row by row, and by column within a row. Writing in the order of assignment would fail
    // here.
    MapSheet sheet = EmptySheet(3, 2, "normal");
    sheet.Accepts = {"normal", "dark", "space", "null"};
    // Two features make two lines, and the elevation is appended to the last of them: heavywoods,
    // then road14+2. The hex below has an elevation and no feature, so the number stands alone as
    // -1.
    sheet.At(2, 2) = Hex({"heavywoods", "road14"}, 2);
    sheet.At(3, 1) = Hex({}, -1);
    sheet.At(1, 2) = Hex({"water"});
    // The object's line holds column, row, facing, name, image set and colour, and then a trailing
    // comma before an empty last field.
    clsMapObject scout;
    scout.Name = "Scout";
    scout.X = 1;
    scout.Y = 2;
    scout.Facing = 3;
    scout.ImageSet = "vraxen";
    scout.Color = 255;
    sheet.Objects.push_back(scout);
    const std::string text = SheetText(sheet);
    EXPECT_NE(text.find("normal\r\ndark\r\nspace\r\nnull\r\n\r\n; terrain\r\n"
                        "terrain,3,1,-1\r\nterrain,1,2,water\r\nterrain,2,2,heavywoods\r\nterrain,2,2,road14+2\r\n"
                        "\r\n; objects\r\nobject,1,2,3,Scout,vraxen,255,\r\n"),
              std::string::npos)
        << text;
    // Nothing follows the last object line, not even a blank line. The search above would not
    // notice extra text after it.
    EXPECT_TRUE(text.ends_with("vraxen,255,\r\n"));
}

// One touch of one tool on one hex. Step is the direction for the elevation tool, 1 up and -1
// down; the rows for other tools pass 1.
struct TouchCase {
    const char* Name;
    SheetHex Before;
    SheetTool Tool;
    int Step;
    SheetHex After;
};

// The table fixes what survives a touch. A new ground replaces the old one but leaves roads and
// elevation, an arrow replaces an arrow, and a value the tool does not know leaves the hex as it
// was. Elevation stops at 9 and -9 instead of running on, and the road tool needs a second hex
// before it does anything.
TEST(SheetTools, EachToolsRecords) {
    const TouchCase cases[] = {
        {"woods on clear", Hex({}), {ToolKind::Terrain, "heavywoods"}, 1, Hex({"heavywoods"})},
        {"rough replaces woods", Hex({"heavywoods"}, 2), {ToolKind::Terrain, "rough"}, 1, Hex({"rough"}, 2)},
        {"water keeps the road", Hex({"road14", "lightwoods"}), {ToolKind::Terrain, "water"}, 1,
         Hex({"water", "road14"})},
        {"planet", Hex({}), {ToolKind::Terrain, "lifeplanet"}, 1, Hex({"lifeplanet"})},
        {"unknown keyword does nothing", Hex({"rough"}), {ToolKind::Terrain, "swamp"}, 1, Hex({"rough"})},
        {"arrow", Hex({"rough"}), {ToolKind::Arrow, "12red3"}, 1, Hex({"rough", "arrow12red3"})},
        {"arrow replaces arrow", Hex({"arrow2blue1"}), {ToolKind::Arrow, "24blue6"}, 1, Hex({"arrow24blue6"})},
        {"odd strength refused", Hex({}), {ToolKind::Arrow, "3red1"}, 1, Hex({})},
        {"atmosphere core", Hex({}), {ToolKind::Atmosphere, "core"}, 1, Hex({"atmosphere" "core"})},
        {"atmosphere edge replaces", Hex({"atmosphere2"}), {ToolKind::Atmosphere, "5"}, 1, Hex({"atmosphere5"})},
        {"raise", Hex({"rough"}, 1), {ToolKind::Elevation, ""}, 1, Hex({"rough"}, 2)},
        {"lower below ground", Hex({}), {ToolKind::Elevation, ""}, -1, Hex({}, -1)},
        {"highest stays", Hex({}, 9), {ToolKind::Elevation, ""}, 1, Hex({}, 9)},
        {"lowest stays", Hex({}, -9), {ToolKind::Elevation, ""}, -1, Hex({}, -9)},
        {"eraser", Hex({"water", "road14"}, 3), {ToolKind::Eraser, ""}, 1, Hex({})},
        {"pointer", Hex({"water"}), {ToolKind::Pointer, ""}, 1, Hex({"water"})},
        {"road alone does nothing", Hex({"water"}), {ToolKind::Road, ""}, 1, Hex({"water"})},
    };
    for (const TouchCase& c : cases) {
        EXPECT_EQ(TouchHex(c.Before, c.Tool, c.Step), c.After) << c.Name;
    }
}

// Two neighbouring hexes before and after a join. Across is the side as seen from From; To is
// entered through the opposite side.
struct JoinCase {
    const char* Name;
    SheetHex From, To;
    FeatureKind Kind;
    Side Across;
    bool Joined;
    SheetHex FromAfter, ToAfter;
};

// The digits after road or creek name the sides a piece reaches, clockwise from 1 at the top: 2
// upper right, 3 lower right, 4 bottom, 5 lower left, 6 upper left. Going out by side 3 adds 3 to
// From and the opposite 6 to To, so road1 becomes road13 and the empty hex road6.
TEST(SheetTools, SideDigitsJoin) {
    // A join works on both hexes or on neither. In the row where the far hex refuses, From is
    // empty and could take side 6, but To would need side 3 next to its road4, so both stay as
    // they were. Where a hex holds several pieces of a kind they merge with the digits in order:
    // road14, road25 and side 3 give one road12345.
    const JoinCase cases[] = {
        {"first piece", Hex({}), Hex({}), FeatureKind::Road, Side::Bottom, true, Hex({"road4"}), Hex({"road1"})},
        {"straight", Hex({"road1"}), Hex({}), FeatureKind::Road, Side::Bottom, true, Hex({"road14"}),
         Hex({"road1"})},
        {"bend", Hex({"road1"}), Hex({}), FeatureKind::Road, Side::LowerRight, true, Hex({"road13"}),
         Hex({"road6"})},
        {"fork", Hex({"road14"}), Hex({"water"}), FeatureKind::Road, Side::UpperRight, true, Hex({"road124"}),
         Hex({"water", "road5"})},
        {"joins the pieces already there", Hex({"road14", "heavywoods", "road25"}), Hex({"road2"}),
         FeatureKind::Road, Side::LowerRight, true, Hex({"road12345", "heavywoods"}), Hex({"road26"})},
        {"sharp road turn refused", Hex({"road1"}), Hex({}), FeatureKind::Road, Side::UpperRight, false,
         Hex({"road1"}), Hex({})},
        {"refused when the far hex cannot take it", Hex({}), Hex({"road4"}), FeatureKind::Road, Side::UpperLeft,
         false, Hex({}), Hex({"road4"})},
        {"creeks turn sharply", Hex({"creek1"}), Hex({}), FeatureKind::Creek, Side::UpperRight, true,
         Hex({"creek12"}), Hex({"creek5"})},
        {"creek beside a road", Hex({"road14"}), Hex({}), FeatureKind::Creek, Side::Top, true,
         Hex({"road14", "creek1"}), Hex({"creek4"})},
        {"already there", Hex({"creek4"}), Hex({"creek1"}), FeatureKind::Creek, Side::Bottom, true,
         Hex({"creek4"}), Hex({"creek1"})},
    };
    for (const JoinCase& c : cases) {
        const JoinResult result = JoinAcross(c.From, c.To, c.Kind, c.Across);
        EXPECT_EQ(result.Joined, c.Joined) << c.Name;
        EXPECT_EQ(result.From, c.FromAfter) << c.Name;
        EXPECT_EQ(result.To, c.ToAfter) << c.Name;
        // A hint is expected exactly when the join is refused, so an empty hint can be read as
        // success.
        EXPECT_EQ(result.Hint.empty(), c.Joined) << c.Name;
    }
    // The refusal names, in words, the ways the road may go on.
    const struct {
        // A road with one side may go on to the three sides that are neither its own nor next to
        // it, and the hint lists them in digit order. From side 3, sides 2 and 4 are its
        // neighbours, which leaves 1, 5 and 6: the top, the lower left and the upper left.
        SheetHex From;
        Side Across;
        const char* Hint;
    } refusals[] = {
        {Hex({"road1"}), Side::UpperRight,
         "A road cannot turn between neighbouring sides: this one runs to the top, so it cannot run to the upper "
         "right. It may go on to the lower right, the bottom or the lower left."},
        {Hex({"road4"}), Side::LowerRight,
         "A road cannot turn between neighbouring sides: this one runs to the bottom, so it cannot run to the lower "
         "right. It may go on to the top, the upper right or the upper left."},
        {Hex({"road3"}), Side::Bottom,
         "A road cannot turn between neighbouring sides: this one runs to the lower right, so it cannot run to the "
         "bottom. It may go on to the top, the lower left or the upper left."},
    };
    for (const auto& r : refusals) EXPECT_EQ(JoinAcross(r.From, Hex({}), FeatureKind::Road, r.Across).Hint, r.Hint);
}

// A drag and the sheet it should leave. Path holds the hexes in the order the pointer reports
// them; they need not be neighbours and may lie off the sheet. After is keyed by column, then row.
struct StrokeCase {
    const char* Name;
    SheetTool Tool;
    std::vector<HexCoord> Path;
    std::map<std::pair<int, int>, SheetHex> After;  // every hex not listed stays empty
    bool Hint;
};

// Even columns sit half a hex lower than odd ones, so the upper right neighbour of (3,3) is (4,2),
// while that of (4,3) is (5,3). The first rows of the table pin both cases, since mixing them up
// would put the digits on the wrong sides.
TEST_F(SheetEditing, StrokesWalkTheHexesUnderThePointer) {
    // In the edge case the pointer leaves the sheet after (1,1) and returns at (1,2), and nothing
    // is drawn: the road is not carried on from the hex where it left. In the sharp turn, (3,4)
    // already has side 1 and (4,3) lies across side 2, so the last join is refused and the earlier
    // one stays.
    const StrokeCase cases[] = {
        {"odd column, up and right", {ToolKind::Road, ""}, {{3, 3}, {4, 2}},
         {{{3, 3}, Hex({"road2"})}, {{4, 2}, Hex({"road5"})}}, false},
        {"even column, up and right", {ToolKind::Road, ""}, {{4, 3}, {5, 3}},
         {{{4, 3}, Hex({"road2"})}, {{5, 3}, Hex({"road5"})}}, false},
        {"odd column, down and left", {ToolKind::Creek, ""}, {{3, 3}, {2, 3}},
         {{{3, 3}, Hex({"creek5"})}, {{2, 3}, Hex({"creek2"})}}, false},
        {"four hexes with a bend", {ToolKind::Road, ""}, {{2, 1}, {2, 2}, {2, 3}, {3, 4}},
         {{{2, 1}, Hex({"road4"})}, {{2, 2}, Hex({"road14"})}, {{2, 3}, Hex({"road13"})}, {{3, 4}, Hex({"road6"})}},
         false},
        {"a jump fills the hexes between", {ToolKind::Creek, ""}, {{2, 1}, {2, 4}},
         {{{2, 1}, Hex({"creek4"})}, {{2, 2}, Hex({"creek14"})}, {{2, 3}, Hex({"creek14"})}, {{2, 4}, Hex({"creek1"})}},
         false},
        {"the battlefield's edge", {ToolKind::Road, ""}, {{1, 1}, {0, 1}, {1, 0}, {1, 2}},
         {}, false},
        // The straight line between two hexes of the bottom row can run on
        // the sheet's outer edge; the road keeps to the sheet's hexes.
        {"a jump along the bottom row", {ToolKind::Road, ""}, {{2, 5}, {4, 5}},
         {{{2, 5}, Hex({"road2"})}, {{3, 5}, Hex({"road35"})}, {{4, 5}, Hex({"road6"})}}, false},
        {"a jump back along the bottom row", {ToolKind::Creek, ""}, {{4, 5}, {2, 5}},
         {{{4, 5}, Hex({"creek6"})}, {{3, 5}, Hex({"creek35"})}, {{2, 5}, Hex({"creek2"})}}, false},
        {"a sharp turn is refused", {ToolKind::Road, ""}, {{3, 3}, {3, 4}, {4, 3}},
         {{{3, 3}, Hex({"road4"})}, {{3, 4}, Hex({"road1"})}}, true},
        {"woods over a drag, each hex once", {ToolKind::Terrain, "heavywoods"}, {{1, 1}, {2, 1}, {1, 1}},
         {{{1, 1}, Hex({"heavywoods"})}, {{2, 1}, Hex({"heavywoods"})}}, false},
        {"a hill raised once per stroke", {ToolKind::Elevation, ""}, {{2, 2}, {2, 2}, {3, 2}},
         {{{2, 2}, Hex({}, 1)}, {{3, 2}, Hex({}, 1)}}, false},
    };
    for (const StrokeCase& c : cases) {
        // A fresh 5 by 5 sheet for each case, because the stroke writes to both the sheet and the
        // battlefield and its results would otherwise leak into the next row.
        Open(SheetHeader("normal", 5, 5));
        MapSheet sheet = SheetFromBattlefield(bf);
        SheetStroke stroke(sheet, bf, c.Tool);
        for (const HexCoord& hex : c.Path) stroke.Reach(hex);
        // All 25 hexes are checked, so a record painted where none was wanted fails as well as a
        // missing one.
        for (std::int32_t Y = 1; Y <= 5; ++Y) {
            for (std::int32_t X = 1; X <= 5; ++X) {
                const auto wanted = c.After.find({X, Y});
                EXPECT_EQ(sheet.At(X, Y), wanted == c.After.end() ? SheetHex{} : wanted->second)
                    << c.Name << " at " << X << "," << Y;
            }
        }
        EXPECT_EQ(stroke.Hint().empty(), !c.Hint) << c.Name;
        // A hex counts once however often the stroke altered it. In the bend, (2,2) first becomes
        // road1 and then road14, yet the four hexes give four changes.
        EXPECT_EQ(stroke.Changes().size(), c.After.size()) << c.Name;
        // The battlefield shows what the records say.
        EXPECT_EQ(SheetText(SheetFromBattlefield(bf)), SheetText(sheet)) << c.Name;
    }
}

// A creek down column 3 and a road across row 3 meet at (3,3), so erasing that hex must trim two
// kinds of feature in several neighbours at once, as a single undoable step.
TEST_F(SheetEditing, ErasingAHexCutsTheRoadsAndCreeksThatRanIntoIt) {
    Open(SheetHeader("normal", 5, 5));
    MapSheet sheet = SheetFromBattlefield(bf);
    {
        SheetStroke creek(sheet, bf, {ToolKind::Creek, ""});
        for (std::int32_t Y = 1; Y <= 5; ++Y) creek.Reach({3, Y});
        SheetStroke road(sheet, bf, {ToolKind::Road, ""});
        // Row 3 is not a straight line of sides: the road zigzags between the half-hex offsets. It
        // leaves (1,3) by side 3, enters (2,3) by 6 and leaves it by 2, which makes (3,3) road35.
        for (const HexCoord& hex : {HexCoord{1, 3}, HexCoord{2, 3}, HexCoord{3, 3}, HexCoord{4, 3}, HexCoord{5, 3}})
            road.Reach(hex);
    }
    // A copy of the records, taken before the eraser changes the sheet, to compare the neighbours
    // and the undone state against.
    const MapSheet drawn = sheet;
    // These stop the test if the crossing was not drawn as intended, because the checks on the
    // neighbours would then prove little.
    ASSERT_EQ(JoinedSides(sheet.At(3, 3), FeatureKind::Creek), "14");
    ASSERT_EQ(JoinedSides(sheet.At(3, 3), FeatureKind::Road).size(), 2u);
    SheetStroke eraser(sheet, bf, {ToolKind::Eraser, ""});
    eraser.Reach({3, 3});
    EXPECT_TRUE(sheet.At(3, 3).Empty());
    // The creek above and below ends at its hex: no side faces the gap.
    EXPECT_EQ(sheet.At(3, 2).Features, std::vector<std::string>{"creek1"});
    EXPECT_EQ(sheet.At(3, 4).Features, std::vector<std::string>{"creek4"});
    // Each neighbour should lose the one digit that faces the gap and keep the rest. Across side 3
    // lies (4,3) with road26; the facing digit is 6, so road side 2 remains. A kind the neighbour
    // does not hold there compares as empty against empty.
    for (Side side : AllSides) {
        const auto next = Neighbour(5, 5, 3, 3, side);
        // Hex (3,3) is in the middle of a 5 by 5 sheet, so it has a neighbour on all six sides.
        ASSERT_TRUE(next);
        for (FeatureKind kind : {FeatureKind::Road, FeatureKind::Creek}) {
            const std::string before = JoinedSides(drawn.At(next->X, next->Y), kind);
            std::string kept;
            for (char digit : before)
                if (digit != SideChar(Opposite(side))) kept += digit;
            EXPECT_EQ(JoinedSides(sheet.At(next->X, next->Y), kind), kept) << "across side " << SideDigit(side);
        }
    }
    // Hexes beyond the neighbours keep their pieces.
    EXPECT_EQ(sheet.At(3, 1), drawn.At(3, 1));
    EXPECT_EQ(sheet.At(1, 3), drawn.At(1, 3));
    // One step: taken back, every hex is as drawn.
    EXPECT_GE(eraser.Changes().size(), 5u);
    // The last argument picks the direction: true writes back what the hexes held before the
    // stroke, false what they held after it. The changes must include the trimmed neighbours, or
    // their cut roads would stay cut.
    ApplyHexChanges(sheet, bf, eraser.Changes(), true);
    for (std::int32_t Y = 1; Y <= 5; ++Y)
        for (std::int32_t X = 1; X <= 5; ++X) EXPECT_EQ(sheet.At(X, Y), drawn.At(X, Y)) << X << "," << Y;
    EXPECT_EQ(SheetText(SheetFromBattlefield(bf)), SheetText(sheet));
}

// Painting updates the battlefield in place, whereas a load builds it from text. Both routes have
// to end in the same display, so the test paints with a mix of tools, saves, loads the saved text
// and compares.
TEST_F(SheetEditing, PaintedHexesShowAsTheirRecordsLoadedWould) {
    for (const std::string type : {"normal", "snowfield", "space"}) {
        // The starting records cover a feature with elevation, an elevation alone and a road, so
        // the strokes below also work on hexes that came from a file.
        Open(SheetHeader(type, 6, 5) + "terrain,3,3,heavywoods+2\r\nterrain,4,3,+1\r\nterrain,2,2,road14\r\n");
        MapSheet sheet = SheetFromBattlefield(bf);
        {
            // Without a step argument the stroke raises by one: (4,4) goes from 0 to 1 and (3,3)
            // from 2 to 3. The next stroke passes -1 and takes (5,2) below ground.
            SheetStroke raise(sheet, bf, {ToolKind::Elevation, ""});
            raise.Reach({4, 4});
            raise.Reach({3, 3});
        }
        {
            SheetStroke lower(sheet, bf, {ToolKind::Elevation, ""}, -1);
            lower.Reach({5, 2});
        }
        {
            SheetStroke erase(sheet, bf, {ToolKind::Eraser, ""});
            erase.Reach({2, 2});
        }
        // The same two hexes are painted by all four tools in turn, so the last terrain goes over
        // hexes that have already been given a planet, an arrow and an atmosphere.
        for (const SheetTool& tool : {SheetTool{ToolKind::Terrain, "lifeplanet"}, SheetTool{ToolKind::Arrow, "8red2"},
                                      SheetTool{ToolKind::Atmosphere, "3"}, SheetTool{ToolKind::Terrain, "lightwoods"}}) {
            SheetStroke paint(sheet, bf, tool);
            paint.Reach({1, 5});
            paint.Reach({6, 1});
        }
        {
            SheetStroke road(sheet, bf, {ToolKind::Road, ""});
            // The road ends in (3,3), which has woods and a raised elevation by now, so a joined
            // piece is also tested beside other records.
            for (const HexCoord& hex : {HexCoord{1, 1}, HexCoord{2, 1}, HexCoord{3, 2}, HexCoord{3, 3}}) road.Reach(hex);
        }
        // The display and the text must be taken before Open, which replaces the contents of bf.
        const auto painted = Shown(bf);
        const std::string text = SheetText(sheet);
        Open(text);
        EXPECT_TRUE(ui_.Messages.empty()) << type;
        EXPECT_EQ(Shown(bf), painted) << type;
        EXPECT_EQ(SheetText(SheetFromBattlefield(bf)), text) << type;
    }
}

// The creek runs through a bare hex, a water hex and a raised hex that already has a creek, so
// undo has to restore different kinds of earlier content. Hex (5,5) lies beside the path and must
// keep its -2.
TEST_F(SheetEditing, UndoOfAStrokePutsBackEveryHex) {
    Open(SheetHeader("normal", 8, 8) + "terrain,4,4,water\r\nterrain,4,5,creek1+1\r\nterrain,5,5,-2\r\n");
    MapSheet sheet = SheetFromBattlefield(bf);
    const std::string before = SheetText(sheet);
    const auto shownBefore = Shown(bf);
    SheetStroke stroke(sheet, bf, {ToolKind::Creek, ""});
    for (const HexCoord& hex : {HexCoord{4, 3}, HexCoord{4, 4}, HexCoord{4, 5}, HexCoord{5, 6}}) stroke.Reach(hex);
    // The list is kept apart from the stroke and used twice, once for undo and once for redo, so
    // it has to hold both states of each hex.
    const std::vector<HexChange> changes = stroke.Changes();
    const std::string after = SheetText(sheet);
    const auto shownAfter = Shown(bf);
    // If the stroke had changed nothing, the undo checks below would pass without testing
    // anything.
    ASSERT_NE(after, before);

    ApplyHexChanges(sheet, bf, changes, true);
    EXPECT_EQ(SheetText(sheet), before);
    EXPECT_EQ(SheetText(SheetFromBattlefield(bf)), before);
    // Comparing text alone could miss a picture left behind or lost, so the display is compared
    // too.
    EXPECT_EQ(Shown(bf), shownBefore);

    ApplyHexChanges(sheet, bf, changes, false);
    EXPECT_EQ(SheetText(sheet), after);
    EXPECT_EQ(Shown(bf), shownAfter);
}

// The first save need not match the example file byte for byte, and that is not compared. What
// must hold is that the saved text loads without a message, shows the same hexes and then saves to
// identical text.
TEST_F(SheetEditing, EveryExampleSheetSavesChecksCleanAndSavesAgainTheSame) {
    const fs::path folder = fs::path(SKIRMARK_SOURCE_DIR) / "examples" / "maps";
    int sheets = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".map") continue;
        ++sheets;
        const std::string name = entry.path().filename().string();
        Open(ReadAll(entry.path()), "/examples/" + name);
        ASSERT_TRUE(ui_.Messages.empty()) << name;
        // Guards against comparing two nearly empty battlefields, which would agree whatever the
        // saving did.
        ASSERT_GT(bf.TerrainPictureCount(), 10) << name;
        const auto shown = Shown(bf);
        const std::string first = SheetText(SheetFromBattlefield(bf));
        Open(first, "/saved/" + name);
        EXPECT_TRUE(ui_.Messages.empty()) << name;
        EXPECT_EQ(Shown(bf), shown) << name;
        EXPECT_EQ(SheetText(SheetFromBattlefield(bf)), first) << name;
    }
    // A folder without map files would let the loop pass without a single check, so the number of
    // sheets found is tested as well.
    EXPECT_GE(sheets, 9);
}

// A battlefield put together from four areas is saved as one sheet of the whole size, and that
// sheet must then load as a single area and save the same again.
TEST_F(SheetEditing, TwoByTwoBattlefieldBecomesOneSheet) {
    const fs::path folder = fs::path(SKIRMARK_SOURCE_DIR) / "examples" / "maps";
    for (const char* name : {"Riverford.map", "Hillcrest.map", "Lowmarsh.map"})
        files_.Files[std::string("/m/") + name] = ReadAll(folder / name);
    // LoadGrid is called directly here, without the clearing that Open does.
    ui_.Messages.clear();
    // One map serves for two of the areas, and the entries differ in their two flags: the first
    // leaves them out and the others set one or both.
    LoadGrid(bf, 2, 2, {{"/m/Riverford.map"}, {"/m/Hillcrest.map", true, false}, {"/m/Lowmarsh.map", false, true},
                    {"/m/Riverford.map", true, true}});
    ASSERT_EQ(bf.TotalWidth, 31);
    ASSERT_EQ(bf.TotalHeight, 34);
    const std::string first = SheetText(SheetFromBattlefield(bf));
    // The header has to give the joined size, 31 by 34, and the same 0,0 for submaps that a new
    // single sheet has.
    EXPECT_NE(first.find("\r\n31,34\r\n\r\n; size of submaps\r\n0,0\r\n"), std::string::npos);
    Open(first, "/saved/Joined.map");
    EXPECT_TRUE(ui_.Messages.empty());
    EXPECT_EQ(bf.TotalWidth, 31);
    EXPECT_EQ(SheetText(SheetFromBattlefield(bf)), first);
}
