// The map-sheet editor's tools over many hexes: brush footprints, fill,
// selections, copies as map records and pasting them, flipping and mirroring
// a selection, clearing it and picking a hex's tool; each edit undone and
// made again through the saved sheet.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "MapSheet.h"
#include "SheetEdits.h"
#include "SheetTools.h"
#include "SideRemaps.h"

#include "MapTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

namespace fs = std::filesystem;

// GoogleTest finds this through argument-dependent lookup, so it has to stand in the namespace of
// HexCoord. Inside the unnamed namespace below it would not be found, and failures would not print
// coordinates this way.
void PrintTo(const HexCoord& hex, std::ostream* out) { *out << "(" << hex.X << "," << hex.Y << ")"; }

namespace {

// Builds a hex in one expression for setting up sheets and for comparing with them. The elevation
// is narrowed to eight bits, so callers must stay within -128 to 127.
SheetHex Hex(std::vector<std::string> features, int elevation = 0) {
    SheetHex hex;
    hex.Features = std::move(features);
    hex.Elevation = static_cast<std::int8_t>(elevation);
    return hex;
}

// Turns a list into a set of column and row pairs, so tests can compare places without regard to
// order. Duplicates vanish in the set, so a test that cares about them has to compare the size of
// the list as well.
std::set<std::pair<int, int>> AsSet(const std::vector<HexCoord>& hexes) {
    std::set<std::pair<int, int>> set;
    for (const HexCoord& hex : hexes) set.insert({hex.X, hex.Y});
    return set;
}

// Draws a road through neighbouring hexes, as the road tool does.
void DrawRoad(MapSheet& sheet, const std::vector<HexCoord>& path) {
    // Joins the path pair by pair, so a path of one hex draws nothing. An inner hex is changed
    // twice and gathers both its sides: for (7,10), (8,9), (9,9) the middle hex first gets side 5
    // and then side 2.
    for (std::size_t k = 1; k < path.size(); ++k) {
        const std::optional<Side> across = SideTowards(path[k - 1], path[k]);
        ASSERT_TRUE(across) << "not neighbours";
        // JoinAcross returns the two hexes as they should become, so both results are stored
        // before the next pair is joined. Otherwise the next step would start from a hex that
        // lacks the side just added.
        const JoinResult joined = JoinAcross(sheet.At(path[k - 1].X, path[k - 1].Y), sheet.At(path[k].X, path[k].Y),
                                             FeatureKind::Road, *across);
        ASSERT_TRUE(joined.Joined) << joined.Hint;
        sheet.At(path[k - 1].X, path[k - 1].Y) = joined.From;
        sheet.At(path[k].X, path[k].Y) = joined.To;
    }
}

// Every road side of the sheet leads into a hex whose road runs through the
// opposite side (or off the sheet), so the roads join up: the count of
// sides that do not.
int LooseRoadEnds(const MapSheet& sheet) {
    int loose = 0;
    for (std::int32_t Y = 1; Y <= sheet.Height; ++Y) {
        for (std::int32_t X = 1; X <= sheet.Width; ++X) {
            for (char digit : JoinedSides(sheet.At(X, Y), FeatureKind::Road)) {
                const Side side = *SideFromChar(digit);
                const std::optional<HexCoord> next = Neighbour(sheet.Width, sheet.Height, X, Y, side);
                // A side that leads off the sheet has no hex to answer it and is not counted.
                if (!next) continue;
                // A road through side 3 needs side 6 in the hex it leads to. Only sides that are
                // drawn get tested, so a road that simply stops inside a hex, such as road4, is
                // not loose for that reason.
                if (JoinedSides(sheet.At(next->X, next->Y), FeatureKind::Road).find(SideChar(Opposite(side))) ==
                    std::string::npos)
                    ++loose;
            }
        }
    }
    return loose;
}

// Writes a list of changes into the sheet alone, without a battlefield. Undoing runs backwards,
// which matters when a hex occurs twice: for A to B and then B to C, going back gives B and then
// A, while going forwards would end at B.
void Apply(MapSheet& sheet, const std::vector<HexChange>& changes, bool undo = false) {
    auto apply = [&](const HexChange& change) { sheet.At(change.Hex.X, change.Hex.Y) = undo ? change.Before : change.After; };
    if (undo) {
        std::for_each(changes.rbegin(), changes.rend(), apply);
    } else {
        std::for_each(changes.begin(), changes.end(), apply);
    }
}

}  // namespace

// ---- Brush ----

struct BrushCase {
    const char* Name;
    // The sheet's width and height, which decide where the footprint is cut.
    std::int32_t W, H;
    HexCoord Centre;
    // Size 1 is the centre alone, and each further size adds one ring of hexes around it.
    int Size;
    // The expected places, compared as a set; order and duplicates are tested separately.
    std::set<std::pair<int, int>> Hexes;
};

