// libFuzzer target over the map-sheet editor's engine, the measurement
// between hexes and the elevation-change search. A small battlefield is
// loaded (or a new sheet made), then the input drives a sequence of editor
// operations: strokes of every tool over fuzzed hexes, undo and redo, new
// sheets of fuzzed sizes, saving the sheet and reading it back, measuring
// and drawing lines between fuzzed hexes, and finding hexes by label. After
// each operation what the editor promises is checked:
//   - the battlefield shows what the sheet's records say, as loading them would;
//   - a written sheet reads back without a message and writes the same bytes;
//   - undo puts back every hex of a stroke (of any brush size), redo makes it again;
//   - a line from a to b has HexDistance(a, b) + 1 hexes, each a neighbour of
//     the one before, the bounded one never off the battlefield, and the
//     distance is the same both ways;
//   - the elevation-change pictures are those the search finds for every hex;
//   - a hex label names its hex, on battlefields of up to 40 x 30 areas too.
//
// Input: byte 0 chooses the grid (bit 0: two areas across, bit 1: two down,
// bits 2 to 5: flip and mirror of the first two areas, bit 6: start from a
// new sheet instead); byte 1 is the length of the operation bytes that
// follow; the rest is cut into the areas' file contents at every "\x00\x00".
#include "FuzzSupport.h"

#include "ConsoleUserInterface.h"
#include "ElevationChanges.h"
#include "HexMeasure.h"
#include "HexSides.h"
#include "LoadPipeline.h"
#include "MapSheet.h"
#include "MergeMaps.h"
#include "SheetTools.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr std::array<const char*, 5> kBoardTypes{"normal", "dark", "moonscape", "snowfield", "space"};
constexpr const char* kSheetName = "/sheets/Edited.map";
// Larger battlefields are left to the load targets: every operation here
// walks the whole battlefield at least once.
constexpr std::int32_t kLargestBattlefield = 12000;

int& Messages() {
    static int messages = 0;
    return messages;
}

// The operation bytes, read one at a time; 0 once they run out.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Done() const { return at_ >= size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint16_t Word() {
        const std::uint16_t low = Byte();
        return static_cast<std::uint16_t>(low | (Byte() << 8));
    }
    // A number from `low` to `high`, both included.
    std::int32_t In(std::int32_t low, std::int32_t high) {
        const std::uint32_t span = static_cast<std::uint32_t>(high - low) + 1;
        return low + static_cast<std::int32_t>(Word() % span);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The elevation-change search as the display runs it after every load: the
// sets of dropping sides a row at a time, each set's picture added in hex order.
void FindElevationChangesOnly(Battlefield& m, UserInterface&) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(std::max(m.TotalWidth, 0)));
    for (std::int32_t Y = 1; Y <= m.TotalHeight; ++Y) {
        DroppingSideSetsOfRow(m, Y, row.data());
        for (std::int32_t X = 1; X <= m.TotalWidth; ++X) {
            const unsigned set = row[static_cast<std::size_t>(X - 1)];
            if (set == 0) continue;
            const int index = FindPictureByTag(TerrainGroup::Elevation, SideSetText(set));
            if (index >= 0) AddTerrainPicture(m, X, Y, TerrainGroup::Elevation, index, ElevationChange);
        }
    }
}

// Where the loads report: every message is counted, none printed.
ConsoleUserInterface& Console() {
    static std::ostream quiet(nullptr);
    static ConsoleUserInterface console(quiet, false);
    static const bool counting = [] {
        console.OnMessage = [](const ShownMessage&) { ++Messages(); };
        return true;
    }();
    (void)counting;
    return console;
}

// The loads of the editor's sheets: from memory, joined, their elevation
// changes found as the display finds them.
LoadSettings EditingLoad() { return MemoryLoad(LoadStages{&MergeMaps, &FindElevationChangesOnly}); }

// The neighbours of a hex worked out from the offset layout itself (odd
// columns stand half a hex higher), independently of the cube arithmetic
// of HexSides, in side order 1 to 6.
std::array<HexCoord, 6> OffsetNeighbours(HexCoord hex) {
    const std::int32_t X = hex.X, Y = hex.Y;
    if (X % 2 != 0) return {{{X, Y - 1}, {X + 1, Y - 1}, {X + 1, Y}, {X, Y + 1}, {X - 1, Y}, {X - 1, Y - 1}}};
    return {{{X, Y - 1}, {X + 1, Y}, {X + 1, Y + 1}, {X, Y + 1}, {X - 1, Y + 1}, {X - 1, Y}}};
}

