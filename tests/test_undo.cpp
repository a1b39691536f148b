// Edit > Undo and Redo: every kind of change to the objects is one step that
// takes the battlefield back exactly (what is saved and what is drawn) and
// makes it again; the modified flag follows the saved state; a load empties
// the stack.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "DisplayLayers.h"
#include "LoadPipeline.h"
#include "MapView.h"
#include "ScenarioSave.h"
#include "SheetCommands.h"
#include "ScenarioWriter.h"
#include "TestSupport.h"
#include "basMap.h"
#include "frmMap.h"
#include "frmObject.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QUndoStack>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <tuple>
#include <vector>

namespace {

// A main window whose messages are answered from a list (Ok when it runs out)
// and whose end is only counted.
class ScriptedMap : public frmMap {
public:
    // ShowMessage takes one answer off the front for each message, so a test fills this in the
    // order the questions will come. An answer nobody asked for stays here and would go to the
    // next message, which is why tests assign a new list instead of appending.
    std::deque<MessageAnswer> Answers;
    // Message bodies in the order shown, recorded even when no answer was waiting. An empty list
    // after a command shows that it asked nothing.
    std::vector<std::string> Texts;
    int Ends = 0;

    // With no answer left, a message that offers more than Ok is answered Cancel, so a question
    // the test did not expect is declined instead of agreed to.
    MessageAnswer ShowMessage(const std::string&, const std::string& text, MessageIcon,
                              MessageButtons buttons) override {
        Texts.push_back(text);
        if (Answers.empty()) return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
        const MessageAnswer a = Answers.front();
        Answers.pop_front();
        return a;
    }

protected:
    // The base version is not called, so a test runs on after ConfirmExit and can check the count.
    void EndProgram() override { ++Ends; }
};

// Writes the object and its control straight into the battlefield, which puts no step on the undo
// stack. Both lists grow together because an object and its control share one slot number.
void PutObject(Battlefield& m, const std::string& name, int x, int y, int facing, const std::string& set,
               std::uint32_t color) {
    clsMapObject object;
    object.Name = name;
    object.X = x;
    object.Y = y;
    object.Facing = static_cast<std::int16_t>(facing);
    object.ImageSet = set;
    object.Color = color;
    // The notes hold a CR LF on purpose. QPlainTextEdit hands text back with plain line feeds, so
    // Ok on an untouched object counts as no change only if the line ends survive the way through
    // the dialog.
    object.Text = "first line\r\nsecond";
    m.Objects.push_back(object);
    ObjectControl control;
    control.ToolTipText = name;
    control.Facing = object.Facing;
    control.Source = object.ImageNumber();
    control.MaskColor = color;
    // The id is part of what Controls() compares, so undoing a delete has to bring back the old
    // id, not merely a control that looks the same.
    control.UniqueId = NextUniqueId();
    m.ObjectControls.push_back(control);
    // Slot 0 is not counted and the objects start at slot 1: after the three calls in SetUp the
    // list has four entries and ObjectCount is 3.
    m.ObjectCount = static_cast<std::int32_t>(m.Objects.size()) - 1;
}

// Everything about the objects' controls that the map draws from, ids included.
using ControlState = std::vector<std::tuple<int, int, std::uint32_t, std::string, bool, std::int32_t>>;
// The entries come in slot order, so two states with the same objects stacked differently compare
// unequal.
ControlState Controls(const Battlefield& m) {
    ControlState state;
    for (const ObjectControl& c : m.ObjectControls)
        state.emplace_back(c.Source, c.Facing, c.MaskColor, c.ToolTipText, c.Enabled, c.UniqueId);
    return state;
}

// Runs `script` on the object dialog once it is open.
void WhenDialogOpens(std::function<void(frmObject&)> script) {
    // Call this before the command that opens the dialog, because that command does not return
    // until the dialog closes. The zero timer then fires inside the dialog's own event loop. The
    // script is captured by value since this function has returned by that time.
    QTimer::singleShot(0, [script] {
        auto* dialog = qobject_cast<frmObject*>(QApplication::activeModalWidget());
        // With no object dialog open as the active modal window, neither the script nor the Ok
        // click happens.
        if (!dialog) return;
        script(*dialog);
        QTest::mouseClick(dialog->cmdOk, Qt::LeftButton);
    });
}

// The object under the pointer is handed in, not looked up, so x and y decide the hex while
// `object` decides what is grabbed. 0 twips and slot 0 are fine for a release.
MapMouseEvent At(double x, double y, Qt::MouseButton button, int object) {
    MapMouseEvent e;
    e.X = x;
    e.Y = y;
    e.Button = button;
    e.Object = object;
    return e;
}

class UndoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The layer switches are shared by the whole process, so they are reset here and again in
        // TearDown; otherwise a test that hides objects would change what the next one draws.
        ShownLayers() = DisplayLayers{};
        Battlefield& m = window.Map();
        EmptyBattlefield(m, 1, 1, 15, 17);
        // The twips in the drag tests are worked out for this level, where columns are 576 apart
        // and hexes 768 high.
        m.ZoomLevel = 8;
        PutObject(m, "Hammer", 3, 4, 3, "vraxen", RGB(200, 20, 20));
        PutObject(m, "Anvil", 5, 6, 0, "vanguards2", RGB(20, 200, 20));
        // Spear stands on Hammer's hex, so that restacking shows.
        PutObject(m, "Spear", 3, 4, 6, "grendax", RGB(20, 20, 200));
        // Cleared after the objects are put in place, so that each test starts from an unmodified
        // scenario.
        m.ScenarioModified = false;
        m.SelectedObject = 1;
        window.resize(600, 800);
        window.View()->ResizeBattlefield(false);
        window.View()->ShowMap();
        // QAction::trigger does nothing on a disabled action, so the item is enabled by hand for a
        // battlefield that was built directly.
        window.MenuItem(QStringLiteral("mnuBattlefieldAddObject"))->setEnabled(true);
        SetTestUi(&window.Ui());
    }
    // Runs before the window member is destroyed, so the test user interface never points at a
    // window that is gone.
    void TearDown() override {
        SetTestUi(nullptr);
        ShownLayers() = DisplayLayers{};
    }