TEST(Brush, FootprintsAtTheEdgesAndCornersOfBothColumnParities) {
    // Even columns stand half a hex lower than odd ones. So (7,9) touches rows 8 and 9 of the
    // columns beside it, while (8,9) touches rows 9 and 10. At the top row this leaves 3 of the 7
    // hexes at (1,1), but 6 at (2,1), which loses only the hex above it.
    const BrushCase cases[] = {
        {"size 1 is the hex", 15, 17, {8, 9}, 1, {{8, 9}}},
        {"odd column inside", 15, 17, {7, 9}, 2, {{7, 8}, {7, 9}, {7, 10}, {6, 8}, {6, 9}, {8, 8}, {8, 9}}},
        {"even column inside", 15, 17, {8, 9}, 2, {{8, 8}, {8, 9}, {8, 10}, {7, 9}, {7, 10}, {9, 9}, {9, 10}}},
        {"odd column, top left corner", 15, 17, {1, 1}, 2, {{1, 1}, {2, 1}, {1, 2}}},
        {"even column, top row", 15, 17, {2, 1}, 2, {{2, 1}, {2, 2}, {1, 1}, {1, 2}, {3, 1}, {3, 2}}},
        {"even column, bottom row", 15, 17, {2, 17}, 2, {{2, 16}, {2, 17}, {1, 17}, {3, 17}}},
        {"odd column, top right corner", 15, 17, {15, 1}, 2, {{15, 1}, {15, 2}, {14, 1}}},
        {"odd column, bottom right corner", 15, 17, {15, 17}, 2, {{15, 16}, {15, 17}, {14, 16}, {14, 17}}},
        {"even column, top right corner", 16, 17, {16, 1}, 2, {{16, 1}, {16, 2}, {15, 1}, {15, 2}}},
        {"even column, bottom right corner", 16, 17, {16, 17}, 2, {{16, 16}, {16, 17}, {15, 17}}},
        {"odd column, left edge, size 3", 15, 17, {1, 9}, 3,
         {{1, 7}, {1, 8}, {1, 9}, {1, 10}, {1, 11}, {2, 7}, {2, 8}, {2, 9}, {2, 10}, {3, 8}, {3, 9}, {3, 10}}},
        {"one hex sheet", 1, 1, {1, 1}, 5, {{1, 1}}},
    };
    for (const BrushCase& c : cases) {
        const std::vector<HexCoord> hexes = BrushHexes(c.W, c.H, c.Centre, c.Size);
        EXPECT_EQ(AsSet(hexes), c.Hexes) << c.Name;
        EXPECT_EQ(hexes.size(), c.Hexes.size()) << c.Name << ": each hex once";
        // The footprint comes row by row, and from left to right within a row.
        EXPECT_TRUE(std::is_sorted(hexes.begin(), hexes.end(),
                                   [](HexCoord a, HexCoord b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; }))
            << c.Name;
    }
}

TEST(Brush, EveryFootprintIsTheInsideOneMovedAndCut) {
    // Size n covers 1, 7, 19, 37, 61 hexes inside; at any hex of a sheet of
    // odd or even width it is that footprint moved there, less what lies off the sheet.
    const std::size_t inside[] = {1, 7, 19, 37, 61};
    // One odd and one even width, so the right edge falls once in an odd and once in an even
    // column.
    for (std::int32_t W : {15, 16}) {
        for (int size = SmallestBrush; size <= LargestBrush; ++size) {
            // One middle hex for each column parity. Both lie at least four hexes from every edge,
            // the reach of size 5, so the footprint taken there is uncut and can serve as the
            // pattern for the other places.
            for (const HexCoord middle : {HexCoord{8, 9}, HexCoord{7, 9}}) {
                const std::vector<HexCoord> whole = BrushHexes(W, 17, middle, size);
                // A brush of size n holds 1 + 3n(n - 1) hexes, so size 3 gives 19 and size 5 gives
                // 61. The index is size - 1, so the table has to grow with LargestBrush.
                ASSERT_EQ(whole.size(), inside[size - 1]);
                for (std::int32_t Y = 1; Y <= 17; ++Y) {
                    for (std::int32_t X = 1; X <= W; ++X) {
                        std::set<std::pair<int, int>> wanted;
                        for (const HexCoord& hex : whole) {
                            // Adding the column and row differences would be wrong for a move by
                            // an odd number of columns, because the half-hex offset changes.
                            // Translated takes care of that.
                            const HexCoord moved = Translated(hex, middle, {X, Y});
                            if (moved.X >= 1 && moved.X <= W && moved.Y >= 1 && moved.Y <= 17)
                                wanted.insert({moved.X, moved.Y});
                        }
                        // An ASSERT stops at the first place that differs, which keeps one mistake
                        // from printing a failure for every hex and size.
                        ASSERT_EQ(AsSet(BrushHexes(W, 17, {X, Y}, size)), wanted) << W << " " << X << "," << Y;
                    }
                }
            }
        }
    }
    EXPECT_EQ(BrushHexes(15, 17, {8, 9}, 0).size(), 1u);  // sizes outside 1 to 5 are held to them
    EXPECT_EQ(BrushHexes(15, 17, {8, 9}, 9).size(), 61u);
}

// ---- Fill ----

struct FillCase {
    const char* Name;
    // The hexes that differ from clear level ground before the fill.
    std::vector<std::pair<HexCoord, SheetHex>> Records;
    HexCoord Start;
    // False fills the connected area around Start; true takes every hex of the same terrain on the
    // sheet, connected or not.
    bool WholeSheet;
    std::set<std::pair<int, int>> Filled;  // on a 5 x 5 sheet
};