bool Inside(HexCoord hex, std::int32_t W, std::int32_t H) { return hex.X >= 1 && hex.X <= W && hex.Y >= 1 && hex.Y <= H; }

// The distance and the line from a to b, both ways; `W` x `H` > 0 also checks
// the bounded line on a battlefield of that size (a and b on it).
void CheckLine(HexCoord a, HexCoord b, std::int32_t W = 0, std::int32_t H = 0) {
    const std::int32_t distance = HexDistance(a, b);
    Require(distance >= 0, "negative distance");
    Require(distance == HexDistance(b, a), "distance differs both ways");
    Require((distance == 0) == (a == b), "distance 0 only to the same hex");
    std::vector<std::vector<HexCoord>> lines{HexLine(a, b)};
    if (W > 0 && H > 0) lines.push_back(HexLine(a, b, W, H));
    for (std::size_t which = 0; which < lines.size(); ++which) {
        const std::vector<HexCoord>& line = lines[which];
        Require(line.size() == static_cast<std::size_t>(distance) + 1, "line length is not distance + 1");
        Require(line.front() == a && line.back() == b, "line does not run from a to b");
        for (std::size_t k = 0; k < line.size(); ++k) {
            Require(HexDistance(a, line[k]) == static_cast<std::int32_t>(k), "line hex not k steps from a");
            if (which == 1) Require(Inside(line[k], W, H), "bounded line runs off the battlefield");
            if (k == 0) continue;
            const std::optional<Side> side = SideTowards(line[k - 1], line[k]);
            Require(side.has_value(), "line step is not to a neighbour");
            Require(OffsetNeighbours(line[k - 1])[static_cast<std::size_t>(SideDigit(*side) - 1)] == line[k],
                    "line step across the wrong side");
            Require(SideTowards(line[k], line[k - 1]) == Opposite(*side), "step back is not across the opposite side");
        }
    }
}

// Neighbour and SideTowards of every hex of a W x H battlefield against the
// offset layout; each size once, since they depend on nothing else.
void CheckNeighbours(std::int32_t W, std::int32_t H) {
    static std::set<std::pair<std::int32_t, std::int32_t>> checked;
    if (!checked.insert({W, H}).second) return;
    for (std::int32_t Y = 1; Y <= H; ++Y) {
        for (std::int32_t X = 1; X <= W; ++X) {
            const std::array<HexCoord, 6> around = OffsetNeighbours({X, Y});
            for (Side side : AllSides) {
                const HexCoord expected = around[static_cast<std::size_t>(SideDigit(side) - 1)];
                const std::optional<HexCoord> next = Neighbour(W, H, X, Y, side);
                Require(next.has_value() == Inside(expected, W, H), "neighbour on or off the battlefield");
                if (!next) continue;
                Require(*next == expected, "neighbour across the wrong side");
                Require(SideTowards({X, Y}, *next) == side, "SideTowards a neighbour");
                const std::optional<HexCoord> back = Neighbour(W, H, next->X, next->Y, Opposite(side));
                Require(back && *back == HexCoord{X, Y}, "the opposite side does not lead back");
            }
        }
    }
}

