// The hex under the pointer, the cursor's place and object drags.
#include "TestLoad.h"
#include "PointerTracking.h"
#include "basMap.h"

#include "TestSupport.h"
#include <gtest/gtest.h>

namespace {

void OneSheet(Battlefield& bf) { EmptyBattlefield(bf, 1, 1, 15, 17); }

struct PointCase {
    double X, Y;
    int Column, Row, ShownColumn, ShownRow;
    bool Over;
};

TEST(PointerTracking, HexAtPointAtScaleTwelve) {
    // 15 x 17 hexes at s = 12: columns are 576 twips wide, hexes 768 high.
    const PointCase cases[] = {
        {575, 10, 0, 0, 0, 0, true},
        {576, 10, 1, 0, 1, 0, true},
        {600, 1151, 1, 0, 1, 0, true},
        {600, 1152, 1, 1, 1, 1, true},
        {600, 0, 1, 0, 1, 0, true},       // the shifted -384 truncates to row 0
        {575.5, 10, 1, 0, 1, 0, true},    // 575.5 rounds half to even: 576
        {574.5, 10, 0, 0, 0, 0, true},    // 574.5 rounds to 574
        {15 * 576 + 5, 10, 15, 0, 14, 0, false},    // beyond the right edge: last column shown
        {10, 17 * 768 + 5, 0, 17, 0, 16, false},    // below the bottom: last row shown
        {-5, 10, 0, 0, 0, 0, false},                // left of the map
        {-5000, -5000, 0, 0, 0, 0, false},          // far left and above
        {10, -1, 0, 0, 0, 0, false},                // above the map
    };
    for (const PointCase& c : cases) {
        const HexUnderPointer hex = HexAtMapPoint(GeometryForScale(12), c.X, c.Y, 15, 17);
        SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y));
        EXPECT_EQ(hex.Column, c.Column);
        EXPECT_EQ(hex.Row, c.Row);
        EXPECT_EQ(hex.ShownColumn, c.ShownColumn);
        EXPECT_EQ(hex.ShownRow, c.ShownRow);
        EXPECT_EQ(hex.OverBattlefield, c.Over);
    }
}

TEST(PointerTracking, CursorFramesTheHex) {
    EXPECT_EQ(CursorPlace(GeometryForScale(12), 1, 0).Left, 552);
    EXPECT_EQ(CursorPlace(GeometryForScale(12), 1, 0).Top, 360);
    EXPECT_EQ(CursorPlace(GeometryForScale(12), 0, 0).Left, -24);
    EXPECT_EQ(CursorPlace(GeometryForScale(12), 0, 0).Top, -24);
    EXPECT_EQ(HexPlace(GeometryForScale(12), 1, 2).Left, 576);
    EXPECT_EQ(HexPlace(GeometryForScale(12), 1, 2).Top, 2 * 768 + 384);
    // A wide battlefield: products beyond 16 bits stay exact.
    EXPECT_EQ(CursorPlace(GeometryForScale(24), 2000, 1000).Left, 2000LL * 64 * 24 * 3 / 4 - 48);
}

TEST(PointerTracking, StatusNamesLabelAndDescription) {
    Battlefield bf = TestBattlefield();
    OneSheet(bf);
    bf.Hexes[bf.HexIndex(12, 3)].SetDescription("Heavy Woods, Elevation +2");
    EXPECT_EQ(HexStatusText(bf, 11, 2), "1203    Heavy Woods, Elevation +2");
    EXPECT_EQ(HexStatusText(bf, 0, 0), "0101    Clear");
}

TEST(PointerTracking, DragMovesTheObjectAndLeavingCancels) {
    Battlefield bf = TestBattlefield();
    OneSheet(bf);
    Battlefield& m = bf;
    clsMapObject unit;
    unit.X = 3;
    unit.Y = 4;
    m.Objects.push_back(unit);
    m.ObjectControls.push_back({});
    m.ObjectCount = 1;
    m.SelectedObject = 1;
    const ZoomGeometry g = GeometryForScale(12);
    struct Exit { double X, Y; } exits[] = {{15 * 576 + 1, 100}, {100, 17 * 768 + 1}, {-1, 100}, {100, -1}};
    for (const Exit& e : exits) {
        m.Objects[1].X = 3;
        m.Objects[1].Y = 4;
        m.ScenarioModified = false;
        DragState drag{true, 3, 4};
        // Across two hexes: the object follows.
        EXPECT_TRUE(TrackDrag(m, drag, HexAtMapPoint(g, 4 * 576 + 10, 5 * 768 + 400, 15, 17)));
        EXPECT_EQ(m.Objects[1].X, 5);
        EXPECT_EQ(m.Objects[1].Y, 6);
        EXPECT_TRUE(m.ScenarioModified);
        TrackDrag(m, drag, HexAtMapPoint(g, 5 * 576 + 10, 5 * 768 + 10, 15, 17));
        EXPECT_EQ(m.Objects[1].X, 6);
        // Leaving the battlefield on any side puts it back and ends the drag.
        TrackDrag(m, drag, HexAtMapPoint(g, e.X, e.Y, 15, 17));
        EXPECT_FALSE(drag.Dragging);
        EXPECT_EQ(m.Objects[1].X, 3);
        EXPECT_EQ(m.Objects[1].Y, 4);
        EXPECT_TRUE(m.ScenarioModified);
        // Coming back does not resume it.
        EXPECT_FALSE(TrackDrag(m, drag, HexAtMapPoint(g, 100, 100, 15, 17)));
        EXPECT_EQ(m.Objects[1].X, 3);
    }
}

}  // namespace
