// Decoding records: the side remaps, the picture catalogues, every terrain
// kind, elevations, objects, placement on turned sheets and every record fault.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "MapDecoder.h"
#include "MapTestSupport.h"
#include "ObjectCatalogue.h"
#include "RecordingUserInterface.h"
#include "SideRemaps.h"
#include "TerrainCatalogue.h"
#include "basMap.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// ---- remaps ----

struct RemapCase {
    // Each row pairs one tag with the text expected from the three remaps. The sides run from 1 to
    // 6 around the hex. A flip swaps 1 with 4, 2 with 3 and 5 with 6, while a mirror keeps 1 and 4
    // and swaps 2 with 6 and 3 with 5.
    const char* Tag;
    const char* Flipped;
    const char* Mirrored;
    const char* FlippedMirrored;
};

// A plain side set has every digit remapped and is then sorted again: "12" flipped gives 4 and 3,
// written "34". An arrow tag keeps its leading number and colour, so only the last digit turns:
// "12red3" flipped is "12red2", not "34red2".
TEST(SideRemaps, ReflectSortAndKeepTheArrowHead) {
    // Tags that fit neither form come back unchanged, such as "core", "12red" with no side digit,
    // or a set holding a 7. Letter case is also kept, because the remap leaves lower-casing to its
    // callers.
    const RemapCase cases[] = {
        {"135", "246", "135", "246"},
        {"25", "36", "36", "25"},
        {"12red3", "12red2", "12red5", "12red6"},
        {"4blue1", "4blue4", "4blue1", "4blue4"},
        {"2", "3", "6", "5"},
        {"123456", "123456", "123456", "123456"},
        {"12", "34", "16", "45"},
        {"16", "45", "12", "34"},
        {"1", "4", "1", "4"},
        {"12Red3", "12Red2", "12Red5", "12Red6"},
        {"24RED6", "24RED5", "24RED2", "24RED3"},
        {"8Blue2", "8Blue3", "8Blue6", "8Blue5"},
        {"", "", "", ""},
        {"12red", "12red", "12red", "12red"},
        {"core", "core", "core", "core"},
        {"Core", "Core", "Core", "Core"},
        {"11", "44", "11", "44"},                       // a repeated digit stays repeated
        {"1234567", "1234567", "1234567", "1234567"},   // no side 7: kept as written
        {"1111111", "4444444", "1111111", "4444444"},   // longer than any tag, still remapped
    };
    for (const RemapCase& c : cases) {
        SCOPED_TRACE(c.Tag);
        EXPECT_EQ(RemapDirectionsFlipped(c.Tag), c.Flipped);
        EXPECT_EQ(RemapDirectionsMirrored(c.Tag), c.Mirrored);
        EXPECT_EQ(RemapDirectionsFlippedMirrored(c.Tag), c.FlippedMirrored);
        // With neither turn set the general function must return the tag as it was, and with both
        // set it must agree with the combined remap.
        EXPECT_EQ(RemapDirections(c.Tag, false, false), c.Tag);
        EXPECT_EQ(RemapDirections(c.Tag, true, true), c.FlippedMirrored);
    }
}

// Runs over all 63 side sets, so a remap that forgot to sort its digits would yield a tag the
// catalogue lacks and fail here.
TEST(SideRemaps, EveryCatalogueTagStaysATagAndTwoReflectionsUndoEachOther) {
    for (const std::string& set : AllSideSets()) {
        // Each remap is its own inverse, the combined one too, which is why a single loop can
        // check all three by applying the same function twice.
        for (auto remap : {&RemapDirectionsFlipped, &RemapDirectionsMirrored, &RemapDirectionsFlippedMirrored}) {
            const std::string image = remap(set);
            EXPECT_GE(FindPictureByTag(TerrainGroup::Creek, image), 0) << set;
            EXPECT_EQ(remap(image), set);
            // Roads: a non-adjacent set stays non-adjacent.
            EXPECT_EQ(FindPictureByTag(TerrainGroup::Road, image) >= 0, FindPictureByTag(TerrainGroup::Road, set) >= 0);
        }
        // The combined remap equals a flip followed by a mirror. For "12", the flip gives "34" and
        // the mirror turns that into "45".
        EXPECT_EQ(RemapDirectionsMirrored(RemapDirectionsFlipped(set)), RemapDirectionsFlippedMirrored(set));
    }
}

// ---- catalogues ----

