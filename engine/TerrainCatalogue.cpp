/*
 * Builds the picture catalogue in memory on first use and answers lookups from it by group, index
 * or tag. The numeric value of a TerrainGroup is the position both in the group table and in the
 * tag index, so the rows of BuildGroups must stay in enumeration order. The tag index is made from
 * the finished group table and only views its strings, and the side-set groups are in turn filled
 * from AllSideSets.
 */
#include "TerrainCatalogue.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The pictures are named "0", "1" and so on, and carry no tag, so they are reached by index and
// never through FindPictureByTag.
std::vector<CataloguePicture> Variants(int count) {
    std::vector<CataloguePicture> pictures;
    for (int i = 0; i < count; ++i) pictures.push_back({"", "", std::to_string(i)});
    return pictures;
}

// Leaving out the six adjacent pairs takes 63 sets down to 57 and moves the later ones forward.
// Index 6 is "12" in the full list but "13" in the shortened one, so an index from one kind of
// group must not be used in the other.
std::vector<CataloguePicture> SideSetPictures(bool withoutAdjacentPairs) {
    std::vector<CataloguePicture> pictures;
    for (const std::string& set : AllSideSets()) {
        if (withoutAdjacentPairs && IsAdjacentPair(set)) continue;
        pictures.push_back({set, "", set});
    }
    return pictures;
}

std::vector<CataloguePicture> ArrowPictures() {
    // Index = 12 * (strength / 2 - 1) + (6 if red) + (side - 1).
    std::vector<CataloguePicture> pictures;
    // The nesting of the loops gives the index order. For "12red3" it is 12 * (12 / 2 - 1) + 6 + 2
    // = 68.
    for (int strength = 2; strength <= 24; strength += 2) {
        for (const char* colour : {"blue", "red"}) {
            for (int side = 1; side <= 6; ++side) {
                const std::string tag = std::to_string(strength) + colour + std::to_string(side);
                pictures.push_back({tag, std::to_string(strength), tag});
            }
        }
    }
    return pictures;
}

std::vector<CataloguePicture> AtmospherePictures() {
    // With "core" at index 0, the picture of side n has index n.
    std::vector<CataloguePicture> pictures{{"core", "", "core"}};
    for (int side = 1; side <= 6; ++side) pictures.push_back({std::to_string(side), "", std::to_string(side)});
    return pictures;
}

std::vector<TerrainGroupInfo> BuildGroups() {
    using G = TerrainGroup;
    // GroupInfo finds a row by position and does not compare its Group field, so a new group needs
    // its row at the same place as its enumerator. The planet pictures must likewise follow the
    // order of PlanetPicture.
    return {
        {G::Water, "frmImagesTerrainWater", "imgHexWater", "terrain/water", LowPriority, Variants(4)},
        {G::Creek, "frmImagesTerrainCreeks", "imgHexCreek", "terrain/creek", LowPriority, SideSetPictures(false)},
        {G::Arrow, "frmImagesTerrainArrows", "imgHexArrow", "terrain/arrow", LowPriority, ArrowPictures()},
        {G::Atmosphere, "frmImagesTerrainAtmosphere", "imgHexAtmosphere", "terrain/atmosphere", LowPriority,
         AtmospherePictures()},
        {G::Concrete, "frmImagesTerrainConcrete", "imgHexConcrete", "terrain/concrete", MediumPriority, Variants(4)},
        {G::Hill, "frmImagesTerrainHills", "imgHexHill", "terrain/hill", MediumPriority, Variants(4)},
        {G::Elevation, "frmImagesTerrainElevation", "imgHexElevation", "terrain/elevation", ElevationChange,
         SideSetPictures(false)},
        {G::Asteroid, "frmImagesTerrainAsteroids", "imgHexAsteroid", "terrain/asteroid", HighPriority, Variants(4)},
        {G::Rough, "frmImagesTerrainRough", "imgHexRough", "terrain/rough", HighPriority, Variants(4)},
        {G::Road, "frmImagesTerrainRoads", "imgHexRoad", "terrain/road", HighPriority, SideSetPictures(true)},
        {G::Planet, "frmImagesTerrainPlanetoids", "imgHexPlanet", "terrain/planet", HighPriority,
         {{"", "", "greenplanet"}, {"", "", "lifeplanet"}, {"", "", "moon"}, {"", "", "redplanet"},
          {"", "", "yellowplanet"}}},
        {G::HeavyWoodsNormal, "frmImagesTerrainWoodsNormal", "imgHexHeavyWoods", "terrain/woods/normal/heavy", Overlay,
         Variants(4)},
        {G::LightWoodsNormal, "frmImagesTerrainWoodsNormal", "imgHexLightWoods", "terrain/woods/normal/light", Overlay,
         Variants(4)},
        {G::HeavyWoodsSnow, "frmImagesTerrainWoodsSnow", "imgHexHeavyWoods", "terrain/woods/snow/heavy", Overlay,
         Variants(4)},
        {G::LightWoodsSnow, "frmImagesTerrainWoodsSnow", "imgHexLightWoods", "terrain/woods/snow/light", Overlay,
         Variants(4)},
    };
}

}  // namespace

