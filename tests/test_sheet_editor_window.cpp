// The map-sheet editor in the main window: Edit Terrain shows the palette,
// the tools' keys, painting strokes with the mouse, one undo step per
// stroke, the status line, and the sheet Save Map Sheet As writes.
#include "ScopedRecording.h"
#include "ExportFile.h"
#include "MapGeometry.h"
#include "MapSheet.h"
#include "MapView.h"
#include "SheetCommands.h"
#include "SheetEditor.h"
#include "TerrainPalette.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QUndoStack>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDockWidget>
#include <gtest/gtest.h>

namespace {

// Drives the editor through the real window: menu actions, key clicks and mouse handlers. Each
// test starts on an empty 8 by 8 sheet with the palette hidden and the pointer tool chosen.
class SheetEditorWindow : public ::testing::Test {
protected:
    // The modified flag is cleared before NewMapSheet, here and in later tests, so the new sheet
    // does not replace a battlefield marked as changed. The zoom level is fixed so that the tests
    // start from the same geometry. If the sheet cannot be made, the failed assertion keeps the
    // test body from running.
    void SetUp() override {
        SetTestUi(&window.Ui());
        window.resize(900, 800);
        window.Map().ScenarioModified = false;
        window.Map().ZoomLevel = 8;
        ASSERT_TRUE(NewMapSheet(window.Map(), window.Ui(), window.View(), 8, 8, "normal"));
    }
    // The window is a member and is destroyed after this runs, so the pointer to its interface is
    // taken out first.
    void TearDown() override { SetTestUi(nullptr); }

    // The menu item toggles: a first call shows the palette and a second one hides it.
    void ShowPalette() { window.MenuItem(QStringLiteral("mnuBattlefieldEditTerrain"))->trigger(); }

    // A press, moves and a release over the centres of the hexes given.
    void Stroke(const std::vector<HexCoord>& hexes, Qt::MouseButton button = Qt::LeftButton) {
        // Mouse positions depend on the zoom, so the geometry is worked out afresh for each stroke
        // from the level the map has now.
        const ZoomGeometry g = GeometryForLevel(window.Map(), window.Map().ZoomLevel);
        // Button is the button that has just changed and Buttons are those still down, as in Qt's
        // own mouse events. A move therefore carries no Button, and the release carries no
        // Buttons.
        auto at = [&](const HexCoord& hex, Qt::MouseButton pressed, Qt::MouseButtons held) {
            const TwipRect square = HexSquare(g, hex.X, hex.Y);
            MapMouseEvent e;
            e.X = static_cast<double>(square.Left + square.Width / 2);
            e.Y = static_cast<double>(square.Top + square.Height / 2);
            e.Button = pressed;
            e.Buttons = held;
            return e;
        };
        window.picMap_MouseDown(at(hexes.front(), button, button));
        // The moves begin with the hex that was just pressed, so the first hex is reached twice. A
        // one-hex stroke with the elevation tool must still raise it by one step.
        for (const HexCoord& hex : hexes) window.picMap_MouseMove(at(hex, Qt::NoButton, button));
        window.picMap_MouseUp(at(hexes.back(), button, Qt::NoButton));
    }

    // Reads the editor's own sheet at the time of the call, so the result reflects strokes, undo
    // and redo made so far.
    const SheetHex& Records(int X, int Y) { return window.Editor()->Sheet().At(X, Y); }

    frmMap window;
};

}  // namespace

TEST_F(SheetEditorWindow, EditTerrainShowsAndHidesThePalette) {
    QAction* item = window.MenuItem(QStringLiteral("mnuBattlefieldEditTerrain"));
    // A missing menu item ends the test here instead of being dereferenced in the checks below.
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(window.Editor()->Shown());
    ShowPalette();
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(window.Editor()->Shown());
    EXPECT_TRUE(window.StatusText().contains(QStringLiteral("Tool: Pointer")));
    // The same action hides the palette again. The dock is asked as well, so the editor's own
    // answer is checked against the widget.
    ShowPalette();
    EXPECT_FALSE(window.Editor()->Shown());
    EXPECT_TRUE(window.Editor()->Dock()->isHidden());
}

