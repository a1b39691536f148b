#pragma once
// Measuring between two hexes: the range, the hexes of the straight line from
// one to the other, the elevations at both ends and the highest hex between,
// and the terrain the line crosses. Facts only: what they mean for sight or
// fire is for the players' rules to say.
//
// Terrain crossed: the hexes strictly between the two ends, each by its
// terrain description without the ", Elevation ..." part (the elevations are
// reported on their own). Clear hexes are not listed. The kinds are listed in
// the order the line first meets them, going from the first hex to the last,
// each with the number of hexes of that kind.

#include "HexSides.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Battlefield;

struct TerrainCrossed {
    std::string Description;  // "Heavy Woods", "Rough", "Road", ...
    std::int32_t Hexes = 0;
    bool operator==(const TerrainCrossed&) const = default;
};

struct HexMeasurement {
    HexCoord From;
    HexCoord To;
    std::int32_t Range = 0;             // hex steps from From to To
    std::vector<HexCoord> Path;         // From .. To, Range + 1 hexes
    std::vector<std::string> PathLabels;  // the hex labels of Path
    std::int32_t FromElevation = 0;
    std::int32_t ToElevation = 0;
    // The highest hex strictly between the ends (the one nearest From when
    // several are as high); none when the ends are neighbours or the same hex.
    std::optional<HexCoord> Highest;
    std::int32_t HighestElevation = 0;
    std::string HighestLabel;
    std::vector<TerrainCrossed> Crosses;
};

// The terrain class of a hex: its description as the status line gives it,
// without the elevation part ("Heavy Woods, Elevation +2" is "Heavy Woods").
// The rules of a game price moves and sight by it. Empty off the battlefield.
const std::string& TerrainClass(const Battlefield& battlefield, HexCoord hex);
// The elevation of a hex; 0 off the battlefield.
std::int32_t HexElevation(const Battlefield& battlefield, HexCoord hex);

// Measures from hex `from` to hex `to`, both on the battlefield.
HexMeasurement MeasureHexes(const Battlefield& battlefield, HexCoord from, HexCoord to);

// "elevation 2 to 0, highest between +3 at A0607 | crosses Heavy Woods 2, Rough 1"
// ("| crosses no terrain" when nothing but Clear lies between, and without the
// highest part when nothing lies between at all).
std::string MeasurementSummary(const HexMeasurement& measurement);
// The status line while measuring: "Range 7: A0305 to B0210 | " and the summary.
std::string MeasurementStatusText(const HexMeasurement& measurement);

// The hex a label names as HexLabel writes it (A0305, AB1210, 1203 on a
// battlefield of one area), letters in either case; nothing when no hex of
// the battlefield has that label.
std::optional<HexCoord> HexFromLabel(const Battlefield& battlefield, std::string_view label);
// A hex given as a label or as battlefield coordinates "X,Y" (both from 1);
// nothing when it is neither or lies off the battlefield.
std::optional<HexCoord> HexFromText(const Battlefield& battlefield, std::string_view text);
