// The wizard, the object popup and the Add/Edit Object dialog driven through
// their real widgets: clicks, keys and menu actions as a user gives them.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "DisplayLayers.h"
#include "MapView.h"
#include "RecordingUserInterface.h"
#include "basMap.h"
#include "basRandom.h"
#include "frmCreateBattlefield.h"
#include "frmMap.h"
#include "frmObject.h"

#include "TestSupport.h"
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

// Reads the widget's own hidden flag. isVisible() would also be false while a parent is not on the
// screen.
bool Shown(QWidget* widget) { return !widget->isHidden(); }

// Clears the modified flag after building the map, so a flag seen later comes from the step under
// test.
void Sheet(Battlefield& m, int across = 1, int down = 1, int width = 15, int height = 17) {
    EmptyBattlefield(m, across, down, width, height);
    m.ScenarioModified = false;
}

void AddObject(Battlefield& m, const std::string& name, int x, int y, int facing, const std::string& set) {
    clsMapObject object;
    object.Name = name;
    object.X = x;
    object.Y = y;
    object.Facing = static_cast<std::int16_t>(facing);
    object.ImageSet = set;
    // The colour comes from the list size before the append: 40, 80 and 120 for the first three
    // objects. Different colours let a test notice a control that has parted from its record.
    object.Color = RGB(static_cast<int>(m.Objects.size()) * 40, 10, 20);
    m.Objects.push_back(object);
    ObjectControl control;
    control.ToolTipText = name;
    control.Facing = object.Facing;
    control.Source = object.ImageNumber();
    control.MaskColor = object.Color;
    control.UniqueId = NextUniqueId();
    m.ObjectControls.push_back(control);
    // Slot 0 holds no object and is not counted.
    m.ObjectCount = static_cast<std::int32_t>(m.Objects.size()) - 1;
}

// ---- The wizard ----

class WizardConformance : public ::testing::Test {
protected:
    void SetUp() override { StartWizardFromScratch(bf); }
    // A test may install a random source that refers to its own local variables. It is taken out
    // here so that no later draw reaches them after the test has ended.
    void TearDown() override { SetRandomSource({}); }

    // The path is queued before the click, because the click runs the file dialog at once and the
    // recording interface answers it from this queue. A click with nothing queued acts as a
    // cancelled dialog.
    void AddFile(frmCreateBattlefield& wizard, const std::string& path) {
        ui.ChosenFiles.push_back(path);
        QTest::mouseClick(wizard.cmdAddFile(), Qt::LeftButton);
    }
    // Goes through real mouse events, so a disabled button ignores it just as it would ignore a
    // user. The scripts below rely on that.
    static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // The wizard gets both of these when it is built and works on them, so they belong to the
    // fixture and outlive the wizard local to a test.
    ScopedRecordingUserInterface ui;
    Battlefield bf = TestBattlefield();
};

TEST_F(WizardConformance, CaptionsAndStartingState) {
    frmCreateBattlefield wizard(bf, ui, TestLoadSettings());
    wizard.show();
    EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Create Battlefield"));
    const Qt::WindowFlags flags = wizard.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(wizard.cmdBack()->text(), QStringLiteral("<<  &Back"));
    EXPECT_EQ(wizard.cmdNext()->text(), QStringLiteral("&Next  >>"));
    EXPECT_EQ(wizard.cmdCancel()->text(), QStringLiteral("&Cancel"));
    // Enter moves the wizard on, unlike the object dialog, which has no default button.
    EXPECT_TRUE(wizard.cmdNext()->isDefault());
    EXPECT_FALSE(wizard.cmdBack()->isEnabled());
    EXPECT_FALSE(wizard.cmdRemoveFile()->isEnabled());
    EXPECT_FALSE(wizard.vsbMapAssignments()->isEnabled());
    const struct {
        int Step;
        const char* Caption;
    } frames[] = {{1, "Step 1: Select Battlefield Size"},
                  {2, "Step 2: Specify Map Files"},
                  {3, "Step 3: Apply Map Files to Map Areas"}};
    for (const auto& f : frames) {
        EXPECT_EQ(wizard.fraStep(f.Step)->title(), QString::fromLatin1(f.Caption));
        // Only the frame of the first step may show at the start.
        EXPECT_EQ(Shown(wizard.fraStep(f.Step)), f.Step == 1);
    }
    EXPECT_EQ(wizard.lstMapSizes()->currentRow(), 0);
    EXPECT_EQ(wizard.lstMapSizes()->item(0)->text(), QStringLiteral("1 x 1\t   1 map"));
    // The list runs from one map up to 25 x 25 = 625 maps, which stands at index 115.
    EXPECT_EQ(wizard.lstMapSizes()->item(115)->text(), QStringLiteral("25 x 25\t   625 maps"));
    // The size list can be driven from the keyboard: Down picks 1 x 2.
    wizard.lstMapSizes()->setFocus();
    QTest::keyClick(wizard.lstMapSizes(), Qt::Key_Down);
    // A size reads across first and down second, so 1 x 2 is one column with two rows, and the
    // cell below A is B.
    EXPECT_EQ(wizard.gridSize()->Rows(), 2);
    EXPECT_EQ(wizard.gridSize()->Columns(), 1);
    EXPECT_EQ(wizard.gridSize()->CellText(1, 0), QStringLiteral("B"));
}