TEST(Fill, BoundedByOtherTerrainAndByElevation) {
    // Returns the 25 places of the 5 x 5 sheet less the exceptions, so that large areas can be
    // written by naming what they leave out.
    auto all = [](std::set<std::pair<int, int>> except) {
        std::set<std::pair<int, int>> hexes;
        for (int Y = 1; Y <= 5; ++Y)
            for (int X = 1; X <= 5; ++X)
                if (!except.count({X, Y})) hexes.insert({X, Y});
        return hexes;
    };
    // The six neighbours of (3,3): (3,2), (4,2), (4,3), (3,4), (2,3), (2,2).
    const std::vector<std::pair<HexCoord, SheetHex>> ring = {
        {{3, 2}, Hex({"heavywoods"})}, {{4, 2}, Hex({"heavywoods"})}, {{4, 3}, Hex({"heavywoods", "road14"})},
        {{3, 4}, Hex({"heavywoods"})}, {{2, 3}, Hex({"heavywoods"})}, {{2, 2}, Hex({"heavywoods"})}};
    // The same six places as the woods ring, but as clear hexes one level up, so only elevation
    // can hold the fill back.
    std::vector<std::pair<HexCoord, SheetHex>> hillRing;
    for (const auto& [hex, records] : ring) hillRing.push_back({hex, Hex({}, 1)});
    // Roads do not divide terrain, so the woods hex with road14 belongs to the ring. Elevation
    // bounds a connected fill, which leaves (3,3) alone inside the hills, but it does not limit a
    // fill of the whole sheet, which then takes all 25 hexes.
    const FillCase cases[] = {
        {"the whole empty sheet", {}, {1, 1}, false, all({})},
        {"inside a ring of woods", ring, {3, 3}, false, {{3, 3}}},
        {"outside a ring of woods", ring, {1, 1}, false, all({{3, 2}, {4, 2}, {4, 3}, {3, 4}, {2, 3}, {2, 2}, {3, 3}})},
        {"the ring itself, road and all", ring, {2, 2}, false, {{3, 2}, {4, 2}, {4, 3}, {3, 4}, {2, 3}, {2, 2}}},
        {"a ring of hills", hillRing, {3, 3}, false, {{3, 3}}},
        {"every woods hex, with Shift", ring, {2, 2}, true, {{3, 2}, {4, 2}, {4, 3}, {3, 4}, {2, 3}, {2, 2}}},
        {"every clear hex, with Shift, inside and out", ring, {1, 1}, true,
         all({{3, 2}, {4, 2}, {4, 3}, {3, 4}, {2, 3}, {2, 2}})},
        {"every clear hex, with Shift, at any elevation", hillRing, {1, 1}, true, all({})},
        {"a road on clear is clear", {{{2, 2}, Hex({"road14"})}}, {1, 1}, false, all({})},
        {"woods apart are not reached", {{{1, 1}, Hex({"rough"})}, {{5, 5}, Hex({"rough"})}}, {1, 1}, false, {{1, 1}}},
    };
    for (const FillCase& c : cases) {
        MapSheet sheet = EmptySheet(5, 5, "normal");
        for (const auto& [hex, records] : c.Records) sheet.At(hex.X, hex.Y) = records;
        // FillHexes is asked while the sheet is still unpainted; after Apply the terrain at Start
        // would be water and the area a different one.
        EXPECT_EQ(AsSet(FillHexes(sheet, c.Start, c.WholeSheet)), c.Filled) << c.Name;
        const std::vector<HexChange> changes = FillChanges(sheet, c.Start, "water", c.WholeSheet);
        Apply(sheet, changes);
        for (const auto& [X, Y] : c.Filled) {
            EXPECT_EQ(TerrainClass(sheet.At(X, Y)), "water") << c.Name << " at " << X << "," << Y;
        }
        // One change for each filled hex: no hex is listed twice, and none outside the area is
        // touched.
        EXPECT_EQ(changes.size(), c.Filled.size()) << c.Name;
    }
    // The road stays under the water; filling water with water changes nothing.
    MapSheet sheet = EmptySheet(5, 5, "normal");
    sheet.At(2, 2) = Hex({"road14"}, 0);
    Apply(sheet, FillChanges(sheet, {1, 1}, "water", false));
    // The new terrain goes in front of the road, and the road is kept.
    EXPECT_EQ(sheet.At(2, 2), Hex({"water", "road14"}));
    EXPECT_TRUE(FillChanges(sheet, {1, 1}, "water", false).empty());
}

// ---- Selection ----

TEST(Selection, RectanglesAddedAndTakenAway) {
    HexSelection selection(15, 17);
    EXPECT_TRUE(selection.Empty());
    // The corners may be given in either order: (9,10) to (7,8) is the same 3 x 3 block as (7,8)
    // to (9,10).
    selection.AddRectangle({9, 10}, {7, 8});
    EXPECT_EQ(selection.Count(), 9u);
    EXPECT_TRUE(selection.Contains({7, 8}));
    EXPECT_TRUE(selection.Contains({9, 10}));
    EXPECT_FALSE(selection.Contains({10, 10}));
    selection.AddRectangle({8, 9}, {10, 9});  // overlapping: each hex once
    // Of the three hexes just added, (8,9) and (9,9) were already selected, so only (10,9) is new
    // and 9 becomes 10.
    EXPECT_EQ(selection.Count(), 10u);
    selection.RemoveRectangle({8, 1}, {8, 17});
    // The strip covers the whole of column 8, but only its three selected hexes can go: 10 - 3 =
    // 7.
    EXPECT_EQ(selection.Count(), 7u);
    EXPECT_EQ(AsSet(selection.Hexes()),
              (std::set<std::pair<int, int>>{{7, 8}, {7, 9}, {7, 10}, {9, 8}, {9, 9}, {9, 10}, {10, 9}}));
    selection.AddRectangle({14, 16}, {40, 40});  // cut at the sheet's edge
    // Only columns 14 and 15 of rows 16 and 17 lie on the sheet, four hexes more: 7 + 4 = 11.
    EXPECT_EQ(selection.Count(), 11u);
    EXPECT_FALSE(selection.Contains({16, 17}));
    selection.SelectAll();
    EXPECT_EQ(selection.Count(), 15u * 17u);
    selection.Clear();
    EXPECT_TRUE(selection.Hexes().empty());
}

// ---- Copy and paste ----