public:
    // Public because the functions in the step table get a plain UndoTest reference, through which
    // a test body may not reach protected members.
    QAction* Item(const char* name) { return window.MenuItem(QString::fromLatin1(name)); }
    QAction* Popup(const char* name) { return window.PopupItem(QString::fromLatin1(name)); }
    // Renders the canvas to an image; comparing two of them compares their pixels, so a wrong
    // stacking order or a stale picture shows even when the saved text agrees.
    QImage Drawn() { return window.View()->Canvas()->grab().toImage(); }

    ScriptedMap window;
};

struct StepCase {
    const char* Step;  // as the Undo item names it
    // Gets both the fixture and the window, so that an entry can work through menu items or feed
    // mouse events directly.
    std::function<void(UndoTest&, ScriptedMap&)> Do;
};

// For each kind of step three things are recorded before and after it: the scenario text, the
// controls and the drawn canvas. Undo must give the first set again and Redo the second, and the
// menu texts and the modified flag must follow.
TEST_F(UndoTest, EveryKindOfStepUndoesAndRedoesExactly) {
    // Makes a table entry that selects a slot and then triggers a popup item, since the popup
    // commands act on SelectedObject.
    auto popup = [](std::int32_t slot, const char* item) {
        return [slot, item](UndoTest& t, ScriptedMap&) {
            t.window.Map().SelectedObject = slot;
            t.Popup(item)->trigger();
        };
    };
    // The slots are chosen so that the result can be seen. Hammer (1) and Spear (3) share hex (3,
    // 4), so raising the one or lowering the other changes the picture; the two deletes take a
    // slot from the middle, where later ones move, and the last slot.
    const StepCase cases[] = {
        {"Add Object",
         [](UndoTest& t, ScriptedMap&) {
             WhenDialogOpens([](frmObject& d) { d.txtName->setText(QStringLiteral("Scout")); });
             t.Item("mnuBattlefieldAddObject")->trigger();
         }},
        {"Edit Object",
         [](UndoTest& t, ScriptedMap&) {
             t.window.Map().SelectedObject = 2;
             WhenDialogOpens([](frmObject& d) {
                 d.txtName->setText(QStringLiteral("Renamed"));
                 d.txtText->setPlainText(QStringLiteral("other notes"));
                 // This chooser answers at once with a color, so that no second modal dialog opens
                 // and waits for input.
                 d.SetColorChooser([](std::uint32_t& color) {
                     color = RGB(1, 2, 3);
                     return true;
                 });
                 d.cmdChangeColor_Click();
                 // The next entry of the list is another hex, so name, notes, color and place all
                 // change under a single Ok and must still make one step.
                 d.cmbLocation->setCurrentIndex(d.cmbLocation->currentIndex() + 1);
             });
             t.Popup("mnuPopupEdit")->trigger();
         }},
        {"Move Object",
         [](UndoTest&, ScriptedMap& w) {
             // (1200, 2700) lies on hex (3, 4): column 3 begins at 2 * 576 = 1152 and its row 4
             // runs from 3 * 768 = 2304 to 3072.
             w.picMap_MouseDown(At(1200, 2700, Qt::LeftButton, 1));
             w.picMap_MouseMove(At(5 * 576 + 10, 6 * 768 + 400, Qt::NoButton, 1));
             w.picMap_MouseMove(At(8 * 576 + 10, 9 * 768 + 400, Qt::NoButton, 1));
             // The release says (0, 0), yet the object stays where the last move put it; the drag
             // in the next test that returns to its start depends on the same.
             w.picMap_MouseUp(At(0, 0, Qt::LeftButton, 1));
         }},
        {"Rotate Object Left", popup(3, "mnuPopupRotateLeft")},
        {"Rotate Object Right", popup(3, "mnuPopupRotateRight")},
        {"Turn Object", popup(3, "mnuPopupRotateFacing2")},
        {"Bring Object To Front", popup(1, "mnuPopupBringToFront")},
        {"Send Object to Back", popup(3, "mnuPopupSendToBack")},
        {"Delete Object", popup(2, "mnuPopupDelete")},
        {"Delete Object", popup(3, "mnuPopupDelete")},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.Step);
        // gtest calls SetUp once per test, so the loop calls it again to give each case the same
        // three objects in the same window.
        SetUp();
        QAction* undo = Item("mnuEditUndo");
        QAction* redo = Item("mnuEditRedo");
        // SetUp leaves the undo stack alone, so the steps of the case before are dropped here; the
        // count of 1 further down relies on it.
        window.ClearSteps();
        window.HideHexCursor();
        EXPECT_FALSE(undo->isEnabled());
        const std::string before = ScenarioText(window.Map(), window.Ui());
        const ControlState controlsBefore = Controls(window.Map());
        const QImage drawnBefore = Drawn();

        c.Do(*this, window);
        // The pictures are compared without the blinking hex cursor a drag starts.
        window.HideHexCursor();
        const std::string after = ScenarioText(window.Map(), window.Ui());
        const ControlState controlsAfter = Controls(window.Map());
        const QImage drawnAfter = Drawn();
        // An assertion that stops the test, because comparing the state after Undo proves nothing
        // if the command changed nothing.
        ASSERT_NE(after, before);
        EXPECT_NE(drawnAfter, drawnBefore);
        EXPECT_TRUE(window.Map().ScenarioModified);
        // A drag of several moves, or an edit of several fields, must still be a single entry.
        EXPECT_EQ(window.UndoStack()->count(), 1);
        EXPECT_TRUE(undo->isEnabled());
        EXPECT_EQ(undo->text(), QStringLiteral("&Undo ") + QString::fromLatin1(c.Step));
        EXPECT_FALSE(redo->isEnabled());

        undo->trigger();
        EXPECT_EQ(ScenarioText(window.Map(), window.Ui()), before);
        EXPECT_EQ(Controls(window.Map()), controlsBefore);
        EXPECT_EQ(Drawn(), drawnBefore);
        // Undo has come back to the point where the stack was cleared, which counts as unmodified.
        EXPECT_FALSE(window.Map().ScenarioModified);
        EXPECT_FALSE(undo->isEnabled());
        EXPECT_EQ(undo->text(), QStringLiteral("&Undo"));
        EXPECT_TRUE(redo->isEnabled());
        EXPECT_EQ(redo->text(), QStringLiteral("&Redo ") + QString::fromLatin1(c.Step));

        redo->trigger();
        EXPECT_EQ(ScenarioText(window.Map(), window.Ui()), after);
        // The ids are compared too, so a redone Add Object must reuse the id it gave the first
        // time.
        EXPECT_EQ(Controls(window.Map()), controlsAfter);
        EXPECT_EQ(Drawn(), drawnAfter);
        EXPECT_TRUE(window.Map().ScenarioModified);
    }
}

