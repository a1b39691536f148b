// The main window's handling of the pointer over the map: status line, hex
// cursor and its blink, click zoom, object drags and the object popup.
#include "ScopedRecording.h"
#include "DisplayLayers.h"
#include "MapView.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {

// Each test gets its own window holding a single sheet of 15 x 17 hexes at zoom level 8, with one
// unit on hex (3, 4), and feeds it hand-made pointer events instead of real ones. The expected
// numbers rest on this geometry: columns are 576 twips apart, rows 768, and even columns sit half
// a hex (384) lower.
class MapMouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        Battlefield& m = window.Map();
        m.MapAreasAcross = m.MapAreasDown = 1;
        // The sheet size is set after the reset and before SetUpBattlefield, so the battlefield is
        // built 15 columns wide; the status test relies on it when it expects 1501 at the right
        // edge.
        ResetBattlefield(window.Map(), window.Ui());
        m.SubmapWidth = 15;
        m.SubmapHeight = 17;
        SetUpBattlefield(window.Map(), window.Ui());
        m.ZoomLevel = 8;
        m.Hexes[m.HexIndex(2, 2)].SetDescription("Heavy Woods, Elevation +2");
        clsMapObject unit;
        unit.Name = "Hammer";
        unit.X = 3;
        unit.Y = 4;
        unit.Facing = 3;
        unit.ImageSet = "vraxen";
        // The unit becomes Objects[1], since entry 0 is already there. Its control goes to the
        // same index in ObjectControls, and ObjectCount counts the unit without entry 0; the three
        // must agree.
        m.Objects.push_back(unit);
        ObjectControl control;
        control.UniqueId = NextUniqueId();
        control.Facing = 3;
        control.Source = 9;
        m.ObjectControls.push_back(control);
        m.ObjectCount = 1;
        window.resize(600, 800);
        window.View()->ResizeBattlefield(false);
        window.View()->ShowMap();
    }
    // The shown layers are shared by the whole program rather than held by the window, so a test
    // that hides the objects would otherwise leave them hidden for the next one.
    void TearDown() override { ShownLayers() = DisplayLayers{}; }

    // Positions are in twips on the map. Object is the index of the object under the pointer, with
    // 0 for bare map.
    static MapMouseEvent At(double x, double y, Qt::MouseButton button = Qt::NoButton, int object = 0) {
        MapMouseEvent e;
        e.X = x;
        e.Y = y;
        e.Button = button;
        e.Object = object;
        return e;
    }

    frmMap window;
};

TEST_F(MapMouseTest, StatusAndBlinkingCursorFollowThePointer) {
    EXPECT_FALSE(window.CursorTimer()->isActive());
    // 600 / 576 gives the second column, and (1152 - 384) / 768 the second row, hence 0202. The
    // cursor's corner lies 24 twips left of and above the hex's own, at 576 - 24 = 552.
    window.picMap_MouseMove(At(600, 1152));
    EXPECT_EQ(window.StatusText(), QStringLiteral("0202    Heavy Woods, Elevation +2"));
    EXPECT_EQ(window.View()->HexCursorLeft(), 552);
    EXPECT_EQ(window.View()->HexCursorTop(), 768 - 24 + 384);
    EXPECT_TRUE(window.CursorTimer()->isActive());
    EXPECT_EQ(window.CursorTimer()->interval(), 250);
    // The phase of the blink is read first, so the check holds whether the move left the cursor
    // shown or hidden.
    const bool shown = window.View()->HexCursorVisible();
    window.tmrCursor_Timer();
    EXPECT_NE(window.View()->HexCursorVisible(), shown);
    // Beyond the right edge: the last column.
    window.picMap_MouseMove(At(20000, 10));
    EXPECT_EQ(window.StatusText(), QStringLiteral("1501    Clear"));

    // Unticking "Display Cursor?" stops the blink; moves leave the cursor out of sight.
    QAction* cursorItem = window.MenuItem(QStringLiteral("mnuBattlefieldDisplayCursor"));
    // Triggering a disabled QAction does nothing, so the item is enabled first.
    cursorItem->setEnabled(true);
    cursorItem->trigger();
    EXPECT_FALSE(cursorItem->isChecked());
    EXPECT_FALSE(window.CursorTimer()->isActive());
    window.picMap_MouseMove(At(10, 10));
    EXPECT_LT(window.View()->HexCursorLeft(), -10000);
    EXPECT_FALSE(window.CursorTimer()->isActive());
    EXPECT_EQ(window.StatusText(), QStringLiteral("0101    Clear"));
    // Ticking the item again restarts the blink at once, without waiting for a move.
    cursorItem->trigger();
    EXPECT_TRUE(window.CursorTimer()->isActive());
}

