#include "ElevationChanges.h"

#include "HexSides.h"
#include "basMap.h"

unsigned DroppingSideSet(const Battlefield& m, std::int32_t X, std::int32_t Y) {
    auto elevation = [&](std::int32_t atX, std::int32_t atY) {
        return m.Hexes[static_cast<std::size_t>(m.HexIndex(atX, atY))].Elevation;
    };
    const int e = elevation(X, Y);
    if (e == 0) return 0;
    unsigned set = 0;
    for (std::size_t i = 0; i < AllSides.size(); ++i) {
        const std::optional<HexCoord> next = Neighbour(m.TotalWidth, m.TotalHeight, X, Y, AllSides[i]);
        if (next && elevation(next->X, next->Y) < e) set |= 1u << i;
    }
    return set;
}

std::string SideSetText(unsigned set) {
    std::string sides;
    for (std::size_t i = 0; i < AllSides.size(); ++i) {
        if (set & (1u << i)) sides += SideChar(AllSides[i]);
    }
    return sides;
}

std::string DroppingSides(const Battlefield& m, std::int32_t X, std::int32_t Y) {
    return SideSetText(DroppingSideSet(m, X, Y));
}