TEST(TerrainCatalogue, CountsLayersAndIndexOrder) {
    // Creeks have one picture for each non-empty set of six sides, 2^6 - 1 = 63. Roads lack the
    // six pairs of neighbouring sides, which leaves 57. Arrows have 12 even numbers from 2 to 24,
    // two colours and six sides, so 12 * 2 * 6 = 144.
    const std::pair<TerrainGroup, int> counts[] = {
        {TerrainGroup::Water, 4},      {TerrainGroup::Creek, 63},    {TerrainGroup::Arrow, 144},
        {TerrainGroup::Atmosphere, 7}, {TerrainGroup::Concrete, 4},  {TerrainGroup::Hill, 4},
        {TerrainGroup::Elevation, 63}, {TerrainGroup::Asteroid, 4},  {TerrainGroup::Rough, 4},
        {TerrainGroup::Road, 57},      {TerrainGroup::Planet, 5},    {TerrainGroup::HeavyWoodsNormal, 4},
        {TerrainGroup::LightWoodsNormal, 4}, {TerrainGroup::HeavyWoodsSnow, 4}, {TerrainGroup::LightWoodsSnow, 4},
    };
    for (auto [group, count] : counts) EXPECT_EQ(PictureCount(group), count) << static_cast<int>(group);
    // The layer belongs to the group, not to the single picture. The terrain cases further down
    // spell the layers as numbers: 1 for water, 2 for concrete and hills, 4 for roads and 5 for
    // woods.
    EXPECT_EQ(GroupInfo(TerrainGroup::Water).Layer, LowPriority);
    EXPECT_EQ(GroupInfo(TerrainGroup::Creek).Layer, LowPriority);
    EXPECT_EQ(GroupInfo(TerrainGroup::Arrow).Layer, LowPriority);
    EXPECT_EQ(GroupInfo(TerrainGroup::Atmosphere).Layer, LowPriority);
    EXPECT_EQ(GroupInfo(TerrainGroup::Concrete).Layer, MediumPriority);
    EXPECT_EQ(GroupInfo(TerrainGroup::Hill).Layer, MediumPriority);
    EXPECT_EQ(GroupInfo(TerrainGroup::Elevation).Layer, ElevationChange);
    EXPECT_EQ(GroupInfo(TerrainGroup::Asteroid).Layer, HighPriority);
    EXPECT_EQ(GroupInfo(TerrainGroup::Road).Layer, HighPriority);
    EXPECT_EQ(GroupInfo(TerrainGroup::Planet).Layer, HighPriority);
    EXPECT_EQ(GroupInfo(TerrainGroup::HeavyWoodsSnow).Layer, Overlay);

    const auto& sets = AllSideSets();
    // Stops the test on a wrong size, since the fixed indexes below would otherwise read past the
    // end.
    ASSERT_EQ(sets.size(), 63u);
    // Sets are ordered by length first and then by digits: singles take 0 to 5, the 15 pairs 6 to
    // 20, the 20 triples 21 to 40, and the full set comes last at 62.
    EXPECT_EQ(sets[0], "1");
    EXPECT_EQ(sets[5], "6");
    EXPECT_EQ(sets[6], "12");
    EXPECT_EQ(sets[7], "13");
    EXPECT_EQ(sets[20], "56");
    EXPECT_EQ(sets[21], "123");
    EXPECT_EQ(sets[62], "123456");
    EXPECT_EQ(std::set<std::string>(sets.begin(), sets.end()).size(), 63u);
    // Starts at 1 because each set is compared with the one before it. Strict growth in this order
    // is what lets an index be worked out by counting.
    for (std::size_t i = 1; i < sets.size(); ++i) {
        EXPECT_TRUE(sets[i - 1].size() < sets[i].size() || (sets[i - 1].size() == sets[i].size() && sets[i - 1] < sets[i]));
    }
    // The triples begin at 21 with 123, 124, 125, 126 and 134, so 135 is the sixth of them: 21 + 5
    // = 26.
    EXPECT_EQ(FindPictureByTag(TerrainGroup::Creek, "135"), 26);
    EXPECT_EQ(FindPictureByTag(TerrainGroup::Elevation, "123456"), 62);
}

// An arrow's index is (number / 2 - 1) * 12, plus 6 for red, plus the side less 1. For "14blue1"
// that is 6 * 12 + 0 + 0 = 72, and for "24red6" it is 11 * 12 + 6 + 5 = 143. Odd numbers and
// numbers above 24 have no picture.
TEST(TerrainCatalogue, ArrowRoadAndAtmosphereTags) {
    EXPECT_EQ(FindPictureByTag(TerrainGroup::Arrow, "2blue1"), 0);
    EXPECT_EQ(FindPictureByTag(TerrainGroup::Arrow, "2red1"), 6);
    EXPECT_EQ(FindPictureByTag(TerrainGroup::Arrow, "14blue1"), 72);
    EXPECT_EQ(FindPictureByTag(TerrainGroup::Arrow, "24red6"), 143);
    EXPECT_EQ(FindPictureByTag(TerrainGroup::Arrow, "3red1"), -1);
    EXPECT_EQ(FindPictureByTag(TerrainGroup::Arrow, "26red1"), -1);
    EXPECT_EQ(FindPictureByTag(TerrainGroup::Arrow, "12Red3"), -1);  // Tags are compared exactly
    // The tooltip holds just the number, without colour or side.
    EXPECT_EQ(GroupInfo(TerrainGroup::Arrow).Pictures[143].ToolTip, "24");
    // Sides 1 and 6 also touch, so "16" is refused along with the five consecutive pairs.
    for (const char* pair : {"12", "16", "23", "34", "45", "56"}) EXPECT_EQ(FindPictureByTag(TerrainGroup::Road, pair), -1);
    // Only sets of exactly two touching sides are left out. Larger sets may contain neighbours, as
    // "123456" does.
    for (const char* pair : {"13", "14", "15", "24", "25", "26", "35", "36", "46", "123456"}) {
        EXPECT_GE(FindPictureByTag(TerrainGroup::Road, pair), 0) << pair;
    }
    EXPECT_EQ(FindPictureByTag(TerrainGroup::Road, "13"), 6);  // right after the six singles
    EXPECT_EQ(FindPictureByTag(TerrainGroup::Atmosphere, "core"), 0);
    EXPECT_EQ(FindPictureByTag(TerrainGroup::Atmosphere, "6"), 6);
    EXPECT_EQ(FindPictureByTag(TerrainGroup::Creek, ""), -1);
}

