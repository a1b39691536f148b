// The hex cursor from the keyboard: Ctrl+arrow keys move it hex by hex and
// the status line follows; Space clicks its hex (paints with the editor's
// tool, picks up and puts down a unit, begins with Shift and ends a
// measurement); the menu key opens a unit's menu at its hex.
#include "DisplayLayers.h"
#include "TestInterface.h"
#include "MapView.h"
#include "SheetCommands.h"
#include "SheetEditor.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtGui/QAccessible>
#include <QtGui/QAction>
#include <QtGui/QUndoStack>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

#include <vector>

namespace {

class KeyboardCursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetTestUi(&window.Ui());
        window.resize(700, 800);
        window.Map().ScenarioModified = false;
        window.Map().ZoomLevel = 8;
        ASSERT_TRUE(NewMapSheet(window.Map(), TestUi(), 8, 8, "normal"));
    }
    void TearDown() override {
        ShownLayers() = DisplayLayers{};
        SetTestUi(nullptr);
    }

    void AddUnit(int X, int Y) {
        Battlefield& m = window.Map();
        clsMapObject unit;
        unit.Name = "Hammer";
        unit.X = X;
        unit.Y = Y;
        unit.Facing = 3;
        unit.ImageSet = "vraxen";
        m.Objects.push_back(unit);
        ObjectControl control;
        control.UniqueId = NextUniqueId();
        control.Facing = 3;
        control.Source = 9;
        m.ObjectControls.push_back(control);
        m.ObjectCount = static_cast<std::int32_t>(m.Objects.size()) - 1;
        window.View()->ObjectsChanged();
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
        for (int i = 0; i < times; ++i) QTest::keyClick(&window, key, modifiers);
    }
    // From wherever the cursor stands to hex (X, Y), with Ctrl+arrow keys only.
    void GoTo(int X, int Y) {
        Press(Qt::Key_Right, Qt::ControlModifier);  // the first key shows the cursor
        for (int guard = 0; guard < 64 && !(window.CursorHex() == HexCoord{X, Y}); ++guard) {
            const HexCoord at = window.CursorHex();
            if (at.X != X) {
                Press(at.X < X ? Qt::Key_Right : Qt::Key_Left, Qt::ControlModifier);
            } else {
                Press(at.Y < Y ? Qt::Key_Down : Qt::Key_Up, Qt::ControlModifier);
            }
        }
        ASSERT_EQ(window.CursorHex(), (HexCoord{X, Y}));
    }

    frmMap window;
};

}  // namespace

TEST_F(KeyboardCursorTest, CtrlArrowsMoveTheCursorHexByHexAndTheStatusFollows) {
    // Left and right keep the row although the columns stand half a hex apart.
    const struct {
        Qt::Key Key;
        HexCoord To;
    } table[] = {
        {Qt::Key_Right, {3, 3}}, {Qt::Key_Right, {4, 3}}, {Qt::Key_Down, {4, 4}}, {Qt::Key_Left, {3, 4}},
        {Qt::Key_Up, {3, 3}},    {Qt::Key_Left, {2, 3}},  {Qt::Key_Left, {1, 3}}, {Qt::Key_Left, {1, 3}},
    };
    GoTo(2, 3);
    const std::int64_t left = window.View()->HexCursorLeft();
    for (const auto& t : table) {
        SCOPED_TRACE(testing::Message() << t.To.X << "," << t.To.Y);
        Press(t.Key, Qt::ControlModifier);
        EXPECT_EQ(window.CursorHex(), t.To);
        EXPECT_TRUE(window.KeyboardCursorShown());
        EXPECT_TRUE(window.StatusText().startsWith(QString::fromStdString(HexLabel(window.Map(), t.To.X, t.To.Y))))
            << window.StatusText().toStdString();
    }
    // Drawn where the pointer's cursor would frame that hex.
    EXPECT_LT(window.View()->HexCursorLeft(), left);
    // The plain arrows still scroll: the cursor stays.
    Press(Qt::Key_Down);
    EXPECT_EQ(window.CursorHex(), (HexCoord{1, 3}));
}

TEST_F(KeyboardCursorTest, SpacePaintsTheCursorsHexWithTheEditorsTool) {
    window.MenuItem(QStringLiteral("mnuBattlefieldEditTerrain"))->trigger();
    ASSERT_TRUE(window.Editor()->Shown());
    Press(Qt::Key_H);  // Heavy Woods
    GoTo(4, 2);
    Press(Qt::Key_Space);
    EXPECT_EQ(window.Editor()->Sheet().At(4, 2).Features, std::vector<std::string>{"heavywoods"});
    Press(Qt::Key_Down, Qt::ControlModifier);
    Press(Qt::Key_Space);
    EXPECT_EQ(window.Editor()->Sheet().At(4, 3).Features, std::vector<std::string>{"heavywoods"});
    EXPECT_TRUE(window.Editor()->Sheet().At(4, 4).Features.empty());
    EXPECT_EQ(window.UndoStack()->count(), 2);  // a click a step
}

