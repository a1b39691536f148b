/*
 * Turns tool touches into new hex records and gathers them into one stroke that can be undone.
 * Pointer positions enter through Reach, which sends roads and creeks through Step and JoinAcross,
 * and single-hex tools through TouchHex. Both ways end in Set, through which a stroke writes the
 * sheet, redraws the hex and logs the change. TouchHex, JoinAcross and WithoutSide work on copies,
 * so a refusal leaves the sheet alone. ApplyHexChanges replays the log, forward or backward.
 */
#include "SheetTools.h"

#include "SheetEdits.h"
#include "basMap.h"

#include <algorithm>

namespace {

bool OfKind(const std::string& feature, FeatureKind kind) { return SplitFeature(feature).Kind == kind; }

// Replaces the hex's parts of one kind by `feature`, at the place of the first
// of them (or at the end when it had none).
void ReplaceKind(std::vector<std::string>& features, FeatureKind kind, const std::string& feature) {
    const auto first = std::find_if(features.begin(), features.end(), [&](const std::string& f) { return OfKind(f, kind); });
    if (first == features.end()) {
        features.push_back(feature);
        return;
    }
    *first = feature;
    // Starts after the first part because the new one, now standing there, is of the same kind and
    // would be removed too. With "road14", the list road1, heavywoods, road4 becomes road14,
    // heavywoods.
    features.erase(std::remove_if(std::next(first), features.end(), [&](const std::string& f) { return OfKind(f, kind); }),
                   features.end());
}

// The word is both the prefix of the stored feature ("road" + "14") and the noun in hints. Any
// kind but Road counts as creek, so callers must pass only those two.
const char* KindWord(FeatureKind kind) { return kind == FeatureKind::Road ? "road" : "creek"; }
TerrainGroup KindGroup(FeatureKind kind) { return kind == FeatureKind::Road ? TerrainGroup::Road : TerrainGroup::Creek; }

// The side set of digits, ascending and each once.
std::string Ascending(std::string digits) {
    // unique drops only equal neighbours, so the sort comes first: "4114" becomes "1144", then
    // "14". Catalogue tags are matched exactly, so an unsorted set would find no picture.
    std::sort(digits.begin(), digits.end());
    digits.erase(std::unique(digits.begin(), digits.end()), digits.end());
    return digits;
}

// The side as a player says it: where it lies on the hex.
const char* SideWords(Side side) {
    switch (side) {
        case Side::Top: return "the top";
        case Side::UpperRight: return "the upper right";
        case Side::LowerRight: return "the lower right";
        case Side::Bottom: return "the bottom";
        case Side::LowerLeft: return "the lower left";
        case Side::UpperLeft: return "the upper left";
    }
    return "";
}

// "the top", "the top or the bottom", "the top, the bottom or the lower left".
std::string SideList(const std::string& digits, const char* lastJoin) {
    std::string list;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        if (k > 0) list += k + 1 == digits.size() ? lastJoin : ", ";
        if (const auto side = SideFromChar(digits[k])) list += SideWords(*side);
    }
    return list;
}

// Why a road or creek running through `sides` cannot also run through
// `refused`, and which ways it may go on instead.
std::string RefusedTurn(FeatureKind kind, const std::string& sides, Side refused) {
    // Tries each side not yet in the set and keeps those whose joined set has a picture. For a
    // road at side 1, when only 12 and 16 lack a picture, this offers 3, 4 and 5.
    std::string open;
    for (Side side : AllSides) {
        const char digit = SideChar(side);
        if (sides.find(digit) != std::string::npos) continue;
        if (FindPictureByTag(KindGroup(kind), Ascending(sides + digit)) >= 0) open += digit;
    }
    std::string hint = std::string("A ") + KindWord(kind) + " cannot turn between neighbouring sides: this one runs to " +
                       SideList(sides, " and ") + ", so it cannot run to " + SideWords(refused) + ".";
    return open.empty() ? hint : hint + " It may go on to " + SideList(open, " or ") + ".";
}

// The hex's pieces of `kind` joined with side `side`; false (and a hint) when
// the catalogue has no such piece.
bool AddSide(SheetHex& hex, FeatureKind kind, Side side, std::string& hint) {
    const std::string before = JoinedSides(hex, kind);
    const std::string sides = Ascending(before + SideChar(side));
    // Checked before the hex is touched, so on false its features are unchanged.
    if (FindPictureByTag(KindGroup(kind), sides) < 0) {
        hint = RefusedTurn(kind, before, side);
        return false;
    }
    ReplaceKind(hex.Features, kind, KindWord(kind) + sides);
    return true;
}

}  // namespace

std::string JoinedSides(const SheetHex& hex, FeatureKind kind) {
    std::string digits;
    for (const std::string& feature : hex.Features) {
        const FeatureParts parts = SplitFeature(feature);
        if (parts.Kind == kind) digits += parts.Tag;
    }
    return Ascending(digits);
}

