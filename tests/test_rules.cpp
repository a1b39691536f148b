// The rules of a game as data: reading rules files, the sight verdict, firing
// arcs at their borders and the cheapest moves, each against answers worked
// out by hand on small sheets made for this test.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "FiringArcs.h"
#include "GameRules.h"
#include "HexMeasure.h"
#include "LineOfSight.h"
#include "MapTestSupport.h"
#include "MovePlanner.h"
#include "basMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Loads a 15 x 17 sheet of the given terrain records into the battlefield.
const Battlefield& LoadSheet(Battlefield& bf, const std::string& records) {
    MemoryMapFiles files;
    RecordingUserInterface ui;
    SetTestUi(&ui);
    LoadOne(bf, files, "/sheets/rules.map", "1.0\r\n15,17\r\n0,0\r\nnormal\r\nnormal,normal,normal,normal\r\n" + records);
    SetTestUi(nullptr);
    EXPECT_TRUE(ui.Messages.empty()) << ui.Messages.front().Text;
    return bf;
}

HexCoord Hex(Battlefield& bf, const std::string& label) {
    const std::optional<HexCoord> hex = HexFromLabel(bf, label);
    EXPECT_TRUE(hex) << label;
    return hex.value_or(HexCoord{1, 1});
}

GameRules Rules(const std::string& text) {
    const RulesReading reading = ReadRules(text);
    EXPECT_TRUE(reading.Rules) << text << ": " << reading.Error;
    return reading.Rules.value_or(GameRules{});
}

// ---- Reading rules files ----

TEST(RulesFile, EveryKeyIsOptionalAndTheDefaultsAreTheGivenOnes) {
    const GameRules none = Rules("{}");
    EXPECT_EQ(none, GameRules{});
    EXPECT_EQ(none.Move.Enter, (std::map<std::string, std::int64_t>{{"Clear", 1}}));
    EXPECT_EQ(none.Move.Default, 1);
    EXPECT_EQ(none.Move.Climb, 1);
    EXPECT_EQ(none.Move.Descend, 0);
    EXPECT_EQ(none.Move.Turn, 1);
    EXPECT_EQ(none.Move.Road, 1);
    EXPECT_TRUE(none.Move.Impassable.empty());
    EXPECT_EQ(none.Move.MaxClimb, 9);
    EXPECT_EQ(none.Sight.Eye, 1);
    EXPECT_TRUE(none.Sight.Height.empty());
    EXPECT_TRUE(none.Sight.Cost.empty());
    EXPECT_EQ(none.Sight.BlockedAt, 0);
    EXPECT_EQ(Rules(R"({"move": {}, "sight": {}})"), GameRules{});

    const GameRules some = Rules(R"({"move": {"enter": {"Heavy Woods": 3, "Clear": 1}, "turn": 0,
                                              "impassable": ["Water", "Concrete"], "max_climb": 2},
                                     "sight": {"eye": 2, "height": {"Heavy Woods": 3, "Ditch": -1},
                                               "cost": {"Light Woods": 1}, "blocked_at": 4}})");
    EXPECT_EQ(some.Move.Enter.at("Heavy Woods"), 3);
    EXPECT_EQ(some.EnterCost("Heavy Woods"), 3);
    EXPECT_EQ(some.EnterCost("Rough"), 1);  // the default
    EXPECT_EQ(some.Move.Turn, 0);
    EXPECT_TRUE(some.Impassable("Water"));
    EXPECT_FALSE(some.Impassable("Water, Elevation +1"));
    EXPECT_EQ(some.Move.MaxClimb, 2);
    EXPECT_EQ(some.Move.Climb, 1);  // not given: the default
    EXPECT_EQ(some.TerrainHeight("Ditch"), -1);
    EXPECT_EQ(some.TerrainHeight("Clear"), 0);
    EXPECT_EQ(some.SightCost("Light Woods"), 1);
    EXPECT_EQ(some.Sight.BlockedAt, 4);
}

