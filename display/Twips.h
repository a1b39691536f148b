#pragma once
// Lengths of the program's layout: windows, dialogs and the map are laid out
// in twips (1/1440 inch) and drawn on whole screen pixels.

#include <cmath>
#include <cstdint>

// Screen pixels are 15 twips at 96 logical dots per inch.
inline constexpr int TwipsPerPixel = 15;

// Whole number nearest to v, halves to the even neighbour (the rounding of
// the program's arithmetic). nearbyint rounds in the current mode, and the
// program never leaves the default.
inline std::int64_t RoundToEven(double v) { return static_cast<std::int64_t>(std::nearbyint(v)); }

// A length in twips as whole screen pixels, halves away from zero.
constexpr int Px(double twips) {
    const double pixels = twips / TwipsPerPixel;
    const auto whole = static_cast<long long>(pixels);  // toward zero
    const double rest = pixels - static_cast<double>(whole);
    return static_cast<int>(rest >= 0.5 ? whole + 1 : rest <= -0.5 ? whole - 1 : whole);
}