TEST_F(WizardConformance, ButtonStatesThroughTheSteps) {
    frmCreateBattlefield wizard(bf, ui, TestLoadSettings());
    wizard.show();
    // The state that must hold after the action, not before it.
    struct Expect {
        const char* Action;
        int Step;
        bool Back, Next, Remove;
    };
    // Next in step 2 needs at least one file and Remove needs a selected one. Adding a file
    // selects it, so both go on together. The second "remove" clicks a disabled button and must
    // change nothing.
    const Expect script[] = {
        {"next", 2, true, false, false},   {"back", 1, false, true, false}, {"next", 2, true, false, false},
        {"add a", 2, true, true, true},    {"next", 3, true, true, true},   {"back", 2, true, true, true},
        {"select 0", 2, true, true, true}, {"remove", 2, true, false, false}, {"remove", 2, true, false, false},
        {"back", 1, false, true, false},
    };
    for (const Expect& e : script) {
        const std::string action = e.Action;
        if (action == "next") Click(wizard.cmdNext());
        if (action == "back") Click(wizard.cmdBack());
        if (action == "add a") AddFile(wizard, "/maps/a.map");
        if (action == "select 0") wizard.lstMapFiles()->setCurrentRow(0);
        if (action == "remove") Click(wizard.cmdRemoveFile());
        EXPECT_EQ(wizard.CurrentStep(), e.Step) << action;
        // Exactly one of the three frames is shown at a time.
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(Shown(wizard.fraStep(s)), s == e.Step) << action;
        EXPECT_EQ(wizard.cmdBack()->isEnabled(), e.Back) << action;
        EXPECT_EQ(wizard.cmdNext()->isEnabled(), e.Next) << action;
        EXPECT_EQ(wizard.cmdRemoveFile()->isEnabled(), e.Remove) << action;
        EXPECT_TRUE(wizard.cmdAddFile()->isEnabled()) << action;
    }
    EXPECT_EQ(wizard.lstMapFiles()->count(), 0);
    // The wizard keeps full paths beside the names in the list; a removal has to take the entry
    // out of both, or later indexes would point to the wrong file.
    EXPECT_TRUE(wizard.MapFilesFullName().isEmpty());
}

TEST_F(WizardConformance, FileDialogSettingsAndCancel) {
    frmCreateBattlefield wizard(bf, ui, TestLoadSettings());
    wizard.show();
    Click(wizard.cmdNext());
    // A cancelled dialog changes nothing, not even the folder.
    Click(wizard.cmdAddFile());
    ASSERT_EQ(ui.FileDialogs.size(), 1u);
    // Refers into the list of recorded dialogs, so it is used only until the next dialog is
    // recorded; the check after the second file calls back() again.
    const FileDialogOptions& asked = ui.FileDialogs.back();
    EXPECT_EQ(asked.Title, "Add Map File");
    EXPECT_EQ(asked.Filter, "Map Files (*.map)|*map|All Files (*.*)|*.*");
    EXPECT_EQ(asked.InitialFolder, "/start");
    EXPECT_TRUE(asked.MustExist);
    EXPECT_FALSE(asked.Save);
    EXPECT_EQ(bf.LastDirectory, "/start");
    EXPECT_EQ(wizard.lstMapFiles()->count(), 0);
    AddFile(wizard, "/maps/west/Ridge.map");
    // The folder of the chosen file is remembered at once, while the wizard is still open, and the
    // next file dialog starts there.
    EXPECT_EQ(bf.LastDirectory, "/maps/west");
    // The list shows the file name without folder or extension.
    EXPECT_EQ(wizard.lstMapFiles()->item(0)->text(), QStringLiteral("Ridge"));
    AddFile(wizard, "/maps/east/Ridge.map");
    EXPECT_EQ(ui.FileDialogs.back().InitialFolder, "/maps/west");
    // The two files share the name "Ridge" but lie in different folders, and both are kept.
    EXPECT_EQ(wizard.lstMapFiles()->count(), 2);
}

TEST_F(WizardConformance, AssignmentsSurviveByDisplayNameLastOfTheSame) {
    frmCreateBattlefield wizard(bf, ui, TestLoadSettings());
    wizard.show();
    // The size is given as across, then down: two areas side by side, hence two assignment rows.
    ChooseSize(wizard, 2, 1);
    Click(wizard.cmdNext());
    AddFile(wizard, "/maps/west/Ridge.map");
    AddFile(wizard, "/maps/Ford.map");
    Click(wizard.cmdNext());
    ASSERT_EQ(wizard.AssignmentRowCount(), 2);
    // This pointer is used again after going Back and Next, so the row must keep the same combo
    // box and only have its entries refilled.
    QComboBox* first = wizard.Row(1).cmbMapAssignment;
    QStringList entries;
    for (int e = 0; e < first->count(); ++e) entries << first->itemText(e);
    // "(Random)" takes entry 0, so entry n is the nth file of the list.
    EXPECT_EQ(entries, (QStringList{"(Random)", "Ridge", "Ford"}));
    EXPECT_FALSE(first->isEditable());
    first->setCurrentIndex(1);
    wizard.Row(1).chkMapFlip->setChecked(true);
    wizard.Row(2).cmbMapAssignment->setCurrentIndex(2);
    wizard.Row(2).chkMapMirror->setChecked(true);
    // Back, a second file of the same name, Ford removed, Next again.
    Click(wizard.cmdBack());
    AddFile(wizard, "/maps/east/Ridge.map");
    // The list is now Ridge, Ford, Ridge, and row 1 is Ford.
    wizard.lstMapFiles()->setCurrentRow(1);
    Click(wizard.cmdRemoveFile());
    Click(wizard.cmdNext());
    // An assignment is found again by its display name. The entries are now "(Random)", "Ridge",
    // "Ridge", and the later match wins, so area 1 moves from the west file to the east one.
    EXPECT_EQ(first->currentIndex(), 2);  // the last "Ridge"
    EXPECT_TRUE(wizard.Row(1).chkMapFlip->isEnabled());
    // Flip is available again because a file is assigned, but the earlier tick is not carried
    // over.
    EXPECT_FALSE(wizard.Row(1).chkMapFlip->isChecked());
    // Ford is gone from the list, so area 2 falls back to "(Random)", where flip and mirror are
    // cleared and disabled.
    EXPECT_EQ(wizard.Row(2).cmbMapAssignment->currentIndex(), 0);
    EXPECT_FALSE(wizard.Row(2).chkMapMirror->isEnabled());
    EXPECT_FALSE(wizard.Row(2).chkMapMirror->isChecked());
    // The table's labels copy the preview's cells.
    EXPECT_EQ(wizard.Row(1).lblMapLabel->text(), QStringLiteral("A"));
    EXPECT_EQ(wizard.Row(2).lblMapLabel->text(), QStringLiteral("B"));

    // Finishing: area 1 is the second Ridge, area 2 draws three values.
    std::deque<double> draws{0.3, 0.5, 0.49};
    SetRandomSource([&draws] {
        const double v = draws.front();
        draws.pop_front();
        return v;
    });
    wizard.Row(1).chkMapMirror->setChecked(true);
    ui.Answers.clear();
    Click(wizard.cmdNext());
    // All three values are used up, and by area 2 alone: area 1 has a chosen file and must draw
    // nothing.
    EXPECT_TRUE(draws.empty());
    const Battlefield& m = bf;
    EXPECT_EQ(m.MapAreasAcross, 2);
    EXPECT_EQ(m.MapAreasDown, 1);
    // Slot 0 is unused here as well, so two areas make a size of three, and area n is entry n.
    ASSERT_EQ(m.MapFiles.size(), 3u);
    EXPECT_EQ(m.MapFiles[1].FileName, "/maps/east/Ridge.map");
    EXPECT_FALSE(m.MapFiles[1].Flip);
    EXPECT_TRUE(m.MapFiles[1].Mirror);
    EXPECT_EQ(m.MapFiles[2].FileName, "/maps/west/Ridge.map");  // 2 x 0.3 - 0.5 = 0.1 -> 0
    EXPECT_TRUE(m.MapFiles[2].Flip);
    EXPECT_FALSE(m.MapFiles[2].Mirror);
    // Next in the last step finishes the wizard and closes it.
    EXPECT_TRUE(wizard.isHidden());
}

