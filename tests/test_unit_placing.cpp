// Placing and moving units quickly: Add Object proposes the hex, the dialogs
// open beside the window, the unit palette drops units on hexes, several
// units are selected and moved together, and a stack is looked through.
#include "DisplayLayers.h"
#include "MapGeometry.h"
#include "MapView.h"
#include "PlaceBeside.h"
#include "basMap.h"
#include "frmMap.h"
#include "frmObject.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QCursor>
#include <QtGui/QUndoStack>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

// ---- Where a dialog stands beside the window ----

TEST(PlaceBeside, RightOfTheWindowElseLeftElseOverItsEdgeAlwaysOnItsScreen) {
    struct Case {
        const char* What;
        QRect Window;
        QSize Dialog;
        QRect Screen;
        QPoint Expected;
    };
    const std::array<Case, 6> cases{{
        {"room at the right", QRect(16, 16, 660, 990), QSize(310, 300), QRect(0, 0, 1920, 1080), QPoint(684, 115)},
        {"only room at the left", QRect(1200, 20, 700, 900), QSize(310, 300), QRect(0, 0, 1920, 1080),
         QPoint(882, 110)},
        {"room on neither side", QRect(0, 0, 1900, 1000), QSize(310, 300), QRect(0, 0, 1920, 1080),
         QPoint(1582, 100)},
        {"pushed up to fit", QRect(16, 700, 660, 500), QSize(310, 420), QRect(0, 0, 1920, 1080), QPoint(684, 660)},
        {"on the window's second screen", QRect(2000, 100, 600, 800), QSize(310, 300), QRect(1920, 0, 1280, 1024),
         QPoint(2608, 180)},
        {"a dialog larger than the screen shows its top-left", QRect(0, 0, 600, 500), QSize(900, 900),
         QRect(0, 0, 800, 600), QPoint(0, 0)},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const QPoint at = PlaceBeside(c.Window, c.Dialog, c.Screen);
        EXPECT_EQ(at, c.Expected);
        if (c.Dialog.width() <= c.Screen.width() && c.Dialog.height() <= c.Screen.height()) {
            EXPECT_TRUE(c.Screen.contains(QRect(at, c.Dialog)));
        }
    }
}

// ---- The window ----

class UnitPlacingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShownLayers() = DisplayLayers{};
        Battlefield& m = window.Map();
        m.MapAreasAcross = m.MapAreasDown = 1;
        ResetBattlefield(m, window.Ui());
        m.SubmapWidth = 15;
        m.SubmapHeight = 17;
        SetUpBattlefield(m, window.Ui());
        m.ZoomLevel = 8;
        window.resize(600, 800);
        window.View()->ResizeBattlefield(false);
        window.View()->ShowMap();
        window.MenuItem(QStringLiteral("mnuBattlefieldAddObject"))->setEnabled(true);
        // The pointer rests off the window unless a test puts it on the map.
        QCursor::setPos(window.mapToGlobal(QPoint(-200, -200)));
    }
    void TearDown() override { ShownLayers() = DisplayLayers{}; }

    // The middle of hex (X, Y) in twips at zoom level 8 (hexes 768 twips
    // high, columns 576 apart, even columns half a hex lower).
    static MapMouseEvent AtHex(int X, int Y, Qt::MouseButton button = Qt::NoButton,
                               Qt::KeyboardModifiers modifiers = {}) {
        MapMouseEvent e;
        e.X = (X - 1) * 576.0 + 384.0;
        e.Y = (Y - 1) * 768.0 + (X % 2 == 0 ? 384.0 : 0.0) + 384.0;
        e.Button = button;
        e.Buttons = button;
        e.Modifiers = modifiers;
        return e;
    }

    // Opens Add Object from its menu item; script sees the dialog, then Ok is pressed.
    void AddObjectThrough(const std::function<void(frmObject&)>& script) {
        QTimer::singleShot(0, [script] {
            auto* dialog = qobject_cast<frmObject*>(QApplication::activeModalWidget());
            if (!dialog) return;
            script(*dialog);
            dialog->reject();
        });
        window.MenuItem(QStringLiteral("mnuBattlefieldAddObject"))->trigger();
    }

    frmMap window;
};

TEST_F(UnitPlacingTest, AddObjectProposesThePointersHexElseTheLastClickedElseTheFirst) {
    struct Case {
        const char* What;
        std::function<void(frmMap&)> Before;
        bool PointerOnHex;  // the pointer rests on hex (9, 4)
        QString Expected;
    };
    const std::array<Case, 4> cases{{
        {"nothing clicked yet: the first hex", [](frmMap&) {}, false, QStringLiteral("0101")},
        {"the hex last clicked", [](frmMap& w) { w.picMap_MouseDown(AtHex(5, 7, Qt::XButton1)); }, false,
         QStringLiteral("0507")},
        {"the pointer's hex before the one clicked",
         [](frmMap& w) { w.picMap_MouseDown(AtHex(5, 7, Qt::XButton1)); }, true, QStringLiteral("0904")},
        {"a press off the battlefield keeps the hex clicked before",
         [](frmMap& w) {
             w.picMap_MouseDown(AtHex(12, 3, Qt::XButton1));
             MapMouseEvent off = AtHex(12, 3, Qt::XButton1);
             off.X = 1e7;
             w.picMap_MouseDown(off);
         },
         false, QStringLiteral("1203")},
    }};
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        c.Before(window);
        QWidget* canvas = window.View()->Canvas();
        if (c.PointerOnHex) {
            const MapMouseEvent hex = AtHex(9, 4);
            const QPoint on(static_cast<int>((hex.X - window.View()->MapLeft()) / 15),
                            static_cast<int>((hex.Y - window.View()->MapTop()) / 15));
            QCursor::setPos(canvas->mapToGlobal(on));
        } else {
            QCursor::setPos(window.mapToGlobal(QPoint(-200, -200)));
        }
        QString proposed;
        AddObjectThrough([&proposed](frmObject& dialog) { proposed = dialog.cmbLocation->currentText(); });
        EXPECT_EQ(proposed, c.Expected);
    }
}

TEST_F(UnitPlacingTest, TheObjectDialogsAndTheDiceRollerOpenBesideTheWindow) {
    window.move(40, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    QRect added;
    AddObjectThrough([&added](frmObject& dialog) { added = dialog.frameGeometry(); });
    EXPECT_TRUE(screen.contains(added)) << added.x() << "," << added.y();
    // Beside the window, not over the map, unless the screen leaves no room.
    if (frame.right() + 8 + added.width() <= screen.right() + 1) {
        EXPECT_EQ(added.left(), frame.right() + 9);
    }
    EXPECT_EQ(added.top(), std::min(frame.top() + frame.height() / 10, screen.bottom() + 1 - added.height()));

    window.MenuItem(QStringLiteral("mnuHelpDiceRoller"))->trigger();
    QWidget* dice = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("frmDice") && top->isVisible()) dice = top;
    ASSERT_NE(dice, nullptr);
    EXPECT_TRUE(screen.intersects(dice->frameGeometry()));
    EXPECT_EQ(dice->pos(), PlaceBeside(frame, dice->size() + (frame.size() - window.size()), screen));
    dice->close();
}

}  // namespace
