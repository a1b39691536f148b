#pragma once
// Index of the object picture catalogue (picObj(0) .. picObj(9)) and of the
// 18 bridge pictures (imgObj(1) .. imgObj(18)).

#include <cstdint>
#include <string>
#include <vector>

struct ObjectPicture {
    std::string Tag;
    std::string ToolTip;
    bool TakesFacing;      // walker units turn to a facing, the others do not
    std::string AssetPath; // below assets/, e.g. "objects/vraxen.png"
};

// Index 0 is "(Unknown)".
const std::vector<ObjectPicture>& ObjectPictures();
// Index 0 is an empty slot; bridges are 1 .. 18.
const std::vector<ObjectPicture>& BridgePictures();

// Colour of the object pictures' background (pixel (0, 0)): RGB(255, 128, 128).
inline constexpr std::uint32_t ObjectKeyColor = 255u + 256u * 128u + 65536u * 128u;
