// The map editor's power tools in the main window: brush sizes, fill, the
// selection with copy, cut and paste through the clipboard, flip, mirror and
// delete, pick; each one undo step.
#include "ScopedRecording.h"
#include "MapGeometry.h"
#include "MapSheet.h"
#include "MapView.h"
#include "SheetCommands.h"
#include "SheetEditor.h"
#include "TerrainPalette.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QUndoStack>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <gtest/gtest.h>

namespace {

// Drives a real main window the way a user would, with mouse events, key presses and menu items,
// then checks the sheet, the selection, the clipboard and the undo stack. SetUp gives every test a
// fresh sheet of 15 by 17 normal hexes with the terrain editor open, which the tests need before
// they ask for Editor(). Tools are chosen by key and used through Drag, which turns hexes into map
// positions with At. Results are read back as feature counts, single hexes, or the whole sheet as
// text, so that an undo can be compared with the exact state before.
class PowerToolsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        SetTestUi(&window.Ui());
        window.resize(900, 800);
        window.Map().ScenarioModified = false;
        window.Map().ZoomLevel = 8;
        ASSERT_TRUE(NewMapSheet(window.Map(), window.Ui(), window.View(), 15, 17, "normal"));
        window.MenuItem(QStringLiteral("mnuBattlefieldEditTerrain"))->trigger();
    }
    // The fixture is destroyed after TearDown, so the test interface is let go while the window
    // that owns it still exists.
    void TearDown() override { SetTestUi(nullptr); }

    MapMouseEvent At(const HexCoord& hex, Qt::MouseButton pressed, Qt::MouseButtons held,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The zoom level is read at each call, so positions stay right if a test changes the zoom
        // between events.
        const ZoomGeometry g = GeometryForLevel(window.Map(), window.Map().ZoomLevel);
        const TwipRect square = HexSquare(g, hex.X, hex.Y);
        MapMouseEvent e;
        e.X = static_cast<double>(square.Left + square.Width / 2);
        e.Y = static_cast<double>(square.Top + square.Height / 2);
        // As in Qt, Button is the one that caused the event and Buttons those still down after it:
        // a move has no Button, a release no longer lists its own.
        e.Button = pressed;
        e.Buttons = held;
        e.Modifiers = modifiers;
        return e;
    }
    // A press at the first hex, moves over the others and a release at the last.
    void Drag(const std::vector<HexCoord>& hexes, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The list must not be empty. The moves include the first hex too, so a list of one is a
        // click with a small move inside it.
        window.picMap_MouseDown(At(hexes.front(), Qt::LeftButton, Qt::LeftButton, modifiers));
        for (const HexCoord& hex : hexes) window.picMap_MouseMove(At(hex, Qt::NoButton, Qt::LeftButton, modifiers));
        window.picMap_MouseUp(At(hexes.back(), Qt::LeftButton, Qt::NoButton, modifiers));
    }
    void Key(Qt::Key key) { QTest::keyClick(&window, key); }
    void Item(const char* name) { window.MenuItem(QString::fromLatin1(name))->trigger(); }

    int Count(const std::string& feature) {
        int count = 0;
        // Counts hexes, not features: the comparison yields 0 or 1, so a hex that lists the
        // feature twice still adds one. The name must match in full.
        for (const SheetHex& hex : window.Editor()->Sheet().Hexes)
            count += std::count(hex.Features.begin(), hex.Features.end(), feature) > 0;
        return count;
    }
    std::string Saved() { return SheetText(window.Editor()->SheetToSave()); }

    frmMap window;
};

}  // namespace