TEST(Copy, TextIsAMapSheetOfTheCopiedHexes) {
    Battlefield bf = TestBattlefield();
    MapSheet sheet = EmptySheet(15, 17, "snowfield");
    sheet.At(2, 4) = Hex({"heavywoods", "road14"}, 2);
    sheet.At(3, 5) = Hex({}, -1);
    HexSelection selection(15, 17);
    selection.AddRectangle({2, 4}, {3, 5});
    // The block holds two hexes with content and two clear ones. All four are copied, because a
    // clear hex must be able to clear what it is pasted on.
    const HexClip clip = CopyHexes(sheet, selection);
    ASSERT_EQ(clip.Hexes.size(), 4u);
    const std::string text = ClipText(clip);
    // The copy starts in an even column: the text's first column stays empty.
    EXPECT_TRUE(text.starts_with("; 4 hexes copied from columns 2 to 3, rows 4 to 5\r\n; version\r\n1.0\r\n"));
    // The text needs three columns for a copy two wide: the copy begins in column 2, so its rows
    // keep the same half-hex offset as on the sheet.
    EXPECT_NE(text.find("\r\n3,2\r\n"), std::string::npos) << text;
    // Records run row by row. A hex with several features has one record for each, with its
    // elevation on the last, so (2,4) ends in road14+2. The clear hexes are written as +0; without
    // a record they would be missing from the copy.
    EXPECT_TRUE(text.ends_with("snowfield\r\n\r\n; terrain (+0: a clear hex)\r\n"
                               "terrain,2,1,heavywoods\r\nterrain,2,1,road14+2\r\nterrain,3,1,+0\r\n"
                               "terrain,2,2,+0\r\nterrain,3,2,-1\r\n"))
        << text;

    // Any map reader takes it as a sheet: the load shows no message.
    MemoryMapFiles files;
    RecordingUserInterface ui;
    SetTestUi(&ui);
    LoadOne(bf, files, "/clip.map", text);
    SetTestUi(nullptr);
    // The text behind << is evaluated only when the check fails, and then there is a message, so
    // front() is not called on an empty list.
    EXPECT_TRUE(ui.Messages.empty()) << MessageTexts(ui).front();
    EXPECT_EQ(bf.TotalWidth, 3);
    EXPECT_EQ(SheetHexFromBattlefield(bf, 2, 1), Hex({"heavywoods", "road14"}, 2));

    const ClipReading read = ReadClipText(text);
    ASSERT_TRUE(read.Clip);
    EXPECT_TRUE(read.Problems.empty());
    EXPECT_EQ(read.Clip->BoardType, "snowfield");
    EXPECT_EQ(read.Clip->Corner(), (HexCoord{2, 1}));
    ASSERT_EQ(read.Clip->Hexes.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(read.Clip->Hexes[k].Records, clip.Hexes[k].Records) << k;
        // The text starts at (2,1) while the copy came from (2,4). Moving each hex from the one
        // corner to the other must bring back its old place.
        EXPECT_EQ(Translated(read.Clip->Hexes[k].At, read.Clip->Corner(), clip.Corner()), clip.Hexes[k].At) << k;
    }
    // Writing the copy that was read gives the same text except for the opening comment, which now
    // counts rows 1 to 2 instead of 4 to 5. The first line is therefore cut off and replaced
    // before comparing.
    EXPECT_EQ(ClipText(*read.Clip), text.substr(text.find("\r\n")).insert(0, "; 4 hexes copied from columns 2 to 3, rows 1 to 2"));
}

TEST(Copy, PasteRoundTripsThroughTheText) {
    MapSheet sheet = EmptySheet(15, 17, "normal");
    // The block mixes terrain, water with a creek, an arrow with an atmosphere, a negative
    // elevation and a road, so that each kind of record goes through the text once.
    sheet.At(7, 8) = Hex({"heavywoods"}, 1);
    sheet.At(8, 8) = Hex({"water", "creek25"});
    sheet.At(9, 9) = Hex({"arrow12red3", "atmosphere4"});
    sheet.At(8, 10) = Hex({"lifeplanet"}, -3);
    DrawRoad(sheet, {{7, 10}, {8, 9}, {9, 9}});
    sheet.At(3, 4) = Hex({"rough"});  // under the paste, cleared by the clear hex copied onto it
    HexSelection selection(15, 17);
    selection.AddRectangle({7, 8}, {9, 10});
    // The copy goes out as text and is read in again before pasting, so the checks below cover the
    // text form as well as the paste.
    const ClipReading read = ReadClipText(ClipText(CopyHexes(sheet, selection)));
    ASSERT_TRUE(read.Clip);
    ASSERT_EQ(read.Clip->Hexes.size(), 9u);

    // Pasted by an even number of columns: the same records, rows moved alike.
    MapSheet pasted = sheet;
    // From column 7 to column 3 is a move by four, so odd columns land on odd ones and plain
    // offsets dx and dy describe where each hex goes.
    Apply(pasted, PasteChanges(pasted, *read.Clip, {3, 3}));
    for (std::int32_t dy = 0; dy < 3; ++dy)
        for (std::int32_t dx = 0; dx < 3; ++dx)
            EXPECT_EQ(pasted.At(3 + dx, 3 + dy), sheet.At(7 + dx, 8 + dy)) << dx << "," << dy;
    EXPECT_EQ(pasted.At(7, 8), sheet.At(7, 8));  // the source stays

    // By an odd number of columns: each hex lands where the corner's move
    // takes it, so the road still joins up.
    MapSheet shifted = EmptySheet(15, 17, "normal");
    const std::vector<HexChange> changes = PasteChanges(shifted, *read.Clip, {4, 3});
    Apply(shifted, changes);
    // Six of the nine copied hexes hold something: (7,8), (8,8), (7,10), (8,9), (9,9) and (8,10).
    // A clear hex pasted on a clear one yields no change.
    EXPECT_EQ(changes.size(), 6u);  // the clear hexes change nothing here
    for (std::int32_t Y = 8; Y <= 10; ++Y)
        for (std::int32_t X = 7; X <= 9; ++X) {
            const HexCoord to = Translated({X, Y}, {7, 8}, {4, 3});
            EXPECT_EQ(shifted.At(to.X, to.Y), sheet.At(X, Y)) << X << "," << Y;
        }
    // Column 8 stood half a hex below 7, as 5 stands below 4.
    EXPECT_EQ(shifted.At(5, 4), Hex({"water", "creek25"}));
    // The two sheets must have equally many loose ends: a hex landing half a step off would tear
    // the road apart and raise the count.
    EXPECT_EQ(LooseRoadEnds(shifted), LooseRoadEnds(sheet));
    // Cut at the sheet's edge: rows 16 and 17 of column 14, and of column
    // 15, where the copy's second column lands a row lower, row 17 alone.
    EXPECT_EQ(AsSet(PastedPlaces(*read.Clip, {14, 16}, 15, 17)),
              (std::set<std::pair<int, int>>{{14, 16}, {14, 17}, {15, 17}}));
}