TEST_F(WizardConformance, TabbingHighlightsTheAreasAndScrolls) {
    frmCreateBattlefield wizard(bf, ui, TestLoadSettings());
    wizard.show();
    // Focus moves only inside the active window, and the highlight follows the focus.
    QApplication::setActiveWindow(&wizard);
    // Four across and five down give 20 rows, more than fit in view, so the scroll bar comes on.
    ChooseSize(wizard, 4, 5);
    Click(wizard.cmdNext());
    AddFile(wizard, "/maps/a.map");
    Click(wizard.cmdNext());
    ASSERT_EQ(wizard.AssignmentRowCount(), 20);
    QScrollBar* bar = wizard.vsbMapAssignments();
    ASSERT_TRUE(bar->isEnabled());
    // The row height is measured from two neighbouring rows, so the test does not depend on fonts
    // or style.
    const int rowStep = wizard.Row(2).cmbMapAssignment->y() - wizard.Row(1).cmbMapAssignment->y();
    EXPECT_EQ(bar->singleStep(), rowStep);
    EXPECT_EQ(bar->pageStep(), 5 * rowStep);
    // At the far end the bottom of the table meets the bottom of the view, so the range is the
    // table's height less the visible height.
    EXPECT_EQ(bar->maximum(), wizard.fraMapAssignments()->height() - bar->height());
    const int top = wizard.fraMapAssignments()->y();
    EXPECT_EQ(top, wizard.fraMapAssignmentsTableHeader()->geometry().bottom() + 1);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(wizard.fraMapAssignments()->y(), top - rowStep);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // Scrolling moves the table up under its fixed header: one row from the single step and five
    // from the page step make six.
    EXPECT_EQ(wizard.fraMapAssignments()->y(), top - 6 * rowStep);
    bar->setValue(0);

    // Row 1's choice, flip and mirror (flip and mirror are disabled on
    // "(Random)", so Tab goes from choice to choice).
    wizard.Row(1).cmbMapAssignment->setFocus();
    EXPECT_TRUE(wizard.gridSize()->IsHighlighted(0, 0));
    // Nine rows are enough to pass the end of a map row twice and to force the table to scroll.
    for (int area = 2; area <= 9; ++area) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), wizard.Row(area).cmbMapAssignment) << area;
        // Areas are numbered row by row from 1: area 5 gives row 4 / 4 = 1 and column 4 % 4 = 0,
        // the first cell of the second row.
        const int r = (area - 1) / 4;
        const int c = (area - 1) % 4;
        EXPECT_TRUE(wizard.gridSize()->IsHighlighted(r, c)) << area;
        // The highlight moves with the focus, so the area before this one must have lost it.
        EXPECT_FALSE(wizard.gridSize()->IsHighlighted((area - 2) / 4, (area - 2) % 4)) << area;
    }
    // The focused row is kept in view.
    const QWidget* focused = wizard.Row(9).cmbMapAssignment;
    // The row's place in the table less the scroll position is its place in the view; the two
    // checks below ask that the whole box fits between top and bottom.
    const int shownTop = focused->y() - bar->value();
    EXPECT_GE(shownTop, 0);
    EXPECT_LE(shownTop + focused->height(), bar->height());
}

TEST_F(WizardConformance, CancelAndEscapeLeaveTheModelAlone) {
    for (const bool escape : {false, true}) {
        Battlefield& m = bf;
        m.MapAreasAcross = 3;
        m.MapAreasDown = 2;
        // The model is filled afresh in each round with a size and a file that the wizard does not
        // use, so anything it wrote too early would show.
        ClearMapFiles(bf);
        AddMapFile(bf, "/keep.map", true, false);
        frmCreateBattlefield wizard(bf, ui, TestLoadSettings());
        wizard.show();
        ChooseSize(wizard, 2, 2);
        Click(wizard.cmdNext());
        AddFile(wizard, "/maps/a.map");
        Click(wizard.cmdNext());
        // Escape goes to the dialog itself and must end as Cancel does. Both come after the third
        // step is reached, when the wizard holds a full set of choices.
        if (escape) QTest::keyClick(&wizard, Qt::Key_Escape);
        else Click(wizard.cmdCancel());
        EXPECT_TRUE(wizard.isHidden());
        EXPECT_EQ(wizard.result(), QDialog::Rejected);
        EXPECT_EQ(m.MapAreasAcross, 3);
        EXPECT_EQ(m.MapAreasDown, 2);
        ASSERT_EQ(m.MapFiles.size(), 2u);
        EXPECT_EQ(m.MapFiles[1].FileName, "/keep.map");
    }
}

// ---- The object popup ----

