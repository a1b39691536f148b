/*
 * Works out the tag that a side set or arrow tag gets when its sheet is reflected. The public
 * functions each pick a table and hand it to Remap, which cuts off an arrow's head, swaps the side
 * digits and puts them back in order.
 */
#include "SideRemaps.h"

#include "MapFormat.h"

#include <algorithm>

namespace {

// Image of side 1 .. 6 under each reflection (index 0 unused).
constexpr char kFlipped[7] = {0, '4', '3', '2', '1', '6', '5'};
constexpr char kMirrored[7] = {0, '1', '6', '5', '4', '3', '2'};
constexpr char kFlippedMirrored[7] = {0, '4', '5', '6', '1', '2', '3'};

// The cut is found in the lower-cased copy but made in the original, so the head keeps its own
// case.
std::string Remap(std::string_view tag, const char (&table)[7]) {
    const std::string lower = LowerCaseAscii(tag);
    std::size_t headLength = 0;
    if (const auto red = lower.find("red"); red != std::string::npos) {
        headLength = red + 3;
    } else if (const auto blue = lower.find("blue"); blue != std::string::npos) {
        headLength = blue + 4;
    }
    std::string head(tag.substr(0, headLength));
    std::string sides(tag.substr(headLength));
    // This check must come first, because it keeps the table index within 1 to 6.
    if (!std::all_of(sides.begin(), sides.end(), [](char ch) { return ch >= '1' && ch <= '6'; })) {
        return std::string(tag);
    }
    for (char& ch : sides) ch = table[ch - '0'];
    // Flipped, "12" becomes "43"; sorting makes it "34", the order used by catalogue tags.
    std::sort(sides.begin(), sides.end());
    return head + sides;
}

}  // namespace

std::string RemapDirectionsFlipped(std::string_view Tag) { return Remap(Tag, kFlipped); }
std::string RemapDirectionsMirrored(std::string_view Tag) { return Remap(Tag, kMirrored); }
std::string RemapDirectionsFlippedMirrored(std::string_view Tag) { return Remap(Tag, kFlippedMirrored); }

std::string RemapDirections(std::string_view Tag, bool Flip, bool Mirror) {
    if (Flip && Mirror) return RemapDirectionsFlippedMirrored(Tag);
    if (Flip) return RemapDirectionsFlipped(Tag);
    if (Mirror) return RemapDirectionsMirrored(Tag);
    return std::string(Tag);
}