TEST_F(SheetEditorWindow, ThePaletteLeavesTheMapMostOfTheWindowAndFlowsIntoItsWidth) {
    // The first time it shows, the docked palette takes at most two fifths of
    // the window (one to three columns of buttons); the dock can be narrowed
    // to one column or widened, and the buttons flow into its width, never
    // cut at its edge.
    const struct {
        // The limit of two fifths is in whole pixels: 245 for a window of 613, 160 for 400 and 600
        // for 1500. Columns is how many columns of buttons should fit within it.
        int WindowWidth;
        int Columns;
    } table[] = {{613, 2}, {400, 1}, {1500, 3}};
    for (const auto& t : table) {
        SCOPED_TRACE(t.WindowWidth);
        // Each width gets its own window, because the width under test is the one the dock takes
        // when it is first shown.
        frmMap shown;
        SetTestUi(&shown.Ui());
        ASSERT_TRUE(NewMapSheet(shown.Map(), shown.Ui(), shown.View(), 8, 8, "normal"));
        shown.resize(t.WindowWidth, 700);
        // Dock widths are settled by the layout of a visible window, so this test shows it and
        // lets pending events run before measuring. The same is done after each change of size.
        shown.show();
        QApplication::processEvents();
        shown.MenuItem(QStringLiteral("mnuBattlefieldEditTerrain"))->trigger();
        QApplication::processEvents();
        SheetEditor* editor = shown.Editor();
        QDockWidget* dock = editor->Dock();
        TerrainPalette* palette = editor->Palette();
        // Checks that each button ends inside the palette, and that the palette is no wider than
        // the widget that holds it. A button may wrap to another row but must not be cut off at
        // the side.
        auto fits = [&] {
            QApplication::processEvents();
            for (int k = 0; k < palette->ButtonCount(); ++k)
                EXPECT_LE(palette->Button(k)->geometry().right(), palette->width()) << k;
            EXPECT_LE(palette->width(), palette->parentWidget()->width());
        };
        EXPECT_LE(dock->width(), t.WindowWidth * 2 / 5);
        EXPECT_EQ(palette->Columns(), t.Columns);
        fits();
        EXPECT_TRUE(shown.StatusText().contains(QStringLiteral("Tool: Pointer")));

        // One pixel is less than the dock can take, so Qt stops at its minimum width, which must
        // be the width of exactly one column.
        shown.resizeDocks({dock}, {1}, Qt::Horizontal);
        QApplication::processEvents();
        EXPECT_EQ(dock->width(), editor->DockWidthForColumns(1));
        EXPECT_EQ(palette->Columns(), 1);
        fits();

        shown.resizeDocks({dock}, {editor->DockWidthForColumns(3)}, Qt::Horizontal);
        QApplication::processEvents();
        // resizeDocks is a request, and a narrow window may not have room to grant it. The column
        // count is therefore checked only if the dock reached the width for three.
        if (dock->width() >= editor->DockWidthForColumns(3)) {
            EXPECT_EQ(palette->Columns(), 3);
        }
        fits();
        // Gravity-well settings fit in one column too.
        QTest::keyClick(&shown, Qt::Key_G);
        // The gravity well settings add widgets of their own to the palette, so the narrowest
        // width is tried again with them showing.
        shown.resizeDocks({dock}, {1}, Qt::Horizontal);
        QApplication::processEvents();
        EXPECT_TRUE(palette->ArrowOptions()->isVisible());
        EXPECT_LE(palette->ArrowOptions()->geometry().right(), palette->width());
        fits();
        // Hands the interface back to the fixture's window before this iteration's window is
        // destroyed at the closing brace.
        SetTestUi(&window.Ui());
    }
}