TEST(RulesFile, WhatIsWrongNamesTheKey) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {R"({"move": {"turnn": 1}})", "unknown key 'move.turnn'"},
        {R"({"mov": {}})", "unknown key 'mov'"},
        {R"({"sight": {"eyes": 1}})", "unknown key 'sight.eyes'"},
        {R"({"move": {"turn": "1"}})", "'move.turn' must be a whole number"},
        {R"({"move": {"turn": 1.5}})", "'move.turn' must be a whole number"},
        {R"({"move": {"road": null}})", "'move.road' must be a whole number"},
        {R"({"sight": {"blocked_at": true}})", "'sight.blocked_at' must be a whole number"},
        {R"({"move": {"turn": -1}})", "'move.turn' must not be negative"},
        {R"({"move": {"max_climb": -1}})", "'move.max_climb' must not be negative"},
        {R"({"move": {"climb": -9223372036854775808}})", "'move.climb' must not be negative"},
        {R"({"sight": {"eye": -1}})", "'sight.eye' must not be negative"},
        {R"({"move": {"enter": {"Heavy Woods": -2}}})", "'move.enter.Heavy Woods' must not be negative"},
        {R"({"move": {"enter": {"Rough": "2"}}})", "'move.enter.Rough' must be a whole number"},
        {R"({"sight": {"cost": {"Heavy Woods": -1}}})", "'sight.cost.Heavy Woods' must not be negative"},
        {R"({"sight": {"height": {"Hill": 1000001}}})", "'sight.height.Hill' must be at most 1000000"},
        {R"({"sight": {"height": {"Hill": -1000001}}})", "'sight.height.Hill' must be at least -1000000"},
        {R"({"move": {"default": 18446744073709551615}})", "'move.default' must be at most 1000000"},
        {R"({"move": {"enter": []}})", "'move.enter' must be an object"},
        {R"({"sight": {"height": 2}})", "'sight.height' must be an object"},
        {R"({"move": {"impassable": "Water"}})", "'move.impassable' must be a list of terrain classes"},
        {R"({"move": {"impassable": ["Water", 1]}})", "'move.impassable[1]' must be a terrain class"},
        {R"({"move": 1})", "'move' must be an object"},
        {R"([])", "the rules must be a JSON object"},
        {R"("move")", "the rules must be a JSON object"},
        {R"({"move": {"turn": 1})", "the rules are not valid JSON"},
        {"", "the rules are not valid JSON"},
        {R"({"move": {"turn": 1e400}})", "the rules are not valid JSON"},
        {"{\"move\": {\"enter\": {\"\xff\": 1}}}", "the rules are not valid JSON"},
    };
    for (const Case& c : cases) {
        const RulesReading reading = ReadRules(c.text);
        EXPECT_FALSE(reading.Rules) << c.text;
        EXPECT_NE(reading.Error.find(c.error), std::string::npos) << c.text << ": " << reading.Error;
    }
    EXPECT_FALSE(ReadRules(std::string(LargestRulesText + 1, ' ')).Rules);
}

TEST(RulesFile, TheWrittenTextReadsBackTheSame) {
    GameRules rules;
    EXPECT_EQ(Rules(RulesText(rules)), rules);
    const std::string defaults = RulesText(rules);
    // Every key is written, the empty tables as tables.
    for (const char* key : {"\"move\"", "\"enter\"", "\"default\"", "\"climb\"", "\"descend\"", "\"turn\"", "\"road\"",
                            "\"impassable\": []", "\"max_climb\"", "\"sight\"", "\"eye\"", "\"height\": {}",
                            "\"cost\": {}", "\"blocked_at\""})
        EXPECT_NE(defaults.find(key), std::string::npos) << key << " in " << defaults;
    rules.Move.Enter = {{"Heavy Woods", 3}, {"Water \"deep\"", 7}};
    rules.Move.Impassable = {"Concrete"};
    rules.Move.Turn = 0;
    rules.Sight.Height = {{"Heavy Woods", 2}, {"Ditch", -1}};
    rules.Sight.Cost = {{"Light Woods", 1}};
    rules.Sight.BlockedAt = 3;
    rules.Sight.Eye = 0;
    EXPECT_EQ(Rules(RulesText(rules)), rules);
}

// ---- The sight verdict ----

// Column 3: a hill of +2 at 0304. Column 5: FROM high on +3, a rise of +2
// halfway down. Column 7: heavy woods at 0702 and 0703, light woods at 0704.
// Column 9: ground that touches the line between eyes at 4 and 1.
const char* const kSightSheet =
    "terrain,3,4,+2\r\n"
    "terrain,5,1,+3\r\n"
    "terrain,5,3,+2\r\n"
    "terrain,7,2,heavywoods\r\n"
    "terrain,7,3,heavywoods\r\n"
    "terrain,7,4,lightwoods\r\n"
    "terrain,9,1,+3\r\n"
    "terrain,9,2,+3\r\n"
    "terrain,9,3,+2\r\n";