// DroppingSides of every hex against its neighbours' elevations, and the
// elevation-change pictures against the search.
void CheckHexes(const Battlefield& m) {
    if (m.HexCount() <= 0) return;
    const std::int32_t W = m.TotalWidth, H = m.TotalHeight;
    CheckNeighbours(W, H);
    std::vector<std::vector<int>> changePictures(static_cast<std::size_t>(m.HexCount()) + 1);
    for (std::int32_t k = 1; k <= m.TerrainPictureCount(); ++k) {
        const TerrainPicture& picture = m.TerrainPictures[static_cast<std::size_t>(k)];
        if (picture.Layer != ElevationChange) continue;
        Require(picture.Group == TerrainGroup::Elevation, "elevation-change layer holds another picture");
        const HexPosition& at = m.TerrainImageHexes[static_cast<std::size_t>(k)];
        changePictures[static_cast<std::size_t>(at.Row * W + at.Column + 1)].push_back(picture.Index);
    }
    const auto elevation = [&](HexCoord hex) { return m.Hexes[static_cast<std::size_t>(m.HexIndex(hex.X, hex.Y))].Elevation; };
    std::vector<std::uint8_t> row(static_cast<std::size_t>(W));
    for (std::int32_t Y = 1; Y <= H; ++Y) {
        DroppingSideSetsOfRow(m, Y, row.data());
        for (std::int32_t X = 1; X <= W; ++X) {
            const int e = elevation({X, Y});
            std::string lower;
            if (e != 0) {
                const std::array<HexCoord, 6> around = OffsetNeighbours({X, Y});
                for (Side side : AllSides) {
                    const HexCoord next = around[static_cast<std::size_t>(SideDigit(side) - 1)];
                    if (Inside(next, W, H) && elevation(next) < e) lower += SideChar(side);
                }
            }
            const std::string sides = DroppingSides(m, X, Y);
            Require(sides == lower, "dropping sides differ from the neighbours' elevations");
            Require(SideSetText(DroppingSideSet(m, X, Y)) == sides, "the set of dropping sides differs from their text");
            Require(row[static_cast<std::size_t>(X - 1)] == DroppingSideSet(m, X, Y), "a row's sets differ from each hex's");
            const std::vector<int>& shown = changePictures[static_cast<std::size_t>(m.HexIndex(X, Y))];
            if (sides.empty()) {
                Require(shown.empty(), "an elevation-change picture where nothing drops");
            } else {
                Require(shown.size() == 1 && shown.front() == FindPictureByTag(TerrainGroup::Elevation, sides),
                        "elevation-change pictures are not those the search finds");
            }
        }
    }
}

// What the battlefield shows: every picture (hex, group, index, layer,
// feature) and label in a fixed order, and every hex's texts and elevation.
// The description is compared as text only where elevation notes can make
// it differ from its number.
struct BattlefieldShown {
    std::vector<std::tuple<std::int32_t, int, int, int, HexTextId>> Pictures;
    std::vector<std::pair<std::int32_t, std::string>> Labels;
    std::vector<std::tuple<HexTextId, std::string, HexTextId, int>> Hexes;
    bool operator==(const BattlefieldShown&) const = default;
};
BattlefieldShown Shown(const Battlefield& m) {
    BattlefieldShown shown;
    const auto hexOf = [&](const HexPosition& at) { return at.Row * m.TotalWidth + at.Column + 1; };
    for (std::int32_t k = 1; k <= m.TerrainPictureCount(); ++k) {
        const TerrainPicture& p = m.TerrainPictures[static_cast<std::size_t>(k)];
        shown.Pictures.emplace_back(hexOf(m.TerrainImageHexes[static_cast<std::size_t>(k)]), static_cast<int>(p.Group),
                                    p.Index, p.Layer, p.FeatureId);
    }
    for (std::int32_t k = 1; k <= m.ElevationLabelCount(); ++k)
        shown.Labels.emplace_back(hexOf(m.ElevationLabelHexes[static_cast<std::size_t>(k)]),
                                  m.ElevationLabels[static_cast<std::size_t>(k)]);
    std::sort(shown.Pictures.begin(), shown.Pictures.end());
    std::sort(shown.Labels.begin(), shown.Labels.end());
    shown.Hexes.reserve(static_cast<std::size_t>(m.HexCount()));
    for (std::int32_t i = 1; i <= m.HexCount(); ++i) {
        const HexTerrain& t = m.Hexes[static_cast<std::size_t>(i)];
        shown.Hexes.emplace_back(t.DescriptionId(), t.Elevation != 0 ? t.Description() : std::string(), t.FeatureId(),
                                 t.Elevation);
    }
    return shown;
}

// The sheet's text with the battlefield's objects, as Save Map Sheet As writes it.
std::string SavedText(const MapSheet& sheet, const Battlefield& m) {
    MapSheet withObjects = sheet;
    withObjects.Objects.clear();
    for (std::int32_t k = 1; k <= m.ObjectCount && k < static_cast<std::int32_t>(m.Objects.size()); ++k)
        withObjects.Objects.push_back(m.Objects[static_cast<std::size_t>(k)]);
    return SheetText(withObjects);
}

