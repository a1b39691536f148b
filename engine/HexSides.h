#pragma once
// The six sides of a hex and the moves between hexes. Sides are numbered 1 to
// 6 clockwise from the top; the battlefield's hexes stand in columns, and odd
// columns (1, 3, 5, ...) stand half a hex higher than even ones. This is the
// one place that knows the numbering: turning, opposite sides, neighbours,
// distances and straight lines all come from here.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct Battlefield;

enum class Side : std::int8_t { Top = 1, UpperRight, LowerRight, Bottom, LowerLeft, UpperLeft };

inline constexpr std::array<Side, 6> AllSides{Side::Top,    Side::UpperRight, Side::LowerRight,
                                              Side::Bottom, Side::LowerLeft,  Side::UpperLeft};

// The side's number, 1 to 6.
constexpr int SideDigit(Side side) { return static_cast<int>(side); }

// The side numbered 1 to 6, or nothing for any other number.
constexpr std::optional<Side> SideFromDigit(int digit) {
    if (digit < 1 || digit > 6) return std::nullopt;
    return static_cast<Side>(digit);
}

// The side named by a digit character '1' to '6', or nothing.
constexpr std::optional<Side> SideFromChar(char ch) { return SideFromDigit(ch - '0'); }

constexpr char SideChar(Side side) { return static_cast<char>('0' + SideDigit(side)); }

// The side reached from `side` by `steps` sixth-turns, clockwise for positive
// steps and anticlockwise for negative ones.
constexpr Side Rotate(Side side, int steps) {
    int zeroBased = (SideDigit(side) - 1 + steps) % 6;
    if (zeroBased < 0) zeroBased += 6;
    return static_cast<Side>(zeroBased + 1);
}

// The side across the hex: top and bottom, upper right and lower left, ...
constexpr Side Opposite(Side side) { return Rotate(side, 3); }

// A battlefield hex by its column X and row Y, both from 1.
struct HexCoord {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const HexCoord&) const = default;
};

// The hex across `side` of (X, Y) on a battlefield of W x H hexes, or nothing
// when that hex lies off the battlefield.
std::optional<HexCoord> Neighbour(std::int32_t W, std::int32_t H, std::int32_t X, std::int32_t Y, Side side);
std::optional<HexCoord> Neighbour(const Battlefield& battlefield, std::int32_t X, std::int32_t Y, Side side);

// The side of `from` that faces `to`, or nothing when they are not neighbours.
std::optional<Side> SideTowards(HexCoord from, HexCoord to);

// The way from the centre of one hex to the centre of another: Across / 2
// to the right and Down * sqrt(3) / 2 down, in units of a hex's corner
// radius. Kept in whole numbers so that the angle between two ways can be
// compared exactly (a firing arc's border at 60 degrees is a border, not a
// rounding).
struct CentreWay {
    std::int64_t Across = 0;
    std::int64_t Down = 0;
    bool operator==(const CentreWay&) const = default;
};
CentreWay WayBetween(HexCoord from, HexCoord to);
// The way from a hex's centre to the centre of its neighbour across `side`.
CentreWay WayOfSide(Side side);

// The number of steps from hex to hex between a and b (0 for the same hex).
std::int32_t HexDistance(HexCoord a, HexCoord b);

// Hex `hex` moved as `from` moves to `to`: the same steps across the same
// sides, so neighbours stay neighbours across the same sides. A move by an
// odd number of columns changes the rows of the columns it lands in by the
// half hex the columns stand apart.
HexCoord Translated(HexCoord hex, HexCoord from, HexCoord to);

// The hexes a straight line from the centre of a to the centre of b passes,
// from a to b inclusive: HexDistance(a, b) + 1 hexes, each a neighbour of the
// one before. Where the line runs exactly along the edge between two hexes, a
// small fixed nudge decides, the same way every time: of the two hexes on
// either side of that edge, the line takes the one that stands lower on the map.
std::vector<HexCoord> HexLine(HexCoord a, HexCoord b);

// The same line on a battlefield of W x H hexes. A line along the top or the
// bottom row can run exactly along the battlefield's outer edge; where the
// lower hex would then lie off the battlefield, the line takes the upper one,
// so every hex of the line is a hex of the battlefield.
std::vector<HexCoord> HexLine(HexCoord a, HexCoord b, std::int32_t W, std::int32_t H);