TEST_F(PowerToolsWindow, BrushSizeThreeOfHeavyWoodsIsNineteenHexesInOneStep) {
    TerrainPalette* palette = window.Editor()->Palette();
    Key(Qt::Key_H);
    EXPECT_TRUE(palette->BrushOptions()->isVisibleTo(palette));
    Key(Qt::Key_BracketRight);
    Key(Qt::Key_BracketRight);
    EXPECT_EQ(palette->BrushSize(), 3);
    EXPECT_TRUE(window.StatusText().contains(QStringLiteral("Tool: Heavy Woods, brush 3"))) << window.StatusText().toStdString();
    Drag({{8, 9}});
    // Size 3 is the hex and two rings round it: 1 + 6 + 12 = 19. Hex 8,9 is far enough from the
    // edges that none are cut off.
    EXPECT_EQ(Count("heavywoods"), 19);
    EXPECT_EQ(window.UndoStack()->count(), 1);
    // The sizes stop at 1 and 5.
    for (int k = 0; k < 9; ++k) Key(Qt::Key_BracketRight);
    // From 3 two presses reach 5; the other seven must change nothing.
    EXPECT_EQ(palette->BrushSize(), 5);
    for (int k = 0; k < 9; ++k) Key(Qt::Key_BracketLeft);
    EXPECT_EQ(palette->BrushSize(), 1);
    // Tools without a brush do not show its size.
    Key(Qt::Key_D);
    EXPECT_FALSE(palette->BrushOptions()->isVisibleTo(palette));
    window.mnuEditUndo_Click();
    EXPECT_EQ(Count("heavywoods"), 0);
    EXPECT_EQ(Saved(), SheetText(EmptySheet(15, 17, "normal")));
}

TEST_F(PowerToolsWindow, FillPoursTheTerrainChosenLast) {
    Key(Qt::Key_H);
    Key(Qt::Key_BracketRight);
    Key(Qt::Key_BracketRight);
    Drag({{8, 9}});
    Key(Qt::Key_W);
    Key(Qt::Key_B);
    EXPECT_EQ(window.Editor()->Tool(), (SheetTool{ToolKind::Fill, "water"}));
    EXPECT_TRUE(window.Editor()->Palette()->FillHint()->text().contains(QStringLiteral("Water")));
    Drag({{1, 1}});
    // The sheet has 15 * 17 = 255 hexes. The 19 of woods stop the fill but do not cut the sheet in
    // two, so it flows round them to the other 236.
    EXPECT_EQ(Count("water"), 15 * 17 - 19);
    EXPECT_EQ(Count("heavywoods"), 19);
    EXPECT_EQ(window.UndoStack()->count(), 2);
    EXPECT_EQ(window.UndoStack()->text(1), QStringLiteral("Fill with Water"));
    // With Shift: every hex of the class, here every water hex becomes rough;
    // the click does not start a measurement.
    Key(Qt::Key_R);
    Key(Qt::Key_B);
    Drag({{1, 1}}, Qt::ShiftModifier);
    EXPECT_FALSE(window.Measure().Measuring);
    EXPECT_EQ(Count("rough"), 15 * 17 - 19);
    window.mnuEditUndo_Click();
    window.mnuEditUndo_Click();
    // The first undo brings the water back, the second takes the water away; the woods are an
    // older step and stay.
    EXPECT_EQ(Count("water"), 0);
    EXPECT_EQ(Count("heavywoods"), 19);
}

