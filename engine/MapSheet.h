#pragma once
// A map sheet as the records its file holds: the header (size, board type,
// the four accepted neighbour types), the terrain records of every hex and the
// object records. The map-sheet editor keeps the battlefield's terrain in this
// form, so that what it draws is exactly what a sheet can hold and a saved
// sheet reads back the same.
//
// A hex's terrain is the list of terrain parts of its records, in record order
// ("heavywoods", "road25"), and one elevation; its file lines are one terrain
// record per part, the elevation written after the last part ("road25+2"), or
// a record of the elevation alone ("+2") when it has no part.

#include "TerrainCatalogue.h"
#include "clsMapObject.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Battlefield;

inline constexpr std::int32_t LargestSheetSize = 99;
inline constexpr int LowestElevation = -9;
inline constexpr int HighestElevation = 9;

struct SheetHex {
    std::vector<std::string> Features;  // terrain parts, in record order
    std::int8_t Elevation = 0;          // LowestElevation .. HighestElevation
    bool operator==(const SheetHex&) const = default;
    bool Empty() const { return Features.empty() && Elevation == 0; }
};

// The four accepted neighbour types, in file order.
enum NeighbourSide : int { AcceptsAbove = 0, AcceptsRight = 1, AcceptsBelow = 2, AcceptsLeft = 3 };

struct MapSheet {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::string BoardType = "normal";
    std::array<std::string, 4> Accepts{"normal", "normal", "normal", "normal"};
    std::vector<SheetHex> Hexes;  // row by row: (Y - 1) * Width + X - 1
    std::vector<clsMapObject> Objects;

    bool Contains(std::int32_t X, std::int32_t Y) const { return X >= 1 && X <= Width && Y >= 1 && Y <= Height; }
    SheetHex& At(std::int32_t X, std::int32_t Y) { return Hexes[Offset(X, Y)]; }
    const SheetHex& At(std::int32_t X, std::int32_t Y) const { return Hexes[Offset(X, Y)]; }

private:
    std::size_t Offset(std::int32_t X, std::int32_t Y) const {
        return static_cast<std::size_t>(Y - 1) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(X - 1);
    }
};

// An empty sheet of W x H hexes whose neighbours are all of its own board type.
MapSheet EmptySheet(std::int32_t W, std::int32_t H, const std::string& boardType);

// The sheet's file text: the header (version 1.0, total size, submaps 0,0,
// board type, neighbour types), then the terrain records hex by hex, row by
// row, then the object records; every line ends in CR LF. onRow, when given,
// is told of each row of hexes written (1 .. Height), for a progress bar.
std::string SheetText(const MapSheet& sheet, const std::function<void(std::int32_t row)>& onRow = {});

// The terrain record lines of one hex, without line ends ("terrain,3,4,road25+2").
std::vector<std::string> HexRecords(std::int32_t X, std::int32_t Y, const SheetHex& hex);

// The sheet the battlefield shows, as one sheet of its total size: the
// terrain parts of every hex from the pictures the records made (elevation
// changes, hills and planet cores follow from them), its elevation, its
// objects, and the first area's board type. The neighbour types default to
// the board type.
MapSheet SheetFromBattlefield(const Battlefield& battlefield);
// The terrain of one hex of the battlefield.
SheetHex SheetHexFromBattlefield(const Battlefield& battlefield, std::int32_t X, std::int32_t Y);

// The kinds of terrain part a record may hold.
enum class FeatureKind { Whole, Creek, Road, Arrow, Atmosphere, Unknown };

// What a terrain part makes: its kind, the keyword and the tag after it.
struct FeatureParts {
    FeatureKind Kind = FeatureKind::Unknown;
    std::string Keyword;  // "heavywoods", "road"
    std::string Tag;      // "25" for road25; empty for whole-hex terrain
};
FeatureParts SplitFeature(std::string_view feature);

// The whole-hex terrain keywords of the format, in the order of its keyword table.
const std::vector<std::string>& WholeHexKeywords();
// The description a whole-hex keyword gives its hex ("Heavy Woods"); empty when unknown.
std::string WholeHexDescription(std::string_view keyword);

// The picture a terrain part shows on hex (X, Y) of a board (snow woods on a
// snowfield), or nothing when the catalogue has none.
struct FeaturePicture {
    TerrainGroup Group = TerrainGroup::Water;
    int Index = 0;
};
std::optional<FeaturePicture> PictureOfFeature(std::string_view feature, std::int32_t X, std::int32_t Y,
                                               bool snowWoods);

// Shows one hex of the sheet on the battlefield: its terrain pictures, texts,
// elevation and elevation label are made again from the hex's records, as
// loading them would, and the elevation-change pictures of the hex and its
// neighbours follow the new elevation. Hills show on a "normal" board.
void ShowSheetHex(Battlefield& battlefield, const SheetHex& hex, std::int32_t X, std::int32_t Y);

struct LoadSettings;
class UserInterface;

// Opens sheet text into m as a one-area battlefield named `name`, through
// the load pipeline as Open Scenario opens a file (unsaved changes are asked
// about first); other files come from where the settings say. True when the
// load ran.
bool OpenSheetText(Battlefield& m, UserInterface& ui, const std::string& name, const std::string& text,
                   const LoadSettings& settings);