// A stroke, with the sheet's text before and after it, for undo and redo.
struct Step {
    std::vector<HexChange> Changes;
    std::string Before;
    std::string After;
};

class Editor {
public:
    // The battlefield loaded: the sheet the editor works on.
    void Displayed(bool fromSheet) {
        Battlefield& m = FuzzBattlefield();
        sheet_ = SheetFromBattlefield(m);
        sheet_.Objects.clear();
        fromSheet_ = fromSheet;
        for (std::int32_t Y = 1; Y <= sheet_.Height; ++Y)
            for (std::int32_t X = 1; X <= sheet_.Width; ++X)
                Require(sheet_.At(X, Y).Elevation == m.Hexes[static_cast<std::size_t>(m.HexIndex(X, Y))].Elevation,
                        "the sheet has another elevation than the battlefield");
        undo_.clear();
        redo_.clear();
        CheckBattlefield(FuzzBattlefield());
        CheckHexes(m);
        if (fromSheet_) CheckShowsItsRecords();
    }

    void Run(Bytes& ops) {
        while (!ops.Done() && FuzzBattlefield().HexCount() > 0) {
            switch (ops.Byte() % 10) {
                case 0: Stroke(ops); break;
                case 1: Undo(); break;
                case 2: Redo(); break;
                case 3: SaveAndReopen(); break;
                case 4: NewSheet(ops); break;
                case 5: Measure(ops); break;
                case 6: Lines(ops); break;
                case 7: Join(ops); break;
                case 8: FindByText(ops); break;
                default: CheckHexes(FuzzBattlefield()); break;
            }
            CheckBattlefield(FuzzBattlefield());
        }
        if (FuzzBattlefield().HexCount() > 0) {
            CheckHexes(FuzzBattlefield());
            if (fromSheet_) CheckShowsItsRecords();
        }
    }

    void NewSheet(Bytes& ops) {
        const std::int32_t W = ops.In(1, LargestSheetSize);
        const std::int32_t H = ops.In(1, std::min<std::int32_t>(LargestSheetSize, kLargestBattlefield / W));
        const std::string type = kBoardTypes[ops.Byte() % kBoardTypes.size()];
        const int before = Messages();
        FuzzBattlefield().ScenarioModified = false;
        Require(OpenSheetText(FuzzBattlefield(), Console(), "New Map Sheet", SheetText(EmptySheet(W, H, type)),
                              EditingLoad()),
                "a new sheet does not load");
        Require(Messages() == before, "a new sheet shows a message");
        const Battlefield& m = FuzzBattlefield();
        Require(m.TotalWidth == W && m.TotalHeight == H, "a new sheet has another size");
        Require(m.AreaType.size() > 1 && m.AreaType[1] == type, "a new sheet has another board type");
        Require(m.TerrainPictureCount() == 0 && m.ObjectCount == 0, "a new sheet is not empty");
        Displayed(true);
    }

private:
    Battlefield& Map() { return FuzzBattlefield(); }

    // A hex from -1 to the size + 1 on each axis: mostly on the battlefield, some just off it.
    HexCoord AnyHex(Bytes& ops) {
        const std::int32_t X = ops.In(-1, Map().TotalWidth + 1);
        const std::int32_t Y = ops.In(-1, Map().TotalHeight + 1);
        return {X, Y};
    }
    HexCoord HexOn(Bytes& ops) {
        const std::int32_t X = ops.In(1, Map().TotalWidth);
        const std::int32_t Y = ops.In(1, Map().TotalHeight);
        return {X, Y};
    }

    static std::string Tag(TerrainGroup group, std::uint8_t choice) {
        const auto& pictures = GroupInfo(group).Pictures;
        if (choice == 0xFF) return "nosuchtag";
        return pictures[choice % pictures.size()].Tag;
    }

    SheetTool Tool(Bytes& ops) {
        SheetTool tool;
        tool.Kind = static_cast<ToolKind>(ops.Byte() % 8);
        const std::uint8_t choice = ops.Byte();
        switch (tool.Kind) {
            case ToolKind::Terrain:
                tool.Value = choice == 0xFF ? "bigmountain" : WholeHexKeywords()[choice % WholeHexKeywords().size()];
                break;
            case ToolKind::Arrow: tool.Value = Tag(TerrainGroup::Arrow, choice); break;
            case ToolKind::Atmosphere: tool.Value = Tag(TerrainGroup::Atmosphere, choice); break;
            default: break;
        }
        return tool;
    }

