#pragma once
// Where a hex stands higher than its neighbours: the sides its
// elevation-change picture draws the drop along. The display finds them for
// every hex after a load; the map-sheet editor again for the hexes it paints.
#include <cstdint>
#include <string>

struct Battlefield;

// The sides of hex (X, Y), in side order, whose neighbour stands lower
// (strictly); empty for a hex at elevation 0.
std::string DroppingSides(const Battlefield& battlefield, std::int32_t X, std::int32_t Y);

// The same sides as a set: bit i stands for AllSides[i]. 0 for a hex at elevation 0.
unsigned DroppingSideSet(const Battlefield& battlefield, std::int32_t X, std::int32_t Y);
// The sets of every hex of row Y, written to sets[0 .. width - 1]: the same
// as DroppingSideSet of each, worked out a row at a time.
void DroppingSideSetsOfRow(const Battlefield& battlefield, std::int32_t Y, std::uint8_t* sets);
// The text of a set of sides, in side order ("" for none): what DroppingSides gives.
std::string SideSetText(unsigned set);
