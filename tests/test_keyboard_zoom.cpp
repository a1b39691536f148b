// Zooming from the keyboard keeps the hex under the pointer (or the view's
// centre) in place, and every zoom keeps the hex cursor on its hex.
#include "ScopedRecording.h"
#include "MapGeometry.h"
#include "MapView.h"
#include "Twips.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtGui/QAction>
#include <QtGui/QCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

class KeyboardZoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        Battlefield& m = window.Map();
        m.MapAreasAcross = m.MapAreasDown = 1;
        ResetBattlefield(window.Map(), window.Ui());
        m.SubmapWidth = 60;
        m.SubmapHeight = 60;
        SetUpBattlefield(window.Map(), window.Ui());
        m.ZoomLevel = 8;
        window.resize(700, 600);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.View()->ResizeBattlefield(false);
        window.View()->ShowMap();
        // Some way into the map, so that both directions can scroll.
        window.View()->HorizontalBar()->setValue(window.View()->HorizontalBar()->maximum() / 3);
        window.View()->VerticalBar()->setValue(window.View()->VerticalBar()->maximum() / 3);
    }

    // The hex under a canvas point and the point's place in the hex's square,
    // in canvas pixels from the square's top-left corner.
    struct Place {
        HexUnderPointer Hex;
        double Across = 0, Down = 0;
    };
    Place PlaceAt(QPointF canvasPoint) const {
        const Battlefield& m = window.Map();
        const ZoomGeometry g = GeometryForLevel(m, m.ZoomLevel);
        const QPointF at = window.View()->MapPoint(canvasPoint);
        Place place;
        place.Hex = HexAtMapPoint(g, at.x(), at.y(), m.TotalWidth, m.TotalHeight);
        const TwipRect square = HexSquare(g, place.Hex.Column + 1, place.Hex.Row + 1);
        place.Across = (at.x() - static_cast<double>(square.Left)) / TwipsPerPixel;
        place.Down = (at.y() - static_cast<double>(square.Top)) / TwipsPerPixel;
        return place;
    }
    // The hex the cursor frames.
    HexUnderPointer CursorHex() const {
        const Battlefield& m = window.Map();
        const ZoomGeometry g = GeometryForLevel(m, m.ZoomLevel);
        const std::int64_t half = CursorSize(g) / 2;
        return HexAtMapPoint(g, static_cast<double>(window.View()->HexCursorLeft() + half),
                             static_cast<double>(window.View()->HexCursorTop() + half), m.TotalWidth, m.TotalHeight);
    }

    frmMap window;
};

// A point of the hex keeps its place within a pixel of the new scale.
void ExpectSamePlace(const HexUnderPointer& before, double acrossBefore, double downBefore, double ratio,
                     const HexUnderPointer& after, double acrossAfter, double downAfter) {
    EXPECT_EQ(after.Column, before.Column);
    EXPECT_EQ(after.Row, before.Row);
    EXPECT_NEAR(acrossAfter, acrossBefore * ratio, 1.0);
    EXPECT_NEAR(downAfter, downBefore * ratio, 1.0);
}

TEST_F(KeyboardZoomTest, TheAnchorKeepsItsHexAndItsPlaceInIt) {
    struct Case {
        int Step;
        double X, Y;  // canvas pixels
    };
    constexpr std::array<Case, 6> cases{{
        {1, 100, 100}, {1, 450, 300}, {-1, 37, 511}, {-1, 600, 40}, {1, 331, 277}, {-1, 331, 277},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "step " << c.Step << " at " << c.X << "," << c.Y);
        const Battlefield& m = window.Map();
        const double sBefore = GeometryForLevel(m, m.ZoomLevel).s;
        const Place before = PlaceAt(QPointF(c.X, c.Y));
        window.View()->ZoomAround(c.Step, QPointF(c.X, c.Y));
        const double ratio = GeometryForLevel(m, m.ZoomLevel).s / sBefore;
        const Place after = PlaceAt(QPointF(c.X, c.Y));
        ExpectSamePlace(before.Hex, before.Across, before.Down, ratio, after.Hex, after.Across, after.Down);
    }
}

TEST_F(KeyboardZoomTest, EveryZoomKeepsTheCursorOnItsHex) {
    Battlefield& m = window.Map();
    const TwipPoint place = CursorPlace(GeometryForLevel(m, m.ZoomLevel), 21, 17);
    window.View()->SetHexCursor(place.Left, place.Top);
    for (int step : {1, 1, -1, -1, -1, 1}) {
        if (step > 0)
            window.View()->ZoomIn();
        else
            window.View()->ZoomOut();
        const TwipPoint expected = CursorPlace(GeometryForLevel(m, m.ZoomLevel), 21, 17);
        EXPECT_EQ(window.View()->HexCursorLeft(), expected.Left) << "level " << m.ZoomLevel;
        EXPECT_EQ(window.View()->HexCursorTop(), expected.Top) << "level " << m.ZoomLevel;
    }
    // A cursor out of sight stays out of sight.
    window.View()->SetHexCursor(-1000LL * TwipsPerPixel, -1000LL * TwipsPerPixel);
    window.View()->ZoomIn();
    EXPECT_EQ(window.View()->HexCursorLeft(), -1000LL * TwipsPerPixel);
}

TEST_F(KeyboardZoomTest, TheShortcutsZoomAroundThePointerOrTheCentre) {
    QWidget* canvas = window.View()->Canvas();
    // A shown battlefield enables both items.
    window.MenuItem(QStringLiteral("mnuBattlefieldZoomIn"))->setEnabled(true);
    window.MenuItem(QStringLiteral("mnuBattlefieldZoomOut"))->setEnabled(true);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    struct Case {
        const char* Keys;
        bool PointerOnMap;
    };
    constexpr std::array<Case, 4> cases{{{"Ctrl++", true}, {"Ctrl+-", true}, {"Ctrl+=", false}, {"Ctrl+-", false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Keys);
        const Battlefield& m = window.Map();
        const QPoint pointer(240, 180);
        // Off the map: above the window, where the view's centre holds still.
        QCursor::setPos(c.PointerOnMap ? canvas->mapToGlobal(pointer) : window.mapToGlobal(QPoint(-50, -50)));
        const QPointF anchor = c.PointerOnMap ? QPointF(pointer) : QPointF(canvas->width() / 2.0, canvas->height() / 2.0);
        EXPECT_EQ(window.View()->KeyboardZoomAnchor(), anchor);
        const double sBefore = GeometryForLevel(m, m.ZoomLevel).s;
        const Place before = PlaceAt(anchor);
        const int level = m.ZoomLevel;
        QTest::keySequence(&window, QKeySequence(QString::fromLatin1(c.Keys)));
        ASSERT_NE(m.ZoomLevel, level);
        const Place after = PlaceAt(anchor);
        ExpectSamePlace(before.Hex, before.Across, before.Down, GeometryForLevel(m, m.ZoomLevel).s / sBefore, after.Hex,
                        after.Across, after.Down);
        // The cursor frames the hex under the pointer at once.
        if (c.PointerOnMap) {
            EXPECT_EQ(CursorHex().Column, after.Hex.Column);
            EXPECT_EQ(CursorHex().Row, after.Hex.Row);
        }
    }
}

}  // namespace
