#pragma once
// Whether one hex sees another by a game's rules, over the hexes of the
// measured line (MeasureHexes). Each end's eye stands at its elevation plus
// the rules' eye. A hex strictly between blocks when its elevation plus its
// terrain's height stands above the straight line between the two eyes at
// that hex (hex i of n lies i / n of the way); the sight costs of the hexes
// strictly between add up, and when the rules' blocked_at is above 0 and the
// sum reaches it, sight is blocked at that hex. The verdict names the first
// blocking hex going from the first end.

#include "GameRules.h"
#include "HexSides.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Battlefield;

// One hex of the line, as the verdict and its elevation profile see it.
struct SightHex {
    HexCoord Hex;
    std::string Label;
    std::string TerrainClass;
    std::int32_t Elevation = 0;
    std::int64_t TerrainHeight = 0;  // the rules' height of its class
    std::int64_t Cost = 0;           // its sight cost (0 for the two ends)
    std::int64_t CostSoFar = 0;      // the costs from the first end up to it
    // Its elevation plus its terrain height stands above the line between the
    // eyes (never for the ends).
    bool AboveTheLine = false;
};

struct SightVerdict {
    std::vector<SightHex> Line;   // from the first end to the other, both included
    std::int64_t FromEye = 0;     // the eye heights at the two ends
    std::int64_t ToEye = 0;
    std::int64_t Cost = 0;        // the sight costs of every hex strictly between
    // The first hex (index into Line) that blocks sight, by its height or by
    // the costs reaching blocked_at; none when sight is clear.
    std::optional<std::size_t> BlockedAt;
    bool BlockedByCost = false;   // the blocking hex blocks by the costs, not its height
    bool Clear() const { return !BlockedAt; }
    // The height of the line between the eyes at hex i of the line.
    double LineHeightAt(std::size_t i) const;
};

SightVerdict JudgeSight(const Battlefield& battlefield, const GameRules& rules, HexCoord from, HexCoord to);

// "clear, cost 2" or "blocked at A0305".
std::string SightText(const SightVerdict& verdict);