TEST(SightVerdict, HillsWoodsEyesNeighboursAndTheSameHex) {
    Battlefield bf = TestBattlefield();
    const Battlefield& m = LoadSheet(bf, kSightSheet);
    EXPECT_EQ(TerrainClass(m, Hex(bf, "0304")), "Clear");
    EXPECT_EQ(TerrainClass(m, Hex(bf, "0702")), "Heavy Woods");
    struct Case {
        const char* from;
        const char* to;
        const char* rules;
        const char* verdict;
    };
    const Case cases[] = {
        // A hill between: its top (2) stands above the eyes' line (1).
        {"0302", "0306", "{}", "blocked at 0304"},
        {"0306", "0302", "{}", "blocked at 0304"},
        // Eyes two high see over it: the top touches the line, it does not stand above.
        {"0302", "0306", R"({"sight": {"eye": 2}})", "clear, cost 0"},
        // Eyes at different heights: from +3 (eye 4) down to 0 (eye 1), the
        // line stands 2.5 high at 0503 (+2), which does not block ...
        {"0501", "0505", "{}", "clear, cost 0"},
        {"0505", "0501", "{}", "clear, cost 0"},
        // ... until something stands a level higher there.
        {"0501", "0505", R"({"sight": {"height": {"Clear": 1}}})", "blocked at 0503"},
        // Eyes 4 and 1 over three steps: the line is 3 at 0902 and 2 at 0903,
        // exactly the ground there: clear. A level more blocks at the first.
        {"0901", "0904", "{}", "clear, cost 0"},
        {"0901", "0904", R"({"sight": {"height": {"Clear": 1}}})", "blocked at 0902"},
        // The other way the line stands 2 high at 0903: its top of 3 blocks first.
        {"0904", "0901", R"({"sight": {"height": {"Clear": 1}}})", "blocked at 0903"},
        // Woods by their height: the first blocking hex from FROM.
        {"0701", "0706", R"({"sight": {"height": {"Heavy Woods": 2}}})", "blocked at 0702"},
        {"0706", "0701", R"({"sight": {"height": {"Heavy Woods": 2}}})", "blocked at 0703"},
        // Woods by their costs, adding up: 2, 4, 5 from the top, 1, 3, 5 from below.
        {"0701", "0706", R"({"sight": {"cost": {"Heavy Woods": 2, "Light Woods": 1}, "blocked_at": 5}})",
         "blocked at 0704"},
        {"0706", "0701", R"({"sight": {"cost": {"Heavy Woods": 2, "Light Woods": 1}, "blocked_at": 5}})",
         "blocked at 0702"},
        {"0701", "0706", R"({"sight": {"cost": {"Heavy Woods": 2, "Light Woods": 1}, "blocked_at": 6}})",
         "clear, cost 5"},
        {"0701", "0706", R"({"sight": {"cost": {"Heavy Woods": 2, "Light Woods": 1}}})", "clear, cost 5"},
        {"0701", "0706", R"({"sight": {"cost": {"Heavy Woods": 2}, "blocked_at": 2}})", "blocked at 0702"},
        // The ends' own terrain neither costs nor blocks.
        {"0702", "0704", R"({"sight": {"cost": {"Heavy Woods": 2}, "blocked_at": 2}})", "blocked at 0703"},
        {"0702", "0703", R"({"sight": {"cost": {"Heavy Woods": 9}, "blocked_at": 1, "height": {"Heavy Woods": 9}}})",
         "clear, cost 0"},
        {"0702", "0702", R"({"sight": {"cost": {"Heavy Woods": 9}, "blocked_at": 1, "height": {"Heavy Woods": 9}}})",
         "clear, cost 0"},
        // A hill at a neighbour's side does not lie between.
        {"0303", "0304", "{}", "clear, cost 0"},
        // Eyes on the ground (eye 0): flat ground does not block.
        {"0101", "0117", R"({"sight": {"eye": 0}})", "clear, cost 0"},
    };
    for (const Case& c : cases) {
        const SightVerdict verdict = JudgeSight(m, Rules(c.rules), Hex(bf, c.from), Hex(bf, c.to));
        EXPECT_EQ(SightText(verdict), c.verdict) << c.from << " to " << c.to << " by " << c.rules;
    }
    // What the profile is drawn from.
    const SightVerdict verdict = JudgeSight(m, Rules(R"({"sight": {"height": {"Clear": 1}}})"), Hex(bf, "0501"), Hex(bf, "0505"));
    ASSERT_EQ(verdict.Line.size(), 5u);
    EXPECT_EQ(verdict.FromEye, 4);
    EXPECT_EQ(verdict.ToEye, 1);
    EXPECT_EQ(verdict.Line[2].Label, "0503");
    EXPECT_EQ(verdict.Line[2].Elevation, 2);
    EXPECT_EQ(verdict.Line[2].TerrainHeight, 1);
    EXPECT_TRUE(verdict.Line[2].AboveTheLine);
    EXPECT_FALSE(verdict.Line[1].AboveTheLine);  // 0 + 1 below 3.25
    EXPECT_DOUBLE_EQ(verdict.LineHeightAt(2), 2.5);
    EXPECT_EQ(verdict.BlockedAt, 2u);
    EXPECT_FALSE(verdict.BlockedByCost);
}

