// The hex vocabulary: side turning, neighbours with the column parity, hex
// distances and straight lines.
#include "HexSides.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Pins the hex geometry that the line drawing rests on, from single sides up to whole lines. Sides
// count clockwise from Top as 1 to UpperLeft as 6, and columns and rows start at 1. Neighbour
// steps across a side, SideTowards finds that side again, HexDistance counts the steps, and
// HexLine must visit exactly that many hexes plus its start. The later tests lean on this:
// ExpectContinuous measures lines with HexDistance, so a fault in the distance shows up in the
// line tests as well.
TEST(HexSides, RotateAndOpposite) {
    struct Case {
        Side side;
        int steps;
        Side expected;
    };
    // Steps wrap in both directions: 13 steps are two full turns and one more, so UpperRight (2)
    // becomes LowerRight (3), while -13 goes one back to Top (1).
    const Case cases[] = {
        {Side::Top, 1, Side::UpperRight},       {Side::UpperLeft, 1, Side::Top},
        {Side::Top, -1, Side::UpperLeft},       {Side::LowerRight, -2, Side::Top},
        {Side::Bottom, 6, Side::Bottom},        {Side::Bottom, -6, Side::Bottom},
        {Side::UpperRight, 13, Side::LowerRight}, {Side::UpperRight, -13, Side::Top},
        {Side::LowerLeft, 0, Side::LowerLeft},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rotate(c.side, c.steps), c.expected) << SideDigit(c.side) << " by " << c.steps;
    }
    // In the order of the digits 1 to 6, because the loop looks up each answer with
    // SideDigit(side) - 1.
    const Side opposite[] = {Side::Bottom, Side::LowerLeft, Side::UpperLeft,
                             Side::Top,    Side::UpperRight, Side::LowerRight};
    for (Side side : AllSides) {
        EXPECT_EQ(Opposite(side), opposite[SideDigit(side) - 1]);
        EXPECT_EQ(Opposite(Opposite(side)), side);
    }
    EXPECT_EQ(SideFromChar('3'), Side::LowerRight);
    // The digits just outside 1 to 6 give no side instead of wrapping round as Rotate does.
    EXPECT_EQ(SideFromChar('0'), std::nullopt);
    EXPECT_EQ(SideFromChar('7'), std::nullopt);
    EXPECT_EQ(SideChar(Side::UpperLeft), '6');
}

// Neighbours on a 4 x 3 battlefield: an odd column, an even column, and the
// edges where a neighbour is missing.
TEST(HexSides, NeighbourFollowsColumnParity) {
    struct Case {
        HexCoord hex;
        std::optional<HexCoord> expected[6];  // sides 1 to 6
    };
    const std::optional<HexCoord> none;
    // Even columns lie half a hex lower than odd ones. So the upper right of (3, 2) is (4, 1), one
    // row up, but the upper right of (2, 2) is (3, 2), in the same row number.
    const Case cases[] = {
        {{3, 2}, {HexCoord{3, 1}, HexCoord{4, 1}, HexCoord{4, 2}, HexCoord{3, 3}, HexCoord{2, 2}, HexCoord{2, 1}}},
        {{2, 2}, {HexCoord{2, 1}, HexCoord{3, 2}, HexCoord{3, 3}, HexCoord{2, 3}, HexCoord{1, 3}, HexCoord{1, 2}}},
        {{1, 1}, {none, none, HexCoord{2, 1}, HexCoord{1, 2}, none, none}},
        {{2, 3}, {HexCoord{2, 2}, HexCoord{3, 3}, none, none, none, HexCoord{1, 3}}},
        {{4, 1}, {none, none, none, HexCoord{4, 2}, HexCoord{3, 2}, HexCoord{3, 1}}},
        {{3, 1}, {none, none, HexCoord{4, 1}, HexCoord{3, 2}, HexCoord{2, 1}, none}},
    };
    for (const Case& c : cases) {
        for (Side side : AllSides) {
            EXPECT_EQ(Neighbour(4, 3, c.hex.X, c.hex.Y, side), c.expected[SideDigit(side) - 1])
                << "hex " << c.hex.X << "," << c.hex.Y << " side " << SideDigit(side);
        }
    }
}

TEST(HexSides, SideTowardsAndBackAgree) {
    // One odd and one even column, both far enough from the edges of the 10 x 10 battlefield that
    // all six neighbours exist.
    for (HexCoord hex : {HexCoord{5, 5}, HexCoord{6, 5}}) {
        for (Side side : AllSides) {
            const auto next = Neighbour(10, 10, hex.X, hex.Y, side);
            ASSERT_TRUE(next);
            EXPECT_EQ(SideTowards(hex, *next), side);
            EXPECT_EQ(SideTowards(*next, hex), Opposite(side));
            EXPECT_EQ(HexDistance(hex, *next), 1);
        }
        // A hex has no side towards itself, nor towards one that is two rows away and so shares no
        // edge with it.
        EXPECT_EQ(SideTowards(hex, hex), std::nullopt);
        EXPECT_EQ(SideTowards(hex, {hex.X, hex.Y + 2}), std::nullopt);
    }
}

