/*
 * Compares a hex's elevation with its neighbours' and records the lower ones as bits in AllSides
 * order. DroppingSideSet asks Neighbour for each side, while DroppingSideSetsOfRow adds
 * precomputed steps and does its own bounds check; the two must keep giving equal sets. The text
 * functions only spell such a set out.
 */
#include "ElevationChanges.h"

#include "HexSides.h"
#include "basMap.h"

#include <array>

unsigned DroppingSideSet(const Battlefield& m, std::int32_t X, std::int32_t Y) {
    auto elevation = [&](std::int32_t atX, std::int32_t atY) {
        return m.Hexes[static_cast<std::size_t>(m.HexIndex(atX, atY))].Elevation;
    };
    const int e = elevation(X, Y);
    // Elevation 0 ends here, so not even a neighbour at -1 sets a bit.
    if (e == 0) return 0;
    unsigned set = 0;
    for (std::size_t i = 0; i < AllSides.size(); ++i) {
        const std::optional<HexCoord> next = Neighbour(m.TotalWidth, m.TotalHeight, X, Y, AllSides[i]);
        // A side on the map's edge has no neighbour and sets no bit.
        if (next && elevation(next->X, next->Y) < e) set |= 1u << i;
    }
    return set;
}

namespace {

// The step to the neighbour across each side, for hexes in even and in odd
// columns: the same for every hex of a column's parity, so taken once from
// Neighbour on hexes with all six neighbours.
struct NeighbourSteps {
    std::array<std::array<HexCoord, 6>, 2> Step{};  // [X % 2][side in AllSides order]
    NeighbourSteps() {
        for (const HexCoord from : {HexCoord{2, 3}, HexCoord{3, 3}}) {
            for (std::size_t i = 0; i < AllSides.size(); ++i) {
                // On a 5 by 5 map both starting hexes have a neighbour across every side, so the
                // optional may be dereferenced unchecked.
                const HexCoord to = *Neighbour(5, 5, from.X, from.Y, AllSides[i]);
                Step[static_cast<std::size_t>(from.X & 1)][i] = HexCoord{to.X - from.X, to.Y - from.Y};
            }
        }
    }
};

}  // namespace

void DroppingSideSetsOfRow(const Battlefield& m, std::int32_t Y, std::uint8_t* sets) {
    // Built on the first call and shared by later ones.
    static const NeighbourSteps steps;
    const std::int32_t W = m.TotalWidth, H = m.TotalHeight;
    auto elevation = [&](std::int32_t atX, std::int32_t atY) {
        return m.Hexes[static_cast<std::size_t>(m.HexIndex(atX, atY))].Elevation;
    };
    for (std::int32_t X = 1; X <= W; ++X) {
        const int e = elevation(X, Y);
        unsigned set = 0;
        if (e != 0) {
            const std::array<HexCoord, 6>& step = steps.Step[static_cast<std::size_t>(X & 1)];
            for (std::size_t i = 0; i < step.size(); ++i) {
                const std::int32_t nextX = X + step[i].X, nextY = Y + step[i].Y;
                // The bounds come first because elevation indexes Hexes directly.
                if (nextX >= 1 && nextX <= W && nextY >= 1 && nextY <= H && elevation(nextX, nextY) < e) set |= 1u << i;
            }
        }
        // X counts from 1 but sets from 0; six side bits fit into the byte.
        sets[X - 1] = static_cast<std::uint8_t>(set);
    }
}

std::string SideSetText(unsigned set) {
    std::string sides;
    for (std::size_t i = 0; i < AllSides.size(); ++i) {
        // A set of 5 has bits 0 and 2, and gives the letters of AllSides[0] and AllSides[2].
        if (set & (1u << i)) sides += SideChar(AllSides[i]);
    }
    return sides;
}

std::string DroppingSides(const Battlefield& m, std::int32_t X, std::int32_t Y) {
    return SideSetText(DroppingSideSet(m, X, Y));
}