TEST_F(PowerToolsWindow, SelectCopyAndPasteThroughTheClipboard) {
    SheetEditor* editor = window.Editor();
    Key(Qt::Key_H);
    // The block from 7,8 to 9,10 gets woods, a road and one raised hex, so the copy has to carry
    // different kinds of terrain.
    Drag({{7, 8}, {8, 8}});
    Key(Qt::Key_D);
    Drag({{7, 9}, {8, 9}, {9, 10}});
    Key(Qt::Key_E);
    Drag({{9, 8}});
    const std::string before = Saved();
    Key(Qt::Key_S);
    EXPECT_FALSE(window.MenuItem(QStringLiteral("mnuEditCopy"))->isEnabled());
    Drag({{7, 8}, {8, 9}, {9, 10}});
    // The drag's first and last hexes are opposite corners: columns 7 to 9 by rows 8 to 10 make 9
    // hexes.
    EXPECT_EQ(editor->Selection().Count(), 9u);
    EXPECT_TRUE(window.MenuItem(QStringLiteral("mnuEditCopy"))->isEnabled());
    // Shift adds a rectangle, Ctrl takes one away.
    Drag({{1, 1}, {2, 1}}, Qt::ShiftModifier);
    EXPECT_EQ(editor->Selection().Count(), 11u);
    Drag({{1, 1}, {2, 1}}, Qt::ControlModifier);
    EXPECT_EQ(editor->Selection().Count(), 9u);

    Item("mnuEditCopy");
    const QString text = QGuiApplication::clipboard()->text();
    // Copied hexes are numbered from the selection's top left corner: 7,8 becomes 1,1 and the
    // raised hex 9,8 becomes 3,1.
    EXPECT_TRUE(text.contains(QStringLiteral("terrain,1,1,heavywoods\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("terrain,3,1,+1\r\n"))) << text.toStdString();

    Item("mnuEditPaste");
    EXPECT_TRUE(editor->Pasting());
    EXPECT_TRUE(window.StatusText().contains(QStringLiteral("Paste: click to place 9 hexes"))) << window.StatusText().toStdString();
    // Paste only begins the placing; the sheet changes at the click. The hex clicked becomes the
    // top left corner, so 7,8 lands on 3,3 and 9,10 on 5,5.
    window.picMap_MouseMove(At({3, 3}, Qt::NoButton, Qt::NoButton));
    window.picMap_MouseDown(At({3, 3}, Qt::LeftButton, Qt::LeftButton));
    window.picMap_MouseUp(At({3, 3}, Qt::LeftButton, Qt::NoButton));
    EXPECT_FALSE(editor->Pasting());
    for (int dy = 0; dy < 3; ++dy)
        for (int dx = 0; dx < 3; ++dx)
            EXPECT_EQ(editor->Sheet().At(3 + dx, 3 + dy), editor->Sheet().At(7 + dx, 8 + dy)) << dx << "," << dy;
    // index() - 1 is the step applied last, whatever undone steps may lie above it.
    EXPECT_EQ(window.UndoStack()->text(window.UndoStack()->index() - 1), QStringLiteral("Paste"));
    // The pasted hexes are the selection now.
    EXPECT_TRUE(editor->Selection().Contains({3, 3}));
    EXPECT_FALSE(editor->Selection().Contains({7, 8}));
    window.mnuEditUndo_Click();
    EXPECT_EQ(Saved(), before);
    window.mnuEditRedo_Click();
    EXPECT_NE(Saved(), before);
    window.mnuEditUndo_Click();

    // Esc drops a paste; text that holds no hexes says so and pastes nothing.
    Item("mnuEditPaste");
    Key(Qt::Key_Escape);
    EXPECT_FALSE(editor->Pasting());
    EXPECT_EQ(editor->Tool().Kind, ToolKind::Select);
}

TEST_F(PowerToolsWindow, CutDeleteFlipAndMirrorAreEachOneStep) {
    SheetEditor* editor = window.Editor();
    Key(Qt::Key_D);
    Drag({{7, 8}, {7, 9}, {8, 9}});
    const std::string before = Saved();
    Key(Qt::Key_S);
    Drag({{7, 8}, {9, 10}});
    Item("mnuEditFlipSelection");
    // Flipping rows 8 to 10 sends row 8 to row 10. The road's end at 7,8 led down to 7,9 as road4;
    // at 7,10 it must lead up to the same hex, so it becomes road1.
    EXPECT_EQ(editor->Sheet().At(7, 10).Features, std::vector<std::string>{"road1"});
    EXPECT_EQ(window.UndoStack()->text(window.UndoStack()->index() - 1), QStringLiteral("Flip Selection"));
    window.mnuEditUndo_Click();
    EXPECT_EQ(Saved(), before);
    Item("mnuEditMirrorSelection");
    // Mirroring columns 7 to 9 sends column 7 to column 9. A road straight down still runs
    // straight down, so road4 keeps its number.
    EXPECT_EQ(editor->Sheet().At(9, 8).Features, std::vector<std::string>{"road4"});
    window.mnuEditUndo_Click();
    Item("mnuEditDelete");
    // The road was all that the sheet held, so deleting it leaves the text of an empty one.
    EXPECT_EQ(Saved(), SheetText(EmptySheet(15, 17, "normal")));
    window.mnuEditUndo_Click();
    EXPECT_EQ(Saved(), before);
    Item("mnuEditCut");
    EXPECT_EQ(Saved(), SheetText(EmptySheet(15, 17, "normal")));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("road4")));
    window.mnuEditUndo_Click();
    EXPECT_EQ(Saved(), before);
    // Flipping a paste turns it before it is placed.
    Item("mnuEditCopy");
    Item("mnuEditPaste");
    Item("mnuEditFlipSelection");
    window.picMap_MouseMove(At({2, 4}, Qt::NoButton, Qt::NoButton));
    window.picMap_MouseDown(At({2, 4}, Qt::LeftButton, Qt::LeftButton));
    // The flip acted on the waiting paste, so the road's end comes two rows below the clicked hex,
    // at 4 + 2 = 6. The press alone has placed it.
    EXPECT_EQ(editor->Sheet().At(2, 6).Features, std::vector<std::string>{"road1"});
    Item("mnuEditSelectAll");
    EXPECT_EQ(editor->Selection().Count(), 15u * 17u);
}

TEST_F(PowerToolsWindow, PickTakesAHexsTerrainAsTheTool) {
    SheetEditor* editor = window.Editor();
    Key(Qt::Key_G);
    editor->Palette()->ArrowStrength()->setValue(12);
    Drag({{4, 4}});
    Key(Qt::Key_L);
    Drag({{5, 5}});
    Key(Qt::Key_I);
    Drag({{4, 4}});
    // The pick takes the arrow's strength, colour and direction as well as its kind.
    EXPECT_EQ(editor->Tool(), (SheetTool{ToolKind::Arrow, "12blue1"}));
    // Alt+click with any tool, the pointer's too.
    Key(Qt::Key_P);
    Drag({{5, 5}}, Qt::AltModifier);
    EXPECT_EQ(editor->Tool(), (SheetTool{ToolKind::Terrain, "lightwoods"}));
    Drag({{1, 1}}, Qt::AltModifier);
    // Nothing was drawn on 1,1, and picking a bare hex gives the eraser.
    EXPECT_EQ(editor->Tool().Kind, ToolKind::Eraser);
    // The two steps are the arrow and the light woods; picking adds none.
    EXPECT_EQ(window.UndoStack()->count(), 2);
}

TEST_F(PowerToolsWindow, TheNewToolsNameTheirKeys) {
    TerrainPalette* palette = window.Editor()->Palette();
    QStringList tips;
    for (int k = 0; k < palette->ButtonCount(); ++k) tips << palette->Button(k)->toolTip();
    for (const char* tip : {"Fill (B)", "Select (S)", "Pick (I)"}) EXPECT_TRUE(tips.contains(QString::fromLatin1(tip))) << tip;
    EXPECT_TRUE(palette->BrushSizeBox()->toolTip().contains(QStringLiteral("[ smaller, ] larger")));
    // The editor's Edit items work only while the palette is shown.
    window.MenuItem(QStringLiteral("mnuBattlefieldEditTerrain"))->trigger();
    // SetUp triggered the same menu item once, so the second trigger has closed the editor again.
    EXPECT_FALSE(window.MenuItem(QStringLiteral("mnuEditPaste"))->isEnabled());
    EXPECT_FALSE(window.MenuItem(QStringLiteral("mnuEditSelectAll"))->isEnabled());
}