TEST(ObjectCatalogue, TagsTooltipsAndFacings) {
    const auto& pictures = ObjectPictures();
    ASSERT_EQ(pictures.size(), 10u);
    const char* tags[] = {"unknown", "vanguards1", "vanguards2", "vanguards3", "vanguards4",
                          "vanguards5", "grendax", "morvane", "thaldric", "vraxen"};
    for (std::size_t i = 0; i < 10; ++i) {
        // The order matters as much as the names, because an object's ImageNumber and its
        // control's Source are indexes into this list.
        EXPECT_EQ(pictures[i].Tag, tags[i]);
        // The last four pictures can be turned. For the first six the decoder stores facing 0
        // whatever the record says.
        EXPECT_EQ(pictures[i].TakesFacing, i >= 6);
    }
    EXPECT_EQ(pictures[0].ToolTip, "(Unknown)");
    EXPECT_EQ(pictures[1].ToolTip, "Vanguard Point - 1 Unit");
    EXPECT_EQ(pictures[5].ToolTip, "Vanguard Point - 5 Units");
    EXPECT_EQ(pictures[9].ToolTip, "Strider - Vraxen");
    ASSERT_EQ(BridgePictures().size(), 19u);
    // Among the nine non-adjacent pairs 26 is the sixth and 46 the ninth. Index 6, and index 18 =
    // 9 + 9, therefore fit one entry ahead of a run of bridges and a run of rubble in the same
    // pair order.
    EXPECT_EQ(BridgePictures()[6].Tag, "roadbridge26");
    EXPECT_EQ(BridgePictures()[6].ToolTip, "Road Bridge (Up and Left to Up and Right)");
    EXPECT_EQ(BridgePictures()[18].Tag, "roadbridgerubble46");
}

TEST(MapObjectRecord, DefaultsImageNumberNotesAndNeighbours) {
    Battlefield bf = TestBattlefield();
    clsMapObject object;
    EXPECT_EQ(object.Name, "");
    EXPECT_EQ(object.ImageSet, "unknown");
    // 16777215 is 0xFFFFFF, the largest colour a record may hold; the fault cases below show
    // 16777216 being refused.
    EXPECT_EQ(object.Color, 16777215u);
    EXPECT_EQ(object.ImageNumber(), 0);
    object.ImageSet = "vraxen";
    EXPECT_EQ(object.ImageNumber(), 9);
    object.ImageSet = "Vraxen";
    // The lookup compares case exactly and falls back to picture 0. The decoder therefore
    // lower-cases the name before it stores it.
    EXPECT_EQ(object.ImageNumber(), 0);
    object.Text = "Hold\\nfire\\N";
    // The stored text marks a line break with a backslash and a small n, two ordinary characters.
    // Only that pair becomes a real break; a backslash with a capital N stays as it is.
    EXPECT_EQ(object.TextAsMultipleLines(), "Hold\r\nfire\\N");
    object.Text = "a\r\nb\rc\\n";
    // The way back replaces only the pair of carriage return and line feed. A lone carriage return
    // survives, and a break already written as a backslash and n is not escaped a second time.
    EXPECT_EQ(object.TextAsSingleLine(), "a\\nb\rc\\n");

    MemoryMapFiles files;
    ScopedRecordingUserInterface ui;
    // The sheet is 30 columns by 34 rows, which makes (1,1) a corner and (2,34) a hex on the
    // bottom edge.
    LoadOne(bf, files, "Wide.map", "1.0,30,34,0,0,a,b,c,d,e");
    object.X = 1;
    object.Y = 1;
    // Directions run clockwise from 1, straight up. The answer is a two-digit column followed by a
    // two-digit row, or empty when the neighbour lies off the battlefield.
    EXPECT_EQ(object.HexNumberInDirection1(bf), "");
    EXPECT_EQ(object.HexNumberInDirection2(bf), "");
    // Even columns sit half a hex lower than odd ones. From (1,1) the lower right neighbour is
    // thus column 2 in the same row, and the upper right one would be row 0.
    EXPECT_EQ(object.HexNumberInDirection3(bf), "0201");
    EXPECT_EQ(object.HexNumberInDirection4(bf), "0102");
    EXPECT_EQ(object.HexNumberInDirection5(bf), "");
    EXPECT_EQ(object.HexNumberInDirection6(bf), "");
    object.X = 2;
    object.Y = 34;
    EXPECT_EQ(object.HexNumberInDirection1(bf), "0233");
    // From an even column the upper right neighbour keeps the row, giving "0334", while the lower
    // right one would be row 35, off the map.
    EXPECT_EQ(object.HexNumberInDirection2(bf), "0334");
    EXPECT_EQ(object.HexNumberInDirection3(bf), "");
    EXPECT_EQ(object.HexNumberInDirection4(bf), "");
    EXPECT_EQ(object.HexNumberInDirection5(bf), "");
    EXPECT_EQ(object.HexNumberInDirection6(bf), "0134");
}

// ---- terrain records ----

struct Picture {
    // A flat copy of what a decoded picture is checked on, so that whole lists can be compared in
    // one expectation.
    TerrainGroup Group;
    int Index;
    int Layer;
    std::string Feature;
    // Compares all four fields, which is what lets EXPECT_EQ work on vectors of pictures.
    bool operator==(const Picture&) const = default;
    // Lets GoogleTest print a failing picture as readable fields instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Picture& p) {
        return out << "{group " << static_cast<int>(p.Group) << ", " << p.Index << ", layer " << p.Layer << ", '"
                   << p.Feature << "'}";
    }
};

// Pictures the decoder made (the display adds elevation changes of its own).
bool FromDecoder(const TerrainPicture& p) { return p.Group != TerrainGroup::Elevation; }

int DecodedPictureCount(Battlefield& bf) {
    const Battlefield& m = bf;
    int count = 0;
    // Pictures are numbered from 1, so slot 0 is left out of the count.
    for (std::size_t k = 1; k < m.TerrainPictures.size(); ++k) count += FromDecoder(m.TerrainPictures[k]) ? 1 : 0;
    return count;
}