TEST_F(SheetEditorWindow, KeysChooseToolsOnlyWhileThePaletteIsShown) {
    // With the palette hidden, H must not choose heavy woods, so the tool is still the pointer.
    QTest::keyClick(&window, Qt::Key_H);
    EXPECT_EQ(window.Editor()->Tool().Kind, ToolKind::Pointer);
    ShowPalette();
    // For the arrow and atmosphere tools Value is the palette's initial setting, since no option
    // has been changed before the key is pressed.
    const struct {
        Qt::Key Key;
        ToolKind Kind;
        const char* Value;
    } keys[] = {
        {Qt::Key_W, ToolKind::Terrain, "water"},       {Qt::Key_H, ToolKind::Terrain, "heavywoods"},
        {Qt::Key_L, ToolKind::Terrain, "lightwoods"},  {Qt::Key_R, ToolKind::Terrain, "rough"},
        {Qt::Key_C, ToolKind::Terrain, "concrete"},    {Qt::Key_D, ToolKind::Road, ""},
        {Qt::Key_K, ToolKind::Creek, ""},              {Qt::Key_E, ToolKind::Elevation, ""},
        {Qt::Key_X, ToolKind::Eraser, ""},             {Qt::Key_M, ToolKind::Terrain, "moon"},
        {Qt::Key_G, ToolKind::Arrow, "2blue1"},        {Qt::Key_T, ToolKind::Atmosphere, "core"},
        {Qt::Key_P, ToolKind::Pointer, ""},
    };
    for (const auto& k : keys) {
        QTest::keyClick(&window, k.Key);
        EXPECT_EQ(window.Editor()->Tool(), (SheetTool{k.Kind, k.Value})) << k.Value;
    }
    // A tool other than the pointer is chosen first, because the table ends with the pointer and
    // Escape would otherwise have nothing to change.
    QTest::keyClick(&window, Qt::Key_R);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(window.Editor()->Tool().Kind, ToolKind::Pointer);
    // Every tool's tooltip names its key.
    TerrainPalette* palette = window.Editor()->Palette();
    // The pattern is anchored at the end, so the key must be the last thing in the tooltip, one
    // capital letter in parentheses such as (W).
    for (int k = 0; k < palette->ButtonCount(); ++k)
        EXPECT_TRUE(palette->Button(k)->toolTip().contains(QRegularExpression(QStringLiteral("\\([A-Z]\\)$"))));
}

TEST_F(SheetEditorWindow, EachStrokeIsOneUndoStep) {
    ShowPalette();
    QTest::keyClick(&window, Qt::Key_H);
    // Three hexes are painted in one drag, and together they form one step. The status line then
    // names the last hex reached, 0402: column 04, row 02.
    Stroke({{2, 2}, {3, 2}, {4, 2}});
    EXPECT_EQ(Records(3, 2).Features, std::vector<std::string>{"heavywoods"});
    EXPECT_TRUE(window.StatusText().startsWith(QStringLiteral("0402    Heavy Woods    Tool: Heavy Woods")))
        << window.StatusText().toStdString();
    QTest::keyClick(&window, Qt::Key_D);
    // The road goes straight down column 2 and then to (3,8), the lower right neighbour of (2,7).
    // That hex is entered by side 1 and left by side 3, hence road13.
    Stroke({{2, 5}, {2, 6}, {2, 7}, {3, 8}});
    EXPECT_EQ(Records(2, 7).Features, std::vector<std::string>{"road13"});
    QTest::keyClick(&window, Qt::Key_E);
    // Two separate clicks raise the hex twice, to 2, where a single drag over it would raise it
    // once. The right button lowers instead.
    Stroke({{6, 6}});
    Stroke({{6, 6}});
    Stroke({{7, 7}}, Qt::RightButton);
    EXPECT_EQ(Records(6, 6).Elevation, 2);
    EXPECT_EQ(Records(7, 7).Elevation, -1);
    EXPECT_EQ(window.Map().Hexes[static_cast<std::size_t>(window.Map().HexIndex(6, 6))].Description(), "Clear, Elevation +2");
    // One step each for the woods, the road, the two raises and the lowering. Index 0 is the
    // oldest step.
    ASSERT_EQ(window.UndoStack()->count(), 5);
    EXPECT_TRUE(window.Map().ScenarioModified);
    EXPECT_EQ(window.UndoStack()->text(0), QStringLiteral("Paint Heavy Woods"));
    EXPECT_EQ(window.UndoStack()->text(1), QStringLiteral("Draw Road"));

    // The editor's sheet and the battlefield are held separately, so the text made from each must
    // agree after the strokes.
    const std::string painted = SheetText(window.Editor()->SheetToSave());
    EXPECT_EQ(SheetText(SheetFromBattlefield(window.Map())), painted);
    for (int k = 0; k < 5; ++k) window.mnuEditUndo_Click();
    EXPECT_EQ(SheetText(window.Editor()->SheetToSave()), SheetText(EmptySheet(8, 8, "normal")));
    EXPECT_EQ(window.Map().TerrainPictureCount(), 0);
    // Taking back all five steps returns to the unmodified state, so the flag must be cleared
    // again and not merely stay set from the first stroke.
    EXPECT_FALSE(window.Map().ScenarioModified);
    for (int k = 0; k < 5; ++k) window.mnuEditRedo_Click();
    EXPECT_EQ(SheetText(window.Editor()->SheetToSave()), painted);

    // A new sheet starts with nothing to take back.
    window.Map().ScenarioModified = false;
    // The old steps describe hexes of the 8 by 8 sheet, so they may not remain on the stack once a
    // 5 by 5 sheet has replaced it.
    ASSERT_TRUE(NewMapSheet(window.Map(), window.Ui(), window.View(), 5, 5, "dark"));
    EXPECT_EQ(window.UndoStack()->count(), 0);
    EXPECT_EQ(window.Editor()->Sheet().Width, 5);
}

