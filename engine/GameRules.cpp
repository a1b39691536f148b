/*
 * Turns the JSON text of a rules file into a GameRules value and back, and looks up terrain
 * classes in it. ReadRules parses the text and passes the "move" and "sight" sections to
 * ReadSection, which finds the reader for a key in the table from MoveKeys or SightKeys. A reader
 * reports a bad value by throwing RulesError, which ReadRules catches and turns into a message.
 * RulesText writes the same keys by hand, so a key added to a table has to be added there as well.
 */
#include "GameRules.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

namespace {

// A class missing from the map yields the fallback, and since find is used the map gains no entry
// by being asked. Names must match exactly, so "clear" does not find "Clear".
template <typename Map>
std::int64_t ValueOr(const Map& map, const std::string& key, std::int64_t otherwise) {
    const auto found = map.find(key);
    return found == map.end() ? otherwise : found->second;
}

// A read that failed, with the reason.
struct RulesError {
    std::string Text;
};

// What a value may be: any whole number, or one that is not negative.
enum class Sign { Any, NotNegative };

// key is the full path used in the message, such as "move.climb". A number written 2.0 is refused,
// since the parser keeps it as floating point.
std::int64_t WholeNumber(const Json& value, const std::string& key, Sign sign) {
    if (!value.is_number_integer()) throw RulesError{"'" + key + "' must be a whole number"};
    // The parser keeps whole numbers without a minus sign as unsigned. The limit is tested before
    // the cast, as 18446744073709551615 would otherwise turn into -1 and slip under it.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(LargestRuleValue))
            throw RulesError{"'" + key + "' must be at most " + std::to_string(LargestRuleValue)};
        return static_cast<std::int64_t>(number);
    }
    const auto number = value.get<std::int64_t>();
    if (sign == Sign::NotNegative && number < 0) throw RulesError{"'" + key + "' must not be negative"};
    if (number > LargestRuleValue)
        throw RulesError{"'" + key + "' must be at most " + std::to_string(LargestRuleValue)};
    if (number < -LargestRuleValue)
        throw RulesError{"'" + key + "' must be at least " + std::to_string(-LargestRuleValue)};
    return number;
}

// A table of terrain classes and their values.
std::map<std::string, std::int64_t> ClassTable(const Json& value, const std::string& key, Sign sign) {
    if (!value.is_object()) throw RulesError{"'" + key + "' must be an object of terrain classes and numbers"};
    std::map<std::string, std::int64_t> table;
    for (const auto& [name, number] : value.items()) table[name] = WholeNumber(number, key + "." + name, sign);
    return table;
}

// Order and repeats are kept as written. A wrong entry is named by its index from 0: in ["Water",
// 5] under "impassable" it is 'move.impassable[1]'.
std::vector<std::string> ClassList(const Json& value, const std::string& key) {
    if (!value.is_array()) throw RulesError{"'" + key + "' must be a list of terrain classes"};
    std::vector<std::string> list;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_string())
            throw RulesError{"'" + key + "[" + std::to_string(i) + "]' must be a terrain class (a text)"};
        list.push_back(value[i].get<std::string>());
    }
    return list;
}

// One key of a section and how its value is read into the rules.
struct RuleKey {
    const char* Name;
    std::function<void(GameRules&, const Json&, const std::string& key)> Read;
};

// Builds the reader for a plain number field from two member pointers, the section within
// GameRules and the field within that section. They are captured by value because the lambda is
// stored in a table and outlives this call.
template <typename Section>
auto NumberOf(Section GameRules::*section, std::int64_t Section::*field, Sign sign = Sign::NotNegative) {
    return [section, field, sign](GameRules& rules, const Json& value, const std::string& key) {
        rules.*section.*field = WholeNumber(value, key, sign);
    };
}

const std::vector<RuleKey>& MoveKeys() {
    static const std::vector<RuleKey> keys{
        {"enter",
         [](GameRules& rules, const Json& value, const std::string& key) {
             // The table read replaces the default one as a whole. With "enter": {"Water": 3} and
             // "default": 2, Clear is no longer listed and costs 2, not the built-in 1.
             rules.Move.Enter = ClassTable(value, key, Sign::NotNegative);
         }},
        {"default", NumberOf(&GameRules::Move, &MoveRules::Default)},
        {"climb", NumberOf(&GameRules::Move, &MoveRules::Climb)},
        {"descend", NumberOf(&GameRules::Move, &MoveRules::Descend)},
        {"turn", NumberOf(&GameRules::Move, &MoveRules::Turn)},
        {"road", NumberOf(&GameRules::Move, &MoveRules::Road)},
        {"impassable",
         [](GameRules& rules, const Json& value, const std::string& key) {
             rules.Move.Impassable = ClassList(value, key);
         }},
        {"max_climb", NumberOf(&GameRules::Move, &MoveRules::MaxClimb)},
    };
    return keys;
}