SheetHex WithoutSide(const SheetHex& hex, FeatureKind kind, Side side) {
    const std::string sides = JoinedSides(hex, kind);
    std::string rest;
    for (char digit : sides) {
        if (digit != SideChar(side)) rest += digit;
    }
    // The side was not there: the hex goes back as it came, its pieces not even merged, so Set
    // finds no change to log.
    if (rest == sides) return hex;
    SheetHex result = hex;
    // With no side left the pieces are removed, as a bare kind word would name no side set.
    if (rest.empty()) {
        result.Features.erase(std::remove_if(result.Features.begin(), result.Features.end(),
                                             [&](const std::string& f) { return OfKind(f, kind); }),
                              result.Features.end());
    } else {
        ReplaceKind(result.Features, kind, KindWord(kind) + rest);
    }
    return result;
}

SheetHex TouchHex(const SheetHex& hex, const SheetTool& tool, int elevationStep) {
    SheetHex result = hex;
    switch (tool.Kind) {
        case ToolKind::Terrain: {
            if (WholeHexDescription(tool.Value).empty()) break;
            // The new terrain leads the list; the parts that are not whole-hex follow in their old
            // order.
            std::vector<std::string> features{tool.Value};
            for (const std::string& feature : hex.Features) {
                if (!OfKind(feature, FeatureKind::Whole)) features.push_back(feature);
            }
            result.Features = std::move(features);
            break;
        }
        case ToolKind::Arrow:
            if (FindPictureByTag(TerrainGroup::Arrow, tool.Value) >= 0)
                ReplaceKind(result.Features, FeatureKind::Arrow, "arrow" + tool.Value);
            break;
        case ToolKind::Atmosphere:
            if (FindPictureByTag(TerrainGroup::Atmosphere, tool.Value) >= 0)
                ReplaceKind(result.Features, FeatureKind::Atmosphere, "atmosphere" + tool.Value);
            break;
        case ToolKind::Elevation:
            // The sum is an int and is clamped before the cast, so a step past either limit stops
            // there instead of wrapping round in eight bits.
            result.Elevation = static_cast<std::int8_t>(
                std::clamp(hex.Elevation + elevationStep, LowestElevation, HighestElevation));
            break;
        case ToolKind::Eraser: result = SheetHex{}; break;
        case ToolKind::Pointer:
        case ToolKind::Road:
        case ToolKind::Creek:
        case ToolKind::Fill:
        case ToolKind::Select:
        case ToolKind::Pick: break;
    }
    return result;
}

JoinResult JoinAcross(const SheetHex& from, const SheetHex& to, FeatureKind kind, Side across) {
    JoinResult result;
    result.From = from;
    result.To = to;
    if (kind != FeatureKind::Road && kind != FeatureKind::Creek) return result;
    // Across the top, From gains side 1 and To side 4. From may already have its new side when To
    // is refused, so both are put back: a join happens on both hexes or on neither.
    if (!AddSide(result.From, kind, across, result.Hint) || !AddSide(result.To, kind, Opposite(across), result.Hint)) {
        result.From = from;
        result.To = to;
        return result;
    }
    result.Joined = true;
    return result;
}

void ApplyHexChanges(MapSheet& sheet, Battlefield& battlefield, const std::vector<HexChange>& changes, bool undo) {
    auto apply = [&](const HexChange& change) {
        if (!sheet.Contains(change.Hex.X, change.Hex.Y)) return;
        const SheetHex& records = undo ? change.Before : change.After;
        sheet.At(change.Hex.X, change.Hex.Y) = records;
        ShowSheetHex(battlefield, records, change.Hex.X, change.Hex.Y);
    };
    // Undo runs backward so that a hex listed twice ends at its oldest records: after A to B and B
    // to C, it sets B, then A.
    if (undo) {
        for (auto it = changes.rbegin(); it != changes.rend(); ++it) apply(*it);
    } else {
        for (const HexChange& change : changes) apply(change);
    }
}

// The per-hex tables are sized once, here, so the sheet must keep its size during the stroke.
// Sheet and battlefield are held by reference and must outlive it.
SheetStroke::SheetStroke(MapSheet& sheet, Battlefield& battlefield, SheetTool tool, int elevationStep, int brushSize)
    : sheet_(sheet),
      battlefield_(battlefield),
      tool_(std::move(tool)),
      elevationStep_(elevationStep),
      brushSize_(std::clamp(brushSize, SmallestBrush, LargestBrush)),
      touched_(sheet.Hexes.size(), 0),
      changeSlots_(sheet.Hexes.size(), 0) {}