TEST_F(SheetEditorWindow, ASharpRoadTurnIsRefusedWithAHint) {
    ShowPalette();
    QTest::keyClick(&window, Qt::Key_D);
    // From (3,4), which already has side 1, the next hex lies across side 2. Those sides are
    // neighbours, so the second join is refused while the first one stays.
    Stroke({{3, 3}, {3, 4}, {4, 3}});
    EXPECT_EQ(Records(3, 4).Features, std::vector<std::string>{"road1"});
    EXPECT_TRUE(Records(4, 3).Empty());
    EXPECT_TRUE(window.StatusText().contains(QStringLiteral("It may go on to the lower right, the bottom or the lower left.")))
        << window.StatusText().toStdString();
}

TEST_F(SheetEditorWindow, ThePointerToolStillZooms) {
    ShowPalette();
    // The level is read before the click, because the click itself is expected to raise it by one.
    // Zooming is not an edit and adds no undo step.
    const int level = window.Map().ZoomLevel;
    Stroke({{2, 2}});
    EXPECT_EQ(window.Map().ZoomLevel, level + 1);
    EXPECT_EQ(window.UndoStack()->count(), 0);
}

TEST_F(SheetEditorWindow, ThePaletteShowsThePicturesOnTheBoardColour) {
    TerrainPalette* palette = window.Editor()->Palette();
    // Samples one pixel from the middle row of a button's icon drawn at 48 by 48. The icon is
    // fetched at each call, so a call after a new sheet sees the redrawn picture.
    auto centre = [&](int k, int x) {
        return palette->Button(k)->icon().pixmap(48, 48).toImage().pixelColor(x, 24);
    };
    // The pointer's hex, left of the arrow, is the board's colour.
    EXPECT_EQ(centre(0, 8), QColor(32, 128, 0));
    window.Map().ScenarioModified = false;
    // The board colour depends on the sheet's type, so changing from normal to dark must repaint
    // the icons, even though the palette has not been shown.
    ASSERT_TRUE(NewMapSheet(window.Map(), window.Ui(), window.View(), 5, 5, "dark"));
    EXPECT_EQ(centre(0, 8), QColor(112, 48, 32));
    // The water tool shows the water picture itself, not the board.
    EXPECT_NE(centre(1, 24), QColor(112, 48, 32));
}