// Takes battlefield coordinates that start at 1. TerrainImageHexes runs parallel to
// TerrainPictures under the same index and stores positions that start at 0, hence the two
// subtractions. Results come in index order, so comparing lists also checks the order in which
// pictures were added.
std::vector<Picture> PicturesAt(Battlefield& bf, std::int32_t X, std::int32_t Y) {
    const Battlefield& m = bf;
    std::vector<Picture> result;
    for (std::size_t k = 1; k < m.TerrainPictures.size(); ++k) {
        if (FromDecoder(m.TerrainPictures[k]) && m.TerrainImageHexes[k] == HexPosition{X - 1, Y - 1}) {
            const TerrainPicture& p = m.TerrainPictures[k];
            result.push_back({p.Group, p.Index, p.Layer, p.Feature()});
        }
    }
    return result;
}

// Works like PicturesAt on the two parallel label lists. One hex can own several labels, so the
// result is a list.
std::vector<std::string> LabelsAt(Battlefield& bf, std::int32_t X, std::int32_t Y) {
    const Battlefield& m = bf;
    std::vector<std::string> result;
    for (std::size_t k = 1; k < m.ElevationLabels.size(); ++k) {
        if (m.ElevationLabelHexes[k] == HexPosition{X - 1, Y - 1}) result.push_back(m.ElevationLabels[k]);
    }
    return result;
}

// The reference points into the battlefield's own hex list, so read it before the next load
// replaces the contents.
const HexTerrain& HexAt(Battlefield& bf, std::int32_t X, std::int32_t Y) {
    return bf.Hexes[static_cast<std::size_t>(bf.HexIndex(X, Y))];
}

struct TerrainCase {
    // The board kind goes into the sheet header. It picks the woods pictures, and in the cases
    // below a raised hex gets a hill picture on "normal" but not on "snowfield", "dark" or
    // "moonscape".
    const char* Board;
    const char* Feature;  // at sheet (3, 4) of one area
    // Listed in the order they are added: the feature's own picture first, then any extra one.
    // "lifeplanet" brings the core atmosphere picture along, and like a hill that extra picture
    // carries no feature text.
    std::vector<Picture> Pictures;
    const char* Description;
    // The feature in lower case with the elevation cut off, so "Road25+1" is kept as "road25".
    const char* FeatureText;
    int Elevation;
    // Labels drop the plus sign but keep a minus. An elevation of +0 or -0 gives neither a label
    // nor any elevation text.
    std::vector<std::string> Labels;
};

TEST(DecodeMapArea, EveryTerrainKind) {
    Battlefield bf = TestBattlefield();
    using G = TerrainGroup;
    // Variants at (3, 4): (3 + 4) mod 4 = 3.
    const TerrainCase cases[] = {
        {"normal", "heavywoods+2", {{G::HeavyWoodsNormal, 3, 5, "heavywoods"}, {G::Hill, 3, 2, ""}},
         "Heavy Woods, Elevation +2", "heavywoods", 2, {"2"}},
        {"snowfield", "heavywoods+2", {{G::HeavyWoodsSnow, 3, 5, "heavywoods"}}, "Heavy Woods, Elevation +2",
         "heavywoods", 2, {"2"}},
        {"snowfield", "LightWoods", {{G::LightWoodsSnow, 3, 5, "lightwoods"}}, "Light Woods", "lightwoods", 0, {}},
        {"normal", "lightwoods", {{G::LightWoodsNormal, 3, 5, "lightwoods"}}, "Light Woods", "lightwoods", 0, {}},
        {"dark", "+3", {}, "Clear, Elevation +3", "", 3, {"3"}},
        {"normal", "-2", {}, "Clear, Elevation -2", "", -2, {"-2"}},
        {"normal", "water-1", {{G::Water, 3, 1, "water"}}, "Water, Elevation -1", "water", -1, {"-1"}},
        {"normal", "water+0", {{G::Water, 3, 1, "water"}}, "Water", "water", 0, {}},
        {"normal", "rough-0", {{G::Rough, 3, 4, "rough"}}, "Rough", "rough", 0, {}},
        {"moonscape", "concrete+1", {{G::Concrete, 3, 2, "concrete"}}, "Concrete, Elevation +1", "concrete", 1, {"1"}},
        {"space", "asteroid", {{G::Asteroid, 3, 4, "asteroid"}}, "Asteroid", "asteroid", 0, {}},
        {"space", "greenplanet", {{G::Planet, GreenPlanet, 4, "greenplanet"}}, "Planet", "greenplanet", 0, {}},
        {"space", "LIFEPLANET",
         {{G::Planet, LifePlanet, 4, "lifeplanet"}, {G::Atmosphere, 0, 1, ""}}, "Planet", "lifeplanet", 0, {}},
        {"space", "moon", {{G::Planet, Moon, 4, "moon"}}, "Moon", "moon", 0, {}},
        {"space", "redplanet", {{G::Planet, RedPlanet, 4, "redplanet"}}, "Planet", "redplanet", 0, {}},
        {"space", "yellowplanet", {{G::Planet, YellowPlanet, 4, "yellowplanet"}}, "Planet", "yellowplanet", 0, {}},
        {"normal", "creek14", {{G::Creek, FindPictureByTag(G::Creek, "14"), 1, "creek14"}}, "Water", "creek14", 0, {}},
        {"normal", "Road25+1", {{G::Road, FindPictureByTag(G::Road, "25"), 4, "road25"}, {G::Hill, 3, 2, ""}},
         "Road, Elevation +1", "road25", 1, {"1"}},
        {"space", "arrow12RED3", {{G::Arrow, FindPictureByTag(G::Arrow, "12red3"), 1, "arrow12red3"}},
         "Gravity Well (Stength 12)", "arrow12red3", 0, {}},
        {"space", "atmosphere2", {{G::Atmosphere, 2, 1, "atmosphere2"}}, "Atmosphere", "atmosphere2", 0, {}},
        {"space", "atmosphereCore", {{G::Atmosphere, 0, 1, "atmospherecore"}}, "Atmosphere", "atmospherecore", 0, {}},
        {"normal", "", {}, "Clear", "", 0, {}},
    };
    // All cases load into the same battlefield, so each load must also clear away what the
    // previous one left.
    for (const TerrainCase& c : cases) {
        SCOPED_TRACE(std::string(c.Board) + " " + c.Feature);
        MemoryMapFiles files;
        ScopedRecordingUserInterface ui;
        LoadOne(bf, files, "Sheet.map", SheetHeader(c.Board) + "terrain,3,4," + c.Feature);
        EXPECT_TRUE(ui.Messages.empty());
        EXPECT_EQ(PicturesAt(bf, 3, 4), c.Pictures);
        EXPECT_EQ(HexAt(bf, 3, 4).Description(), c.Description);
        EXPECT_EQ(HexAt(bf, 3, 4).Feature(), c.FeatureText);
        EXPECT_EQ(HexAt(bf, 3, 4).Elevation, c.Elevation);
        EXPECT_EQ(LabelsAt(bf, 3, 4), c.Labels);
        // Counting over the whole map catches pictures placed on another hex or left from an
        // earlier case, which the check at (3,4) alone would miss.
        EXPECT_EQ(DecodedPictureCount(bf), static_cast<int>(c.Pictures.size()));
    }
}