void SheetStroke::Set(HexCoord hex, const SheetHex& records, std::vector<HexCoord>& changed) {
    SheetHex& now = sheet_.At(hex.X, hex.Y);
    if (now == records) return;
    // Coordinates start at 1 and rows lie one after another: on a sheet 10 wide, hex (3, 2) has
    // index 10 + 2 = 12.
    std::size_t& slot = changeSlots_[static_cast<std::size_t>(hex.Y - 1) * static_cast<std::size_t>(sheet_.Width) +
                                     static_cast<std::size_t>(hex.X - 1)];
    if (!slot) {
        // `now` still holds the old records here, so this must run before the assignment below.
        // The slot becomes the entry's place plus one, which leaves 0 to mean no entry yet.
        changes_.push_back(HexChange{hex, now, records});
        slot = changes_.size();
    } else {
        // Before stays as first logged, so undo returns to the state ahead of the whole stroke.
        changes_[slot - 1].After = records;
    }
    now = records;
    ShowSheetHex(battlefield_, records, hex.X, hex.Y);
    if (std::find(changed.begin(), changed.end(), hex) == changed.end()) changed.push_back(hex);
}

// Takes the records from before the erasing, since the hex itself has none left. An erased road14
// takes side 4 out of the neighbour above and side 1 out of the one below. A neighbour without the
// facing side comes back unchanged, and Set ignores it.
void SheetStroke::CutNeighbours(HexCoord hex, const SheetHex& erased, std::vector<HexCoord>& changed) {
    for (FeatureKind kind : {FeatureKind::Road, FeatureKind::Creek}) {
        for (char digit : JoinedSides(erased, kind)) {
            const auto side = SideFromChar(digit);
            if (!side) continue;
            const auto next = Neighbour(sheet_.Width, sheet_.Height, hex.X, hex.Y, *side);
            if (!next) continue;
            const SheetHex& there = sheet_.At(next->X, next->Y);
            Set(*next, WithoutSide(there, kind, Opposite(*side)), changed);
        }
    }
}

void SheetStroke::Step(HexCoord from, HexCoord to, std::vector<HexCoord>& changed) {
    if (!sheet_.Contains(from.X, from.Y) || !sheet_.Contains(to.X, to.Y)) return;
    std::optional<Side> across;
    // Finds the side by asking for each neighbour in turn; hexes that do not touch match none, and
    // the step is dropped without a hint.
    for (Side side : AllSides) {
        if (Neighbour(sheet_.Width, sheet_.Height, from.X, from.Y, side) == std::optional<HexCoord>(to)) across = side;
    }
    if (!across) return;
    const FeatureKind kind = tool_.Kind == ToolKind::Road ? FeatureKind::Road : FeatureKind::Creek;
    const JoinResult joined = JoinAcross(sheet_.At(from.X, from.Y), sheet_.At(to.X, to.Y), kind, *across);
    if (!joined.Joined) {
        hint_ = joined.Hint;
        return;
    }
    hint_.clear();
    Set(from, joined.From, changed);
    Set(to, joined.To, changed);
}

std::vector<HexCoord> SheetStroke::Reach(HexCoord hex) {
    std::vector<HexCoord> changed;
    if (!sheet_.Contains(hex.X, hex.Y)) {
        Leave();
        return changed;
    }
    if (tool_.Kind == ToolKind::Road || tool_.Kind == ToolKind::Creek) {
        if (last_ && !(*last_ == hex)) {
            // A quick drag may pass several hexes between two pointer moves:
            // the road follows the straight line through them. Along the
            // bottom row that line can run on the sheet's outer edge; the
            // bounded line keeps to the sheet's own hexes there.
            const std::vector<HexCoord> line = HexLine(*last_, hex, sheet_.Width, sheet_.Height);
            // A refused step does not stop the later ones, and a later one that joins clears its
            // hint.
            for (std::size_t k = 1; k < line.size(); ++k) Step(line[k - 1], line[k], changed);
        }
        // Moves on even after a refusal. The first hex of a stroke is only remembered, so a road
        // needs two hexes before anything changes.
        last_ = hex;
        return changed;
    }
    if (tool_.Kind == ToolKind::Pointer || tool_.Kind == ToolKind::Fill || tool_.Kind == ToolKind::Select ||
        tool_.Kind == ToolKind::Pick)
        return changed;
    // Single-hex tools work once on every hex of a stroke.
    const bool brush = tool_.Kind == ToolKind::Terrain || tool_.Kind == ToolKind::Eraser || tool_.Kind == ToolKind::Elevation;
    const std::vector<HexCoord> hexes =
        brush ? BrushHexes(sheet_.Width, sheet_.Height, hex, brushSize_) : std::vector<HexCoord>{hex};
    for (const HexCoord& at : hexes) {
        std::uint8_t& touched = touched_[static_cast<std::size_t>(at.Y - 1) * static_cast<std::size_t>(sheet_.Width) +
                                         static_cast<std::size_t>(at.X - 1)];
        // Brushes at neighbouring positions overlap; without this mark elevation would step again
        // each time the pointer moved.
        if (touched) continue;
        touched = 1;
        // A copy, since Set overwrites the sheet's records and CutNeighbours needs the old ones.
        const SheetHex before = sheet_.At(at.X, at.Y);
        Set(at, TouchHex(before, tool_, elevationStep_), changed);
        // Neighbours cut here are not marked as touched, so a brush that covers them still erases
        // them in their turn.
        if (tool_.Kind == ToolKind::Eraser) CutNeighbours(at, before, changed);
    }
    return changed;
}