TEST_F(UndoTest, CommandsThatChangeNothingAreNoSteps) {
    // Ok on an unchanged object, a drag dropped where it began, Bring To Front
    // of the top object.
    WhenDialogOpens([](frmObject&) {});
    window.Map().SelectedObject = 2;
    Popup("mnuPopupEdit")->trigger();
    // The object leaves its hex for (6, 7) and returns before the release, so a step may depend
    // only on where the drag began and ended, not on the moves between.
    window.picMap_MouseDown(At(1200, 2700, Qt::LeftButton, 1));
    window.picMap_MouseMove(At(5 * 576 + 10, 6 * 768 + 400, Qt::NoButton, 1));
    window.picMap_MouseMove(At(1200, 2700, Qt::NoButton, 1));
    window.picMap_MouseUp(At(0, 0, Qt::LeftButton, 1));
    // Spear in slot 3 is already the top object.
    window.Map().SelectedObject = 3;
    Popup("mnuPopupBringToFront")->trigger();
    EXPECT_EQ(window.UndoStack()->count(), 0);
    EXPECT_FALSE(window.Map().ScenarioModified);
}

TEST_F(UndoTest, UndoInTheMiddleOfADragEndsItAndTakesItBack) {
    Battlefield& m = window.Map();
    m.SelectedObject = 2;
    Popup("mnuPopupRotateRight")->trigger();  // an earlier step: Undo is enabled
    window.picMap_MouseDown(At(1200, 2700, Qt::LeftButton, 1));
    window.picMap_MouseMove(At(5 * 576 + 10, 6 * 768 + 400, Qt::NoButton, 1));
    // The object itself moves while the drag is still going on, so Undo arrives when the map
    // already differs from the last step.
    ASSERT_EQ(m.Objects[1].X, 6);
    // The unfinished drag becomes a step of its own and is taken back at once. That is why Redo
    // now offers Move Object and the index is 1: the rotation made earlier stays done.
    Item("mnuEditUndo")->trigger();
    EXPECT_EQ(Item("mnuEditRedo")->text(), QStringLiteral("&Redo Move Object"));
    EXPECT_FALSE(window.Drag().Dragging);
    EXPECT_EQ(m.Objects[1].X, 3);
    EXPECT_EQ(m.Objects[1].Y, 4);
    EXPECT_EQ(window.UndoStack()->index(), 1);
    // The pointer moving on does not drag the object any more.
    window.picMap_MouseMove(At(8 * 576 + 10, 9 * 768 + 400, Qt::NoButton, 1));
    EXPECT_EQ(m.Objects[1].X, 3);
    // Redo goes to (6, 7), the hex the drag had reached when Undo cut it short.
    Item("mnuEditRedo")->trigger();
    EXPECT_EQ(m.Objects[1].X, 6);
    EXPECT_EQ(m.Objects[1].Y, 7);
}

