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
#include "frmNewGame.h"
#include "frmObject.h"
#include "GameSession.h"
#include "ObjectInteractions.h"
#include "ScenarioDocument.h"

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
    // All rectangles are in pixels. Window is the frame the dialog stands beside, and Expected is
    // the dialog's top-left corner.
    struct Case {
        const char* What;
        QRect Window;
        QSize Dialog;
        QRect Screen;
        QPoint Expected;
    };
    // The gap is 8 pixels and the top lies a tenth of the window's height down. In the first case
    // x = 16 + 660 + 8 = 684 and y = 16 + 99 = 115. With no room at the right, x = 1200 - 310 - 8
    // = 882. With none on either side the dialog stands inside the right edge: 1900 - 310 - 8 =
    // 1582. Too low, it is pushed up: 1080 - 420 = 660.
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
        // A dialog larger than its screen cannot lie inside it, so for that case the exact corner
        // is the whole check.
        if (c.Dialog.width() <= c.Screen.width() && c.Dialog.height() <= c.Screen.height()) {
            EXPECT_TRUE(c.Screen.contains(QRect(at, c.Dialog)));
        }
    }
}

// ---- The window ----

// The window with the new game's players given.
class PlacingWindow : public frmMap {
protected:
    // Answers for the players without opening a dialog, so that a test can start a game by calling
    // the menu handler.
    bool AskNewGame(std::vector<NewGamePlayer>& players, int& atKeyboard) override {
        players = {{QStringLiteral("Alice"), 200}, {QStringLiteral("Bob"), 13107200}};
        atKeyboard = 0;
        return true;
    }
};

class UnitPlacingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Shared by the whole process, so it is put back both before and after each test.
        ShownLayers() = DisplayLayers{};
        Battlefield& m = window.Map();
        m.MapAreasAcross = m.MapAreasDown = 1;
        ResetBattlefield(m, window.Ui());
        // The sheet size is in place before SetUpBattlefield builds the battlefield from it: one
        // sheet, 15 columns by 17 rows.
        m.SubmapWidth = 15;
        m.SubmapHeight = 17;
        SetUpBattlefield(m, window.Ui());
        // AtHex works out its twips for this level; a test that zooms can no longer take them as
        // the middle of the hex named.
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
        // For hex (6, 3) this gives X = 5 * 576 + 384 = 3264 and Y = 2 * 768 + 384 + 384 = 2304,
        // the first 384 being the shift of an even column and the second half a hex.
        e.X = (X - 1) * 576.0 + 384.0;
        e.Y = (Y - 1) * 768.0 + (X % 2 == 0 ? 384.0 : 0.0) + 384.0;
        e.Button = button;
        // Button is the one that changed and Buttons the ones held down. They agree for a press; a
        // move with the button held has to set Buttons itself.
        e.Buttons = button;
        e.Modifiers = modifiers;
        return e;
    }

    // Opens Add Object from its menu item; script sees the dialog, then Ok is pressed.
    void AddObjectThrough(const std::function<void(frmObject&)>& script) {
        // Queued before the trigger below, which returns only when the dialog has closed; the
        // timer fires in the dialog's own event loop.
        QTimer::singleShot(0, [script] {
            auto* dialog = qobject_cast<frmObject*>(QApplication::activeModalWidget());
            if (!dialog) return;
            script(*dialog);
            // The dialog is left through reject() and not its Ok button, so the helper serves to
            // look at what the dialog proposes.
            dialog->reject();
        });
        window.MenuItem(QStringLiteral("mnuBattlefieldAddObject"))->trigger();
    }

    // A press, move or release at the middle of hex (X, Y) as the view
    // reports it, with the unit under it.
    MapMouseEvent OnHex(int X, int Y, Qt::MouseButton button = Qt::NoButton, Qt::KeyboardModifiers modifiers = {}) {
        MapMouseEvent e = AtHex(X, Y, button, modifiers);
        // Asks the view what it shows at that point now. Build the event just before sending it,
        // because an earlier move or a raised unit changes the answer.
        e.Object = window.View()->ObjectAt(e.X, e.Y);
        return e;
    }
    // A left drag from hex `from` to hex `to` and its release.
    void DragUnit(HexCoord from, HexCoord to, Qt::KeyboardModifiers modifiers = {}) {
        // Goes through the same handlers as the mouse: press, one move, release. The release is
        // built after the move, so it sees the unit already on its new hex.
        window.picMap_MouseDown(OnHex(from.X, from.Y, Qt::LeftButton, modifiers));
        MapMouseEvent move = OnHex(to.X, to.Y, Qt::NoButton, modifiers);
        // OnHex was given no button, as nothing changes during a move, but the left one is still
        // held.
        move.Buttons = Qt::LeftButton;
        window.picMap_MouseMove(move);
        window.picMap_MouseUp(OnHex(to.X, to.Y, Qt::LeftButton, modifiers));
    }
    // Units of picture k on the hexes given, slots 1, 2, ..., with no steps.
    void Units(std::initializer_list<HexCoord> hexes, std::size_t k = 9) {
        // Slots are handed out in the order of the list, and a second call carries on after the
        // first. The assertion leaves only this helper, not the test that called it.
        for (const HexCoord hex : hexes) ASSERT_TRUE(window.PlaceUnit(k, hex));
        // Placing a unit is a step and sets the modified flag. Both are cleared so that tests
        // count from zero.
        window.ClearSteps();
        window.Map().ScenarioModified = false;
    }
    HexCoord Place(std::int32_t slot) const {
        const clsMapObject& unit = window.Map().Objects[static_cast<std::size_t>(slot)];
        return HexCoord{unit.X, unit.Y};
    }

    PlacingWindow window;
};