TEST(DecodeMapArea, LaterLinesForAHexReplaceItsTextButKeepThePictures) {
    Battlefield bf = TestBattlefield();
    MemoryMapFiles files;
    ScopedRecordingUserInterface ui;
    LoadOne(bf, files, "Sheet.map", SheetHeader() + "terrain,3,4,heavywoods\r\nterrain,3,4,road14\r\nterrain,5,5,+1\r\nterrain,5,5,+1");
    // Both the woods and the road picture stay, though the hex's text now speaks only of the road.
    EXPECT_EQ(PicturesAt(bf, 3, 4).size(), 2u);
    EXPECT_EQ(HexAt(bf, 3, 4).Description(), "Road");
    EXPECT_EQ(HexAt(bf, 3, 4).Feature(), "road14");
    // A record with an elevation but no feature adds to the text already there instead of
    // replacing it, so the same line twice shows the elevation twice.
    EXPECT_EQ(HexAt(bf, 5, 5).Description(), "Clear, Elevation +1, Elevation +1");
    EXPECT_EQ(LabelsAt(bf, 5, 5), (std::vector<std::string>{"1", "1"}));
    EXPECT_EQ(PicturesAt(bf, 5, 5).size(), 2u);  // a hill for each
}

// A hill picture follows the hex's final elevation, whatever came before.
TEST(DecodeMapArea, AHillFollowsTheFinalElevation) {
    Battlefield bf = TestBattlefield();
    struct Case {
        const char* Lines;  // for sheet hex (5, 5)
        // Each record with a positive elevation adds its own hill. Whether they stay is settled by
        // the hex's last elevation: +2 then -1 leaves none, but +2, -1, +1 leaves two, so the -1
        // in between removes nothing.
        std::size_t Hills;
        // The last value other than zero wins and values are not summed: +2 followed by -1 gives
        // -1, not 1.
        int Elevation;
    };
    const Case cases[] = {
        {"terrain,5,5,+2\r\nterrain,5,5,-1", 0, -1},
        {"terrain,5,5,rough+2\r\nterrain,5,5,rough-3", 0, -3},
        {"terrain,5,5,+2\r\nterrain,5,5,+0", 1, 2},  // "+0" changes nothing
        {"terrain,5,5,-1\r\nterrain,5,5,+2", 1, 2},
        {"terrain,5,5,+2\r\nterrain,5,5,-1\r\nterrain,5,5,+1", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Lines);
        MemoryMapFiles files;
        ScopedRecordingUserInterface ui;
        // Records before and after the tested hex put their own hills on both sides of it in the
        // picture list. Taking a hill out of the middle must keep pictures and hex positions in
        // step.
        LoadOne(bf, files, "Sheet.map", SheetHeader() + "terrain,2,2,+1\r\n" + c.Lines + "\r\nterrain,7,7,+3");
        std::size_t hills = 0;
        for (const Picture& p : PicturesAt(bf, 5, 5)) hills += p.Group == TerrainGroup::Hill ? 1 : 0;
        EXPECT_EQ(HexAt(bf, 5, 5).Elevation, c.Elevation);
        EXPECT_EQ(hills, c.Hills);
        // The hexes around keep theirs.
        EXPECT_EQ(PicturesAt(bf, 2, 2).size(), 1u);
        EXPECT_EQ(PicturesAt(bf, 7, 7).size(), 1u);
    }
}

// ---- record faults ----

struct FaultCase {
    // Raw records placed straight after a sheet header. Fields are separated by commas alone here,
    // so one string can hold several records.
    const char* Records;
    // All messages expected, in order. An empty list means the record must load without complaint.
    std::vector<std::string> Messages;
};

