#include "ElevationChanges.h"

#include "HexSides.h"
#include "basMap.h"

std::string DroppingSides(const Battlefield& m, std::int32_t X, std::int32_t Y) {
    auto elevation = [&](std::int32_t atX, std::int32_t atY) {
        return m.Hexes[static_cast<std::size_t>(m.HexIndex(atX, atY))].Elevation;
    };
    std::string sides;
    const int e = elevation(X, Y);
    if (e == 0) return sides;
    for (Side side : AllSides) {
        const std::optional<HexCoord> next = Neighbour(m.TotalWidth, m.TotalHeight, X, Y, side);
        if (next && elevation(next->X, next->Y) < e) sides += SideChar(side);
    }
    return sides;
}
