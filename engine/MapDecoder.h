#pragma once
// Turns the terrain and object records of one area into terrain pictures,
// hex descriptions, elevations, elevation labels and objects.

#include <cstdint>
#include <functional>
#include <optional>

struct Battlefield;
class UserInterface;

// Decodes the records of the area in area column c and row r of m. Faulty
// records are reported to ui one message at a time and skipped or given
// defaults.
void DecodeMapArea(Battlefield& m, UserInterface& ui, std::int32_t c, std::int32_t r);

// Decodes every area of the grid, in row order, and lets go of each area's
// text once it is decoded. With several areas and worker threads the areas
// are decoded side by side, and each is put in place in order: its messages,
// progress, pictures, labels, objects and elevation notes come as decoding the
// areas one by one gives them. onArea(c, r) is told before each area's turn.
void DecodeMapAreas(Battlefield& m, UserInterface& ui, const std::function<void(std::int32_t c, std::int32_t r)>& onArea);

struct PlacedHex {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// Battlefield hex of sheet position (x, y) in area (c, r), turned as the
// area's Flip and Mirror say. Nothing when the position lies outside the
// battlefield, or, with more than one area, outside its own area.
std::optional<PlacedHex> PlaceSheetHex(const Battlefield& m, std::int32_t c, std::int32_t r, std::int32_t x,
                                       std::int32_t y, bool Flip, bool Mirror);