// ---- Firing arcs ----

// The hex reached from `from` by the given steps across sides.
HexCoord Walk(HexCoord from, const std::vector<int>& sides) {
    for (int digit : sides) {
        const std::optional<HexCoord> next = Neighbour(15, 17, from.X, from.Y, *SideFromDigit(digit));
        EXPECT_TRUE(next);
        from = next.value_or(from);
    }
    return from;
}

TEST(FiringArcs, BordersAtSixtyAndOneHundredTwentyDegreesInBothColumnParities) {
    struct Case {
        int facing;
        std::vector<int> steps;  // from the unit's hex to the target
        FiringArc arc;
    };
    const Case cases[] = {
        // Facing the top: the neighbours across sides 2 and 6 lie exactly 60
        // degrees off (front), those across 3 and 5 exactly 120 (sides).
        {1, {1}, FiringArc::Front},
        {1, {2}, FiringArc::Front},
        {1, {6}, FiringArc::Front},
        {1, {3}, FiringArc::Right},
        {1, {5}, FiringArc::Left},
        {1, {4}, FiringArc::Rear},
        // Farther along the borders.
        {1, {2, 2, 2}, FiringArc::Front},
        {1, {6, 6}, FiringArc::Front},
        {1, {3, 3, 3}, FiringArc::Right},
        {1, {5, 5}, FiringArc::Left},
        // Just inside and just outside them.
        {1, {1, 2}, FiringArc::Front},        // 30 degrees
        {1, {2, 2, 3}, FiringArc::Right},     // about 79 degrees
        {1, {2, 3}, FiringArc::Right},        // 90 degrees
        {1, {3, 3, 2}, FiringArc::Right},     // about 101 degrees
        {1, {3, 3, 4}, FiringArc::Rear},      // about 139 degrees
        {1, {5, 5, 4}, FiringArc::Rear},
        {1, {3, 4}, FiringArc::Rear},         // 150 degrees
        {1, {6, 6, 5}, FiringArc::Left},      // about 79 degrees the other way
        // Facing the bottom, left and right as the unit sees them.
        {4, {4}, FiringArc::Front},
        {4, {3}, FiringArc::Front},
        {4, {5}, FiringArc::Front},
        {4, {2}, FiringArc::Left},
        {4, {6}, FiringArc::Right},
        {4, {1}, FiringArc::Rear},
        {4, {2, 2}, FiringArc::Left},
        // Facing the upper right.
        {2, {1}, FiringArc::Front},
        {2, {3}, FiringArc::Front},
        {2, {4}, FiringArc::Right},
        {2, {6}, FiringArc::Left},
        {2, {5}, FiringArc::Rear},
        {2, {3, 3, 3, 4}, FiringArc::Right},  // about 74 degrees
        {2, {2, 2, 2, 2, 1}, FiringArc::Front},
    };
    // From an odd column (standing higher) and from an even one.
    for (const HexCoord from : {HexCoord{7, 9}, HexCoord{8, 9}}) {
        for (const Case& c : cases) {
            const HexCoord to = Walk(from, c.steps);
            std::string steps;
            for (int digit : c.steps) steps += static_cast<char>('0' + digit);
            EXPECT_EQ(ArcTowards(from, *SideFromDigit(c.facing), to), c.arc)
                << "from " << from.X << "," << from.Y << " facing " << c.facing << " by " << steps;
        }
        EXPECT_EQ(ArcTowards(from, Side::Top, from), std::nullopt);
    }
    EXPECT_STREQ(ArcName(FiringArc::Front), "front");
    EXPECT_STREQ(ArcName(FiringArc::Left), "left");
    EXPECT_STREQ(ArcName(FiringArc::Right), "right");
    EXPECT_STREQ(ArcName(FiringArc::Rear), "rear");
}