TEST(Copy, PastedRoadsAndCreeksJoinThePiecesAtTheEdges) {
    MapSheet sheet = EmptySheet(9, 9, "normal");
    // A road comes down to (5,4) from above; a creek runs along below (5,6).
    DrawRoad(sheet, {{5, 2}, {5, 3}, {5, 4}});
    sheet.At(5, 7) = Hex({"creek25"});
    sheet.At(1, 1) = Hex({"road4"});
    // The copy: a road from the top of (1,1) to its bottom, over a creek to its bottom side.
    const ClipReading read = ReadClipText("terrain,1,1,road14\r\nterrain,1,2,road14\nterrain,1,2,creek4\n");
    ASSERT_TRUE(read.Clip) << read.Problems.front();
    // Pasted at (5,5): the pasted road runs into (5,4), whose road ends at
    // its bottom: they join. The creek of the copy runs into (5,7), whose
    // creek gains side 1. The copy's road runs into (5,7), which has no road: it stays as it is.
    Apply(sheet, PasteChanges(sheet, *read.Clip, {5, 5}));
    // DrawRoad left (5,4) with side 1 only. The pasted road at (5,5) comes in from below, which
    // adds side 4 and makes road14.
    EXPECT_EQ(sheet.At(5, 4), Hex({"road14"}));
    EXPECT_EQ(sheet.At(5, 5), Hex({"road14"}));
    EXPECT_EQ(sheet.At(5, 6), Hex({"road14", "creek4"}));
    // The creek arrives through side 1 and is added to 25, giving creek125. No road is added,
    // although the pasted road also leads here, because the hex had none to join.
    EXPECT_EQ(sheet.At(5, 7), Hex({"creek125"}));
    // A hex outside whose road runs into the paste makes the pasted hex's road join it.
    MapSheet other = EmptySheet(9, 9, "normal");
    other.At(5, 4) = Hex({"road4"});
    Apply(other, PasteChanges(other, *ReadClipText("terrain,1,1,road36").Clip, {5, 5}));
    // The road4 above points down into (5,5), so the pasted road36 gains side 1 and becomes
    // road136.
    EXPECT_EQ(other.At(5, 5), Hex({"road136"}));
    EXPECT_EQ(other.At(5, 4), Hex({"road4"}));
    // A join the catalogue has no piece for is left as it was.
    MapSheet sharp = EmptySheet(9, 9, "normal");
    sharp.At(5, 4) = Hex({"road4"});
    Apply(sharp, PasteChanges(sharp, *ReadClipText("terrain,1,1,road2").Clip, {5, 5}));
    // Joining would need a road through sides 1 and 2. Neither hex is changed when that piece is
    // lacking, so no half-made join is left behind.
    EXPECT_EQ(sharp.At(5, 5), Hex({"road2"}));
    EXPECT_EQ(sharp.At(5, 4), Hex({"road4"}));
}

struct ReadCase {
    const char* Name;
    std::string Text;
    std::size_t Hexes;  // 0: no copy
    // The expected messages in the order they are reported, compared word for word.
    std::vector<std::string> Problems;
};

