#include "FiringArcs.h"

#include "basMap.h"

#include <algorithm>
#include <cstdint>

std::optional<FiringArc> ArcTowards(HexCoord from, Side facing, HexCoord to) {
    if (from == to) return std::nullopt;
    // With the ways as (A / 2, D * sqrt(3) / 2), the dot product of two ways is
    // (A1 A2 + 3 D1 D2) / 4 and their squared lengths (A^2 + 3 D^2) / 4: the
    // cosine of the angle between them compares with 1/2 and -1/2 exactly,
    // in whole numbers, as dot >= 0 and 4 dot^2 >= |f|^2 |v|^2 and so on.
    const CentreWay f = WayOfSide(facing);
    const CentreWay v = WayBetween(from, to);
    const std::int64_t dot = f.Across * v.Across + 3 * f.Down * v.Down;
    const std::int64_t lengths =
        (f.Across * f.Across + 3 * f.Down * f.Down) * (v.Across * v.Across + 3 * v.Down * v.Down);
    const std::int64_t dotSquared4 = 4 * dot * dot;
    if (dot > 0 && dotSquared4 >= lengths) return FiringArc::Front;  // at most 60 degrees
    if (dot < 0 && dotSquared4 > lengths) return FiringArc::Rear;    // more than 120 degrees
    // The map's rows run down, so a positive cross product turns clockwise.
    const std::int64_t cross = f.Across * v.Down - f.Down * v.Across;
    return cross > 0 ? FiringArc::Right : FiringArc::Left;
}

const char* ArcName(FiringArc arc) {
    switch (arc) {
        case FiringArc::Front:
            return "front";
        case FiringArc::Left:
            return "left";
        case FiringArc::Right:
            return "right";
        case FiringArc::Rear:
            return "rear";
    }
    return "";
}

const clsMapObject* FacingUnitOn(const Battlefield& m, HexCoord hex) {
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(m.ObjectCount, 0)) + 1, m.Objects.size());
    for (std::size_t k = count; k-- > 1;) {
        const clsMapObject& unit = m.Objects[k];
        if (unit.X == hex.X && unit.Y == hex.Y && SideFromDigit(unit.Facing)) return &unit;
    }
    return nullptr;
}
