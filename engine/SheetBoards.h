#pragma once
// The board type of a map sheet and the types it accepts beside it, as its
// header gives them, and whether two sheets may stand side by side: the
// rule the load checks between neighbouring areas, for choosing sheets
// before a load.

#include <optional>
#include <string>
#include <string_view>

struct SheetBoard {
    std::string Type;
    std::string Above;
    std::string Right;
    std::string Below;
    std::string Left;
};

// From a map file's text: fields 6 to 10 of its header, lower-cased as the
// load reads them. Nothing when the file has fewer than ten fields.
std::optional<SheetBoard> SheetBoardOfText(std::string_view text);

// `right` may stand to the right of `left`: each accepts the other's type on that side.
bool MayStandRightOf(const SheetBoard& left, const SheetBoard& right);
// `lower` may stand below `upper`.
bool MayStandBelow(const SheetBoard& upper, const SheetBoard& lower);