TEST_F(SheetEditorWindow, UndoInTheMiddleOfAStrokeTakesBackThatStroke) {
    // Ctrl+Z with the button still held: the stroke so far becomes its step
    // and is the one taken back, so no step keeps a "before" that an undo
    // has changed under it; the rest of the drag paints nothing.
    ShowPalette();
    QTest::keyClick(&window, Qt::Key_H);
    // This first step gives (2,2) an earlier state other than empty. Undoing the second stroke
    // must bring back heavy woods there, not a bare hex.
    Stroke({{2, 2}});
    QTest::keyClick(&window, Qt::Key_L);
    const ZoomGeometry g = GeometryForLevel(window.Map(), window.Map().ZoomLevel);
    // Builds the mouse events one by one, since the undo has to fall between the press and the
    // release.
    auto at = [&](int X, int Y, Qt::MouseButton pressed, Qt::MouseButtons held) {
        const TwipRect square = HexSquare(g, X, Y);
        MapMouseEvent e;
        e.X = static_cast<double>(square.Left + square.Width / 2);
        e.Y = static_cast<double>(square.Top + square.Height / 2);
        e.Button = pressed;
        e.Buttons = held;
        return e;
    };
    window.picMap_MouseDown(at(2, 2, Qt::LeftButton, Qt::LeftButton));
    window.picMap_MouseMove(at(3, 2, Qt::NoButton, Qt::LeftButton));
    EXPECT_EQ(Records(3, 2).Features, std::vector<std::string>{"lightwoods"});
    // At this point (2,2) and (3,2) have been painted and the button is still down. The later move
    // to (4,2) belongs to a drag whose stroke has ended.
    window.mnuEditUndo_Click();
    window.picMap_MouseMove(at(4, 2, Qt::NoButton, Qt::LeftButton));
    window.picMap_MouseUp(at(4, 2, Qt::LeftButton, Qt::NoButton));

    EXPECT_EQ(Records(2, 2).Features, std::vector<std::string>{"heavywoods"});
    EXPECT_TRUE(Records(3, 2).Empty());
    EXPECT_TRUE(Records(4, 2).Empty());
    // Both strokes are on the stack, and index 1 means that only the first is in effect. The
    // interrupted stroke can be redone, and releasing the button has neither added a step nor
    // dropped that one.
    ASSERT_EQ(window.UndoStack()->count(), 2);
    EXPECT_EQ(window.UndoStack()->index(), 1);
    EXPECT_EQ(window.UndoStack()->text(1), QStringLiteral("Paint Light Woods"));
    window.mnuEditUndo_Click();
    EXPECT_EQ(SheetText(window.Editor()->SheetToSave()), SheetText(EmptySheet(8, 8, "normal")));
    // Two redos replay heavy woods and then light woods, so (2,2) ends as light woods. Hex (4,2)
    // stays empty because the interrupted step does not contain it.
    window.mnuEditRedo_Click();
    window.mnuEditRedo_Click();
    EXPECT_EQ(Records(2, 2).Features, std::vector<std::string>{"lightwoods"});
    EXPECT_EQ(Records(3, 2).Features, std::vector<std::string>{"lightwoods"});
    EXPECT_TRUE(Records(4, 2).Empty());
}

TEST_F(SheetEditorWindow, ThePaletteShowsOnlyTheChosenToolsSettings) {
    ShowPalette();
    TerrainPalette* palette = window.Editor()->Palette();
    struct Case {
        Qt::Key Key;
        bool Arrow, Atmosphere, Elevation;
    };
    // The gravity well comes up twice, after other tools and before a plain one, so the settings
    // have to appear again as well as go away.
    const Case cases[] = {
        {Qt::Key_P, false, false, false}, {Qt::Key_W, false, false, false}, {Qt::Key_D, false, false, false},
        {Qt::Key_G, true, false, false},  {Qt::Key_T, false, true, false},  {Qt::Key_E, false, false, true},
        {Qt::Key_X, false, false, false}, {Qt::Key_G, true, false, false},  {Qt::Key_H, false, false, false},
    };
    for (const Case& c : cases) {
        QTest::keyClick(&window, c.Key);
        const std::string tool = palette->ToolName().toStdString();
        // The fixture's window is not shown, which makes isVisible false for all its children.
        // isHidden tells whether the widget itself was hidden, so it works here.
        EXPECT_EQ(!palette->ArrowOptions()->isHidden(), c.Arrow) << tool;
        EXPECT_EQ(!palette->AtmosphereOptions()->isHidden(), c.Atmosphere) << tool;
        EXPECT_EQ(!palette->ElevationHint()->isHidden(), c.Elevation) << tool;
        // The settings shown belong to the tool: its name carries them.
        if (c.Arrow) {
            EXPECT_TRUE(palette->ToolName().startsWith(QStringLiteral("Gravity Well "))) << tool;
        }
    }
    // A click on a tool's button does the same as its key.
    for (int k = 0; k < palette->ButtonCount(); ++k) {
        // The expected settings are derived from the tool the click has chosen, so the loop needs
        // no knowledge of the order of the buttons.
        palette->Button(k)->click();
        const ToolKind kind = palette->Tool().Kind;
        EXPECT_EQ(!palette->ArrowOptions()->isHidden(), kind == ToolKind::Arrow) << k;
        EXPECT_EQ(!palette->AtmosphereOptions()->isHidden(), kind == ToolKind::Atmosphere) << k;
        EXPECT_EQ(!palette->ElevationHint()->isHidden(), kind == ToolKind::Elevation) << k;
    }
}

