// The hex cursor from the keyboard: Ctrl+arrow keys move it hex by hex and
// the status line follows; Space clicks its hex (paints with the editor's
// tool, picks up and puts down a unit, begins with Shift and ends a
// measurement); the menu key opens a unit's menu at its hex.
#include "DisplayLayers.h"
#include "TestInterface.h"
#include "MapGeometry.h"
#include "MapView.h"
#include "SheetCommands.h"
#include "SheetEditor.h"
#include "Twips.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtGui/QAccessible>
#include <QtGui/QAction>
#include <QtGui/QUndoStack>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class KeyboardCursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetTestUi(&window.Ui());
        window.resize(700, 800);
        window.Map().ScenarioModified = false;
        window.Map().ZoomLevel = 8;
        ASSERT_TRUE(NewMapSheet(window.Map(), window.Ui(), window.View(), 8, 8, "normal"));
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
        for (int guard = 0; guard < 256 && !(window.CursorHex() == HexCoord{X, Y}); ++guard) {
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

TEST_F(KeyboardCursorTest, TheMapScrollsToKeepTheCursorInSight) {
    ASSERT_TRUE(NewMapSheet(window.Map(), window.Ui(), window.View(), 40, 40, "normal"));
    window.show();
    QApplication::processEvents();
    MapView* view = window.View();
    ASSERT_FALSE(view->VerticalBar()->isHidden());
    ASSERT_FALSE(view->HorizontalBar()->isHidden());
    // The cursor's hex lies whole inside the part of the map the canvas shows
    // (the scroll bars reach the map's far edges to within a pixel; the view
    // ends with the odd columns' last hexes, half a hex above the even ones').
    auto inSight = [&] {
        const ZoomGeometry g = GeometryForLevel(window.Map(), window.Map().ZoomLevel);
        const TwipRect hex = HexSquare(g, window.CursorHex().X, window.CursorHex().Y);
        const double left = view->MapLeft(), top = view->MapTop();
        const double right = left + (view->Canvas()->width() + 1) * TwipsPerPixel;
        const double bottom = top + (view->Canvas()->height() + 1) * TwipsPerPixel;
        const std::int64_t hexBottom = std::min(hex.Top + hex.Height, MapHeight(g, window.Map().TotalHeight));
        return static_cast<double>(hex.Left) >= left && static_cast<double>(hex.Top) >= top &&
               static_cast<double>(hex.Left + hex.Width) <= right && static_cast<double>(hexBottom) <= bottom;
    };
    GoTo(1, 1);
    const struct {
        Qt::Key Key;
        HexCoord To;
    } legs[] = {{Qt::Key_Down, {1, 40}}, {Qt::Key_Right, {40, 40}}, {Qt::Key_Up, {40, 1}}, {Qt::Key_Left, {1, 1}}};
    for (const auto& leg : legs) {
        for (int step = 0; step < 39; ++step) {
            Press(leg.Key, Qt::ControlModifier);
            ASSERT_TRUE(inSight()) << window.CursorHex().X << "," << window.CursorHex().Y;
        }
        EXPECT_EQ(window.CursorHex(), leg.To);
    }
    // Back at the top-left corner the view is too.
    EXPECT_EQ(view->MapLeft(), 0);
    EXPECT_EQ(view->MapTop(), 0);
    // Out at the far corner, it had scrolled to the end of both bars.
    GoTo(40, 40);
    EXPECT_EQ(view->HorizontalBar()->value(), view->HorizontalBar()->maximum());
    EXPECT_EQ(view->VerticalBar()->value(), view->VerticalBar()->maximum());
}

namespace {

// What the program tells assistive technology, as a screen reader would hear it.
struct Heard {
    QAccessible::Event Type;
    QObject* Object;
    QString Value;
};
std::vector<Heard>& HeardEvents() {
    static std::vector<Heard> heard;
    return heard;
}
void Hear(QAccessibleEvent* event) {
    QString value;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    HeardEvents().push_back({event->type(), event->object(), value});
}
// Listens for as long as it lives, as a screen reader would: the platform's
// accessibility switched on (Qt's offscreen platform has it, off until an
// assistive technology asks for it), every event caught on its way out.
struct Listening {
    Listening() {
        HeardEvents().clear();
        QAccessible::installUpdateHandler(Hear);
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(true);
    }
    ~Listening() {
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
};
std::size_t CountHeard(QAccessible::Event type, const QObject* object) {
    return static_cast<std::size_t>(std::count_if(HeardEvents().begin(), HeardEvents().end(),
                                                  [&](const Heard& h) { return h.Type == type && h.Object == object; }));
}

}  // namespace

TEST_F(KeyboardCursorTest, AssistiveTechnologyIsToldOfEachMoveAndOfTheFocus) {
    AddUnit(4, 3);
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    QWidget* canvas = window.View()->Canvas();
    canvas->clearFocus();
    QApplication::processEvents();
    const Listening listening;
    ASSERT_TRUE(QAccessible::isActive());
    // The map taking the keyboard's focus is told.
    canvas->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(canvas->hasFocus());
    EXPECT_EQ(CountHeard(QAccessible::Focus, canvas), 1u);
    // Each move of the cursor: the map's description and value change to the new hex.
    const struct {
        Qt::Key Key;
        HexCoord To;
    } moves[] = {
        {Qt::Key_Right, {1, 1}},  // the first key shows the cursor
        {Qt::Key_Right, {2, 1}},
        {Qt::Key_Down, {2, 2}},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(testing::Message() << move.To.X << "," << move.To.Y);
        HeardEvents().clear();
        Press(move.Key, Qt::ControlModifier);
        ASSERT_EQ(window.CursorHex(), move.To);
        EXPECT_EQ(CountHeard(QAccessible::DescriptionChanged, canvas), 1u);
        ASSERT_EQ(CountHeard(QAccessible::ValueChanged, canvas), 1u);
        const auto valued = std::find_if(HeardEvents().begin(), HeardEvents().end(),
                                         [](const Heard& h) { return h.Type == QAccessible::ValueChanged; });
        EXPECT_TRUE(valued->Value.startsWith(QString::fromStdString(HexLabel(window.Map(), move.To.X, move.To.Y))))
            << valued->Value.toStdString();
    }
    // The unit on the hex is named with it.
    GoTo(4, 3);
    ASSERT_FALSE(HeardEvents().empty());
    EXPECT_TRUE(HeardEvents().back().Value.endsWith(QStringLiteral(". Units: Hammer"))) << HeardEvents().back().Value.toStdString();
    // A key that does not move the cursor (at the battlefield's edge) tells nothing new.
    GoTo(1, 3);
    HeardEvents().clear();
    Press(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(CountHeard(QAccessible::ValueChanged, canvas), 0u);
}
