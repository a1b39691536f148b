// Placing and moving units quickly: Add Object proposes the hex, the dialogs
// open beside the window, the unit palette drops units on hexes, several
// units are selected and moved together, and a stack is looked through.
#include "DisplayLayers.h"
#include "MapGeometry.h"
#include "MapView.h"
#include "ObjectCatalogue.h"
#include "PlaceBeside.h"
#include "RecordingUserInterface.h"
#include "Remembered.h"
#include "UnitPalette.h"
#include "UnitPaletteDock.h"
#include "basMap.h"
#include "frmMap.h"
#include "frmObject.h"

#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QAction>
#include <QtGui/QCursor>
#include <QtGui/QUndoStack>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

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

namespace {

// ---- The unit palette ----

TEST(UnitPalette, ADragCarriesAKnownImageSetOrNothing) {
    struct Case {
        const char* What;
        QString Type;
        QByteArray Data;
        std::optional<std::size_t> Expected;
    };
    const QString unit = QString::fromLatin1(UnitMimeType);
    const std::array<Case, 8> cases{{
        {"a walker", unit, "vraxen", 9},
        {"an infantry point", unit, "vanguards3", 3},
        {"the unknown picture is no unit", unit, "unknown", std::nullopt},
        {"tags match exactly", unit, "Vraxen", std::nullopt},
        {"a tag with a NUL after it", unit, QByteArray("vraxen\0x", 8), std::nullopt},
        {"empty", unit, "", std::nullopt},
        {"far too long", unit, QByteArray(1 << 20, 'v'), std::nullopt},
        {"another type", QStringLiteral("text/plain"), "vraxen", std::nullopt},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        QMimeData data;
        data.setData(c.Type, c.Data);
        EXPECT_EQ(DraggedUnitPicture(data), c.Expected);
    }
    // What the palette sends, it reads back.
    for (std::size_t k = 1; k < ObjectPictures().size(); ++k) {
        std::unique_ptr<QMimeData> data(UnitMimeData(k));
        EXPECT_EQ(DraggedUnitPicture(*data), k);
    }
}

TEST(UnitPalette, AUnitIsMadeAsTheDialogMakesItWithThatImageSetChosen) {
    Battlefield m;
    FillZoomTables(m);
    m.MapAreasAcross = m.MapAreasDown = 1;
    m.SubmapWidth = 6;
    m.SubmapHeight = 5;
    RecordingUserInterface ui;
    SetUpBattlefield(m, ui);
    UnitPalette palette(m);
    // Every picture but "(Unknown)", by name as the dialog lists them.
    ASSERT_EQ(palette.count(), static_cast<int>(ObjectPictures().size()) - 1);
    EXPECT_EQ(palette.item(0)->text(), QStringLiteral("Strider - Grendax"));
    EXPECT_EQ(palette.item(palette.count() - 1)->text(), QStringLiteral("Vanguard Point - 5 Units"));
    for (int row = 0; row < palette.count(); ++row) {
        const std::size_t k = palette.PictureAt(row);
        SCOPED_TRACE(ObjectPictures()[k].Tag);
        m.EditingObject = false;
        frmObject dialog(m);
        dialog.cmbImageSet->setCurrentIndex(dialog.cmbImageSet->findData(static_cast<qint64>(k)));
        dialog.ProposeLocation(4, 3);
        dialog.cmdOk->click();
        ASSERT_GE(m.ObjectCount, 1);
        const clsMapObject& made = m.Objects[static_cast<std::size_t>(m.ObjectCount)];
        const clsMapObject unit = NewObjectOfPicture(k, 4, 3);
        EXPECT_EQ(unit.Name, made.Name);
        EXPECT_EQ(unit.X, made.X);
        EXPECT_EQ(unit.Y, made.Y);
        EXPECT_EQ(unit.Facing, made.Facing);
        EXPECT_EQ(unit.ImageSet, made.ImageSet);
        EXPECT_EQ(unit.Color, made.Color);
        EXPECT_EQ(unit.Text, made.Text);
    }
}

// A drag of the palette's picture k over the window, dropped at canvas point `at`.
bool DropUnit(frmMap& window, std::size_t k, QPoint at) {
    std::unique_ptr<QMimeData> data(UnitMimeData(k));
    const QPointF point = window.View()->Canvas()->mapTo(&window, at);
    QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    if (!enter.isAccepted()) return false;
    QDragMoveEvent move(point.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    if (!move.isAccepted()) return false;
    QDropEvent drop(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    return drop.isAccepted();
}

TEST_F(UnitPlacingTest, APictureDroppedOnAHexPlacesAUnitAsOneStep) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Battlefield& m = window.Map();
    const MapMouseEvent hex = AtHex(6, 3);
    const QPoint onHex(static_cast<int>((hex.X - window.View()->MapLeft()) / 15),
                       static_cast<int>((hex.Y - window.View()->MapTop()) / 15));
    ASSERT_TRUE(DropUnit(window, 8, onHex));
    ASSERT_EQ(m.ObjectCount, 1);
    const clsMapObject& unit = m.Objects[1];
    EXPECT_EQ(unit.Name, "Strider - Thaldric");
    EXPECT_EQ(unit.X, 6);
    EXPECT_EQ(unit.Y, 3);
    EXPECT_EQ(unit.Facing, 4);
    EXPECT_EQ(m.ObjectControls[1].Source, 8);
    EXPECT_EQ(m.ObjectControls[1].ToolTipText, "Strider - Thaldric");
    EXPECT_EQ(m.SelectedObject, 1);
    EXPECT_TRUE(m.ScenarioModified);
    EXPECT_EQ(window.View()->ObjectAt(hex.X, hex.Y), 1);
    // One step, named as the dialog's.
    QUndoStack* steps = window.UndoStack();
    ASSERT_EQ(steps->count(), 1);
    EXPECT_EQ(steps->text(0), QStringLiteral("Add Object"));
    steps->undo();
    EXPECT_EQ(m.ObjectCount, 0);
    EXPECT_FALSE(m.ScenarioModified);
    steps->redo();
    EXPECT_EQ(m.ObjectCount, 1);

    // Beside the map (over the menu bar) nothing is placed.
    EXPECT_FALSE(DropUnit(window, 8, QPoint(-5, -5)));
    EXPECT_EQ(m.ObjectCount, 1);
    // Data that names no unit is left to the window (a file drop, say).
    QMimeData text;
    text.setData(QString::fromLatin1(UnitMimeType), "no such unit");
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST_F(UnitPlacingTest, ThePaletteIsAToggledDockHiddenAtFirstAndEnterPlacesOnTheProposedHex) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QAction* item = window.MenuItem(QStringLiteral("mnuBattlefieldUnitPalette"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Unit &Palette"));
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    QDockWidget* dock = window.Units()->Dock();
    EXPECT_TRUE(dock->isHidden());
    item->trigger();
    EXPECT_TRUE(dock->isVisible());
    dock->close();  // its own close button
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    EXPECT_TRUE(dock->isVisible());

    window.picMap_MouseDown(AtHex(2, 9, Qt::XButton1));
    UnitPalette* palette = window.Units()->Palette();
    palette->setCurrentRow(5);
    palette->setFocus();
    QTest::keyClick(palette, Qt::Key_Return);
    ASSERT_EQ(window.Map().ObjectCount, 1);
    EXPECT_EQ(window.Map().Objects[1].ImageSet, ObjectPictures()[palette->PictureAt(5)].Tag);
    EXPECT_EQ(window.Map().Objects[1].X, 2);
    EXPECT_EQ(window.Map().Objects[1].Y, 9);
}

}  // namespace

namespace {

class EndingWindow : public frmMap {
protected:
    void EndProgram() override {}
};

TEST(UnitPaletteLayout, ThePaletteShownWhenTheProgramEndedComesBackWhereItStood) {
    std::filesystem::remove(SettingsFilePath().toStdString());
    ReadRememberedAgain();
    QRect floating;
    {
        EndingWindow first;
        first.RestoreLayout();
        first.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
        first.MenuItem(QStringLiteral("mnuBattlefieldUnitPalette"))->trigger();
        first.Units()->Dock()->setFloating(true);
        first.Units()->Dock()->setGeometry(500, 60, 200, 380);
        QTest::qWait(1);
        floating = first.Units()->Dock()->geometry();
        first.Map().ScenarioModified = false;
        EXPECT_FALSE(first.ConfirmExit());
    }
    ReadRememberedAgain();
    {
        EndingWindow second;
        second.RestoreLayout();
        second.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
        EXPECT_TRUE(second.MenuItem(QStringLiteral("mnuBattlefieldUnitPalette"))->isChecked());
        EXPECT_TRUE(second.Units()->Dock()->isVisible());
        EXPECT_TRUE(second.Units()->Dock()->isFloating());
        EXPECT_EQ(second.Units()->Dock()->geometry(), floating);
        // Hidden when it ends, it stays hidden at the next start.
        second.MenuItem(QStringLiteral("mnuBattlefieldUnitPalette"))->trigger();
        second.Map().ScenarioModified = false;
        EXPECT_FALSE(second.ConfirmExit());
    }
    ReadRememberedAgain();
    {
        EndingWindow third;
        third.RestoreLayout();
        third.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&third));
        EXPECT_FALSE(third.MenuItem(QStringLiteral("mnuBattlefieldUnitPalette"))->isChecked());
        EXPECT_TRUE(third.Units()->Dock()->isHidden());
    }
    std::filesystem::remove(SettingsFilePath().toStdString());
    ReadRememberedAgain();
}

}  // namespace