TEST_F(SheetEditorWindow, AMeasurementWhilePaintingPaintsNothingAndKeepsTheToolInTheStatus) {
    ShowPalette();
    QTest::keyClick(&window, Qt::Key_H);
    const int steps = window.UndoStack()->count();
    // A drag with the middle button measures a distance. The painting tool stays chosen, but no
    // hex is painted and no step is added.
    Stroke({{2, 2}, {3, 3}, {4, 4}}, Qt::MiddleButton);
    EXPECT_TRUE(Records(3, 3).Features.empty());
    EXPECT_EQ(window.UndoStack()->count(), steps);
    // The release at the end of the drag must finish the measurement, leaving the last hex, 0404,
    // and the tool in the status line.
    EXPECT_FALSE(window.Measure().Measuring);
    EXPECT_TRUE(window.StatusText().startsWith(QStringLiteral("0404    Clear")))
        << window.StatusText().toStdString();
    EXPECT_TRUE(window.StatusText().endsWith(QStringLiteral("Tool: Heavy Woods")))
        << window.StatusText().toStdString();
}

namespace {

// A window whose file dialog answers with a set path and whose message boxes
// are answered OK; the neighbour types dialog is accepted as it opens.
class SheetSavingWindow : public frmMap {
public:
    std::string Path;
    std::vector<FileDialogOptions> Dialogs;
    // Keeps the options of each request, so a test can see which file name was proposed, and
    // answers with Path, which the test must set before saving.
    std::optional<std::string> ChooseFile(const FileDialogOptions& options) override {
        Dialogs.push_back(options);
        return Path;
    }
    std::vector<std::string> Messages;
    MessageAnswer ShowMessage(const std::string&, const std::string& text, MessageIcon, MessageButtons) override {
        Messages.push_back(text);
        return MessageAnswer::Ok;
    }
};

// Must be called before the save, once for each dialog expected. The save blocks while its dialog
// is open, and the zero timer fires inside that dialog's event loop. If no modal dialog is open at
// that moment, it does nothing.
void AcceptTheNextDialog() {
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
    });
}

}  // namespace

TEST(SheetEditorSaving, ASavedNewSheetIsProposedByItsOwnNameAfterwards) {
    SheetSavingWindow window;
    SetTestUi(&window.Ui());
    window.Map().ScenarioModified = false;
    ASSERT_TRUE(NewMapSheet(window.Map(), window.Ui(), window.View(), 6, 5, "normal"));
    QTemporaryDir folder;
    window.Path = folder.filePath(QStringLiteral("Painted.map")).toStdString();
    AcceptTheNextDialog();
    ASSERT_TRUE(window.mnuFileSaveMapSheetAs_Click());
    ASSERT_EQ(window.Dialogs.size(), 1u);
    EXPECT_EQ(window.Dialogs[0].FileName, "New Map Sheet.map");
    // The next save proposes the file the sheet now is.
    AcceptTheNextDialog();
    // Path is the answer to the coming dialog. The proposal is recorded before that answer is
    // used, so the second request still shows the name from the first save.
    window.Path = folder.filePath(QStringLiteral("Again.map")).toStdString();
    ASSERT_TRUE(window.mnuFileSaveMapSheetAs_Click());
    ASSERT_EQ(window.Dialogs.size(), 2u);
    EXPECT_EQ(window.Dialogs[1].FileName, "Painted.map");
    // So do the exports.
    EXPECT_EQ(ProposeExportFile(window.Map(), ".png").FileName, "Again.png");
    EXPECT_TRUE(window.Map().ScenarioFileName.empty());
    SetTestUi(nullptr);
}

