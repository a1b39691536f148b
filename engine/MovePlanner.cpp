/*
 * Finds the cheapest moves over the hex grid, counting both steps and turns. MoveNetwork first
 * copies terrain costs, elevations and road sides out of the battlefield and the rules, so later
 * changes to either need a new network. MovePlan then runs Dijkstra's search once, in its
 * constructor, over states that pair a hex with one of six facings. Its queries only read the
 * costs and predecessors that search left behind.
 */
#include "MovePlanner.h"

#include "HexMeasure.h"
#include "basMap.h"

#include <functional>
#include <queue>
#include <utility>

namespace {

// Side digits run from 1 to 6, so digit 1 is bit 0 and digit 6 is bit 5; a hex's roads fit in one
// byte.
unsigned SideBit(Side side) { return 1u << (SideDigit(side) - 1); }

}  // namespace

MoveNetwork::MoveNetwork(const Battlefield& m, const GameRules& rules)
    : width_(std::max(m.TotalWidth, 0)),
      height_(std::max(m.TotalHeight, 0)),
      road_(rules.Move.Road),
      climb_(rules.Move.Climb),
      descend_(rules.Move.Descend),
      maxClimb_(rules.Move.MaxClimb),
      turn_(rules.Move.Turn) {
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    enter_.resize(count);
    elevation_.resize(count);
    roads_.assign(count, 0);
    for (std::int32_t Y = 1; Y <= height_; ++Y) {
        for (std::int32_t X = 1; X <= width_; ++X) {
            const HexCoord hex{X, Y};
            const std::string& terrainClass = TerrainClass(m, hex);
            // -1 marks an impassable hex; StepCost takes any negative value as no entry.
            enter_[Index(hex)] = rules.Impassable(terrainClass) ? -1 : rules.EnterCost(terrainClass);
            elevation_[Index(hex)] = static_cast<std::int16_t>(HexElevation(m, hex));
        }
    }
    // A hex's roads are its road pictures (those of its records and those the
    // seams carried across), each named by the sides it leaves by.
    const TerrainGroupInfo& roadGroup = GroupInfo(TerrainGroup::Road);
    const std::size_t pictures = std::min(m.TerrainPictures.size(), m.TerrainImageHexes.size());
    for (std::size_t k = 1; k < pictures; ++k) {
        const TerrainPicture& picture = m.TerrainPictures[k];
        // The index is checked before it is used to look up the picture's tag below.
        if (picture.Group != TerrainGroup::Road || picture.Index < 0 ||
            static_cast<std::size_t>(picture.Index) >= roadGroup.Pictures.size())
            continue;
        const HexPosition where = m.TerrainImageHexes[k];
        if (where.Column < 0 || where.Column >= width_ || where.Row < 0 || where.Row >= height_) continue;
        // Picture positions count from 0 and HexCoord from 1. The bits are added to those already
        // there, so several road pictures on one hex join up.
        std::uint8_t& sides = roads_[Index({where.Column + 1, where.Row + 1})];
        // Each digit of the tag is a side: "25" sets 2 and 16, giving 18. Characters that name no
        // side are ignored.
        for (char digit : roadGroup.Pictures[static_cast<std::size_t>(picture.Index)].Tag) {
            if (const std::optional<Side> side = SideFromChar(digit))
                sides |= static_cast<std::uint8_t>(SideBit(*side));
        }
    }
}

unsigned MoveNetwork::RoadSides(HexCoord hex) const {
    if (hex.X < 1 || hex.X > width_ || hex.Y < 1 || hex.Y > height_) return 0;
    return roads_[Index(hex)];
}

// The cost of one step forward, or nothing when it leaves the map, enters impassable terrain or
// climbs too far. It depends on direction, since climbing and descending have their own rates.
std::optional<std::int64_t> MoveNetwork::StepCost(HexCoord from, Side side) const {
    if (from.X < 1 || from.X > width_ || from.Y < 1 || from.Y > height_) return std::nullopt;
    const std::optional<HexCoord> to = Neighbour(width_, height_, from.X, from.Y, side);
    if (!to) return std::nullopt;
    const std::int64_t enter = enter_[Index(*to)];
    // Tested before roads are looked at, so a road does not open an impassable hex.
    if (enter < 0) return std::nullopt;
    const std::int64_t rise = static_cast<std::int64_t>(elevation_[Index(*to)]) - elevation_[Index(from)];
    // Limits climbs only; a drop makes rise negative and is paid for by the level.
    if (rise > maxClimb_) return std::nullopt;
    // The road must leave this hex by the side and enter the next by the opposite one; a road on
    // one hex alone does not count.
    const bool alongRoad =
        (roads_[Index(from)] & SideBit(side)) != 0 && (roads_[Index(*to)] & SideBit(Opposite(side))) != 0;
    const std::int64_t levels = rise > 0 ? rise * climb_ : -rise * descend_;
    // A road replaces the cost of the terrain but not that of the levels: with road 1, climb 2 and
    // a rise of 2, the step costs 1 + 2 * 2 = 5.
    return (alongRoad ? road_ : enter) + levels;
}