TEST_F(UnitPlacingTest, AddObjectProposesThePointersHexElseTheLastClickedElseTheFirst) {
    // Before prepares the window, and Expected is the location as the dialog writes it: two digits
    // for the column, then two for the row.
    struct Case {
        const char* What;
        std::function<void(frmMap&)> Before;
        bool PointerOnHex;  // the pointer rests on hex (9, 4)
        QString Expected;
    };
    // The cases share one window and their order matters: the first needs a window in which
    // nothing was clicked. The presses use XButton1 because a plain left click on an empty hex
    // also zooms in, which would put AtHex's twips out.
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
             // Far beyond the right edge, so the press lies on no hex and (12, 3) must remain the
             // one remembered.
             off.X = 1e7;
             w.picMap_MouseDown(off);
         },
         false, QStringLiteral("1203")},
    }};
    // The window must really be on the screen, since the pointer is placed in global coordinates
    // worked out from it.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        c.Before(window);
        QWidget* canvas = window.View()->Canvas();
        if (c.PointerOnHex) {
            const MapMouseEvent hex = AtHex(9, 4);
            // A pixel is 15 twips, and the scrolled-off part of the map is taken away first. With
            // the map at its origin, hex (9, 4) has its middle at (4992, 2688) twips, which is
            // pixel (332, 179).
            const QPoint on(static_cast<int>((hex.X - window.View()->MapLeft()) / 15),
                            static_cast<int>((hex.Y - window.View()->MapTop()) / 15));
            QCursor::setPos(canvas->mapToGlobal(on));
        } else {
            QCursor::setPos(window.mapToGlobal(QPoint(-200, -200)));
        }
        // Stays unset if no dialog opens, and then the comparison fails.
        QString proposed;
        AddObjectThrough([&proposed](frmObject& dialog) { proposed = dialog.cmbLocation->currentText(); });
        EXPECT_EQ(proposed, c.Expected);
    }
}

TEST_F(UnitPlacingTest, TheObjectDialogsAndTheDiceRollerOpenBesideTheWindow) {
    // Near the top-left corner, which leaves the most room at the right for the dialogs.
    window.move(40, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->availableGeometry();
    // The frame is measured with its title bar and borders, because the dialogs keep clear of
    // those too.
    const QRect frame = window.frameGeometry();
    QRect added;
    AddObjectThrough([&added](frmObject& dialog) { added = dialog.frameGeometry(); });
    EXPECT_TRUE(screen.contains(added)) << added.x() << "," << added.y();
    // Beside the window, not over the map, unless the screen leaves no room.
    if (frame.right() + 8 + added.width() <= screen.right() + 1) {
        // QRect::right() is the last pixel inside, one less than left plus width. A frame at 40
        // that is 700 wide has right() = 739, so a gap of 8 puts the dialog at 748, which is 739 +
        // 9.
        EXPECT_EQ(added.left(), frame.right() + 9);
    }
    // A tenth of the frame's height down, or higher if the dialog would otherwise reach below the
    // screen.
    EXPECT_EQ(added.top(), std::min(frame.top() + frame.height() / 10, screen.bottom() + 1 - added.height()));

    window.MenuItem(QStringLiteral("mnuHelpDiceRoller"))->trigger();
    // The dice roller is not modal: the trigger returns with it open, and it is found by object
    // name among the visible top-level windows.
    QWidget* dice = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("frmDice") && top->isVisible()) dice = top;
    ASSERT_NE(dice, nullptr);
    EXPECT_TRUE(screen.intersects(dice->frameGeometry()));
    // size() leaves out the frame, so the borders of the main window are added on the assumption
    // that the dice roller has the same ones.
    EXPECT_EQ(dice->pos(), PlaceBeside(frame, dice->size() + (frame.size() - window.size()), screen));
    dice->close();
}

}  // namespace

