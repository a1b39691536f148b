#pragma once
// The rules a group plays by, as data: what a move costs and what blocks
// sight, by terrain class (the hex's terrain as the status line describes
// it, without the elevation part: "Heavy Woods", "Clear", "Water", ...).
//
// A rules file is a JSON object; every key is optional:
//
//     { "move":  { "enter": {"Clear": 1}, "default": 1, "climb": 1, "descend": 0, "turn": 1,
//                  "road": 1, "impassable": [], "max_climb": 9 },
//       "sight": { "eye": 1, "height": {}, "cost": {}, "blocked_at": 0 } }
//
// Values are whole numbers. Costs, the eye, max_climb and blocked_at are not
// negative; a terrain height may be (a ditch, a sunken road).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct MoveRules {
    std::map<std::string, std::int64_t> Enter{{"Clear", 1}};  // cost to enter a hex of a class
    std::int64_t Default = 1;   // cost to enter a hex of a class not in Enter
    std::int64_t Climb = 1;     // added per level up
    std::int64_t Descend = 0;   // added per level down
    std::int64_t Turn = 1;      // turning by one side
    std::int64_t Road = 1;      // entering along a road, instead of the class's cost
    std::vector<std::string> Impassable;
    std::int64_t MaxClimb = 9;  // more levels up than this in one step cannot be entered
    bool operator==(const MoveRules&) const = default;
};

struct SightRules {
    std::int64_t Eye = 1;                         // an eye stands this high above its hex
    std::map<std::string, std::int64_t> Height;   // terrain standing above the ground
    std::map<std::string, std::int64_t> Cost;     // what looking through a hex costs
    std::int64_t BlockedAt = 0;                   // above 0: this much cost blocks sight
    bool operator==(const SightRules&) const = default;
};

struct GameRules {
    MoveRules Move;
    SightRules Sight;
    bool operator==(const GameRules&) const = default;

    std::int64_t EnterCost(const std::string& terrainClass) const;
    bool Impassable(const std::string& terrainClass) const;
    std::int64_t TerrainHeight(const std::string& terrainClass) const;
    std::int64_t SightCost(const std::string& terrainClass) const;
};

// The largest value a rule may have, so that sums over long paths stay exact.
inline constexpr std::int64_t LargestRuleValue = 1000000;
// Rules files are small; a larger text is refused unread.
inline constexpr std::size_t LargestRulesText = 1 << 20;

struct RulesReading {
    std::optional<GameRules> Rules;
    std::string Error;  // why there are none: names the key at fault
};

// Reads the text of a rules file. An unknown key, a value of the wrong type,
// a negative cost or a value above LargestRuleValue is an error that names
// the key ("move.enter.Heavy Woods"); so is text that is not JSON.
RulesReading ReadRules(std::string_view text);

// The text of a rules file holding every key, readable by ReadRules.
std::string RulesText(const GameRules& rules);