class PopupConformance : public ::testing::Test {
protected:
    // A stands in the top-left corner, B inside without a facing, and C in the bottom-right
    // corner, on top of the stack. The map is emptied first, so a test may call this again to
    // start over. The view is sized and drawn last, when the objects are in place.
    void SetUp() override {
        Sheet(window.Map(), 1, 1, 15, 17);
        window.Map().ZoomLevel = 8;
        AddObject(window.Map(), "A", 1, 1, 3, "vraxen");
        AddObject(window.Map(), "B", 5, 6, 0, "vanguards2");
        AddObject(window.Map(), "C", 15, 17, 6, "grendax");
        window.Map().ScenarioModified = false;
        window.resize(600, 800);
        window.View()->ResizeBattlefield(false);
        window.View()->ShowMap();
    }
    // The shown layers are state shared by the whole test program, so they are put back to their
    // defaults for the next test.
    void TearDown() override { ShownLayers() = DisplayLayers{}; }

    // Sends a mouse press straight to the window's handler. The right button opens the popup,
    // which is closed again here; its items keep the state they were given and can still be read
    // or triggered.
    void Press(int object, Qt::MouseButton button) {
        MapMouseEvent e;
        e.Button = button;
        e.Object = object;
        window.ObjectMouseDown(object, e);
        window.PopupMenu()->hide();
    }
    QAction* Item(const char* name) { return window.PopupItem(QString::fromLatin1(name)); }
    // Gives the names from bottom to top and checks on the way that every control still matches
    // its record in name, colour, facing and picture.
    std::string Order() {
        std::string names;
        const Battlefield& m = window.Map();
        for (std::int32_t k = 1; k <= m.ObjectCount; ++k) {
            const clsMapObject& o = m.Objects[static_cast<std::size_t>(k)];
            const ObjectControl& c = m.ObjectControls[static_cast<std::size_t>(k)];
            names += o.Name;
            EXPECT_EQ(c.ToolTipText, o.Name);
            EXPECT_EQ(c.MaskColor, o.Color);
            EXPECT_EQ(c.Facing, o.Facing);
            EXPECT_EQ(c.Source, o.ImageNumber());
        }
        return names;
    }
    // Includes slot 0, so the result is one longer than the number of objects.
    std::vector<std::int32_t> Ids() {
        std::vector<std::int32_t> ids;
        for (const ObjectControl& c : window.Map().ObjectControls) ids.push_back(c.UniqueId);
        return ids;
    }

    frmMap window;
};

TEST_F(PopupConformance, MenuCaptionsInOrder) {
    QStringList top;
    for (QAction* a : window.PopupMenu()->actions()) top << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(top, (QStringList{"&Edit...", "-", "&Rotate", "-", "&Bring To Front", "&Send to Back", "-", "&Delete"}));
    QMenu* rotate = Item("mnuPopupRotate")->menu();
    ASSERT_NE(rotate, nullptr);
    QStringList sub;
    QStringList names;
    for (QAction* a : rotate->actions()) {
        sub << (a->isSeparator() ? QStringLiteral("-") : a->text());
        names << a->objectName();
    }
    // The facings are grouped as they lie around the hex: 6 and 5 on the left, 1 and 4 above and
    // below, 2 and 3 on the right. These captions are the starting ones; opening the popup
    // replaces them with hex numbers.
    EXPECT_EQ(sub, (QStringList{"&Left", "&Right", "-", "Facing 6", "Facing 5", "Facing 1", "Facing 4", "Facing 2",
                                "Facing 3"}));
    // mid(3) skips Left, Right and the separator, so captions and object names are compared for
    // the same six items.
    EXPECT_EQ(names.mid(3), (QStringList{"mnuPopupRotateFacing6", "mnuPopupRotateFacing5", "mnuPopupRotateFacing1",
                                         "mnuPopupRotateFacing4", "mnuPopupRotateFacing2", "mnuPopupRotateFacing3"}));
}

TEST_F(PopupConformance, StatesForEachObject) {
    struct Expect {
        int Object;
        bool Rotate, Front, Back;
        // Indexed by side, 1 to 6; entry 0 is unused.
        const char* Captions[7];  // "" = hidden
    };
    // C at (15, 17): odd column in the bottom-right corner of 15 x 17.
    const Expect table[] = {
        {1, true, true, false, {"", "", "", "Facing 0201", "Facing 0102", "", ""}},
        {3, true, false, true, {"", "Facing 1516", "", "", "", "Facing 1417", "Facing 1416"}},
    };
    // C has to be the last row: the checks for B after the loop expect the facing items as C left
    // them. In C's odd column the upper sides lie one row higher, so side 6 is 1416, while side 5
    // keeps the row and is 1417.
    for (const Expect& e : table) {
        Press(e.Object, Qt::RightButton);
        EXPECT_EQ(window.Map().SelectedObject, e.Object);
        EXPECT_EQ(Item("mnuPopupRotate")->isEnabled(), e.Rotate);
        EXPECT_EQ(Item("mnuPopupBringToFront")->isEnabled(), e.Front);
        EXPECT_EQ(Item("mnuPopupSendToBack")->isEnabled(), e.Back);
        const int facing = window.Map().Objects[static_cast<std::size_t>(e.Object)].Facing;
        for (int side = 1; side <= 6; ++side) {
            QAction* item = window.PopupItem(QStringLiteral("mnuPopupRotateFacing%1").arg(side));
            const QString caption = QString::fromLatin1(e.Captions[side]);
            EXPECT_EQ(item->isVisible(), !caption.isEmpty()) << e.Object << " side " << side;
            if (!caption.isEmpty()) { EXPECT_EQ(item->text(), caption) << e.Object << " side " << side; }
            // Checked for hidden sides too, so no old tick may remain from the object shown
            // before.
            EXPECT_EQ(item->isChecked(), side == facing) << e.Object << " side " << side;
            // (A hidden action also reports itself disabled.)
            if (!caption.isEmpty()) { EXPECT_EQ(item->isEnabled(), side != facing) << e.Object << " side " << side; }
        }
    }
    // B has no facing: Rotate is disabled and the facing items keep C's state.
    Press(2, Qt::RightButton);
    EXPECT_FALSE(Item("mnuPopupRotate")->isEnabled());
    EXPECT_TRUE(Item("mnuPopupBringToFront")->isEnabled());
    EXPECT_TRUE(Item("mnuPopupSendToBack")->isEnabled());
    EXPECT_EQ(Item("mnuPopupRotateFacing1")->text(), QStringLiteral("Facing 1516"));
    // Side 2 of C lies off the map, so the item stays hidden while B is selected.
    EXPECT_FALSE(Item("mnuPopupRotateFacing2")->isVisible());
    EXPECT_TRUE(Item("mnuPopupRotateFacing6")->isChecked());
    // Opening the popup selects an object and sets up the menu, but that is not a change to the
    // scenario.
    EXPECT_FALSE(window.Map().ScenarioModified);
}