TEST_F(UndoTest, AnObjectBroughtBackFollowsDisplayObjects) {
    // Objects hidden after the delete: the object that comes back is hidden too.
    window.Map().SelectedObject = 2;
    Popup("mnuPopupDelete")->trigger();
    QAction* shown = Item("mnuBattlefieldDisplayObjects");
    // Enabled by hand for the same reason as Add Object in SetUp: a disabled action would ignore
    // the trigger and the objects would stay shown.
    shown->setEnabled(true);
    shown->trigger();
    ASSERT_FALSE(ShownLayers().Objects);
    Item("mnuEditUndo")->trigger();
    ASSERT_EQ(window.Map().ObjectCount, 3);
    // Counts from 1 because slot 0 holds no object. The other two are checked along with the one
    // brought back.
    for (std::size_t k = 1; k <= 3; ++k) EXPECT_FALSE(window.Map().ObjectControls[k].Enabled) << k;
}

TEST_F(UndoTest, EditMenuStandsBetweenFileAndBattlefield) {
    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_GE(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("&Edit"));
    EXPECT_EQ(menus[2]->text(), QStringLiteral("&Battlefield"));
    EXPECT_EQ(Item("mnuEditUndo")->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
    // The lists are compared whole and in order, so an added, missing or swapped shortcut fails.
    EXPECT_EQ(Item("mnuEditRedo")->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))}));
    EXPECT_FALSE(Item("mnuEditUndo")->isEnabled());
    EXPECT_FALSE(Item("mnuEditRedo")->isEnabled());
}