TEST(SheetEditorSaving, ASheetOpenedFromItsFileBecomesTheFileItIsSavedAs) {
    // One area shown from a file (as Open Scenario leaves it), then saved as
    // a map sheet under another name: a sheet opened from its own map file is
    // now the new file; a scenario stays the scenario.
    const struct {
        // The second row differs in the case of its extension, which must not matter. Follows says
        // whether the open document takes the name of the file it was saved as.
        const char* Opened;
        const char* NextProposal;
        bool Follows;
    } table[] = {
        {"First.map", "Second.map", true},
        {"First.MAP", "Second.map", true},
        {"Battle.scn", "Battle.map", false},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(t.Opened);
        SheetSavingWindow window;
        SetTestUi(&window.Ui());
        window.Map().ScenarioModified = false;
        ASSERT_TRUE(NewMapSheet(window.Map(), window.Ui(), window.View(), 6, 5, "normal"));
        QTemporaryDir folder;
        const std::string opened = folder.filePath(QString::fromLatin1(t.Opened)).toStdString();
        Battlefield& m = window.Map();
        // Slot 0 is not used for an area, so two entries mean one area, found at index 1.
        ASSERT_EQ(m.MapFiles.size(), 2u);
        // The area's file and the scenario's file are given the same name, which is the state the
        // test is about. The files need not exist, as nothing is read from them here.
        m.MapFiles[1].FileName = opened;
        m.ScenarioFileName = opened;
        window.SetCaption("Skirmark Mapping System [First]");
        const std::string second = folder.filePath(QStringLiteral("Second.map")).toStdString();
        window.Path = second;
        AcceptTheNextDialog();
        ASSERT_TRUE(window.mnuFileSaveMapSheetAs_Click());
        AcceptTheNextDialog();
        window.Path = folder.filePath(QStringLiteral("Third.map")).toStdString();
        ASSERT_TRUE(window.mnuFileSaveMapSheetAs_Click());
        ASSERT_EQ(window.Dialogs.size(), 2u);
        // The second proposal shows what the first save left behind. A sheet has become
        // Second.map, while a scenario still proposes its own name with the map extension.
        EXPECT_EQ(window.Dialogs[1].FileName, t.NextProposal);
        if (t.Follows) {
            // After the second save the sheet is Third.map, so the scenario's file name, the
            // caption and the export proposal all have to move with it.
            EXPECT_EQ(m.ScenarioFileName, window.Path);
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Skirmark Mapping System [Third]"));
            EXPECT_EQ(ProposeExportFile(m, ".png").FileName, "Third.png");
        } else {
            EXPECT_EQ(m.ScenarioFileName, opened);
            EXPECT_EQ(ProposeExportFile(m, ".png").FileName, "Battle.png");
        }
        SetTestUi(nullptr);
    }
}

TEST(SheetEditorSaving, SaveMapSheetAsWithoutABattlefieldSaysSo) {
    SheetSavingWindow window;
    SetTestUi(&window.Ui());
    // Leaves the window without a battlefield. The save must then stop before a dialog is opened,
    // which is why none is set up to be accepted here, and report failure with one message.
    ResetBattlefield(window.Map(), window.Ui());
    EXPECT_FALSE(window.mnuFileSaveMapSheetAs_Click());
    EXPECT_TRUE(window.Dialogs.empty());
    EXPECT_EQ(window.Messages, std::vector<std::string>{"There is no battlefield to save."});
    SetTestUi(nullptr);
}