const std::vector<std::string>& AllSideSets() {
    static const std::vector<std::string> sets = [] {
        std::vector<std::string> result;
        // By size, then in ascending digit order: every subset of the six sides.
        for (int size = 1; size <= 6; ++size) {
            std::vector<std::string> ofSize;
            // Lexicographic combinations of "123456" of this size.
            std::string digits = "123456";
            std::vector<bool> pick(6, false);
            // Starting with the picks at the front gives the greatest arrangement, and
            // prev_permutation then steps down through the rest. For size 2 the picks 110000,
            // 101000, ... 000011 give "12", "13", ... "56", after which it returns false and ends
            // the loop.
            std::fill(pick.begin(), pick.begin() + size, true);
            do {
                std::string set;
                for (int i = 0; i < 6; ++i) if (pick[static_cast<std::size_t>(i)]) set += digits[static_cast<std::size_t>(i)];
                ofSize.push_back(set);
            } while (std::prev_permutation(pick.begin(), pick.end()));
            result.insert(result.end(), ofSize.begin(), ofSize.end());
        }
        return result;
    }();
    return sets;
}

// Side 6 meets side 1, so "16" counts as adjacent. Digits are expected in ascending order: "61" is
// not recognised.
bool IsAdjacentPair(std::string_view s) {
    return s == "12" || s == "23" || s == "34" || s == "45" || s == "56" || s == "16";
}

// The table is built by the first call and stays unchanged until the program ends, so callers may
// keep references into it.
const std::vector<TerrainGroupInfo>& TerrainGroups() {
    static const std::vector<TerrainGroupInfo> groups = BuildGroups();
    return groups;
}

const TerrainGroupInfo& GroupInfo(TerrainGroup group) { return TerrainGroups()[static_cast<std::size_t>(group)]; }

int PictureCount(TerrainGroup group) { return static_cast<int>(GroupInfo(group).Pictures.size()); }

int FindPictureByTag(TerrainGroup group, std::string_view tag) {
    // Every group's tags by text, made once; the first picture of a tag counts.
    using TagIndex = std::unordered_map<std::string_view, int>;
    // The keys are views of the Tag strings in the group table, which therefore must not be
    // altered or rebuilt. The table is complete before this index is, so it also outlives it at
    // exit.
    static const std::vector<TagIndex> byTag = [] {
        std::vector<TagIndex> all;
        for (const TerrainGroupInfo& info : TerrainGroups()) {
            TagIndex& index = all.emplace_back();
            for (std::size_t i = 0; i < info.Pictures.size(); ++i) {
                // Untagged pictures are left out, so a search for an empty tag gives -1. emplace
                // does not replace an existing key, which is why the first picture of a tag wins.
                if (!info.Pictures[i].Tag.empty()) index.emplace(info.Pictures[i].Tag, static_cast<int>(i));
            }
        }
        return all;
    }();
    const TagIndex& index = byTag[static_cast<std::size_t>(group)];
    const auto found = index.find(tag);
    return found == index.end() ? -1 : found->second;
}

// The index must lie between 0 and PictureCount(group) - 1; a -1 from FindPictureByTag has to be
// handled before calling this.
std::string TerrainAssetPath(TerrainGroup group, int index) {
    const TerrainGroupInfo& info = GroupInfo(group);
    return std::string(info.Folder) + "/" + info.Pictures[static_cast<std::size_t>(index)].Name + ".png";
}

std::string OutlineAssetPath(OutlineColour colour, OutlinePart part) {
    // Same order as OutlinePart, whose value is the index: White with Right gives
    // "outline/white/right.png".
    static const char* parts[] = {"left", "normal", "right"};
    return std::string("outline/") + (colour == OutlineColour::White ? "white/" : "black/") +
           parts[static_cast<int>(part)] + ".png";
}