    void Stroke(Bytes& ops) {
        const SheetTool tool = Tool(ops);
        const std::uint8_t stepChoice = ops.Byte();
        // The window's buttons raise and lower by one; larger steps try the format's limits.
        const int step = stepChoice < 200 ? (stepChoice % 2 ? -1 : 1) : stepChoice % 41 - 20;
        // Brushes of every size, and a few beyond them.
        const int brush = stepChoice / 2 % 7;
        const std::string before = SheetText(sheet_);
        Step done;
        {
            SheetStroke stroke(sheet_, Map(), tool, step, brush);
            const int reaches = 1 + ops.Byte() % 16;
            for (int r = 0; r < reaches && !ops.Done(); ++r) {
                if (ops.Byte() == 0xFF) {
                    stroke.Leave();
                    continue;
                }
                const HexCoord hex = AnyHex(ops);
                const SheetHex was = sheet_.Contains(hex.X, hex.Y) ? sheet_.At(hex.X, hex.Y) : SheetHex{};
                const std::vector<HexCoord> changed = stroke.Reach(hex);
                for (const HexCoord& c : changed) Require(sheet_.Contains(c.X, c.Y), "a stroke changed a hex off the sheet");
                if (!sheet_.Contains(hex.X, hex.Y)) {
                    Require(changed.empty(), "a hex off the sheet changed something");
                    continue;
                }
                const SheetHex& now = sheet_.At(hex.X, hex.Y);
                if (tool.Kind == ToolKind::Pointer) Require(changed.empty(), "the pointer changed a hex");
                if (tool.Kind == ToolKind::Eraser) Require(now.Empty(), "an erased hex keeps records");
                if (tool.Kind == ToolKind::Elevation)
                    Require(now.Elevation >= LowestElevation && now.Elevation <= HighestElevation,
                            "elevation beyond the format's limits");
                if (tool.Kind == ToolKind::Terrain && !WholeHexDescription(tool.Value).empty())
                    Require(!now.Features.empty() && now.Features.front() == tool.Value, "terrain not painted first");
                if (tool.Kind == ToolKind::Road || tool.Kind == ToolKind::Creek) {
                    const FeatureKind kind = tool.Kind == ToolKind::Road ? FeatureKind::Road : FeatureKind::Creek;
                    // Drawing only ever adds sides to the hex's road or creek.
                    const std::string had = JoinedSides(was, kind), has = JoinedSides(now, kind);
                    Require(std::includes(has.begin(), has.end(), had.begin(), had.end()), "a road or creek lost a side");
                }
            }
            done.Changes = stroke.Changes();
            // A refused step says in words which way the road or creek may go.
            if (!stroke.Hint().empty())
                Require(stroke.Hint().rfind("A ", 0) == 0 &&
                            stroke.Hint().find(" cannot turn between neighbouring sides: this one runs to ") !=
                                std::string::npos,
                        "hint text");
        }
        for (const HexChange& change : done.Changes) {
            Require(sheet_.Contains(change.Hex.X, change.Hex.Y), "a change off the sheet");
            Require(sheet_.At(change.Hex.X, change.Hex.Y) == change.After, "a change's records are not the hex's");
        }
        done.Before = before;
        done.After = SheetText(sheet_);
        if (done.Changes.empty()) {
            Require(done.After == before, "a stroke without changes changed the sheet");
            return;
        }
        undo_.push_back(std::move(done));
        redo_.clear();
    }

    void Undo() {
        if (undo_.empty()) return;
        Step step = std::move(undo_.back());
        undo_.pop_back();
        ApplyHexChanges(sheet_, Map(), step.Changes, true);
        Require(SheetText(sheet_) == step.Before, "undo does not put back every hex");
        redo_.push_back(std::move(step));
    }

    void Redo() {
        if (redo_.empty()) return;
        Step step = std::move(redo_.back());
        redo_.pop_back();
        ApplyHexChanges(sheet_, Map(), step.Changes, false);
        Require(SheetText(sheet_) == step.After, "redo does not make the stroke again");
        undo_.push_back(std::move(step));
    }

