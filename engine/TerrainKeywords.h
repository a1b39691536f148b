#pragma once
// The terrain keywords of map records: whole-hex terrain with its picture and
// description, and the keywords that a tag follows (a side set, an arrow tag,
// "core"). One table for the decoder, which reads records, and for the
// map-sheet editor, which makes them.

#include "TerrainCatalogue.h"

#include <array>
#include <string_view>

// Whole-hex terrain: keyword, picture group (the normal woods stand for both
// boards), picture (-1: the variant of the hex) and description.
struct WholeHexTerrain {
    std::string_view Keyword;
    TerrainGroup Group;
    int Picture;
    const char* Description;
};

inline constexpr std::array<WholeHexTerrain, 11> kWholeHexTerrain = {{
    {"asteroid", TerrainGroup::Asteroid, -1, "Asteroid"},
    {"concrete", TerrainGroup::Concrete, -1, "Concrete"},
    {"greenplanet", TerrainGroup::Planet, GreenPlanet, "Planet"},
    {"heavywoods", TerrainGroup::HeavyWoodsNormal, -1, "Heavy Woods"},
    {"lifeplanet", TerrainGroup::Planet, LifePlanet, "Planet"},
    {"lightwoods", TerrainGroup::LightWoodsNormal, -1, "Light Woods"},
    {"moon", TerrainGroup::Planet, Moon, "Moon"},
    {"redplanet", TerrainGroup::Planet, RedPlanet, "Planet"},
    {"rough", TerrainGroup::Rough, -1, "Rough"},
    {"water", TerrainGroup::Water, -1, "Water"},
    {"yellowplanet", TerrainGroup::Planet, YellowPlanet, "Planet"},
}};

// Terrain named by a keyword and a side tag (or arrow tag).
enum class TaggedKind { Creek, Road, Arrow, Atmosphere };
struct TaggedTerrain {
    std::string_view Keyword;
    TaggedKind Kind;
    TerrainGroup Group;
    bool LowerCaseTag;  // arrow and atmosphere tags are looked up lower-cased
};

inline constexpr std::array<TaggedTerrain, 4> kTaggedTerrain = {{
    {"creek", TaggedKind::Creek, TerrainGroup::Creek, false},
    {"road", TaggedKind::Road, TerrainGroup::Road, false},
    {"arrow", TaggedKind::Arrow, TerrainGroup::Arrow, true},
    {"atmosphere", TaggedKind::Atmosphere, TerrainGroup::Atmosphere, true},
}};