// A bad type or bad coordinates make decoding resume two fields after the start of the record. For
// "terrain,a,2,water" that is the "2", which is then reported as a type of its own. A bad
// elevation or feature uses up the whole record, so it gives one message.
TEST(DecodeMapArea, EveryRecordFaultAndItsMessage) {
    Battlefield bf = TestBattlefield();
    const std::string skipped = "\r\n\r\nHex skipped.";
    // Object faults replace just the faulty field and keep the object, whereas terrain faults drop
    // the record.
    const std::string defaulted = "\r\n\r\nDefault used.";
    const FaultCase cases[] = {
        {"xyz,1,2,water,terrain,1,1,water",
         {"Invalid type 'XYZ' in 'Hills' map." + skipped, "Invalid type '2' in 'Hills' map." + skipped}},
        {"terrain,a,2,water",
         {"Invalid coordinates '(a,2)' in 'Hills' map." + skipped, "Invalid type '2' in 'Hills' map." + skipped}},
        {"terrain,16,1,water,terrain,1,18,water,terrain,0,1,water",
         {"Invalid coordinates '(16,1)' in 'Hills' map." + skipped, "Invalid type '1' in 'Hills' map." + skipped,
          "Invalid coordinates '(1,18)' in 'Hills' map." + skipped, "Invalid type '18' in 'Hills' map." + skipped,
          "Invalid coordinates '(0,1)' in 'Hills' map." + skipped, "Invalid type '1' in 'Hills' map." + skipped}},
        {"terrain,2.5,3.5,water", {}},  // rounds to (2, 4)
        {"terrain,3,4,heavywoods+10", {"Invalid elevation for coordinates '(3,4)' in 'Hills' map.+10" + skipped}},
        {"terrain,3,4,+x", {"Invalid elevation for coordinates '(3,4)' in 'Hills' map.+X" + skipped}},
        {"terrain,3,4,road41", {"Invalid terrain feature 'ROAD41' for coordinates '(3,4)' in 'Hills' map." + skipped}},
        {"terrain,3,4,road12", {"Invalid terrain feature 'ROAD12' for coordinates '(3,4)' in 'Hills' map." + skipped}},
        {"terrain,3,4,swamp-1", {"Invalid terrain feature 'SWAMP' for coordinates '(3,4)' in 'Hills' map." + skipped}},
        {"terrain,3,4,creek", {"Invalid terrain feature 'CREEK' for coordinates '(3,4)' in 'Hills' map." + skipped}},
        {"terrain,3,4,arrow13red1",
         {"Invalid terrain feature 'ARROW13RED1' for coordinates '(3,4)' in 'Hills' map." + skipped}},
        {"terrain,3,4,atmosphere7",
         {"Invalid terrain feature 'ATMOSPHERE7' for coordinates '(3,4)' in 'Hills' map." + skipped}},
        {"terrain,3,4,waterfall", {"Invalid terrain feature 'WATERFALL' for coordinates '(3,4)' in 'Hills' map." + skipped}},
        {"object,3,4,9,Scout,vraxen,255,",
         {"Invalid facing '9' for object at coordinates '(3,4)' in 'Hills' map." + defaulted}},
        {"object,3,4,-1,Scout,vraxen,255,",
         {"Invalid facing '-1' for object at coordinates '(3,4)' in 'Hills' map." + defaulted}},
        {"object,3,4,2,,vraxen,255,x",
         {"No name supplied for object at coordinates '(3,4)' in 'Hills' map." + defaulted}},
        {"object,3,4,2,Scout,vraxen,16777216,x",
         {"Invalid color '16777216' for object at coordinates '(3,4)' in 'Hills' map." + defaulted}},
        {"object,3,4,2,Scout,vraxen,red,x",
         {"Invalid color 'red' for object at coordinates '(3,4)' in 'Hills' map." + defaulted}},
        // Cut short at the end of the file: the missing fields are empty.
        {"object,3,4",
         {"Invalid facing '' for object at coordinates '(3,4)' in 'Hills' map." + defaulted,
          "No name supplied for object at coordinates '(3,4)' in 'Hills' map." + defaulted,
          "Invalid color '' for object at coordinates '(3,4)' in 'Hills' map." + defaulted}},
        {"terrain", {"Invalid coordinates '(,)' in 'Hills' map." + skipped}},
        {"terrain,3,4", {}},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.Records);
        MemoryMapFiles files;
        ScopedRecordingUserInterface ui;
        // The messages name the map 'Hills', which means the folder and the extension are cut from
        // the path.
        LoadOne(bf, files, "/home/maps/Hills.map", SheetHeader() + c.Records);
        EXPECT_EQ(MessageTexts(ui), c.Messages);
        for (const auto& message : ui.Messages) {
            EXPECT_EQ(message.Title, "Error");
            EXPECT_EQ(message.Icon, MessageIcon::Exclamation);
        }
        EXPECT_EQ(ui.Displays, 1);  // record faults never stop the load
    }
}

TEST(DecodeMapArea, ARecordCutShortNeverReadsTheNextAreasHeader) {
    Battlefield bf = TestBattlefield();
    MemoryMapFiles files;
    ScopedRecordingUserInterface ui;
    // The record ends after its facing, so name, picture, colour and text are missing. If reading
    // ran on, the header of Next.map would supply them.
    files.Files["Short.map"] = SheetHeader() + "object,2,3,4";
    files.Files["Next.map"] = SheetHeader();
    LoadGrid(bf, 2, 1, {{"Short.map"}, {"Next.map"}});
    // Facing 4 is valid in itself and a missing picture name falls back without a message, so only
    // the name and the colour are reported.
    EXPECT_EQ(MessageTexts(ui),
              (std::vector<std::string>{
                  "No name supplied for object at coordinates '(2,3)' in 'Short' map.\r\n\r\nDefault used.",
                  "Invalid color '' for object at coordinates '(2,3)' in 'Short' map.\r\n\r\nDefault used."}));
    ASSERT_EQ(bf.ObjectCount, 1);
    EXPECT_EQ(bf.Objects[1].Facing, 0);  // facing 4 of an unknown picture
    EXPECT_EQ(bf.Objects[1].ImageSet, "unknown");
    EXPECT_EQ(bf.Objects[1].Text, "");
    EXPECT_EQ(ui.Displays, 1);
}