TEST_F(MapMouseTest, ClicksZoomButNotOnObjects) {
    window.picMap_MouseDown(At(100, 100, Qt::LeftButton));
    EXPECT_EQ(window.Map().ZoomLevel, 9);
    window.picMap_MouseDown(At(100, 100, Qt::RightButton));
    EXPECT_EQ(window.Map().ZoomLevel, 8);
    window.picMap_MouseDown(At(100, 100, Qt::MiddleButton));
    EXPECT_EQ(window.Map().ZoomLevel, 8);
    // The same left button that zoomed in on bare map now selects the object and starts a drag,
    // leaving the zoom at 8.
    window.picMap_MouseDown(At(1200, 2700, Qt::LeftButton, 1));
    EXPECT_EQ(window.Map().ZoomLevel, 8);
    EXPECT_EQ(window.Map().SelectedObject, 1);
    EXPECT_TRUE(window.Drag().Dragging);
}

TEST_F(MapMouseTest, DraggingAnObjectAcrossHexes) {
    Battlefield& m = window.Map();
    // Cleared first, so that the flag checked below can come from the drag alone.
    m.ScenarioModified = false;
    window.picMap_MouseDown(At(1200, 2700, Qt::LeftButton, 1));
    // x = 2890 falls in column 6 (2890 / 576 = 5.02). That column is even, so y = 5008 loses 384
    // before the division: 4624 / 768 = 6.02, row 7.
    window.picMap_MouseMove(At(5 * 576 + 10, 6 * 768 + 400, Qt::NoButton, 1));
    EXPECT_EQ(m.Objects[1].X, 6);
    EXPECT_EQ(m.Objects[1].Y, 7);
    EXPECT_TRUE(m.ScenarioModified);
    window.picMap_MouseUp(At(0, 0, Qt::LeftButton, 1));
    EXPECT_FALSE(window.Drag().Dragging);
    // With the button released, a move over hex 0101 must leave the unit in column 6.
    window.picMap_MouseMove(At(10, 10));
    EXPECT_EQ(m.Objects[1].X, 6);
    // A drag that leaves the battlefield goes back where it began.
    window.picMap_MouseDown(At(0, 0, Qt::LeftButton, 1));
    window.picMap_MouseMove(At(100, 100));
    EXPECT_EQ(m.Objects[1].X, 1);
    // The unit already stands in column 1 here, so returning to (6, 7) shows that the place before
    // the press is restored, not the last hex passed. The drag ends as well, without a release.
    window.picMap_MouseMove(At(-100, 100));
    EXPECT_EQ(m.Objects[1].X, 6);
    EXPECT_EQ(m.Objects[1].Y, 7);
    EXPECT_FALSE(window.Drag().Dragging);
}