TEST(Copy, OutsideTextIsReadWithoutHarm) {
    // Records are split at commas as well as at line ends, so a second record may follow on the
    // same line. A faulty record is skipped by itself and the rest is still read: in the list of
    // faulty records only water-4 at (3,3) survives. A header that cannot be used gives no copy at
    // all, even when a good record follows it.
    const ReadCase cases[] = {
        {"nothing", "", 0, {"The text holds no map records."}},
        {"only comments", "; a note\r\n;another\n", 0, {"The text holds no map records."}},
        {"prose", "Dear diary, today", 0, {"The text is not map records: it starts with 'Dear diary'."}},
        {"records with LF line ends", "terrain,1,1,water\nterrain,2,1,ROUGH+2\n", 2, {}},
        {"records with CR line ends", "terrain,1,1,water\rterrain,2,1,arrow12RED3\r", 2, {}},
        {"a whole sheet", SheetHeader("dark", 3, 3) + "terrain,3,3,moon\r\n", 1, {}},
        {"outside the sheet's size", SheetHeader("dark", 3, 3) + "terrain,4,1,moon\r\nterrain,1,1,moon\r\n", 1,
         {"Invalid coordinates (4,1) skipped."}},
        {"header too large", SheetHeader("normal", 100, 3) + "terrain,1,1,moon\r\n", 0,
         {"The map header is not of a map sheet (version 1.0, 1 to 99 hexes across and down)."}},
        {"header of another version", "2.0,3,3,0,0,normal,normal,normal,normal,normal\r\nterrain,1,1,moon", 0,
         {"The map header is not of a map sheet (version 1.0, 1 to 99 hexes across and down)."}},
        {"header cut short", "1.0,3,3,0,0", 0, {"The map header is cut short."}},
        {"faulty records skipped",
         "terrain,1,1,swamp\r\nterrain,2,1,road52\r\nterrain,3,1,water+x\r\nterrain,x,1,water\r\n"
         "terrain,1e9,1,water\r\nterrain,0,1,water\r\nterrain,3,3,water-4\r\n",
         1,
         {"Invalid terrain feature 'SWAMP' at (1,1) skipped.", "Invalid terrain feature 'ROAD52' at (2,1) skipped.",
          "Invalid elevation '+x' at (3,1) skipped.", "Invalid coordinates (x,1) skipped.",
          "Invalid coordinates (1e9,1) skipped.", "Invalid coordinates (0,1) skipped."}},
        {"a record cut short", "terrain,1,1,water\r\nterrain,2,", 1, {"The last terrain record is cut short."}},
        {"objects skipped", "object,1,1,0,Scout,unknown,0,\r\nterrain,1,1,water\r\n", 1,
         {"1 object record skipped: only terrain is pasted."}},
        {"only objects", "object,1,1,0,Scout,unknown,0,", 0,
         {"1 object record skipped: only terrain is pasted.", "The text holds no terrain records."}},
        {"unknown words between records", "terrain,1,1,water,banana,terrain,2,1,rough", 2,
         {"Unknown record 'BANANA' skipped."}},
        {"not UTF-8", "terrain,1,1,w\xE9ter\r\n", 0,
         {"Invalid terrain feature 'W\xC3\x89TER' at (1,1) skipped.", "The text holds no terrain records."}},
        {"a clear hex", "terrain,2,2,+0", 1, {}},
        {"too long", std::string(LargestClipText + 1, ' '), 0, {"The text is too long for map hexes (more than 8 MB)."}},
    };
    for (const ReadCase& c : cases) {
        const ClipReading read = ReadClipText(c.Text);
        // Text without a usable record yields no clip, which is counted as 0 so that it compares
        // with the table.
        EXPECT_EQ(read.Clip ? read.Clip->Hexes.size() : 0u, c.Hexes) << c.Name;
        EXPECT_EQ(read.Problems, c.Problems) << c.Name;
        // The count and the list agree as long as nothing is left out of the list; the last checks
        // of this test cover the case where they differ.
        EXPECT_EQ(read.ProblemCount, c.Problems.size()) << c.Name;
    }
    // Words in any letter case become the words a sheet holds.
    const ClipReading read = ReadClipText("TERRAIN,1,1,HeavyWoods\r\nterrain,1,1,Arrow12Red3+1\r\nterrain , 2 , 1 , atmosphereCORE");
    ASSERT_TRUE(read.Clip);
    EXPECT_EQ(read.Clip->Hexes[0].Records, Hex({"heavywoods", "arrow12red3"}, 1));
    EXPECT_EQ(read.Clip->Hexes[1].Records, Hex({"atmospherecore"}));
    // Many faults: the first ten are kept, all are counted.
    std::string many;
    for (int k = 0; k < 50; ++k) many += "terrain,1,1,swamp\r\n";
    EXPECT_EQ(ReadClipText(many).Problems.size(), 10u);
    // The 50 swamp records are 50 problems, and the closing message that no terrain records were
    // found makes 51.
    EXPECT_EQ(ReadClipText(many).ProblemCount, 51u);
}

// ---- Flip and mirror ----

class TurnedSelection : public ::testing::Test {
protected:
    void SetUp() override { SetTestUi(&ui_); }
    // Detaches the interface before the fixture destroys it.
    void TearDown() override { SetTestUi(nullptr); }
    MemoryMapFiles files_;
    RecordingUserInterface ui_;
};

TEST_F(TurnedSelection, TheWholeSheetTurnsAsAFlippedOrMirroredSheetIsPlaced) {
    Battlefield bf = TestBattlefield();
    const fs::path folder = fs::path(SKIRMARK_SOURCE_DIR) / "examples" / "maps";
    for (const char* name : {"Riverford.map", "VerdantOrbit.map", "Hillcrest.map"}) {
        files_.Files[std::string("/m/") + name] = ReadAll(folder / name);
        LoadGrid(bf, 1, 1, {{std::string("/m/") + name}});
        const MapSheet sheet = SheetFromBattlefield(bf);
        // The three ways to turn a sheet; turned neither way it would show nothing.
        for (const auto& [flip, mirror] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
            // Placing the same file flipped or mirrored is the yardstick: the loader turns the
            // whole sheet by itself, and the editing tool must arrive at the same hexes.
            LoadGrid(bf, 1, 1, {{std::string("/m/") + name, flip, mirror}});
            ASSERT_TRUE(ui_.Messages.empty()) << name;
            // Each turn starts from the sheet as it was loaded, not from the result of the turn
            // before.
            MapSheet turned = sheet;
            HexSelection selection(sheet.Width, sheet.Height);
            selection.SelectAll();
            Apply(turned, TurnSelectionChanges(turned, selection, flip, mirror));
            // Terrain only: objects are not part of a selection of hexes.
            MapSheet placed = SheetFromBattlefield(bf);
            // Emptied on both sides, so that SheetText compares terrain alone.
            placed.Objects = turned.Objects = {};
            EXPECT_EQ(SheetText(turned), SheetText(placed))
                << name << " flip " << flip << " mirror " << mirror;
            EXPECT_EQ(selection.Count(), sheet.Hexes.size());
        }
    }
}