TEST_F(KeyboardCursorTest, ShiftSpaceBeginsAMeasurementAndSpaceEndsIt) {
    GoTo(2, 2);
    Press(Qt::Key_Space, Qt::ShiftModifier);
    ASSERT_TRUE(window.Measure().Measuring);
    Press(Qt::Key_Right, Qt::ControlModifier, 3);
    EXPECT_TRUE(window.StatusText().startsWith(QStringLiteral("Range 3: ")) ) << window.StatusText().toStdString();
    EXPECT_EQ(window.View()->Measurement().size(), 4u);
    Press(Qt::Key_Space);
    EXPECT_FALSE(window.Measure().Measuring);
    EXPECT_TRUE(window.View()->Measurement().empty());
    EXPECT_FALSE(window.Map().ScenarioModified);
}

TEST_F(KeyboardCursorTest, SpacePicksUpAUnitAndPutsItDownAsOneStep) {
    AddUnit(3, 4);
    GoTo(3, 4);
    Press(Qt::Key_Space);
    EXPECT_EQ(window.Map().SelectedObject, 1);
    Press(Qt::Key_Down, Qt::ControlModifier, 2);
    Press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(window.Map().Objects[1].X, 4);  // it goes with the cursor
    EXPECT_EQ(window.Map().Objects[1].Y, 6);
    Press(Qt::Key_Space);
    Press(Qt::Key_Right, Qt::ControlModifier);  // put down: it stays
    EXPECT_EQ(window.Map().Objects[1].X, 4);
    EXPECT_EQ(window.Map().Objects[1].Y, 6);
    EXPECT_EQ(window.UndoStack()->count(), 1);
    window.UndoStack()->undo();
    EXPECT_EQ(window.Map().Objects[1].X, 3);
    EXPECT_EQ(window.Map().Objects[1].Y, 4);
}

TEST_F(KeyboardCursorTest, TheMenuKeyIsARightClickOnTheCursorsHex) {
    AddUnit(5, 2);
    window.show();
    QApplication::processEvents();
    auto* popup = window.findChild<QMenu*>(QStringLiteral("mnuPopup"));
    ASSERT_NE(popup, nullptr);
    GoTo(5, 2);
    Press(Qt::Key_Menu);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(window.Map().SelectedObject, 1);
    popup->hide();
    // On a hex without a unit the right click zooms out, as the mouse's does.
    Press(Qt::Key_Left, Qt::ControlModifier);
    Press(Qt::Key_Menu);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(window.Map().ZoomLevel, 7);
}

TEST_F(KeyboardCursorTest, AssistiveTechnologyHearsTheHexUnderTheCursor) {
    AddUnit(3, 2);
    window.Map().Hexes[window.Map().HexIndex(3, 2)].SetDescription("Heavy Woods, Elevation +2");
    QWidget* canvas = window.View()->Canvas();
    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(canvas);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->text(QAccessible::Name), QStringLiteral("Battlefield map"));
    EXPECT_EQ(map->role(), QAccessible::Canvas);
    GoTo(3, 2);
    const QString label = QString::fromStdString(HexLabel(window.Map(), 3, 2));
    EXPECT_EQ(map->text(QAccessible::Description), label + QStringLiteral(", Heavy Woods, Elevation +2. Units: Hammer"));
    EXPECT_EQ(map->text(QAccessible::Value), map->text(QAccessible::Description));
}

TEST_F(KeyboardCursorTest, TheMapShowsWhenItHasTheKeyboard) {
    window.show();
    QApplication::setActiveWindow(&window);
    QWidget* canvas = window.View()->Canvas();
    ASSERT_TRUE(canvas->isEnabled());
    EXPECT_TRUE(canvas->focusPolicy() & Qt::TabFocus);
    auto highlightAtEdge = [canvas] {
        const QImage picture = canvas->grab().toImage();
        return picture.pixelColor(1, picture.height() / 2) == canvas->palette().color(QPalette::Highlight);
    };
    canvas->clearFocus();
    QApplication::processEvents();
    EXPECT_FALSE(highlightAtEdge());
    canvas->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(canvas->hasFocus());
    EXPECT_TRUE(highlightAtEdge());
}
