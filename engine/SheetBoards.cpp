#include "SheetBoards.h"

#include "MapFormat.h"
#include "basMap.h"

std::optional<SheetBoard> SheetBoardOfText(std::string_view text) {
    constexpr std::size_t kHeaderFields = 10;
    // The fields as the load walks them, after a byte-order mark; the walk
    // stops once it has the header's.
    const std::size_t firstLine = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    MapFieldWalk walk(text, firstLine);
    std::string fields[kHeaderFields];
    std::string_view field;
    for (std::size_t k = 0; k < kHeaderFields; ++k) {
        if (!walk.Next(field)) return std::nullopt;
        fields[k] = LowerCaseAscii(field);
    }
    return SheetBoard{fields[5], fields[6], fields[7], fields[8], fields[9]};
}

bool MayStandRightOf(const SheetBoard& left, const SheetBoard& right) {
    return left.Right == right.Type && right.Left == left.Type;
}

bool MayStandBelow(const SheetBoard& upper, const SheetBoard& lower) {
    return upper.Below == lower.Type && lower.Above == upper.Type;
}
