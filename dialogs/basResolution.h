#pragma once
// Screen resolution helpers for the dialogs, which lay out in twips
// (1/1440 inch) and draw on whole screen pixels.
#include "Twips.h"

#include <cstdint>

// A length in twips rounded down (toward zero) to a whole number of pixels.
std::int32_t SnapToPixels(std::int32_t length);

// Twips to whole pixels and back (for placing widgets).
inline constexpr int TwipsToPixels(std::int32_t twips) { return static_cast<int>(twips / TwipsPerPixel); }
inline constexpr std::int32_t PixelsToTwips(int pixels) { return static_cast<std::int32_t>(pixels) * TwipsPerPixel; }