TEST(Turned, RoadsKeepTheirMeaningAndTwiceGivesTheSelectionBack) {
    struct Case {
        const char* Name;
        HexCoord From, To;  // the selection
        std::vector<HexCoord> Road;
    };
    // Column parity is what makes turning hard. Reflecting columns 3 to 9 sends column c to 12 - c
    // and keeps odd columns odd; over 3 to 8 it is 11 - c, so odd and even change places and the
    // half-hex offset with them. The third case begins with an even column.
    const Case cases[] = {
        {"odd number of columns", {3, 3}, {9, 8}, {{4, 4}, {5, 4}, {6, 4}, {6, 5}, {7, 6}, {8, 6}, {8, 7}, {9, 8}}},
        {"even number of columns", {3, 3}, {8, 8}, {{4, 4}, {5, 4}, {6, 4}, {6, 5}, {7, 6}, {7, 7}}},
        {"starting in an even column", {4, 3}, {8, 9}, {{5, 3}, {6, 3}, {6, 4}, {5, 5}, {5, 6}, {4, 6}}},
    };
    for (const Case& c : cases) {
        MapSheet sheet = EmptySheet(15, 17, "normal");
        DrawRoad(sheet, c.Road);
        sheet.At(c.Road.front().X, c.Road.front().Y).Features.push_back("arrow12red3");
        // The woods stand one hex in from the corner and not in the middle, so the block looks
        // different once it is turned, as the comparison with the old text needs.
        sheet.At(c.From.X + 1, c.From.Y + 1).Features.push_back("heavywoods");
        // The road must be whole to begin with; only then does a loose end found afterwards come
        // from the turn.
        ASSERT_EQ(LooseRoadEnds(sheet), 0) << c.Name;
        const std::string before = SheetText(sheet);
        for (const auto& [flip, mirror] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
            MapSheet turned = sheet;
            HexSelection selection(15, 17);
            selection.AddRectangle(c.From, c.To);
            Apply(turned, TurnSelectionChanges(turned, selection, flip, mirror));
            EXPECT_EQ(LooseRoadEnds(turned), 0) << c.Name << " flip " << flip << " mirror " << mirror;
            EXPECT_NE(SheetText(turned), before) << c.Name;
            // The arrow points the reflected way.
            bool arrowFound = false;
            for (const SheetHex& hex : turned.Hexes)
                for (const std::string& feature : hex.Features)
                    if (feature.starts_with("arrow")) {
                        arrowFound = true;
                        // The number and colour stay, and only the direction 3 is turned. The
                        // expected digit comes from RemapDirections, so this shows that the arrow
                        // follows the same rule, not what the rule is.
                        EXPECT_EQ(feature, "arrow12red" + RemapDirections("3", flip, mirror)) << c.Name;
                    }
            EXPECT_TRUE(arrowFound) << c.Name;
            // The selection is the same rectangle, and turning it again gives the sheet back.
            EXPECT_EQ(AsSet(selection.Hexes()), [&] {
                HexSelection rectangle(15, 17);
                rectangle.AddRectangle(c.From, c.To);
                return AsSet(rectangle.Hexes());
            }()) << c.Name;
            // The changes are worked out anew from the turned sheet and its selection. A
            // reflection, or both together, is its own inverse, so the text must return to what it
            // was.
            Apply(turned, TurnSelectionChanges(turned, selection, flip, mirror));
            EXPECT_EQ(SheetText(turned), before) << c.Name << " flip " << flip << " mirror " << mirror;
        }
    }
}

// ---- Delete and pick ----

TEST(Pick, AHexsTerrainAsTheTool) {
    // The cases fix which content wins. Terrain goes before a road and elevation, an arrow before
    // a road, and a road before a creek even when the creek is listed first. Of two terrains the
    // later one is taken. Elevation is picked only when there are no features, and a clear level
    // hex gives the eraser. The value drops the word in front, so arrow12red3 becomes 12red3.
    const std::pair<SheetHex, SheetTool> cases[] = {
        {Hex({"road14", "heavywoods"}, 2), {ToolKind::Terrain, "heavywoods"}},
        {Hex({"water", "rough"}), {ToolKind::Terrain, "rough"}},
        {Hex({"road14", "arrow12red3"}), {ToolKind::Arrow, "12red3"}},
        {Hex({"atmospherecore"}), {ToolKind::Atmosphere, "core"}},
        {Hex({"creek25", "road14"}), {ToolKind::Road, ""}},
        {Hex({"creek25"}), {ToolKind::Creek, ""}},
        {Hex({}, 3), {ToolKind::Elevation, ""}},
        {Hex({}), {ToolKind::Eraser, ""}},
    };
    for (const auto& [hex, tool] : cases) {
        EXPECT_EQ(PickTool(hex).Kind, tool.Kind);
        EXPECT_EQ(PickTool(hex).Value, tool.Value);
    }
}

// ---- Each edit undone and made again through the saved sheet ----

class PowerToolSteps : public TurnedSelection {};