TEST(DecodeMapArea, CoordinatesTooLargeForTheirFieldFailTheLoad) {
    Battlefield bf = TestBattlefield();
    // 40000 is above 32767, the top of a signed 16-bit number, and 1e10 is beyond 32 bits. Unlike
    // a coordinate of 16 or a colour of 16777216, which are reported and passed over, these end
    // the whole load.
    for (const char* record : {"terrain,40000,1,water", "object,1,1,40000,A,vraxen,1,", "object,1,1,1,A,vraxen,1e10,"}) {
        SCOPED_TRACE(record);
        MemoryMapFiles files;
        ScopedRecordingUserInterface ui;
        LoadOne(bf, files, "Hills.map", SheetHeader() + record);
        EXPECT_EQ(MessageTexts(ui), (std::vector<std::string>{"Unknown error while loading map(s)."}));
        // A failed load leaves an empty battlefield, not the part decoded up to the fault.
        EXPECT_EQ(bf.HexCount(), 0);
        EXPECT_EQ(bf.ObjectCount, 0);
    }
}

// ---- objects ----

TEST(DecodeMapArea, ObjectsAndTheirControls) {
    Battlefield bf = TestBattlefield();
    MemoryMapFiles files;
    ScopedRecordingUserInterface ui;
    LoadOne(bf, files, "Units.map",
            SheetHeader() +
                "object,3,4,9,Scout,Vraxen,255,\r\n"
                "object,5,6,2,Lancer,castle,65280,Hold\\nfire\r\n"
                "object,7,8,0,Point,vanguards3,16711680,\r\n"
                "object,9,10,3,,grendax,0,x\r\n");
    const Battlefield& m = bf;
    ASSERT_EQ(m.ObjectCount, 4);
    // One more than ObjectCount, because objects and their controls are numbered from 1 and slot 0
    // is not an object.
    ASSERT_EQ(m.Objects.size(), 5u);
    ASSERT_EQ(m.ObjectControls.size(), 5u);
    const clsMapObject& scout = m.Objects[1];
    EXPECT_EQ(scout.Name, "Scout");
    EXPECT_EQ(scout.X, 3);
    EXPECT_EQ(scout.Y, 4);
    // The record asks for facing 9, which is out of range, so the default 0 is used.
    EXPECT_EQ(scout.Facing, 0);
    EXPECT_EQ(scout.ImageSet, "vraxen");
    EXPECT_EQ(scout.Color, 255u);
    EXPECT_EQ(scout.Text, "");
    const clsMapObject& lancer = m.Objects[2];
    EXPECT_EQ(lancer.ImageSet, "unknown");  // not in the catalogue
    // The record's facing of 2 is valid, but the fallback picture takes no facing, so it becomes
    // 0.
    EXPECT_EQ(lancer.Facing, 0);
    EXPECT_EQ(lancer.Text, "Hold\\nfire");
    EXPECT_EQ(m.ObjectControls[2].Source, 0);
    EXPECT_EQ(m.Objects[3].ImageSet, "vanguards3");
    EXPECT_EQ(m.Objects[3].Color, 16711680u);
    // An unnamed object is called after its own number, here the fourth.
    EXPECT_EQ(m.Objects[4].Name, "Object 4");
    EXPECT_EQ(m.Objects[4].Facing, 3);
    EXPECT_EQ(m.Objects[4].Color, 0u);
    // A control shares the index of its object. Source 6 is the position of "grendax" in the
    // picture catalogue, and the tooltip shows the name after the default has been filled in.
    const ObjectControl& control = m.ObjectControls[4];
    EXPECT_TRUE(control.Enabled);
    EXPECT_EQ(control.Source, 6);
    EXPECT_EQ(control.Facing, 3);
    EXPECT_EQ(control.MaskColor, 0u);
    EXPECT_EQ(control.ToolTipText, "Object 4");
    EXPECT_NE(m.ObjectControls[3].UniqueId, m.ObjectControls[4].UniqueId);
}

// ---- placement ----

struct PlacementCase {
    int Across, Down;
    int AreaColumn, AreaRow;  // the area holding the record
    bool Flip, Mirror;
    const char* Feature;
    // Counted from 1 on the sheet as written in the file, before any turn.
    int x, y;              // sheet position
    int X, Y;              // battlefield hex, 0 when skipped
    const char* FeatureText;
};