TEST_F(PopupConformance, TurningCommands) {
    struct Step {
        const char* Item;
        int Facing;
    };
    // A starts at facing 3.
    const Step steps[] = {{"mnuPopupRotateRight", 4}, {"mnuPopupRotateFacing1", 1}, {"mnuPopupRotateLeft", 6},
                          {"mnuPopupRotateRight", 1}, {"mnuPopupRotateLeft", 6},    {"mnuPopupRotateLeft", 5}};
    // The steps build on each other: 3, right to 4, set to 1, left past the end to 6, right to 1,
    // left to 6, left to 5.
    for (const Step& s : steps) {
        Press(1, Qt::RightButton);
        // Cleared after the press and before the command, so the flag must come from the command
        // itself.
        window.Map().ScenarioModified = false;
        Item(s.Item)->trigger();
        EXPECT_EQ(window.Map().Objects[1].Facing, s.Facing) << s.Item;
        EXPECT_EQ(window.Map().ObjectControls[1].Facing, s.Facing) << s.Item;
        EXPECT_TRUE(window.Map().ScenarioModified) << s.Item;
    }
    EXPECT_EQ(Order(), "ABC");
    // A command that set a waiting cursor must have taken it off again by the time it returns.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PopupConformance, RestackingAndDeletingKeepTheSlotIds) {
    struct Step {
        // The place in the stack when the step starts, not a fixed object: in the second step
        // place 3 holds A.
        int Object;
        const char* Item;
        const char* Order;
    };
    // Deleting works on the order left by the restacking: from "BCA" place 2 is C, which leaves
    // "BA", and then place 1 is B, which leaves "A".
    const Step steps[] = {
        {1, "mnuPopupBringToFront", "BCA"}, {3, "mnuPopupSendToBack", "ABC"}, {2, "mnuPopupSendToBack", "BAC"},
        {2, "mnuPopupBringToFront", "BCA"}, {2, "mnuPopupDelete", "BA"},      {1, "mnuPopupDelete", "A"},
    };
    // Taken before the first command, as the measure for the steps that follow.
    const std::vector<std::int32_t> ids = Ids();
    for (const Step& s : steps) {
        Press(s.Object, Qt::RightButton);
        window.Map().ScenarioModified = false;
        Item(s.Item)->trigger();
        EXPECT_EQ(Order(), s.Order) << s.Item;
        EXPECT_TRUE(window.Map().ScenarioModified) << s.Item;
        // The selection keeps its number and does not follow the object: after A goes from 1 to
        // the front, number 1 is B.
        EXPECT_EQ(window.Map().SelectedObject, s.Object) << s.Item;
        const std::vector<std::int32_t> now = Ids();
        // Ids belong to slots. A deletion shortens the list at its end, so what remains must equal
        // the first part of the original ids.
        EXPECT_EQ(now, std::vector<std::int32_t>(ids.begin(), ids.begin() + static_cast<long>(now.size())));
    }
    Press(1, Qt::RightButton);
    // A lone object is both lowest and topmost, so neither command applies.
    EXPECT_FALSE(Item("mnuPopupBringToFront")->isEnabled());
    EXPECT_FALSE(Item("mnuPopupSendToBack")->isEnabled());
    Item("mnuPopupDelete")->trigger();
    EXPECT_EQ(window.Map().ObjectCount, 0);
    // Slot 0 stays in both lists when the last object goes.
    EXPECT_EQ(window.Map().Objects.size(), 1u);
    EXPECT_EQ(window.Map().ObjectControls.size(), 1u);
}

TEST_F(PopupConformance, ButtonsOtherThanRightDoNotOpenThePopup) {
    // The middle button selects the object but starts no drag.
    Press(3, Qt::MiddleButton);
    EXPECT_EQ(window.Map().SelectedObject, 3);
    EXPECT_FALSE(window.Drag().Dragging);
    Press(2, Qt::LeftButton);
    EXPECT_EQ(window.Map().SelectedObject, 2);
    EXPECT_TRUE(window.Drag().Dragging);
    // A drag remembers the hex it started from; B stands on (5, 6).
    EXPECT_EQ(window.Drag().DragStartX, 5);
    EXPECT_EQ(window.Drag().DragStartY, 6);
}

TEST_F(PopupConformance, APopupDuringADragEndsTheDrag) {
    // Left button held on A, then the right button: the popup takes the
    // release, so the drag must not outlive it.
    const std::string commands[] = {"", "mnuPopupDelete", "mnuPopupBringToFront"};
    for (const std::string& command : commands) {
        // Called by hand so that each round starts again from A, B and C in their first places,
        // whatever the command before did.
        SetUp();
        Press(1, Qt::LeftButton);
        ASSERT_TRUE(window.Drag().Dragging);
        Press(1, Qt::RightButton);
        EXPECT_FALSE(window.Drag().Dragging) << command;
        if (!command.empty()) Item(command.c_str())->trigger();
        // Order and hexes are recorded after the command, since deleting and restacking change
        // them rightly; only what the later mouse move does is in question.
        const std::string order = Order();
        std::vector<std::pair<int, int>> hexes;
        for (std::int32_t k = 1; k <= window.Map().ObjectCount; ++k)
            hexes.emplace_back(window.Map().Objects[static_cast<std::size_t>(k)].X, window.Map().Objects[static_cast<std::size_t>(k)].Y);
        // The pointer moves on with no button held: nothing follows it.
        MapMouseEvent move;
        move.X = 9 * 48 * 12 + 10;
        move.Y = 9 * 64 * 12 + 10;
        // With the drag still on, this move would carry the held object along. After a delete, the
        // number held by the drag would name a different object.
        window.picMap_MouseMove(move);
        EXPECT_EQ(Order(), order) << command;
        for (std::int32_t k = 1; k <= window.Map().ObjectCount; ++k) {
            const clsMapObject& o = window.Map().Objects[static_cast<std::size_t>(k)];
            // Objects count from 1 and the recorded hexes from 0, hence k - 1.
            EXPECT_EQ(std::make_pair(o.X, o.Y), hexes[static_cast<std::size_t>(k - 1)]) << command << " " << o.Name;
        }
    }
}