namespace {

// ---- The unit palette ----

TEST(UnitPalette, ADragCarriesAKnownImageSetOrNothing) {
    // Expected is the picture number the data stands for, or nothing when the drag is not a unit.
    struct Case {
        const char* What;
        QString Type;
        QByteArray Data;
        std::optional<std::size_t> Expected;
    };
    const QString unit = QString::fromLatin1(UnitMimeType);
    // The entry with the NUL holds 8 bytes: six letters, the NUL and an x. A comparison that
    // stopped at the NUL would take it for vraxen, so the full length has to count. The long one
    // is 1,048,576 bytes of a single letter.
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
        // UnitMimeData returns a plain pointer that the caller owns; here no drag takes it over,
        // so the unique_ptr frees it.
        std::unique_ptr<QMimeData> data(UnitMimeData(k));
        EXPECT_EQ(DraggedUnitPicture(*data), k);
    }
}

// Makes each unit in both ways, through the dialog's Ok and through NewObjectOfPicture, and
// compares them field by field, so that a default changed in one place but not in the other is
// noticed.
TEST(UnitPalette, AUnitIsMadeAsTheDialogMakesItWithThatImageSetChosen) {
    Battlefield m;
    // No window is involved here, so the zoom tables and the sheet size are filled in by hand
    // before SetUpBattlefield.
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
        // Row and picture number are different things: row 0 is Grendax, which is picture 6. Go
        // through PictureAt whenever a row has to become a picture.
        const std::size_t k = palette.PictureAt(row);
        SCOPED_TRACE(ObjectPictures()[k].Tag);
        // The dialog is to add an object, not to edit the selected one.
        m.EditingObject = false;
        frmObject dialog(m);
        // The list entries carry their picture number as data, so the choice does not depend on
        // the order in which the dialog lists them.
        dialog.cmbImageSet->setCurrentIndex(dialog.cmbImageSet->findData(static_cast<qint64>(k)));
        dialog.ProposeLocation(4, 3);
        // The dialog is never shown; clicking its button is enough to add the object to the
        // battlefield.
        dialog.cmdOk->click();
        ASSERT_GE(m.ObjectCount, 1);
        // Objects pile up as the rows go by, and the one just added is in the last slot.
        const clsMapObject& made = m.Objects[static_cast<std::size_t>(m.ObjectCount)];
        // Only builds the object and does not add it to the battlefield, so ObjectCount still
        // grows by one per row.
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
    // The events keep only a pointer to the data, so it must live until the drop has been
    // delivered.
    std::unique_ptr<QMimeData> data(UnitMimeData(k));
    // The events go to the window and not to the canvas, so the point is converted to the window's
    // coordinates.
    const QPointF point = window.View()->Canvas()->mapTo(&window, at);
    QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    // Enter, move and drop are sent in the order of a real drag, and a refusal ends it there: a
    // false result may come from any of the three.
    if (!enter.isAccepted()) return false;
    QDragMoveEvent move(point.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    if (!move.isAccepted()) return false;
    QDropEvent drop(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    return drop.isAccepted();
}

// Drops a unit on a hex and follows it through the object, its control, the selection, the view
// and the undo stack, then tries a drop beside the map and data that names no unit.
TEST_F(UnitPlacingTest, APictureDroppedOnAHexPlacesAUnitAsOneStep) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Battlefield& m = window.Map();
    const MapMouseEvent hex = AtHex(6, 3);
    // Twips to canvas pixels as for the pointer above: hex (6, 3) is (3264, 2304) twips, or pixel
    // (217, 153) with the map at its origin.
    const QPoint onHex(static_cast<int>((hex.X - window.View()->MapLeft()) / 15),
                       static_cast<int>((hex.Y - window.View()->MapTop()) / 15));
    ASSERT_TRUE(DropUnit(window, 8, onHex));
    ASSERT_EQ(m.ObjectCount, 1);
    const clsMapObject& unit = m.Objects[1];
    EXPECT_EQ(unit.Name, "Strider - Thaldric");
    EXPECT_EQ(unit.X, 6);
    EXPECT_EQ(unit.Y, 3);
    EXPECT_EQ(unit.Facing, 4);
    // The control holds the picture by number, while the object holds it by image set.
    EXPECT_EQ(m.ObjectControls[1].Source, 8);
    EXPECT_EQ(m.ObjectControls[1].ToolTipText, "Strider - Thaldric");
    EXPECT_EQ(m.SelectedObject, 1);
    EXPECT_TRUE(m.ScenarioModified);
    // The view finds the new unit on its hex without a further repaint by the test.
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
    // The refused drop must not leave a half-placed unit behind.
    EXPECT_EQ(m.ObjectCount, 1);
    // Data that names no unit is left to the window (a file drop, say).
    QMimeData text;
    // The type is right and the tag is not, so the window has to look at the data already on enter
    // and not just at the type.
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
    // Shows the dock again only if closing it had unchecked the item; an item still checked would
    // be switched off by this trigger.
    item->trigger();
    EXPECT_TRUE(dock->isVisible());

    // Makes (2, 9) the hex last clicked. SetUp left the pointer off the window, and that matters,
    // because a hex under the pointer would be proposed first.
    window.picMap_MouseDown(AtHex(2, 9, Qt::XButton1));
    UnitPalette* palette = window.Units()->Palette();
    palette->setCurrentRow(5);
    palette->setFocus();
    // The key goes to the palette itself, with row 5 current, and the unit lands on the proposed
    // hex.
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
    // Does nothing, so that one test can end several windows in turn and carry on.
    void EndProgram() override {}
};

// Plays three runs of the program in one process. Each window restores the layout, is shown and is
// ended through ConfirmExit, and what one leaves behind is what the next must find: first a
// floating palette, then a hidden one.
TEST(UnitPaletteLayout, ThePaletteShownWhenTheProgramEndedComesBackWhereItStood) {
    // The file goes first and the remembered values are read again after it; in the other order
    // the values of an earlier test could still be in memory.
    std::filesystem::remove(SettingsFilePath().toStdString());
    ReadRememberedAgain();
    QRect floating;
    {
        EndingWindow first;
        first.RestoreLayout();
        first.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
        first.MenuItem(QStringLiteral("mnuBattlefieldUnitPalette"))->trigger();
        // Made floating before it gets its geometry, because the main window's layout decides the
        // size of a docked one.
        first.Units()->Dock()->setFloating(true);
        first.Units()->Dock()->setGeometry(500, 60, 200, 380);
        QTest::qWait(1);
        // Reads back the geometry the dock really got, which the window system may have adjusted,
        // and compares the next run with that.
        floating = first.Units()->Dock()->geometry();
        // A modified scenario would make ConfirmExit ask, and this window has no answers prepared.
        first.Map().ScenarioModified = false;
        EXPECT_FALSE(first.ConfirmExit());
    }
    // Reads from the file again, as a new start of the program would, so the next window does not
    // profit from values still in memory.
    ReadRememberedAgain();
    {
        EndingWindow second;
        second.RestoreLayout();
        second.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
        EXPECT_TRUE(second.MenuItem(QStringLiteral("mnuBattlefieldUnitPalette"))->isChecked());
        EXPECT_TRUE(second.Units()->Dock()->isVisible());
        EXPECT_TRUE(second.Units()->Dock()->isFloating());
        // Position and size must both match, not just the floating state.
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
    // Cleans up in the same order as at the start, so that later tests see no saved layout.
    std::filesystem::remove(SettingsFilePath().toStdString());
    ReadRememberedAgain();
}

}  // namespace

namespace {

// ---- Several units at once ----

TEST(UnitGroups, AGroupKeepsItsShapeAndStaysOnTheBattlefield) {
    Battlefield m;
    FillZoomTables(m);
    m.MapAreasAcross = m.MapAreasDown = 1;
    m.SubmapWidth = 15;
    m.SubmapHeight = 17;
    RecordingUserInterface ui;
    SetUpBattlefield(m, ui);
    // From is the hex where the group is picked up and To the one it is dropped on; the same shift
    // then applies to each of Starts. An empty Expected means that the whole move is refused.
    struct Case {
        const char* What;
        std::vector<HexCoord> Starts;
        HexCoord From, To;
        std::vector<HexCoord> Expected;
    };
    // Even columns stand half a hex lower, so rows cannot simply be added. From (3, 4) to (4, 4)
    // the middle goes from 2688 to 3072, half a hex down. The same shift takes (4, 4) from 3072 to
    // 3456, which in the odd column 5 is row 5, not row 4. In the last case (5, 17) would need row
    // 18 of 17.
    const std::array<Case, 5> cases{{
        {"two columns right: the same rows", {{3, 4}, {4, 4}}, {3, 4}, {5, 4}, {{5, 4}, {6, 4}}},
        {"one column right, down a side: the even column's neighbour one row lower",
         {{3, 4}, {4, 4}},
         {3, 4},
         {4, 4},
         {{4, 4}, {5, 5}}},
        {"straight down", {{7, 2}, {7, 3}, {8, 2}}, {7, 2}, {7, 6}, {{7, 6}, {7, 7}, {8, 6}}},
        {"one would leave by the left edge: none moves", {{1, 1}, {2, 1}}, {2, 1}, {1, 1}, {}},
        {"one would leave by the bottom: none moves", {{5, 16}, {5, 17}}, {5, 16}, {5, 17}, {}},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const std::vector<HexCoord> places = GroupPlaces(m, c.Starts, c.From, c.To);
        // Stops the test on a different length, since the loop indexes Expected by the same i.
        ASSERT_EQ(places.size(), c.Expected.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i].X, c.Expected[i].X) << i;
            EXPECT_EQ(places[i].Y, c.Expected[i].Y) << i;
            // Neighbours stay as far apart as they were.
            if (i > 0) {
                // Distance in hexes and not in row numbers, as the row numbers of neighbours may
                // change when a group moves sideways.
                EXPECT_EQ(HexDistance(places[i - 1], places[i]), HexDistance(c.Starts[i - 1], c.Starts[i]));
            }
        }
    }
}

// One long run of gestures on the same three units, where each part starts from the places and the
// step count the part before has left.
TEST_F(UnitPlacingTest, CtrlClickGathersUnitsAndAPressOnOneDragsThemAllAsOneStep) {
    Units({{3, 4}, {4, 4}, {9, 9}});
    Battlefield& m = window.Map();
    window.picMap_MouseDown(OnHex(3, 4, Qt::LeftButton, Qt::ControlModifier));
    window.picMap_MouseUp(OnHex(3, 4, Qt::LeftButton, Qt::ControlModifier));
    window.picMap_MouseDown(OnHex(4, 4, Qt::LeftButton, Qt::ControlModifier));
    window.picMap_MouseUp(OnHex(4, 4, Qt::LeftButton, Qt::ControlModifier));
    // Document and view each keep the selected slots, and the two lists must agree.
    EXPECT_EQ(window.Document().SelectedUnits(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(window.View()->SelectedObjects(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(window.UndoStack()->count(), 0);  // selecting changes nothing
    EXPECT_FALSE(m.ScenarioModified);

    // The press is on unit 2, but the shift of two columns applies to both: 4 to 6 and 3 to 5.
    // Unit 3 is not selected and stays.
    DragUnit({4, 4}, {6, 4});
    EXPECT_EQ(Place(1), (HexCoord{5, 4}));
    EXPECT_EQ(Place(2), (HexCoord{6, 4}));
    EXPECT_EQ(Place(3), (HexCoord{9, 9}));
    QUndoStack* steps = window.UndoStack();
    ASSERT_EQ(steps->count(), 1);
    EXPECT_EQ(steps->text(0), QStringLiteral("Move Objects"));
    EXPECT_TRUE(m.ScenarioModified);
    // The selection outlives the drop, so the group can be dragged again without gathering it
    // anew.
    EXPECT_EQ(window.View()->SelectedObjects(), (std::vector<std::int32_t>{1, 2}));
    steps->undo();
    EXPECT_EQ(Place(1), (HexCoord{3, 4}));
    EXPECT_EQ(Place(2), (HexCoord{4, 4}));
    EXPECT_FALSE(m.ScenarioModified);
    steps->redo();
    EXPECT_EQ(Place(1), (HexCoord{5, 4}));

    // Dropped where they were picked up: no step.
    DragUnit({5, 4}, {5, 4});
    // The group was dropped on its own hexes, so the count stays at 1.
    EXPECT_EQ(steps->count(), 1);
    // Pushed against the edge, they stop where all still stand on the battlefield.
    DragUnit({5, 4}, {1, 4});
    // Four columns to the left: 5 becomes 1 and 6 becomes 2, so unit 1 now stands in the first
    // column.
    EXPECT_EQ(Place(1), (HexCoord{1, 4}));
    EXPECT_EQ(Place(2), (HexCoord{2, 4}));
    EXPECT_EQ(steps->count(), 2);
    // Unit 2 could go to column 1, but unit 1 would then need column 0. The move is refused for
    // the group, and neither unit changes place.
    window.picMap_MouseDown(OnHex(2, 4, Qt::LeftButton));
    MapMouseEvent tooFar = OnHex(1, 4);
    tooFar.Buttons = Qt::LeftButton;
    window.picMap_MouseMove(tooFar);
    EXPECT_EQ(Place(1), (HexCoord{1, 4}));
    EXPECT_EQ(Place(2), (HexCoord{2, 4}));
    // Off the battlefield the drag ends and they go back.
    MapMouseEvent off = OnHex(14, 4);
    // So far to the right that no hex is there, with the button still held.
    off.X = 1e7;
    off.Buttons = Qt::LeftButton;
    window.picMap_MouseMove(off);
    // The move off the battlefield has already ended the drag; the release that follows finds
    // nothing to drop and makes no step.
    EXPECT_FALSE(window.Document().GroupDragging());
    window.picMap_MouseUp(off);
    EXPECT_EQ(Place(1), (HexCoord{1, 4}));
    EXPECT_EQ(steps->count(), 2);

    // Ctrl+click takes one out; a plain click on one alone drags only it.
    window.picMap_MouseDown(OnHex(1, 4, Qt::LeftButton, Qt::ControlModifier));
    window.picMap_MouseUp(OnHex(1, 4, Qt::LeftButton, Qt::ControlModifier));
    EXPECT_EQ(window.Document().SelectedUnits(), (std::vector<std::int32_t>{2}));
    // Unit 3 is not in the selection, so a plain press on it lets the selection go and drags unit
    // 3 alone.
    DragUnit({9, 9}, {9, 10});
    EXPECT_EQ(Place(3), (HexCoord{9, 10}));
    EXPECT_EQ(Place(2), (HexCoord{2, 4}));
    EXPECT_TRUE(window.Document().SelectedUnits().empty());
    // The singular name marks a step that moved one unit.
    EXPECT_EQ(steps->text(steps->count() - 1), QStringLiteral("Move Object"));
}

TEST_F(UnitPlacingTest, ARectangleDraggedWithCtrlGathersTheUnitsInItAndAClickLetsThemGo) {
    Units({{2, 2}, {3, 3}, {10, 12}});
    // From the top-left corner of hex (1, 1) past the middle of hex (3, 3).
    MapMouseEvent press = AtHex(1, 1, Qt::LeftButton, Qt::ControlModifier);
    // The press has no unit under it, since AtHex leaves Object unset, so with Ctrl held the drag
    // opens a rectangle.
    press.X = 10;
    press.Y = 10;
    window.picMap_MouseDown(press);
    // The rectangle runs from (10, 10) to the middle of (4, 4), at (2112, 3072). The units'
    // middles at (960, 1536) and (1536, 1920) lie inside; the one on (10, 12), at x = 5568, lies
    // outside.
    MapMouseEvent move = OnHex(4, 4, Qt::NoButton, Qt::ControlModifier);
    move.Buttons = Qt::LeftButton;
    window.picMap_MouseMove(move);
    ASSERT_TRUE(window.View()->RubberBand().has_value());
    window.picMap_MouseUp(OnHex(4, 4, Qt::LeftButton, Qt::ControlModifier));
    EXPECT_FALSE(window.View()->RubberBand().has_value());
    EXPECT_EQ(window.Document().SelectedUnits(), (std::vector<std::int32_t>{1, 2}));
    // Remembered here because the two clicks below each raise the level by one.
    const int level = window.Map().ZoomLevel;
    // A plain click beside them lets them go (and zooms in, as ever).
    window.picMap_MouseDown(OnHex(12, 3, Qt::LeftButton));
    window.picMap_MouseUp(OnHex(12, 3, Qt::LeftButton));
    EXPECT_TRUE(window.Document().SelectedUnits().empty());
    EXPECT_TRUE(window.View()->SelectedObjects().empty());
    EXPECT_EQ(window.Map().ZoomLevel, level + 1);
    // Ctrl+click without a drag is a click: it zooms in and gathers nothing.
    window.picMap_MouseDown(OnHex(12, 3, Qt::LeftButton, Qt::ControlModifier));
    window.picMap_MouseUp(OnHex(12, 3, Qt::LeftButton, Qt::ControlModifier));
    EXPECT_EQ(window.Map().ZoomLevel, level + 2);
    EXPECT_TRUE(window.Document().SelectedUnits().empty());
}

// A group that makes one step on the undo stack makes one move per unit in the game's record, and
// Undo has to take both moves out together.
TEST_F(UnitPlacingTest, InAGameUnitsMovedTogetherAreAMoveEachUndoneTogether) {
    Units({{3, 4}, {4, 4}});
    // The players come from AskNewGame above, so no dialog opens.
    window.mnuGameNewGame_Click();
    ASSERT_NE(window.Game(), nullptr);
    // Selects through the document, as the clicks that gather units have their own test.
    window.Document().SelectUnits({1, 2});
    DragUnit({3, 4}, {3, 7});
    const GameRecord& record = window.Game()->Record;
    // An assertion that stops the test, because the next lines index the two steps.
    ASSERT_EQ(record.Steps.size(), 2u);
    for (const GameStep& step : record.Steps) EXPECT_EQ(step.Kind, StepKind::Move);
    EXPECT_EQ(record.Steps[0].Slot, 1);
    // Three rows down within the same columns, so both units go from row 4 to row 7.
    EXPECT_EQ(record.Steps[0].ToY, 7);
    EXPECT_EQ(record.Steps[1].Slot, 2);
    EXPECT_EQ(record.Steps[1].ToY, 7);
    window.MenuItem(QStringLiteral("mnuEditUndo"))->trigger();
    // Asks the window for the game again instead of using the reference taken before Undo.
    EXPECT_TRUE(window.Game()->Record.Steps.empty());
    EXPECT_EQ(Place(1), (HexCoord{3, 4}));
    EXPECT_EQ(Place(2), (HexCoord{4, 4}));
}

TEST_F(UnitPlacingTest, TabLooksThroughAStackEachUnitInTurnSelectedAndShown) {
    Units({{5, 5}, {5, 5}, {5, 5}, {8, 8}});
    Battlefield& m = window.Map();
    m.SelectedObject = 3;  // the top of the stack
    // Next stands for Tab and false for Shift+Tab. Raised is the slot the view draws above the
    // others, 0 for none.
    struct Step {
        bool Next;
        std::int32_t Selected;
        std::int32_t Raised;
        const char* Status;
    };
    // The count starts at the top: slot 3 is unit 1 of 3, slot 1 is unit 3 of 3. Tab goes down
    // and, from the lowest, round to the top, where nothing is raised because that unit is drawn
    // uppermost anyway. Shift+Tab goes the other way round, from the top to the lowest.
    const std::array<Step, 5> steps{{
        {true, 2, 2, "Unit 2 of 3 on 0505: Strider - Vraxen"},
        {true, 1, 1, "Unit 3 of 3 on 0505: Strider - Vraxen"},
        {true, 3, 0, "Unit 1 of 3 on 0505: Strider - Vraxen"},
        {false, 1, 1, "Unit 3 of 3 on 0505: Strider - Vraxen"},
        {false, 2, 2, "Unit 2 of 3 on 0505: Strider - Vraxen"},
    }};
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Key events need the window active and focused, or Tab could go to another widget.
    window.activateWindow();
    window.setFocus();
    for (const Step& step : steps) {
        QTest::keyClick(&window, Qt::Key_Tab, step.Next ? Qt::NoModifier : Qt::ShiftModifier);
        EXPECT_EQ(m.SelectedObject, step.Selected);
        EXPECT_EQ(window.View()->RaisedObject(), step.Raised);
        EXPECT_EQ(window.StatusText(), QString::fromLatin1(step.Status));
    }
    // The unit shown above the others is the one a press on the hex takes
    // (the stack's order stays as it was).
    window.picMap_MouseDown(OnHex(5, 5, Qt::RightButton));
    // Slot 2 is the unit the last Shift+Tab left raised, though slot 3 is above it in the stack.
    EXPECT_EQ(m.SelectedObject, 2);
    window.PopupMenu()->close();
    EXPECT_EQ(Place(3), (HexCoord{5, 5}));
    // A unit alone on its hex has no stack to look through.
    m.SelectedObject = 4;
    // With nothing to go through, the call reports false.
    EXPECT_FALSE(window.LookThroughStack(true));
}

}  // namespace

namespace {

TEST_F(UnitPlacingTest, SelectedUnitsAreFramedAndTheUnitLookedAtIsDrawnAboveItsStack) {
    // Two calls with different pictures put picture 6 in slot 1 and picture 5 above it in slot 2;
    // with equal pictures, raising the lower one could not be seen.
    Units({{5, 5}}, 6);
    Units({{5, 5}}, 5);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    MapView* view = window.View();
    const Battlefield& m = window.Map();
    const TwipRect square = HexSquare(GeometryForLevel(m, m.ZoomLevel), 5, 5);
    // The square of hex (5, 5) in canvas pixels at 15 twips each, less the scrolled-off part, so
    // that the rest of the map does not enter the comparison.
    const QRect onCanvas(static_cast<int>((static_cast<double>(square.Left) - view->MapLeft()) / 15),
                         static_cast<int>((static_cast<double>(square.Top) - view->MapTop()) / 15),
                         static_cast<int>(square.Width / 15), static_cast<int>(square.Height / 15));
    // Converted to RGB32 so that pixels compare with qRgb values whatever format the grab has.
    auto grab = [view, onCanvas] {
        return view->Canvas()->grab().toImage().copy(onCanvas).convertToFormat(QImage::Format_RGB32);
    };
    // Counts pixels of exactly the frame's color; blended ones at its edges are left out.
    auto blue = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == qRgb(60, 210, 255)) ++count;
        return count;
    };
    const QImage plain = grab();
    // The pictures themselves hold no pixel of this color, so what is counted later comes from the
    // frame.
    EXPECT_EQ(blue(plain), 0);
    // One unit is selected through the document and the other by toggling it, so both ways have to
    // end in the same frame.
    window.Document().SelectUnits({2});
    window.ToggleUnitInSelection(1);
    const QImage framed = grab();
    // The frame runs round the hex: along its flat top and bottom at least.
    EXPECT_GT(blue(framed), onCanvas.width());
    window.Document().SelectUnits({});
    // Toggled twice, the unit is in and out again, and the selection ends empty with no frame left
    // on the canvas.
    window.ToggleUnitInSelection(2);
    window.ToggleUnitInSelection(2);
    EXPECT_EQ(blue(grab()), 0);

    // Looking down the stack draws the lower unit over the upper one; the
    // stacking order stays.
    window.Map().SelectedObject = 2;
    ASSERT_TRUE(window.LookThroughStack(true));
    EXPECT_EQ(view->RaisedObject(), 1);
    const QImage raised = grab();
    // The lower unit now shows. The check that follows on slot 1 makes sure that this is a matter
    // of drawing and the objects have not changed places.
    EXPECT_NE(raised, plain);
    EXPECT_EQ(window.Map().Objects[1].ImageSet, "grendax");
    ASSERT_TRUE(window.LookThroughStack(true));
    EXPECT_EQ(view->RaisedObject(), 0);
    // Back at the top unit the picture is the same as at the start, pixel for pixel.
    EXPECT_EQ(grab(), plain);
}

}  // namespace

namespace {

TEST_F(UnitPlacingTest, CtrlSpaceGathersTheUnitUnderTheKeyboardsCursorAndEscLetsGo) {
    Units({{3, 4}, {6, 6}});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    // Without the focus the keys below would not reach the window.
    window.setFocus();
    window.picMap_MouseMove(OnHex(3, 4));  // the cursor frames (3,4)
    QTest::keyClick(&window, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(window.Document().SelectedUnits(), (std::vector<std::int32_t>{1}));
    // The cursor follows the pointer, so the second unit is chosen by moving there and pressing
    // the same keys again.
    window.picMap_MouseMove(OnHex(6, 6));
    QTest::keyClick(&window, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(window.Document().SelectedUnits(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(window.View()->SelectedObjects(), (std::vector<std::int32_t>{1, 2}));
    // Space picks them up together and a second Space puts them down.
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_TRUE(window.Document().GroupDragging());
    // Moves the cursor one hex down and the units it carries with it: row 4 to 5 and row 6 to 7.
    // Nothing is final until the next Space.
    QTest::keyClick(&window, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_FALSE(window.Document().GroupDragging());
    EXPECT_EQ(Place(1), (HexCoord{3, 5}));
    EXPECT_EQ(Place(2), (HexCoord{6, 7}));
    // Picking up, moving and putting down is one step, as with the mouse.
    EXPECT_EQ(window.UndoStack()->count(), 1);
    // Esc lets the selection go after the move is done, in the document and in the view.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.Document().SelectedUnits().empty());
    EXPECT_TRUE(window.View()->SelectedObjects().empty());
}

}  // namespace