TEST(HexSides, Distance) {
    struct Case {
        HexCoord a, b;
        std::int32_t expected;
    };
    // Each column crossed can also cover half a row. From (1, 1) to (99, 99) the 98 columns take
    // in 49 of the 98 rows, and the 49 rows left make 98 + 49 = 147.
    const Case cases[] = {
        {{4, 4}, {4, 4}, 0},   {{1, 1}, {1, 5}, 4},    {{1, 1}, {2, 1}, 1},  {{2, 1}, {3, 1}, 1},
        {{1, 1}, {3, 1}, 2},   {{2, 1}, {4, 1}, 2},    {{1, 2}, {2, 1}, 1},  {{2, 1}, {1, 2}, 1},  {{1, 3}, {2, 1}, 2},
        {{1, 1}, {5, 3}, 4},   {{1, 1}, {5, 4}, 5},    {{2, 2}, {6, 1}, 4},  {{1, 1}, {99, 99}, 147},
        {{99, 1}, {1, 99}, 147}, {{1, 99}, {99, 99}, 98}, {{99, 1}, {99, 99}, 98},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexDistance(c.a, c.b), c.expected) << c.a.X << "," << c.a.Y << " to " << c.b.X << "," << c.b.Y;
        // The way back must be just as long, although the two ends may lie in columns of different
        // parity.
        EXPECT_EQ(HexDistance(c.b, c.a), c.expected);
    }
}

void ExpectContinuous(const std::vector<HexCoord>& line, HexCoord a, HexCoord b) {
    // Must stop here on a wrong size, since front() and back() need at least one hex. With the
    // right size and steps of 1 the line is also a shortest way, without a detour or a repeated
    // hex.
    ASSERT_EQ(line.size(), static_cast<std::size_t>(HexDistance(a, b)) + 1);
    EXPECT_EQ(line.front(), a);
    EXPECT_EQ(line.back(), b);
    for (std::size_t i = 1; i < line.size(); ++i) {
        EXPECT_EQ(HexDistance(line[i - 1], line[i]), 1) << "step " << i;
    }
}

TEST(HexSides, LineTable) {
    struct Case {
        HexCoord a, b;
        std::vector<HexCoord> expected;
    };
    const Case cases[] = {
        {{3, 3}, {3, 3}, {{3, 3}}},
        {{2, 2}, {2, 5}, {{2, 2}, {2, 3}, {2, 4}, {2, 5}}},
        {{1, 1}, {4, 2}, {{1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        // Along the edge between (2, 1) and (1, 2): the lower hex is taken,
        // whichever way the line runs.
        {{1, 1}, {2, 2}, {{1, 1}, {1, 2}, {2, 2}}},
        {{2, 2}, {1, 1}, {{2, 2}, {1, 2}, {1, 1}}},
        // Along the edge between (2, 0), above the battlefield, and (2, 1).
        {{1, 1}, {3, 1}, {{1, 1}, {2, 1}, {3, 1}}},
        {{3, 1}, {1, 1}, {{3, 1}, {2, 1}, {1, 1}}},
        // Along the edge between (3, 2) and (3, 3).
        {{2, 2}, {4, 2}, {{2, 2}, {3, 3}, {4, 2}}},
    };
    for (const Case& c : cases) {
        const auto line = HexLine(c.a, c.b);
        EXPECT_EQ(line, c.expected) << c.a.X << "," << c.a.Y << " to " << c.b.X << "," << c.b.Y;
        // Checks the table as much as the code: an expected line with a gap or a wrong length
        // would fail here too.
        ExpectContinuous(line, c.a, c.b);
    }
}

// Along the bottom row of a battlefield two rows high the lower hex would lie
// off it; the line on the battlefield takes the upper one instead.
TEST(HexSides, LineStaysOnTheBattlefield) {
    const HexCoord a{2, 2}, b{4, 2};
    // Without bounds the tie between (3, 2) and (3, 3) goes to the lower hex, whose row 3 does not
    // exist on a battlefield 4 wide and 2 high.
    EXPECT_EQ(HexLine(a, b)[1], (HexCoord{3, 3}));
    const auto line = HexLine(a, b, 4, 2);
    EXPECT_EQ(line, (std::vector<HexCoord>{{2, 2}, {3, 2}, {4, 2}}));
    // Here the lower hex of the tie, (2, 1), is on the battlefield, so the bounds must change
    // nothing.
    EXPECT_EQ(HexLine({1, 1}, {3, 1}, 4, 2), HexLine({1, 1}, {3, 1}));
}

TEST(HexSides, RandomLinesAreContinuous) {
    // A fixed seed, so that a failing pair of hexes comes up again on the next run.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int32_t> coordinate(1, 99);
    for (int i = 0; i < 2000; ++i) {
        const HexCoord a{coordinate(random), coordinate(random)}, b{coordinate(random), coordinate(random)};
        ExpectContinuous(HexLine(a, b), a, b);
        // Keeping a line inside the bounds may swap a hex for its neighbour, so continuity is
        // checked again for the bounded line.
        const auto bounded = HexLine(a, b, 99, 99);
        ExpectContinuous(bounded, a, b);
        for (const HexCoord& hex : bounded) {
            EXPECT_TRUE(hex.X >= 1 && hex.X <= 99 && hex.Y >= 1 && hex.Y <= 99);
        }
    }
}

}  // namespace