TEST_F(UndoTest, ModifiedFollowsTheSavedState) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    window.Map().ScenarioFileName = dir.filePath(QStringLiteral("saved.scn")).toStdString();
    QAction* undo = Item("mnuEditUndo");
    QAction* redo = Item("mnuEditRedo");
    auto rotate = [this] {
        window.Map().SelectedObject = 1;
        Popup("mnuPopupRotateRight")->trigger();
    };
    rotate();
    rotate();
    EXPECT_TRUE(window.Map().ScenarioModified);
    // Saves with two steps done, so index 2 becomes the clean one. Undo to index 1 then sets the
    // modified flag and Redo back to 2 clears it.
    window.mnuFileSave_Click();
    const std::string saved = ReadAll(window.Map().ScenarioFileName);
    EXPECT_FALSE(window.Map().ScenarioModified);
    EXPECT_TRUE(window.UndoStack()->isClean());
    undo->trigger();
    EXPECT_TRUE(window.Map().ScenarioModified);
    redo->trigger();
    EXPECT_FALSE(window.Map().ScenarioModified);
    EXPECT_EQ(ScenarioText(window.Map(), window.Ui()), saved);
    undo->trigger();
    undo->trigger();
    EXPECT_TRUE(window.Map().ScenarioModified);

    // A step after undo ends redo; the saved state can no longer come back.
    window.Map().SelectedObject = 2;
    // Pushed at index 0, this step discards both rotations and with them the clean index 2.
    // Undoing the delete leads to index 0, which was never saved, so the flag stays set.
    Popup("mnuPopupDelete")->trigger();
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_TRUE(window.Map().ScenarioModified);
    undo->trigger();
    EXPECT_TRUE(window.Map().ScenarioModified);
    EXPECT_FALSE(undo->isEnabled());

    // Back at the saved state after saving again, Exit asks nothing.
    window.Answers = {MessageAnswer::Yes};  // overwrite
    // The file exists by now, so the queued Yes is needed; the default answer of Cancel would
    // decline to overwrite. The save makes index 0 the clean one.
    window.mnuFileSave_Click();
    rotate();
    undo->trigger();
    EXPECT_FALSE(window.Map().ScenarioModified);
    window.Texts.clear();
    // The result is false although the program does end; the end is seen in the count that
    // EndProgram keeps.
    EXPECT_FALSE(window.ConfirmExit());
    EXPECT_TRUE(window.Texts.empty());
    EXPECT_EQ(window.Ends, 1);
}

TEST_F(UndoTest, ChangeMadeWithoutAStepStaysModified) {
    window.Map().SelectedObject = 1;
    Popup("mnuPopupRotateRight")->trigger();
    Item("mnuEditUndo")->trigger();
    EXPECT_FALSE(window.Map().ScenarioModified);
    // Changed behind the stack's back. Redo and Undo return to the clean index, where the stack by
    // itself would report no change, so the flag must remember this one separately.
    window.Map().Objects[2].Name = "Changed outside the steps";
    window.Map().ScenarioModified = true;
    Item("mnuEditRedo")->trigger();
    Item("mnuEditUndo")->trigger();
    EXPECT_TRUE(window.Map().ScenarioModified);
}

struct LoadCase {
    const char* Name;
    MessageAnswer SaveAnswer;  // to the save question before the load
    enum { Open, Build, NewSheet } How;  // Open Scenario, Create Battlefield's build of two sheets, New Map Sheet
    // True where the load goes through: the stack must be empty and the flag cleared. False where
    // Cancel leaves both as they were.
    bool Emptied;
};

