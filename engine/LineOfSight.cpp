/*
 * Walks the measured line once, summing sight costs and testing heights between the ends, and
 * records the first hex that blocks. The walk continues past that hex, so the profile and total
 * cost cover the whole line. SightText and LineHeightAt read the finished verdict.
 */
#include "LineOfSight.h"

#include "HexMeasure.h"

SightVerdict JudgeSight(const Battlefield& m, const GameRules& rules, HexCoord from, HexCoord to) {
    const HexMeasurement measured = MeasureHexes(m, from, to);
    SightVerdict verdict;
    verdict.FromEye = measured.FromElevation + rules.Sight.Eye;
    verdict.ToEye = measured.ToElevation + rules.Sight.Eye;
    const std::size_t count = measured.Path.size();
    // Steps, not hexes: 5 hexes give n = 4, so i / n reaches 1 at the far end.
    const std::int64_t n = static_cast<std::int64_t>(count) - 1;
    verdict.Line.reserve(count);
    std::int64_t cost = 0;
    for (std::size_t i = 0; i < count; ++i) {
        SightHex hex;
        hex.Hex = measured.Path[i];
        hex.Label = measured.PathLabels[i];
        hex.TerrainClass = TerrainClass(m, hex.Hex);
        hex.Elevation = HexElevation(m, hex.Hex);
        hex.TerrainHeight = rules.TerrainHeight(hex.TerrainClass);
        const bool between = i > 0 && i + 1 < count;
        if (between) {
            hex.Cost = rules.SightCost(hex.TerrainClass);
            cost += hex.Cost;
            // Above the line at i / n of the way, in whole numbers:
            // top > FromEye + (ToEye - FromEye) * i / n, both sides times n.
            const std::int64_t top = hex.Elevation + hex.TerrainHeight;
            const std::int64_t k = static_cast<std::int64_t>(i);
            // With eyes at 1 and 3, n = 4 and k = 2, a top of 2 compares 8 > 4 + 4: merely
            // touching the line does not block.
            hex.AboveTheLine = top * n > verdict.FromEye * n + (verdict.ToEye - verdict.FromEye) * k;
            if (!verdict.BlockedAt) {
                const bool byCost = rules.Sight.BlockedAt > 0 && cost >= rules.Sight.BlockedAt;
                if (hex.AboveTheLine || byCost) {
                    verdict.BlockedAt = i;
                    // When height and cost both block at this hex, height is the reason given.
                    verdict.BlockedByCost = !hex.AboveTheLine;
                }
            }
        }
        hex.CostSoFar = cost;
        verdict.Line.push_back(std::move(hex));
    }
    verdict.Cost = cost;
    return verdict;
}

double SightVerdict::LineHeightAt(std::size_t i) const {
    // Under two hexes there is no slope, and size() - 1 would be 0 or wrap around.
    if (Line.size() < 2) return static_cast<double>(FromEye);
    const double t = static_cast<double>(i) / static_cast<double>(Line.size() - 1);
    return static_cast<double>(FromEye) + static_cast<double>(ToEye - FromEye) * t;
}

std::string SightText(const SightVerdict& verdict) {
    if (verdict.BlockedAt) return "blocked at " + verdict.Line[*verdict.BlockedAt].Label;
    std::string text = "clear, cost ";
    return text += std::to_string(verdict.Cost);
}
