#pragma once
// Index of the terrain and hex-outline picture catalogue: the groups, their
// counts, index order, Tags, tooltips and layer classes, and the asset file of
// every picture. The artwork itself lives in assets/ under the paths given here.

#include <string>
#include <string_view>
#include <vector>

// Layer class of a terrain picture on the map.
enum TerrainLayer : int {
    LowPriority = 1,
    MediumPriority = 2,
    ElevationChange = 3,
    HighPriority = 4,
    Overlay = 5,
};

enum class TerrainGroup : unsigned char {
    Water,          // imgHexWater, 4 variants
    Creek,          // imgHexCreek, 63 side sets
    Arrow,          // imgHexArrow, 144 tags
    Atmosphere,     // imgHexAtmosphere, "core", "1".."6"
    Concrete,       // imgHexConcrete, 4 variants
    Hill,           // imgHexHill, 4 variants
    Elevation,      // imgHexElevation, 63 side sets
    Asteroid,       // imgHexAsteroid, 4 variants
    Rough,          // imgHexRough, 4 variants
    Road,           // imgHexRoad, 57 side sets
    Planet,         // greenplanet, lifeplanet, moon, redplanet, yellowplanet
    HeavyWoodsNormal,
    LightWoodsNormal,
    HeavyWoodsSnow,
    LightWoodsSnow,
};
inline constexpr int TerrainGroupCount = 15;

// Index of each planetoid picture in TerrainGroup::Planet.
enum PlanetPicture : int { GreenPlanet = 0, LifePlanet = 1, Moon = 2, RedPlanet = 3, YellowPlanet = 4 };

struct CataloguePicture {
    std::string Tag;       // empty for untagged groups
    std::string ToolTip;   // arrows: the strength
    std::string Name;      // file stem inside the group's folder
};

struct TerrainGroupInfo {
    TerrainGroup Group;
    const char* Holder;     // frmImagesTerrain...
    const char* Array;      // imgHex...
    const char* Folder;     // asset folder below assets/, e.g. "terrain/creek"
    int Layer;              // TerrainLayer given to its pictures on the map
    std::vector<CataloguePicture> Pictures;
};

// All groups, in the order of the TerrainGroup enumeration.
const std::vector<TerrainGroupInfo>& TerrainGroups();
const TerrainGroupInfo& GroupInfo(TerrainGroup group);
int PictureCount(TerrainGroup group);

// First picture (index order) whose Tag equals tag exactly; -1 when none.
int FindPictureByTag(TerrainGroup group, std::string_view tag);

// "terrain/creek/135.png": the resource path of a picture below assets/.
std::string TerrainAssetPath(TerrainGroup group, int index);

// Every non-empty side set in catalogue index order: singles, pairs, triples,
// ... and "123456" (63 texts).
const std::vector<std::string>& AllSideSets();
bool IsAdjacentPair(std::string_view sideSet);

// Hex outline parts.
enum class OutlineColour { White, Black };
enum class OutlinePart { Left, Normal, Right };
std::string OutlineAssetPath(OutlineColour colour, OutlinePart part);

// Other pictures of the program.
inline constexpr const char* HexCursorAsset = "cursor/hexcursor.png";     // 69 x 69
inline constexpr const char* MapPointerAsset = "cursor/magnifier.png";    // hot spot (9, 8)
inline constexpr const char* AboutPictureAsset = "about/about.png";
inline constexpr const char* FlipIconAsset = "icons/flip.png";
inline constexpr const char* MirrorIconAsset = "icons/mirror.png";
inline constexpr const char* WindowIconAsset = "icons/skirmark.png";