TEST_F(PowerToolSteps, EachEditIsUndoneAndMadeAgainThroughTheSavedSheet) {
    Battlefield bf = TestBattlefield();
    const fs::path folder = fs::path(SKIRMARK_SOURCE_DIR) / "examples" / "maps";
    files_.Files["/m/Riverford.map"] = ReadAll(folder / "Riverford.map");
    HexSelection box(15, 17);
    box.AddRectangle({7, 8}, {9, 10});
    using Edit = std::function<std::vector<HexChange>(MapSheet&)>;
    // Each entry returns the list of changes its tool makes. The brush also paints while it works,
    // while the others only work out their changes, and the loop below has to treat the two
    // differently.
    const std::pair<const char*, Edit> edits[] = {
        {"brush", [&bf](MapSheet& sheet) {
             SheetStroke stroke(sheet, bf, {ToolKind::Terrain, "heavywoods"}, 1, 3);
             stroke.Reach({8, 9});
             stroke.Reach({9, 9});
             return stroke.Changes();
         }},
        {"fill", [](MapSheet& sheet) { return FillChanges(sheet, {1, 17}, "water", false); }},
        {"fill everywhere", [](MapSheet& sheet) { return FillChanges(sheet, {1, 17}, "rough", true); }},
        {"paste", [&](MapSheet& sheet) { return PasteChanges(sheet, *ReadClipText(ClipText(CopyHexes(sheet, box))).Clip, {3, 3}); }},
        {"delete", [&](MapSheet& sheet) { return DeleteChanges(sheet, box); }},
        {"flip", [&](MapSheet& sheet) {
             // The turn works on a copy, so box is the same block for the edits that come after.
             HexSelection selection = box;
             return TurnSelectionChanges(sheet, selection, true, false);
         }},
        {"mirror", [&](MapSheet& sheet) {
             HexSelection selection = box;
             return TurnSelectionChanges(sheet, selection, false, true);
         }},
    };
    for (const auto& [name, edit] : edits) {
        // The sheet is loaded anew for each edit, so the edits do not build on one another.
        LoadGrid(bf, 1, 1, {{"/m/Riverford.map"}});
        MapSheet sheet = SheetFromBattlefield(bf);
        const std::string before = SheetText(sheet);
        // The edit gets its own copy, which leaves sheet at the starting state even when a tool
        // paints straight away.
        MapSheet worked = sheet;
        const std::vector<HexChange> changes = edit(worked);
        // An edit without changes would pass the undo checks without showing anything.
        ASSERT_FALSE(changes.empty()) << name;
        // A stroke shows as it paints; the other edits are made by applying them.
        if (std::string(name) == "brush") ApplyHexChanges(sheet, bf, changes, true);
        ApplyHexChanges(sheet, bf, changes, false);
        const std::string after = SheetText(sheet);
        EXPECT_NE(after, before) << name;
        // The sheet and the battlefield are two copies of the same terrain. ApplyHexChanges has to
        // change both alike, so they are compared after making, undoing and making again.
        EXPECT_EQ(SheetText(SheetFromBattlefield(bf)), after) << name;
        ApplyHexChanges(sheet, bf, changes, true);
        EXPECT_EQ(SheetText(sheet), before) << name;
        EXPECT_EQ(SheetText(SheetFromBattlefield(bf)), before) << name;
        ApplyHexChanges(sheet, bf, changes, false);
        EXPECT_EQ(SheetText(SheetFromBattlefield(bf)), after) << name;
        // What is saved reads back the same, without a message.
        ui_.Messages.clear();
        LoadOne(bf, files_, "/saved.map", after);
        EXPECT_TRUE(ui_.Messages.empty()) << name;
        EXPECT_EQ(SheetText(SheetFromBattlefield(bf)), after) << name;
    }
}

TEST(Brush, AStrokeOfSizeThreeIsNineteenHexesAndOneStep) {
    Battlefield bf = TestBattlefield();
    MemoryMapFiles files;
    RecordingUserInterface ui;
    SetTestUi(&ui);
    LoadOne(bf, files, "/new.map", SheetHeader("normal", 15, 17));
    SetTestUi(nullptr);
    MapSheet sheet = SheetFromBattlefield(bf);
    SheetStroke stroke(sheet, bf, {ToolKind::Terrain, "heavywoods"}, 1, 3);
    stroke.Reach({8, 9});
    // Reaching the same hex again adds nothing: the stroke remembers the hexes it has changed, so
    // the count stays at 19.
    stroke.Reach({8, 9});
    EXPECT_EQ(stroke.Changes().size(), 19u);
    stroke.Reach({8, 10});  // one more row of the brush below
    // A step down brings in one new hex at the foot of each of the brush's five columns.
    EXPECT_EQ(stroke.Changes().size(), 19u + 5u);
    int woods = 0;
    // The hexes are counted in the battlefield, not in the sheet, so this also shows that the
    // stroke painted there as it went.
    for (const SheetHex& hex : SheetFromBattlefield(bf).Hexes) woods += hex == Hex({"heavywoods"});
    EXPECT_EQ(woods, 24);
    // The last two arguments are the step, here one level down, and the brush size. Size 2 covers
    // seven hexes, of which three lie on the sheet at the corner (1,1).
    SheetStroke raise(sheet, bf, {ToolKind::Elevation, ""}, -1, 2);
    raise.Reach({1, 1});
    raise.Reach({1, 1});
    EXPECT_EQ(raise.Changes().size(), 3u);
    // The brush passed over (2,1) twice within one stroke, yet it is one level lower and not two.
    EXPECT_EQ(sheet.At(2, 1).Elevation, -1);
    SheetStroke arrow(sheet, bf, {ToolKind::Arrow, "12red3"}, 1, 5);  // arrows paint one hex
    arrow.Reach({8, 9});
    EXPECT_EQ(arrow.Changes().size(), 1u);
}