// ---- Moves ----

// A hill of +2 at 0306 with rough at 0205 beside it; a row of water across
// row 10; a road down column 3 from 0312 to 0314 whose next piece, at 0315,
// does not join it; heavy woods at 0512 with rough at 0412, +4 at 0514.
const char* const kMoveSheet =
    "terrain,3,6,+2\r\n"
    "terrain,2,5,rough\r\n"
    "terrain,1,10,water\r\nterrain,2,10,water\r\nterrain,3,10,water\r\nterrain,4,10,water\r\n"
    "terrain,5,10,water\r\nterrain,6,10,water\r\nterrain,7,10,water\r\nterrain,8,10,water\r\n"
    "terrain,9,10,water\r\nterrain,10,10,water\r\nterrain,11,10,water\r\nterrain,12,10,water\r\n"
    "terrain,13,10,water\r\nterrain,14,10,water\r\nterrain,15,10,water\r\n"
    "terrain,3,12,road14\r\nterrain,3,13,road14\r\nterrain,3,14,road14+1\r\nterrain,3,15,road25\r\n"
    "terrain,5,12,heavywoods\r\nterrain,4,12,rough\r\n"
    "terrain,5,14,+4\r\n";

TEST(MovePlanner, TurnsClimbsImpassableRoadsAndTheUnreachable) {
    Battlefield bf = TestBattlefield();
    const Battlefield& m = LoadSheet(bf, kMoveSheet);
    struct Case {
        const char* from;
        int facing;
        const char* to;
        const char* rules;
        std::optional<std::int64_t> cost;
        std::vector<std::string> path;
        int finalFacing;
    };
    const char* const rough = R"({"move": {"enter": {"Clear": 1, "Rough": 3}}})";
    const Case cases[] = {
        // Straight down, facing down, without a facing, facing up (three turns).
        {"0301", 4, "0304", "{}", 3, {"0301", "0302", "0303", "0304"}, 4},
        {"0301", 0, "0304", "{}", 3, {"0301", "0302", "0303", "0304"}, 4},
        {"0301", 1, "0304", "{}", 6, {"0301", "0302", "0303", "0304"}, 4},
        // Two turns of 2 from the upper right; turning free.
        {"0301", 2, "0304", R"({"move": {"turn": 2}})", 7, {"0301", "0302", "0303", "0304"}, 4},
        {"0301", 1, "0304", R"({"move": {"turn": 0}})", 3, {"0301", "0302", "0303", "0304"}, 4},
        // Standing still costs nothing and keeps the facing.
        {"0303", 2, "0303", "{}", 0, {"0303"}, 2},
        {"0303", 0, "0303", "{}", 0, {"0303"}, 0},
        // Over the hill: 1 + 2 levels up, then 1 down for nothing.
        {"0305", 4, "0307", rough, 4, {"0305", "0306", "0307"}, 4},
        // Climbing dear, or more than max_climb: round it by the right, where
        // there is no rough (three moves, three turns).
        {"0305", 4, "0307", R"({"move": {"enter": {"Clear": 1, "Rough": 3}, "climb": 5}})", 6,
         {"0305", "0405", "0406", "0307"}, 5},
        {"0305", 4, "0307", R"({"move": {"enter": {"Clear": 1, "Rough": 3}, "max_climb": 1}})", 6,
         {"0305", "0405", "0406", "0307"}, 5},
        // Down from the hill costs descend per level.
        {"0306", 4, "0307", R"({"move": {"descend": 3}})", 7, {"0306", "0307"}, 4},
        {"0306", 1, "0305", "{}", 1, {"0306", "0305"}, 1},
        // Water across the battlefield: dear to wade, impassable, or only
        // impassable as another class.
        {"0309", 4, "0311", R"({"move": {"enter": {"Water": 5}}})", 6, {"0309", "0310", "0311"}, 4},
        {"0309", 4, "0311", R"({"move": {"impassable": ["Water"]}})", std::nullopt, {}, 0},
        {"0309", 4, "0311", R"({"move": {"impassable": ["Heavy Woods"]}})", 2, {"0309", "0310", "0311"}, 4},
        // The road: entered from off the road at the class's cost (3), then
        // along it at the road's (1), plus the climb onto 0314 (+1).
        {"0311", 4, "0314", R"({"move": {"enter": {"Clear": 3, "Road": 3}}})", 3 + 1 + 1 + 1, {"0311", "0312", "0313", "0314"}, 4},
        {"0312", 4, "0313", R"({"move": {"enter": {"Clear": 3}, "road": 0}})", 0, {"0312", "0313"}, 4},
        // 0315's road leaves by sides 2 and 5, not by the top: no join.
        {"0314", 4, "0315", R"({"move": {"enter": {"Clear": 3, "Road": 3}}})", 3, {"0314", "0315"}, 4},
        {"0315", 1, "0314", R"({"move": {"enter": {"Clear": 3, "Road": 3}, "climb": 0}})", 3, {"0315", "0314"}, 1},
        // Woods dearer than going round them by the right (three moves,
        // three turns); by the left lies rough.
        {"0511", 4, "0513", R"({"move": {"enter": {"Heavy Woods": 9, "Rough": 3}}})", 6,
         {"0511", "0611", "0612", "0513"}, 5},
        // Walled in by impassable heights: +4 with max_climb 3 from 0513.
        {"0513", 4, "0514", R"({"move": {"max_climb": 3}})", std::nullopt, {}, 0},
        // The row of water cut the battlefield in two.
        {"0101", 0, "1517", R"({"move": {"impassable": ["Water"]}})", std::nullopt, {}, 0},
    };
    for (const Case& c : cases) {
        const MoveNetwork network(m, Rules(c.rules));
        const MovePlan plan(network, Hex(bf, c.from), c.facing);
        const std::optional<PlannedPath> path = plan.PathTo(Hex(bf, c.to));
        SCOPED_TRACE(std::string(c.from) + " facing " + std::to_string(c.facing) + " to " + c.to + " by " + c.rules);
        EXPECT_EQ(plan.CostTo(Hex(bf, c.to)), c.cost);
        ASSERT_EQ(path.has_value(), c.cost.has_value());
        if (!path) continue;
        EXPECT_EQ(path->Cost, *c.cost);
        std::vector<std::string> labels;
        for (const HexCoord& hex : path->Hexes) labels.push_back(HexLabel(m, hex.X, hex.Y));
        EXPECT_EQ(labels, c.path);
        EXPECT_EQ(path->Facing, c.finalFacing);
    }
}

TEST(MovePlanner, ALimitReachesTheHexesWithinIt) {
    Battlefield bf = TestBattlefield();
    const Battlefield& m = LoadSheet(bf, kMoveSheet);
    const MoveNetwork network(m, Rules(R"({"move": {"impassable": ["Water"], "turn": 0}})"));
    // Turning free, a limit of 1 reaches the six neighbours and the hex itself.
    const MovePlan one(network, Hex(bf, "0808"), 1, 1);
    EXPECT_EQ(one.Reached().size(), 7u);
    const MovePlan none(network, Hex(bf, "0808"), 1, 0);
    EXPECT_EQ(none.Reached(), (std::vector<HexCoord>{Hex(bf, "0808")}));
    // Every hex reached within 3 is at most 3 steps away, none beyond the water.
    const MovePlan three(network, Hex(bf, "0808"), 1, 3);
    for (const HexCoord& hex : three.Reached()) {
        EXPECT_LE(HexDistance(hex, Hex(bf, "0808")), 3);
        EXPECT_LT(hex.Y, 10);
        EXPECT_LE(*three.CostTo(hex), 3);
    }
    EXPECT_EQ(three.CostTo(Hex(bf, "0811")), std::nullopt);
}

}  // namespace
