#pragma once
// One unit or marker standing on a hex of the battlefield.

#include <cstdint>
#include <string>

struct Battlefield;

inline constexpr std::uint32_t ColorWhite = 16777215u;

class clsMapObject {
public:
    std::string Name;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int16_t Facing = 0;
    std::string ImageSet = "unknown";
    std::uint32_t Color = ColorWhite;
    std::string Text;

    // Hex label of the neighbour across side 1 .. 6 on the battlefield the
    // object stands on, or "" outside it.
    std::string HexNumberInDirection1(const Battlefield& m) const;
    std::string HexNumberInDirection2(const Battlefield& m) const;
    std::string HexNumberInDirection3(const Battlefield& m) const;
    std::string HexNumberInDirection4(const Battlefield& m) const;
    std::string HexNumberInDirection5(const Battlefield& m) const;
    std::string HexNumberInDirection6(const Battlefield& m) const;
    std::string HexNumberInDirection(const Battlefield& m, int side) const;

    // Index of the object's picture in the object catalogue; 0 when unknown.
    std::int16_t ImageNumber() const;

    // Notes with every "\n" pair as CR LF, and the reverse.
    std::string TextAsMultipleLines() const;
    std::string TextAsSingleLine() const;
};