// ---- The Add/Edit Object dialog ----

QStringList Entries(QComboBox* box) {
    QStringList list;
    for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
    return list;
}

// An entry that is not in the list fails here with its name. The ASSERT returns from this function
// and not from the test that called it.
void Choose(QComboBox* box, const QString& text) {
    const int i = box->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
}

TEST(ObjectDialogConformance, ListsCaptionsAndStartingState) {
    Battlefield bf = TestBattlefield();
    Sheet(bf);
    bf.EditingObject = false;
    frmObject dialog(bf);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add Object"));
    EXPECT_EQ(Entries(dialog.cmbImageSet),
              (QStringList{"(Unknown)", "Strider - Grendax", "Strider - Morvane", "Strider - Thaldric",
                           "Strider - Vraxen", "Vanguard Point - 1 Unit", "Vanguard Point - 2 Units",
                           "Vanguard Point - 3 Units", "Vanguard Point - 4 Units", "Vanguard Point - 5 Units"}));
    EXPECT_EQ(Entries(dialog.cmbFacing),
              (QStringList{"Down", "Down and Left", "Down and Right", "Up", "Up and Left", "Up and Right"}));
    // One entry for each hex: 15 x 17 = 255.
    EXPECT_EQ(dialog.cmbLocation->count(), 15 * 17);
    QStringList sorted = Entries(dialog.cmbLocation);
    QStringList expected = sorted;
    // Sorting a copy must change nothing, which shows that the labels are already listed in text
    // order, column by column.
    expected.sort();
    EXPECT_EQ(sorted, expected);
    for (QComboBox* box : {dialog.cmbLocation, dialog.cmbFacing, dialog.cmbImageSet}) EXPECT_FALSE(box->isEditable());
    EXPECT_EQ(dialog.txtName->maxLength(), 40);
    EXPECT_EQ(dialog.cmdOk->text(), QStringLiteral("&Ok"));
    EXPECT_EQ(dialog.cmdCancel->text(), QStringLiteral("&Cancel"));
    EXPECT_EQ(dialog.cmdChangeColor->text(), QStringLiteral("&CHANGE"));
    EXPECT_FALSE(dialog.cmdOk->isDefault());
    EXPECT_FALSE(dialog.cmdCancel->isDefault());
    // The dialog starts on "(Unknown)", which has no facings, so the label is hidden together with
    // its list.
    EXPECT_FALSE(dialog.lblFacing->isVisible());
    EXPECT_FALSE(dialog.cmbFacing->isVisible());
    EXPECT_EQ(dialog.ChosenColor(), 16777215u);
    // The swatch paints its window colour, so the palette shows what the user sees, here the white
    // of a new object.
    EXPECT_EQ(dialog.picColor->palette().color(QPalette::Window), QColor(255, 255, 255));
    // Enter in the name box must not confirm: there is no default button.
    QTest::keyClicks(dialog.txtName, "Scout");
    QTest::keyClick(dialog.txtName, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(bf.ObjectCount, 0);
}

TEST(ObjectDialogConformance, LocationListStartsWithTheFirstAreasHex) {
    Battlefield bf = TestBattlefield();
    const struct {
        int Across, Down;
        const char* First;
    } table[] = {{1, 1, "0101"}, {2, 1, "A0101"}, {5, 5, "A0101"}, {6, 5, "AA0101"}};
    // Areas are lettered once there is more than one. 5 x 5 = 25 areas still get by with one
    // letter; 6 x 5 = 30 are more than the alphabet has, so the first becomes "AA". Small areas of
    // 3 by 3 keep the lists short.
    for (const auto& t : table) {
        Sheet(bf, t.Across, t.Down, 3, 3);
        bf.EditingObject = false;
        frmObject dialog(bf);
        EXPECT_EQ(dialog.cmbLocation->currentIndex(), 0);
        EXPECT_EQ(dialog.cmbLocation->currentText(), QString::fromLatin1(t.First)) << t.Across << "x" << t.Down;
    }
}

TEST(ObjectDialogConformance, NameFollowsTheImageSetUntilTheUserTypesOne) {
    Battlefield bf = TestBattlefield();
    Sheet(bf);
    bf.EditingObject = false;
    frmObject dialog(bf);
    dialog.show();
    // Lets the layout settle, so that the position taken next is the final one.
    QApplication::processEvents();
    // The fields stay where they are whether the facing row shows or not.
    const QPoint imageSetAt = dialog.cmbImageSet->pos();
    struct Step {
        const char* Action;
        const char* Argument;
        const char* Name;
        bool Ok, Facing;
    };
    // Typed spaces stay in the box, yet count as no name: Ok is off and the next set replaces
    // them. "Red Leader" outlasts a change of set until the box is cleared. Facing depends on the
    // set alone, so it differs between the two "clear" steps.
    const Step script[] = {
        {"set", "Strider - Vraxen", "Strider - Vraxen", true, true},
        {"set", "(Unknown)", "Strider - Vraxen", true, false},
        {"set", "Vanguard Point - 2 Units", "Vanguard Point - 2 Units", true, false},
        {"clear", "", "", false, false},
        {"type", "   ", "   ", false, false},
        {"set", "Strider - Morvane", "Strider - Morvane", true, true},
        {"click and type", "Red Leader", "Red Leader", true, true},
        {"set", "Strider - Thaldric", "Red Leader", true, true},
        {"clear", "", "", false, true},
        {"set", "Strider - Grendax", "Strider - Grendax", true, true},
    };
    for (const Step& s : script) {
        const std::string action = s.Action;
        if (action == "set") Choose(dialog.cmbImageSet, QString::fromLatin1(s.Argument));
        if (action == "clear") dialog.txtName->clear();
        if (action == "type") QTest::keyClicks(dialog.txtName, s.Argument);
        if (action == "click and type") {
            QTest::mouseClick(dialog.txtName, Qt::LeftButton);
            // Selects the name already there, so the typed one replaces it and is not inserted
            // into it.
            dialog.txtName->selectAll();
            QTest::keyClicks(dialog.txtName, s.Argument);
        }
        EXPECT_EQ(dialog.txtName->text(), QString::fromLatin1(s.Name)) << action << " " << s.Argument;
        EXPECT_EQ(dialog.cmdOk->isEnabled(), s.Ok) << action << " " << s.Argument;
        EXPECT_EQ(dialog.cmbFacing->isVisible(), s.Facing) << action << " " << s.Argument;
        EXPECT_EQ(dialog.lblFacing->isVisible(), s.Facing) << action << " " << s.Argument;
        // A change of layout is carried out through the event loop, so the position is compared
        // only after pending events have run.
        QApplication::processEvents();
        EXPECT_EQ(dialog.cmbImageSet->pos(), imageSetAt) << action << " " << s.Argument;
    }
}

TEST(ObjectDialogConformance, AddWritesRecordControlAndModified) {
    Battlefield bf = TestBattlefield();
    // The second round hides the object layer; the new control must then be created disabled,
    // while the record is the same.
    for (const bool displayed : {true, false}) {
        Sheet(bf, 2, 1, 15, 17);
        ShownLayers().Objects = displayed;
        bf.EditingObject = false;
        // An object is already there, so the new one must become number 2 and get an id of its
        // own.
        AddObject(bf, "First", 1, 1, 0, "unknown");
        bf.ScenarioModified = false;
        frmObject dialog(bf);
        dialog.show();
        dialog.SetColorChooser([](std::uint32_t& color) {
            color = RGB(10, 20, 30);
            return true;
        });
        Choose(dialog.cmbImageSet, QStringLiteral("Strider - Vraxen"));
        Choose(dialog.cmbFacing, QStringLiteral("Up and Left"));
        Choose(dialog.cmbLocation, QStringLiteral("B0304"));
        QTest::mouseClick(dialog.cmdChangeColor, Qt::LeftButton);
        // Set after the image set, which would otherwise write its own name into the box. Ok trims
        // the spaces on both sides.
        dialog.txtName->setText(QStringLiteral("  Anvil  "));
        dialog.txtText->setFocus();
        QTest::keyClicks(dialog.txtText, "Hold");
        // Return in the notes starts a new line and does not press Ok; the record stores that
        // break as carriage return and line feed.
        QTest::keyClick(dialog.txtText, Qt::Key_Return);
        QTest::keyClicks(dialog.txtText, "the ford");
        QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
        EXPECT_TRUE(dialog.isHidden());
        const Battlefield& m = bf;
        ASSERT_EQ(m.ObjectCount, 2);
        EXPECT_EQ(m.SelectedObject, 2);
        const clsMapObject& o = m.Objects[2];
        EXPECT_EQ(o.Name, "Anvil");
        // Column 3 of area B, counted on from the distance between the starts of two neighbouring
        // areas.
        EXPECT_EQ(o.X, m.SubmapStride + 3);
        EXPECT_EQ(o.Y, 4);
        EXPECT_EQ(o.Facing, 6);
        EXPECT_EQ(o.ImageSet, "vraxen");
        EXPECT_EQ(o.Color, RGB(10, 20, 30));
        EXPECT_EQ(o.Text, "Hold\r\nthe ford");
        const ObjectControl& c = m.ObjectControls[2];
        EXPECT_EQ(c.Source, 9);
        EXPECT_EQ(c.Facing, 6);
        EXPECT_EQ(c.ToolTipText, "Anvil");
        EXPECT_EQ(c.MaskColor, RGB(10, 20, 30));
        // The control follows the setting of the object layer at the moment of Ok.
        EXPECT_EQ(c.Enabled, displayed);
        EXPECT_NE(c.UniqueId, m.ObjectControls[1].UniqueId);
        EXPECT_TRUE(m.ScenarioModified);
    }
    // These tests have no fixture to tidy up, so the shared layer settings are put back here.
    ShownLayers() = DisplayLayers{};
}

TEST(ObjectDialogConformance, EditShowsTheObjectAndOkRewritesIt) {
    Battlefield bf = TestBattlefield();
    const struct {
        const char* Set;
        int Facing;
        const char* ShownSet;
        const char* ShownFacing;  // "" = no facing list
        const char* StoredSet;
        int StoredFacing;
    } table[] = {
        {"morvane", 2, "Strider - Morvane", "Up and Right", "morvane", 2},
        {"vanguards3", 0, "Vanguard Point - 3 Units", "", "vanguards3", 0},
        {"Vraxen", 0, "(Unknown)", "", "unknown", 0},
    };
    // The third row has a capital letter in its set name. Names are matched by case, so it shows
    // as "(Unknown)" and Ok stores "unknown".
    for (const auto& t : table) {
        Sheet(bf, 1, 1, 15, 17);
        // The stored name has spaces on both sides; the dialog already shows it trimmed, and Ok
        // saves it that way.
        AddObject(bf, "  Spear ", 4, 9, t.Facing, t.Set);
        bf.Objects[1].Color = RGB(200, 100, 50);
        bf.Objects[1].Text = "line one\\nline two";
        bf.SelectedObject = 1;
        bf.EditingObject = true;
        bf.ScenarioModified = false;
        frmObject dialog(bf);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Edit Object"));
        EXPECT_EQ(dialog.txtName->text(), QStringLiteral("Spear"));
        EXPECT_TRUE(dialog.cmdOk->isEnabled());
        EXPECT_EQ(dialog.cmbLocation->currentText(), QStringLiteral("0409"));
        EXPECT_EQ(dialog.cmbImageSet->currentText(), QString::fromLatin1(t.ShownSet));
        const QString facing = QString::fromLatin1(t.ShownFacing);
        EXPECT_EQ(dialog.cmbFacing->isVisible(), !facing.isEmpty()) << t.Set;
        if (!facing.isEmpty()) { EXPECT_EQ(dialog.cmbFacing->currentText(), facing); }
        EXPECT_EQ(dialog.ChosenColor(), RGB(200, 100, 50));
        EXPECT_EQ(dialog.picColor->palette().color(QPalette::Window), QColor(200, 100, 50));
        EXPECT_EQ(dialog.txtText->toPlainText(), QStringLiteral("line one\nline two"));
        // A cancelled colour choice keeps the colour.
        dialog.SetColorChooser([](std::uint32_t& color) {
            // The chooser writes a colour and still returns false. The dialog must go by the
            // result and leave its own colour alone, not pick up the 0.
            color = 0;
            return false;
        });
        QTest::mouseClick(dialog.cmdChangeColor, Qt::LeftButton);
        EXPECT_EQ(dialog.ChosenColor(), RGB(200, 100, 50));
        QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
        const clsMapObject& o = bf.Objects[1];
        EXPECT_EQ(bf.ObjectCount, 1);
        EXPECT_EQ(o.Name, "Spear");
        EXPECT_EQ(o.X, 4);
        EXPECT_EQ(o.Y, 9);
        EXPECT_EQ(o.ImageSet, t.StoredSet);
        EXPECT_EQ(o.Facing, t.StoredFacing);
        EXPECT_EQ(o.Color, RGB(200, 100, 50));
        EXPECT_EQ(o.Text, "line one\r\nline two");
        EXPECT_EQ(bf.ObjectControls[1].ToolTipText, "Spear");
        EXPECT_TRUE(bf.ScenarioModified);
    }
}

TEST(ObjectDialogConformance, TypingStopsAtFortyButALongerStoredNameSurvivesAnEdit) {
    Battlefield bf = TestBattlefield();
    Sheet(bf);
    bf.EditingObject = false;
    {
        frmObject dialog(bf);
        dialog.show();
        // Only 40 of the 45 typed letters get in, which is the box's maxLength.
        QTest::keyClicks(dialog.txtName, QString(45, QLatin1Char('x')));
        EXPECT_EQ(dialog.txtName->text().size(), 40);
    }
    const std::string longName = "Third Company of the Northern Ridge Vanguard";  // 44 characters
    AddObject(bf, longName, 2, 2, 0, "vanguards1");
    bf.SelectedObject = 1;
    bf.EditingObject = true;
    frmObject dialog(bf);
    dialog.show();
    // QLineEdit also cuts text set from code to its maxLength, so a limit of 40 would lose the
    // last four of these 44 characters. The stored name has to get into the box whole.
    EXPECT_EQ(dialog.txtName->text().toStdString(), longName);
    QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
    EXPECT_EQ(bf.Objects[1].Name, longName);
}

TEST(ObjectDialogConformance, CancelAndEscapeChangeNothing) {
    Battlefield bf = TestBattlefield();
    for (const bool escape : {false, true}) {
        Sheet(bf);
        AddObject(bf, "Keep", 2, 2, 1, "thaldric");
        bf.SelectedObject = 1;
        bf.EditingObject = true;
        bf.ScenarioModified = false;
        frmObject dialog(bf);
        dialog.show();
        // The edits stay in the dialog's fields. The record is written by Ok alone, so leaving in
        // either way must keep the old name and facing and the cleared flag.
        dialog.txtName->setText(QStringLiteral("Changed"));
        Choose(dialog.cmbFacing, QStringLiteral("Down"));
        if (escape) QTest::keyClick(&dialog, Qt::Key_Escape);
        else QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
        EXPECT_TRUE(dialog.isHidden());
        EXPECT_EQ(bf.Objects[1].Name, "Keep");
        EXPECT_EQ(bf.Objects[1].Facing, 1);
        EXPECT_EQ(bf.ObjectCount, 1);
        EXPECT_FALSE(bf.ScenarioModified);
    }
}

TEST(ObjectDialogConformance, AddObjectMenuOpensTheDialogAndAddsOnTop) {
    frmMap window;
    Sheet(window.Map());
    window.resize(600, 800);
    window.View()->ResizeBattlefield(false);
    window.View()->ShowMap();
    AddObject(window.Map(), "Under", 1, 1, 0, "vanguards1");
    // Left on edit on purpose: the menu command has to switch to adding, or the title would read
    // "Edit Object" and no object would be added.
    window.Map().EditingObject = true;
    QString title;
    // The dialog is modal, so trigger() below does not return until it closes. The timer is set
    // beforehand and fires inside the dialog's own event loop, where it plays the user. If no such
    // dialog is open, the title stays empty and the check after it fails.
    QTimer::singleShot(0, [&title] {
        auto* dialog = qobject_cast<frmObject*>(QApplication::activeModalWidget());
        if (!dialog) return;
        title = dialog->windowTitle();
        Choose(dialog->cmbImageSet, QStringLiteral("Vanguard Point - 4 Units"));
        // Ok closes the dialog, which lets trigger() return. It can be pressed because the image
        // set has just filled in the name.
        QTest::mouseClick(dialog->cmdOk, Qt::LeftButton);
    });
    // A disabled action ignores trigger(), so the item is enabled first.
    window.MenuItem(QStringLiteral("mnuBattlefieldAddObject"))->setEnabled(true);
    window.MenuItem(QStringLiteral("mnuBattlefieldAddObject"))->trigger();
    EXPECT_EQ(title, QStringLiteral("Add Object"));
    ASSERT_EQ(window.Map().ObjectCount, 2);
    // No name was typed, so the object takes the one of its image set. It comes after "Under" in
    // the list and so lies on top.
    EXPECT_EQ(window.Map().Objects[2].Name, "Vanguard Point - 4 Units");
    EXPECT_EQ(window.Map().Objects[2].ImageSet, "vanguards4");
    EXPECT_EQ(window.Map().Objects[2].Facing, 0);
    EXPECT_EQ(window.Map().Objects[1].Name, "Under");
}

}  // namespace