    // The battlefield shows exactly what the sheet's records say: the sheet
    // made from it is the sheet, and loading the sheet's text shows the same.
    void CheckShowsItsRecords() {
        MapSheet fromBattlefield = SheetFromBattlefield(Map());
        fromBattlefield.Objects.clear();
        Require(SheetText(fromBattlefield) == SheetText(sheet_), "the battlefield does not show the sheet's records");
    }

    // Save Map Sheet As, then open what was written: no message, the same
    // battlefield, and the same bytes written again.
    void SaveAndReopen() {
        Battlefield& m = Map();
        if (m.TotalWidth > LargestSheetSize || m.TotalHeight > LargestSheetSize) return;  // refused before writing
        if (fromSheet_) CheckShowsItsRecords();
        const std::string text = SavedText(sheet_, m);
        std::int32_t rows = 0;
        Require(SheetText(sheet_, [&](std::int32_t row) { Require(row == ++rows, "rows told out of order"); }) ==
                    SheetText(sheet_),
                "the progress of writing changes the text");
        Require(rows == sheet_.Height, "not every row told");
        const BattlefieldShown shownBefore = fromSheet_ ? Shown(m) : BattlefieldShown{};
        const int before = Messages();
        m.ScenarioModified = false;
        Require(OpenSheetText(FuzzBattlefield(), Console(), kSheetName, text, EditingLoad()), "a written sheet does not load");
        Require(Messages() == before, "a written sheet shows a message when it is read back");
        Require(m.TotalWidth == sheet_.Width && m.TotalHeight == sheet_.Height, "a written sheet reads back another size");
        if (fromSheet_) Require(Shown(m) == shownBefore, "a written sheet reads back showing something else");
        Require(SavedText(SheetFromBattlefield(m), m) == text, "a written sheet read back writes other bytes");
        Displayed(true);
    }

    void Measure(Bytes& ops) {
        const Battlefield& m = Map();
        const HexCoord from = HexOn(ops), to = HexOn(ops);
        CheckLine(from, to, m.TotalWidth, m.TotalHeight);
        const HexMeasurement measured = MeasureHexes(m, from, to);
        Require(measured.Range == HexDistance(from, to), "range is not the distance");
        Require(measured.Path == HexLine(from, to, m.TotalWidth, m.TotalHeight), "path is not the bounded line");
        Require(measured.PathLabels.size() == measured.Path.size(), "a label for every hex of the path");
        const auto elevation = [&](HexCoord hex) { return m.Hexes[static_cast<std::size_t>(m.HexIndex(hex.X, hex.Y))].Elevation; };
        Require(measured.FromElevation == elevation(from) && measured.ToElevation == elevation(to), "end elevations");
        Require(measured.Highest.has_value() == (measured.Path.size() > 2), "a highest hex only when hexes lie between");
        std::int32_t between = 0;
        for (std::size_t k = 1; k + 1 < measured.Path.size(); ++k) {
            ++between;
            Require(elevation(measured.Path[k]) <= measured.HighestElevation, "a hex between stands above the highest");
        }
        if (measured.Highest) {
            Require(elevation(*measured.Highest) == measured.HighestElevation, "the highest hex's elevation");
            const auto first = std::find(measured.Path.begin() + 1, measured.Path.end() - 1, *measured.Highest);
            Require(first != measured.Path.end() - 1, "the highest hex is not between");
            for (auto it = measured.Path.begin() + 1; it != first; ++it)
                Require(elevation(*it) < measured.HighestElevation, "the highest hex is not the one nearest the start");
        }
        std::int32_t crossed = 0;
        for (const TerrainCrossed& c : measured.Crosses) {
            Require(c.Hexes >= 1 && !c.Description.empty() && c.Description != "Clear", "terrain crossed");
            crossed += c.Hexes;
        }
        Require(crossed <= between, "more terrain crossed than hexes between");
        const std::string status = MeasurementStatusText(measured);
        Require(status.rfind("Range " + std::to_string(measured.Range) + ": ", 0) == 0, "status text");
        // The labels of the path lead back to its hexes.
        for (std::size_t k = 0; k < measured.Path.size(); ++k) {
            const std::optional<HexCoord> found = HexFromLabel(m, measured.PathLabels[k]);
            Require(found && *found == measured.Path[k], "a hex label does not lead back to its hex");
        }
        const std::string summary = MeasurementSummary(measured);
        Require(status.size() > summary.size() && status.compare(status.size() - summary.size(), summary.size(), summary) == 0,
                "the status text ends in the summary");
        Require((summary.find("| crosses no terrain") != std::string::npos) == measured.Crosses.empty(), "summary of terrain");
    }

