#pragma once
// Planning a unit's move by a game's rules. A unit stands on a hex with a
// facing. Turning by one side costs the rules' turn; moving forward into the
// neighbour it faces costs that hex's enter cost (the rules' road when both
// hexes' roads join across the shared side), plus climb per level up and
// descend per level down. A hex of an impassable class, or more than
// max_climb levels up, cannot be entered. Facing 0 (none) may start facing
// any side at no cost. The cheapest path is found over hex and facing.

#include "GameRules.h"
#include "HexSides.h"

#include <cstdint>
#include <optional>
#include <vector>

struct Battlefield;

// What every step on one battlefield costs by one set of rules, worked out
// once for all the searches over it.
class MoveNetwork {
public:
    MoveNetwork(const Battlefield& battlefield, const GameRules& rules);

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    // The cost of stepping forward from `from` across `side`, or nothing when
    // that hex lies off the battlefield or cannot be entered from here.
    std::optional<std::int64_t> StepCost(HexCoord from, Side side) const;
    std::int64_t TurnCost() const { return turn_; }
    // The sides of the hex that its roads leave by (bit n - 1 for side n).
    unsigned RoadSides(HexCoord hex) const;

private:
    std::size_t Index(HexCoord hex) const {
        return static_cast<std::size_t>(hex.Y - 1) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(hex.X - 1);
    }

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<std::int64_t> enter_;   // per hex; -1 when impassable
    std::vector<std::int16_t> elevation_;
    std::vector<std::uint8_t> roads_;
    std::int64_t road_ = 1, climb_ = 1, descend_ = 0, maxClimb_ = 9, turn_ = 1;
};

struct PlannedPath {
    std::int64_t Cost = 0;
    std::vector<HexCoord> Hexes;  // from the start to the end, both included; no hex twice in a row
    int Facing = 0;               // the facing on arrival (0 when the unit never moved from a start without one)
};

// The cheapest costs from one start to every hex, up to an optional limit.
class MovePlan {
public:
    // facing: 0 (none) or 1 to 6. limit: hexes costing more are not reached.
    MovePlan(const MoveNetwork& network, HexCoord start, int facing, std::optional<std::int64_t> limit = {});

    // The least cost of reaching a hex at any facing, or nothing.
    std::optional<std::int64_t> CostTo(HexCoord hex) const;
    // The cheapest path to a hex, or nothing when it cannot be reached. Of
    // equal costs, it ends with the facing of its last move rather than a
    // turn, then with the lowest facing.
    std::optional<PlannedPath> PathTo(HexCoord hex) const;
    // Every hex reached, row by row.
    std::vector<HexCoord> Reached() const;

private:
    // A search state: a hex (on the battlefield) and a facing 1 to 6.
    std::size_t State(HexCoord hex, int facing) const;
    HexCoord HexOfState(std::size_t state) const;
    std::optional<std::size_t> BestState(HexCoord hex) const;

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    HexCoord start_;
    int facing_ = 0;
    std::vector<std::int64_t> cost_;     // per hex and facing: (index * 6 + facing - 1); -1 unreached
    std::vector<std::int32_t> previous_;  // the state before, -1 at the start
};