const std::vector<RuleKey>& SightKeys() {
    static const std::vector<RuleKey> keys{
        {"eye", NumberOf(&GameRules::Sight, &SightRules::Eye)},
        {"height",
         [](GameRules& rules, const Json& value, const std::string& key) {
             // Height is read with Sign::Any, so {"Ditch": -1} passes here while the same value
             // under "cost" is an error.
             rules.Sight.Height = ClassTable(value, key, Sign::Any);
         }},
        {"cost",
         [](GameRules& rules, const Json& value, const std::string& key) {
             rules.Sight.Cost = ClassTable(value, key, Sign::NotNegative);
         }},
        {"blocked_at", NumberOf(&GameRules::Sight, &SightRules::BlockedAt)},
    };
    return keys;
}

// Stops at the first bad key by throwing, with rules perhaps filled in part; ReadRules then drops
// that object.
void ReadSection(GameRules& rules, const Json& section, const std::string& name, const std::vector<RuleKey>& keys) {
    if (!section.is_object()) throw RulesError{"'" + name + "' must be an object"};
    for (const auto& [key, value] : section.items()) {
        const auto found =
            std::find_if(keys.begin(), keys.end(), [&key = key](const RuleKey& rule) { return key == rule.Name; });
        if (found == keys.end()) throw RulesError{"unknown key '" + name + "." + key + "'"};
        found->Read(rules, value, name + "." + key);
    }
}

// The reason nlohmann gives, without its "[json.exception.parse_error.101] " prefix.
std::string ParseReason(const std::string& what) {
    const std::size_t close = what.find("] ");
    return close == std::string::npos ? what : what.substr(close + 2);
}

}  // namespace

// Says nothing of whether the hex may be entered: a class listed in Move.Impassable still gets a
// cost here, so Impassable has to be asked separately.
std::int64_t GameRules::EnterCost(const std::string& terrainClass) const {
    return ValueOr(Move.Enter, terrainClass, Move.Default);
}

bool GameRules::Impassable(const std::string& terrainClass) const {
    return std::find(Move.Impassable.begin(), Move.Impassable.end(), terrainClass) != Move.Impassable.end();
}

std::int64_t GameRules::TerrainHeight(const std::string& terrainClass) const {
    return ValueOr(Sight.Height, terrainClass, 0);
}

std::int64_t GameRules::SightCost(const std::string& terrainClass) const {
    return ValueOr(Sight.Cost, terrainClass, 0);
}

RulesReading ReadRules(std::string_view text) {
    RulesReading reading;
    if (text.size() > LargestRulesText) {
        reading.Error = "the rules are longer than ";
        reading.Error += std::to_string(LargestRulesText) + " bytes";
        return reading;
    }
    Json document;
    try {
        document = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        reading.Error = "the rules are not valid JSON: ";
        reading.Error += ParseReason(error.what());
        return reading;
    }
    try {
        // Text such as [] or 5 is valid JSON and gets past the parser, so the type is tested here.
        if (!document.is_object()) throw RulesError{"the rules must be a JSON object with \"move\" and \"sight\""};
        // Starts with the built-in defaults, which keys left out of the text keep; {} therefore
        // gives the default rules.
        GameRules rules;
        for (const auto& [key, value] : document.items()) {
            if (key == "move")
                ReadSection(rules, value, key, MoveKeys());
            else if (key == "sight")
                ReadSection(rules, value, key, SightKeys());
            else
                throw RulesError{"unknown key '" + key + "'"};
        }
        // Reached after the whole document has been read without a throw, so Rules is set complete
        // or not at all.
        reading.Rules = std::move(rules);
    } catch (const RulesError& error) {
        reading.Error = error.Text;
    } catch (const Json::exception& error) {
        // A value nlohmann cannot give as asked; the checks above should come first.
        reading.Error = "the rules are not valid: ";
        reading.Error += ParseReason(error.what());
    }
    return reading;
}

// Uses ordered_json so that keys come out in the order assigned below; plain json would sort them
// by name. Values are written unchecked, so they must already be within the ranges WholeNumber
// accepts for ReadRules to take the text back.
std::string RulesText(const GameRules& rules) {
    OrderedJson move;
    move["enter"] = OrderedJson(rules.Move.Enter);
    move["default"] = rules.Move.Default;
    move["climb"] = rules.Move.Climb;
    move["descend"] = rules.Move.Descend;
    move["turn"] = rules.Move.Turn;
    move["road"] = rules.Move.Road;
    move["impassable"] = OrderedJson(rules.Move.Impassable);
    move["max_climb"] = rules.Move.MaxClimb;
    OrderedJson sight;
    sight["eye"] = rules.Sight.Eye;
    sight["height"] = OrderedJson(rules.Sight.Height);
    sight["cost"] = OrderedJson(rules.Sight.Cost);
    sight["blocked_at"] = rules.Sight.BlockedAt;
    OrderedJson document;
    document["move"] = std::move(move);
    document["sight"] = std::move(sight);
    // Texts that are not UTF-8 (a class name from a hostile file) are written
    // with the replacement character rather than stopping the save.
    return document.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
}