// Cells here are 15 by 17 with one seam column between them, so area column 2 starts at 17 and
// area row 2 at 18. Mirroring maps column x to 16 - x. Flipping maps row y to 18 - y in odd
// columns and 17 - y in even ones, except that row 17 of an even column stays in row 17.
TEST(DecodeMapArea, PlacementOnTurnedSheets) {
    Battlefield bf = TestBattlefield();
    const PlacementCase cases[] = {
        {1, 1, 1, 1, false, false, "water", 12, 3, 12, 3, "water"},
        {2, 2, 2, 2, false, false, "water", 1, 1, 17, 18, "water"},
        // Flipped sheet in area row 2: odd columns reverse their row, even ones one less.
        {1, 2, 1, 2, true, false, "water", 1, 1, 1, 34, "water"},
        {1, 2, 1, 2, true, false, "water", 2, 1, 2, 33, "water"},
        {1, 2, 1, 2, true, false, "water", 2, 17, 2, 34, "water"},
        {1, 2, 1, 2, true, false, "water", 1, 17, 1, 18, "water"},
        // Mirrored 15-wide sheet in area column 2: nothing lands in the seam column 16.
        {2, 1, 2, 1, false, true, "water", 1, 1, 31, 1, "water"},
        {2, 1, 2, 1, false, true, "water", 15, 1, 17, 1, "water"},
        // Side tags follow the turn.
        {1, 1, 1, 1, true, false, "creek135", 3, 4, 3, 14, "creek246"},
        {1, 1, 1, 1, false, true, "road25", 3, 4, 13, 4, "road36"},
        {1, 1, 1, 1, true, true, "arrow12Red3", 3, 4, 13, 14, "arrow12red6"},
        {1, 1, 1, 1, false, true, "atmosphere2", 3, 4, 13, 4, "atmosphere6"},
        {1, 1, 1, 1, true, true, "atmospherecore", 3, 4, 13, 14, "atmospherecore"},
        {1, 1, 1, 1, true, false, "heavywoods", 2, 1, 2, 16, "heavywoods"},
        // With several areas a position outside its own sheet is refused.
        {2, 1, 1, 1, false, false, "water", 16, 1, 0, 0, ""},
        {2, 1, 1, 1, false, false, "water", 20, 1, 0, 0, ""},
        {1, 2, 1, 1, false, false, "water", 1, 20, 0, 0, ""},
        {2, 1, 2, 1, false, false, "water", 17, 1, 0, 0, ""},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Across << "x" << c.Down << " area (" << c.AreaColumn << "," << c.AreaRow
                                        << ") flip " << c.Flip << " mirror " << c.Mirror << " " << c.Feature << " at ("
                                        << c.x << "," << c.y << ")");
        MemoryMapFiles files;
        ScopedRecordingUserInterface ui;
        files.Files["plain.map"] = SheetHeader();
        files.Files["Record.map"] =
            SheetHeader() + "terrain," + std::to_string(c.x) + "," + std::to_string(c.y) + "," + c.Feature;
        // LoadGrid takes the areas row by row from the top left, so the row loop has to be the
        // outer one.
        std::vector<GridArea> areas;
        for (int r = 1; r <= c.Down; ++r) {
            for (int col = 1; col <= c.Across; ++col) {
                const bool here = r == c.AreaRow && col == c.AreaColumn;
                areas.push_back(here ? GridArea{"Record.map", c.Flip, c.Mirror} : GridArea{"plain.map"});
            }
        }
        LoadGrid(bf, c.Across, c.Down, areas);
        const Battlefield& m = bf;
        if (c.X == 0) {
            ASSERT_FALSE(ui.Messages.empty());
            // Only the first message is compared. Refused coordinates make decoding resume in the
            // middle of the record, so complaints about types can follow.
            EXPECT_EQ(ui.Messages[0].Text, "Invalid coordinates '(" + std::to_string(c.x) + "," + std::to_string(c.y) +
                                               ")' in 'Record' map.\r\n\r\nHex skipped.");
            EXPECT_EQ(DecodedPictureCount(bf), 0);
        } else {
            EXPECT_TRUE(ui.Messages.empty());
            ASSERT_EQ(DecodedPictureCount(bf), 1);
            // The only decoded picture has index 1, and its stored position starts at 0.
            EXPECT_EQ(m.TerrainImageHexes[1], (HexPosition{c.X - 1, c.Y - 1}));
            EXPECT_EQ(HexAt(bf, c.X, c.Y).Feature(), c.FeatureText);
        }
    }
}

// With both turns (3,4) lands on (16 - 3, 18 - 4) = (13,14). Facing stays 2, unlike the side
// digits in terrain tags, which are remapped.
TEST(DecodeMapArea, ObjectsMoveWithTheSheetButKeepTheirFacing) {
    Battlefield bf = TestBattlefield();
    MemoryMapFiles files;
    ScopedRecordingUserInterface ui;
    files.Files["Units.map"] = SheetHeader() + "object,3,4,2,Scout,vraxen,255,";
    LoadGrid(bf, 1, 1, {{"Units.map", true, true}});
    ASSERT_EQ(bf.ObjectCount, 1);
    EXPECT_EQ(bf.Objects[1].X, 13);
    EXPECT_EQ(bf.Objects[1].Y, 14);
    EXPECT_EQ(bf.Objects[1].Facing, 2);
}

TEST(DecodeMapArea, ASheetSmallerThanItsCellLeavesClearHexes) {
    Battlefield bf = TestBattlefield();
    MemoryMapFiles files;
    ScopedRecordingUserInterface ui;
    files.Files["small.map"] = SheetHeader("normal", 10, 10) + "terrain,10,10,water";
    files.Files["big.map"] = SheetHeader("normal", 15, 17) + "terrain,15,17,water";
    // The larger sheet sets the cell size for both areas. Within its own width of 10 the mirrored
    // column would have been 1 instead of 6.
    LoadGrid(bf, 2, 1, {{"small.map", false, true}, {"big.map"}});
    EXPECT_TRUE(ui.Messages.empty());
    // Mirrored in a 15-wide cell: sheet column 10 lands on cell column 6.
    EXPECT_EQ(bf.TerrainImageHexes[1], (HexPosition{5, 9}));
    // The second cell starts after 15 columns and the seam, so sheet column 15 is battlefield
    // column 31, stored as 30.
    EXPECT_EQ(bf.TerrainImageHexes[2], (HexPosition{30, 16}));
}

}  // namespace