TEST_F(UndoTest, LoadsEmptyTheStack) {
    const LoadCase cases[] = {
        {"open a scenario", MessageAnswer::No, LoadCase::Open, true},
        {"build a battlefield", MessageAnswer::No, LoadCase::Build, true},
        {"new map sheet", MessageAnswer::No, LoadCase::NewSheet, true},
        {"cancel at the save question", MessageAnswer::Cancel, LoadCase::Open, false},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        window.ClearSteps();
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::string path = dir.filePath(QStringLiteral("crossing.scn")).toStdString();
        window.Map().ScenarioFileName = path;
        // Written before the rotations, so that the open cases have a real file to read and the
        // later steps make the scenario modified.
        ASSERT_TRUE(SaveScenario(window.Map(), window.Ui(), false));
        window.Map().SelectedObject = 1;
        Popup("mnuPopupRotateRight")->trigger();
        Popup("mnuPopupRotateRight")->trigger();
        // Two steps with one taken back leave Undo and Redo both enabled, so the test can see both
        // of them go.
        Item("mnuEditUndo")->trigger();
        ASSERT_TRUE(Item("mnuEditRedo")->isEnabled());
        ASSERT_TRUE(window.Map().ScenarioModified);
        // Assigning the list also drops an answer that the case before did not use.
        window.Answers = {c.SaveAnswer};
        if (c.How == LoadCase::NewSheet) {
            ASSERT_TRUE(NewMapSheet(window.Map(), window.Ui(), window.View(), 10, 12, "normal"));
        } else if (c.How == LoadCase::Build) {
            const std::string maps = std::string(SKIRMARK_SOURCE_DIR) + "/examples/maps/";
            // The parts of a build are called one after another: old sheets out, two sheets in,
            // the layout of two across by one down, then the load.
            ClearMapFiles(window.Map());
            AddMapFile(window.Map(), maps + "Riverford.map", false, false);
            AddMapFile(window.Map(), maps + "Hillcrest.map", false, false);
            window.Map().MapAreasAcross = 2;
            window.Map().MapAreasDown = 1;
            LoadBattlefield(window.Map(), window.Ui(), TestLoadSettings());
            EXPECT_EQ(window.Map().MapAreasAcross, 2);
            EXPECT_GT(window.Map().TotalWidth, 0);
        } else {
            window.OpenFromCommandLine(QString::fromStdString(path));
        }
        if (c.Emptied) {
            EXPECT_EQ(window.UndoStack()->count(), 0);
            EXPECT_FALSE(Item("mnuEditUndo")->isEnabled());
            EXPECT_FALSE(Item("mnuEditRedo")->isEnabled());
            EXPECT_EQ(Item("mnuEditUndo")->text(), QStringLiteral("&Undo"));
            EXPECT_FALSE(window.Map().ScenarioModified);
        } else {
            // The step taken back is still counted, as it can be redone.
            EXPECT_EQ(window.UndoStack()->count(), 2);
            EXPECT_TRUE(Item("mnuEditUndo")->isEnabled());
            EXPECT_TRUE(Item("mnuEditRedo")->isEnabled());
            EXPECT_TRUE(window.Map().ScenarioModified);
        }
    }
}

TEST_F(UndoTest, UndoWaitsWhileALongOperationRuns) {
    window.Map().SelectedObject = 1;
    Popup("mnuPopupRotateRight")->trigger();
    const std::int16_t turned = window.Map().Objects[1].Facing;
    // Something that reaches the window while a load repaints asks for Undo.
    QTimer::singleShot(0, [this] { Item("mnuEditUndo")->trigger(); });
    // The zero timer fires inside this call, so Undo is triggered while events are being processed
    // and must be turned away.
    window.ProcessEvents();
    EXPECT_EQ(window.Map().Objects[1].Facing, turned);
    // The same item works once ProcessEvents has returned.
    Item("mnuEditUndo")->trigger();
    EXPECT_NE(window.Map().Objects[1].Facing, turned);
}

}  // namespace