    void Lines(Bytes& ops) {
        // A battlefield of its own size, up to several areas across and down.
        const std::int32_t W = ops.In(1, 300), H = ops.In(1, 300);
        const int count = 1 + ops.Byte() % 8;
        for (int k = 0; k < count && !ops.Done(); ++k) {
            const HexCoord a{ops.In(1, W), ops.In(1, H)}, b{ops.In(1, W), ops.In(1, H)};
            CheckLine(a, b, W, H);
            // Unbounded lines between any two hexes, off the battlefield and below 1 too.
            CheckLine({ops.In(-400, 400), ops.In(-400, 400)}, {ops.In(-400, 400), ops.In(-400, 400)});
        }
    }

    void Join(Bytes& ops) {
        const HexCoord a = HexOn(ops);
        const Side side = AllSides[ops.Byte() % 6];
        const std::uint8_t kindChoice = ops.Byte();
        const FeatureKind kind = kindChoice % 3 == 0 ? FeatureKind::Road
                                 : kindChoice % 3 == 1 ? FeatureKind::Creek
                                                       : static_cast<FeatureKind>(kindChoice % 6);
        const std::optional<HexCoord> b = Neighbour(Map(), a.X, a.Y, side);
        const SheetHex& from = sheet_.At(a.X, a.Y);
        const SheetHex to = b ? sheet_.At(b->X, b->Y) : SheetHex{};
        const JoinResult joined = JoinAcross(from, to, kind, side);
        if (!joined.Joined) {
            Require(joined.From == from && joined.To == to, "a refused join changed a hex");
            if (kind == FeatureKind::Road || kind == FeatureKind::Creek)
                Require(!joined.Hint.empty(), "a refused join gives no hint");
            return;
        }
        Require(kind == FeatureKind::Road || kind == FeatureKind::Creek, "only roads and creeks join");
        Require(JoinedSides(joined.From, kind).find(SideChar(side)) != std::string::npos, "the first hex lacks the side");
        Require(JoinedSides(joined.To, kind).find(SideChar(Opposite(side))) != std::string::npos,
                "the second hex lacks the opposite side");
        for (const SheetHex* hex : {&joined.From, &joined.To}) {
            int pieces = 0;
            for (const std::string& feature : hex->Features) pieces += SplitFeature(feature).Kind == kind;
            Require(pieces == 1, "a joined hex holds more than one piece of its kind");
        }
        // Joining the same side again changes nothing.
        const JoinResult again = JoinAcross(joined.From, joined.To, kind, side);
        Require(again.Joined && again.From == joined.From && again.To == joined.To, "joining twice differs");
        // Touching with every single-hex tool keeps the hex's records well formed.
        for (const SheetTool& tool : {SheetTool{ToolKind::Elevation, ""}, SheetTool{ToolKind::Eraser, ""},
                                      SheetTool{ToolKind::Road, ""}, SheetTool{ToolKind::Pointer, ""}}) {
            const SheetHex touched = TouchHex(joined.From, tool, kindChoice % 41 - 20);
            if (tool.Kind == ToolKind::Road || tool.Kind == ToolKind::Pointer)
                Require(touched == joined.From, "a tool that works on no single hex changed one");
        }
    }