TEST_F(MapMouseTest, TheMenuKeyOpensTheSelectedObjectsPopupAtTheObject) {
    // From the keyboard: the menu key or Shift+F10 opens the popup menu of the
    // selected object, over the object; with no object selected, or objects
    // hidden, nothing opens.
    window.show();
    QApplication::processEvents();
    auto* popup = window.findChild<QMenu*>(QStringLiteral("mnuPopup"));
    ASSERT_NE(popup, nullptr);
    // Selected 2 is past the one object there is, so it must be treated like no selection.
    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int Selected;
        bool ObjectsShown;
        bool Opens;
    } table[] = {
        {Qt::Key_Menu, Qt::NoModifier, 1, true, true},     {Qt::Key_F10, Qt::ShiftModifier, 1, true, true},
        {Qt::Key_F10, Qt::NoModifier, 1, true, false},     {Qt::Key_Menu, Qt::NoModifier, 0, true, false},
        {Qt::Key_Menu, Qt::NoModifier, 2, true, false},    {Qt::Key_Menu, Qt::NoModifier, 1, false, false},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(testing::Message() << t.Key << " selected " << t.Selected << " shown " << t.ObjectsShown);
        window.Map().SelectedObject = static_cast<std::int16_t>(t.Selected);
        ShownLayers().Objects = t.ObjectsShown;
        QKeyEvent key(QEvent::KeyPress, t.Key, t.Modifiers);
        // sendEvent returns once the event is handled and the check follows directly, so the menu
        // has to open without running an event loop of its own.
        QApplication::sendEvent(&window, &key);
        EXPECT_EQ(popup->isVisible(), t.Opens);
        if (t.Key == Qt::Key_Menu) {
            // The same when the platform makes the menu key a context-menu request.
            popup->hide();
            // The request carries the point (5, 5), far from the unit; the corner checked below
            // shows that the menu goes to the object instead.
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), window.mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(&window, &request);
            EXPECT_EQ(popup->isVisible(), t.Opens);
        }
        if (t.Opens) {
            // Object 1 stands on hex (3, 4): its centre is under the menu's corner.
            const QPoint corner = window.View()->Canvas()->mapFromGlobal(popup->pos());
            // (1152 + 384) / 15 = 102 pixels across and (2304 + 384) / 15 = 179 down, at 15 twips
            // to the pixel; two pixels of rounding are allowed.
            EXPECT_NEAR(corner.x(), (2 * 576 + 384) / 15, 2);
            EXPECT_NEAR(corner.y(), (3 * 768 + 384) / 15, 2);
            EXPECT_TRUE(window.PopupItem(QStringLiteral("mnuPopupRotate"))->isEnabled());
        }
        // A menu left open would make the next row fail when it expects none.
        popup->hide();
    }
}

TEST_F(MapMouseTest, PopupNamesTheFacingsAndTurnsTheObject) {
    Battlefield& m = window.Map();
    // In the corner hex 0101 some sides have no neighbour. Side 3 looks at 0201 and is named after
    // it, while side 1 looks off the battlefield and its item is hidden.
    m.Objects[1].X = 1;
    m.Objects[1].Y = 1;
    window.ObjectMouseDown(1, At(0, 0, Qt::RightButton, 1));
    EXPECT_FALSE(window.Drag().Dragging);
    EXPECT_TRUE(window.PopupItem(QStringLiteral("mnuPopupRotate"))->isEnabled());
    QAction* side3 = window.PopupItem(QStringLiteral("mnuPopupRotateFacing3"));
    EXPECT_TRUE(side3->isVisible());
    EXPECT_EQ(side3->text(), QStringLiteral("Facing 0201"));
    // Facing 3 is the one the unit already has, so its item is ticked but cannot be chosen.
    EXPECT_TRUE(side3->isChecked());
    EXPECT_FALSE(side3->isEnabled());
    EXPECT_FALSE(window.PopupItem(QStringLiteral("mnuPopupRotateFacing1"))->isVisible());
    // With a single object there is no order to change.
    EXPECT_FALSE(window.PopupItem(QStringLiteral("mnuPopupBringToFront"))->isEnabled());
    EXPECT_FALSE(window.PopupItem(QStringLiteral("mnuPopupSendToBack"))->isEnabled());
    window.PopupMenu()->hide();
    window.PopupItem(QStringLiteral("mnuPopupRotateRight"))->trigger();
    // One turn to the right takes the facing from 3 to 4, and the object and its control must
    // change together.
    EXPECT_EQ(m.Objects[1].Facing, 4);
    EXPECT_EQ(m.ObjectControls[1].Facing, 4);
    window.PopupItem(QStringLiteral("mnuPopupDelete"))->trigger();
    EXPECT_EQ(m.ObjectCount, 0);
}

}  // namespace