// A facing that is no side digit becomes 0, which stands for any facing.
MovePlan::MovePlan(const MoveNetwork& network, HexCoord start, int facing, std::optional<std::int64_t> limit)
    : width_(network.Width()), height_(network.Height()), start_(start), facing_(SideFromDigit(facing) ? facing : 0) {
    const std::size_t hexes = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    // -1 means not reached in cost_ and no predecessor in previous_. A start off the map leaves
    // every state that way.
    cost_.assign(hexes * 6, -1);
    previous_.assign(hexes * 6, -1);
    if (start.X < 1 || start.X > width_ || start.Y < 1 || start.Y > height_) return;
    auto stateOf = [this](HexCoord hex, Side side) { return State(hex, SideDigit(side)); };
    using Entry = std::pair<std::int64_t, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    for (Side side : AllSides) {
        // Without a given facing, all six start states cost 0, so the first turn is free.
        if (facing_ != 0 && SideDigit(side) != facing_) continue;
        cost_[stateOf(start, side)] = 0;
        open.push({0, stateOf(start, side)});
    }
    auto reach = [&](std::size_t state, std::size_t from, std::int64_t cost) {
        if (limit && cost > *limit) return;
        // An equal cost is turned away as well, so turns that cost nothing cannot go round for
        // ever.
        if (cost_[state] >= 0 && cost_[state] <= cost) return;
        cost_[state] = cost;
        previous_[state] = static_cast<std::int32_t>(from);
        open.push({cost, state});
    };
    while (!open.empty()) {
        const auto [cost, state] = open.top();
        open.pop();
        if (cost != cost_[state]) continue;  // reached more cheaply since
        const HexCoord hex = HexOfState(state);
        const Side side = *SideFromDigit(static_cast<int>(state % 6) + 1);
        // Turns go one side at a time, so facing about takes three of them and is paid three
        // times.
        reach(stateOf(hex, Rotate(side, 1)), state, cost + network.TurnCost());
        reach(stateOf(hex, Rotate(side, -1)), state, cost + network.TurnCost());
        if (const std::optional<std::int64_t> step = network.StepCost(hex, side)) {
            // StepCost gave a value, so this neighbour exists and can be used unchecked. The unit
            // keeps its facing as it steps.
            const std::optional<HexCoord> next = Neighbour(width_, height_, hex.X, hex.Y, side);
            reach(stateOf(*next, side), state, cost + *step);
        }
    }
}

// Six states in a row for each hex: at width 10, hex (3, 2) with facing 4 is 12 * 6 + 3 = 75. The
// hex must be on the map and the facing from 1 to 6.
std::size_t MovePlan::State(HexCoord hex, int facing) const {
    const std::size_t index =
        static_cast<std::size_t>(hex.Y - 1) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(hex.X - 1);
    return index * 6 + static_cast<std::size_t>(facing - 1);
}

// Undoes State: 75 / 6 = 12, which at width 10 is hex (3, 2); the facing is 75 % 6 + 1 = 4.
HexCoord MovePlan::HexOfState(std::size_t state) const {
    const std::size_t index = state / 6;
    return {static_cast<std::int32_t>(index % static_cast<std::size_t>(width_)) + 1,
            static_cast<std::int32_t>(index / static_cast<std::size_t>(width_)) + 1};
}

std::optional<std::size_t> MovePlan::BestState(HexCoord hex) const {
    if (hex.X < 1 || hex.X > width_ || hex.Y < 1 || hex.Y > height_) return std::nullopt;
    const std::size_t first = State(hex, 1);
    // Of equal costs, the facing the last move arrived with: a unit that may
    // turn for nothing does not end turned away for no reason.
    auto turnedLast = [this, first](std::size_t state) {
        // A turn shows as a predecessor on the same hex. Start states have none and count as not
        // turned.
        const std::int32_t before = previous_[state];
        return before >= 0 && static_cast<std::size_t>(before) / 6 == first / 6;
    };
    std::optional<std::size_t> best;
    for (std::size_t state = first; state < first + 6; ++state) {
        if (cost_[state] < 0) continue;
        const bool cheaper = !best || cost_[state] < cost_[*best];
        // Among equal costs, a state reached by a step displaces one reached by a turn; otherwise
        // the lowest facing stays.
        const bool asCheapWithoutATurn = best && cost_[state] == cost_[*best] && turnedLast(*best) && !turnedLast(state);
        if (cheaper || asCheapWithoutATurn) best = state;
    }
    return best;
}

std::optional<std::int64_t> MovePlan::CostTo(HexCoord hex) const {
    const std::optional<std::size_t> best = BestState(hex);
    if (!best) return std::nullopt;
    return cost_[*best];
}

std::optional<PlannedPath> MovePlan::PathTo(HexCoord hex) const {
    const std::optional<std::size_t> best = BestState(hex);
    if (!best) return std::nullopt;
    PlannedPath path;
    path.Cost = cost_[*best];
    if (hex == start_ && path.Cost == 0) {
        // Standing still: the unit keeps the facing it has.
        path.Hexes = {start_};
        // This is 0 when the plan was made without a facing.
        path.Facing = facing_;
        return path;
    }
    path.Facing = static_cast<int>(*best % 6) + 1;
    // Follows the predecessors from the goal back to a start state, whose -1 ends the loop; the
    // list is therefore reversed afterwards.
    for (std::int64_t state = static_cast<std::int64_t>(*best); state >= 0;
         state = previous_[static_cast<std::size_t>(state)]) {
        const HexCoord step = HexOfState(static_cast<std::size_t>(state));
        // Turning gives several states on one hex, which is listed once.
        if (path.Hexes.empty() || !(path.Hexes.back() == step)) path.Hexes.push_back(step);
    }
    std::reverse(path.Hexes.begin(), path.Hexes.end());
    return path;
}

// Lists the hexes row by row, including the start when it is on the map.
std::vector<HexCoord> MovePlan::Reached() const {
    std::vector<HexCoord> reached;
    for (std::int32_t Y = 1; Y <= height_; ++Y)
        for (std::int32_t X = 1; X <= width_; ++X)
            if (BestState({X, Y})) reached.push_back({X, Y});
    return reached;
}