    void FindByText(Bytes& ops) {
        const Battlefield& m = Map();
        std::string text;
        const int length = ops.Byte() % 12;
        for (int k = 0; k < length; ++k) text += static_cast<char>(ops.Byte());
        for (const std::optional<HexCoord>& found : {HexFromText(m, text), HexFromLabel(m, text)}) {
            if (found) Require(Inside(*found, m.TotalWidth, m.TotalHeight), "a text names a hex off the battlefield");
        }
        const HexCoord hex = HexOn(ops);
        // One hex of the battlefield as a sheet hex: as in the whole sheet made from it.
        const MapSheet whole = SheetFromBattlefield(m);
        Require(SheetHexFromBattlefield(m, hex.X, hex.Y) == whole.At(hex.X, hex.Y), "one hex differs from the whole sheet's");
        if (fromSheet_) Require(SheetHexFromBattlefield(m, hex.X, hex.Y) == sheet_.At(hex.X, hex.Y), "one hex's records");
        Require(SheetHexFromBattlefield(m, 0, hex.Y).Empty() && SheetHexFromBattlefield(m, hex.X, m.TotalHeight + 1).Empty(),
                "a hex off the battlefield has records");
        for (const std::string& line : HexRecords(hex.X, hex.Y, whole.At(hex.X, hex.Y)))
            Require(line.rfind("terrain," + std::to_string(hex.X) + "," + std::to_string(hex.Y) + ",", 0) == 0,
                    "a record of another hex");
        const std::optional<HexCoord> byNumbers =
            HexFromText(m, std::to_string(hex.X) + " , " + std::to_string(hex.Y));
        Require(byNumbers && *byNumbers == hex, "X,Y does not name its hex");
        const std::optional<HexCoord> byLabel = HexFromText(m, HexLabel(m, hex.X, hex.Y));
        Require(byLabel && *byLabel == hex, "a hex label does not name its hex");
        Labels(ops);
    }

    // Labels of a battlefield of many areas, made up without loading it: up
    // to 40 x 30 areas, so the labels take one, two or three letters; areas
    // of odd width take one column more, the seam's.
    void Labels(Bytes& ops) {
        Battlefield m;
        m.DisplayAreasAcross = ops.In(1, 40);
        m.DisplayAreasDown = ops.In(1, 30);
        m.SubmapWidth = ops.In(1, 99);
        m.SubmapStride = m.SubmapWidth % 2 != 0 ? m.SubmapWidth + 1 : m.SubmapWidth;
        m.SubmapHeight = ops.In(1, 99);
        m.TotalWidth = m.SubmapWidth + m.SubmapStride * (m.DisplayAreasAcross - 1);
        m.TotalHeight = m.DisplayAreasDown * m.SubmapHeight;
        const int count = 1 + ops.Byte() % 8;
        for (int k = 0; k < count && !ops.Done(); ++k) {
            const HexCoord hex{ops.In(1, m.TotalWidth), ops.In(1, m.TotalHeight)};
            std::string label = HexLabel(m, hex.X, hex.Y);
            const std::optional<HexCoord> found = HexFromLabel(m, label);
            Require(found && *found == hex, "a label of a battlefield of many areas does not name its hex");
            for (char& ch : label)
                if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
            Require(HexFromText(m, " " + label + " ") == found, "a label in small letters names another hex");
        }
    }

    MapSheet sheet_;
    bool fromSheet_ = false;
    std::vector<Step> undo_;
    std::vector<Step> redo_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;

    const std::uint8_t choice = data[0];
    const std::size_t opCount = std::min<std::size_t>(data[1], size - 2);
    Bytes ops(data + 2, opCount);
    std::string_view rest(reinterpret_cast<const char*>(data + 2 + opCount), size - 2 - opCount);

    Editor editor;
    if (choice & 0x40) {
        MemoryFiles().clear();
        editor.NewSheet(ops);
    } else {
        const int across = (choice & 1) ? 2 : 1;
        const int down = (choice & 2) ? 2 : 1;
        AddGridAreas(
            FuzzBattlefield(), across, down, rest, [](int a) { return "/maps/area" + std::to_string(a) + ".map"; },
            [&](int a) {
                const int shift = 2 + (a - 1) % 2 * 2;
                return std::pair<bool, bool>{(choice >> shift) & 1, (choice >> (shift + 1)) & 1};
            });
        LoadBattlefield(FuzzBattlefield(), Console(), EditingLoad());
        CheckBattlefield(FuzzBattlefield());
        if (FuzzBattlefield().HexCount() <= 0 || FuzzBattlefield().HexCount() > kLargestBattlefield) return 0;
        editor.Displayed(false);
    }
    editor.Run(ops);
    return 0;
}
