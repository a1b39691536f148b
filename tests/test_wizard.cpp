// The Create Battlefield wizard: size list, preview, steps and buttons, the
// file list, the assignment table and the random draw of finishing.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "RecordingUserInterface.h"
#include "ScenarioSave.h"
#include "basMap.h"
#include "basRandom.h"
#include "basResolution.h"
#include "frmCreateBattlefield.h"
#include "frmMap.h"

#include "TestSupport.h"
#include <QtCore/QTimer>

#include <QtCore/QDir>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The path is queued before the click because the wizard asks for it while the click is still
// running. With nothing queued, the same click acts as a cancelled dialog.
void AddFile(frmCreateBattlefield& wizard, RecordingUserInterface& ui, const std::string& path) {
    ui.ChosenFiles.push_back(path);
    wizard.cmdAddFile()->click();
}

// Asks for isHidden() instead of isVisible(), because a child of a window that was never shown
// counts as not visible even when its own step is the current one. Most tests here never call
// show().
bool Shown(QWidget* widget) { return !widget->isHidden(); }

// Feeds NextRandom from a fixed list.
class ScriptedRandom {
public:
    // The installed source captures this, so the object must stay where it was built for as long
    // as draws can happen. Each draw takes the front value. Drawing from an empty list is
    // undefined, so a test must supply at least as many values as the code under test asks for.
    explicit ScriptedRandom(std::deque<double> values) : values_(std::move(values)) {
        SetRandomSource([this] {
            const double v = values_.front();
            values_.pop_front();
            return v;
        });
    }
    // Replaces the source with an empty one, so that no later draw calls the lambda once values_
    // is gone.
    ~ScriptedRandom() { SetRandomSource({}); }
    // Zero after the draws proves that exactly as many values were taken as were listed.
    std::size_t Left() const { return values_.size(); }

private:
    std::deque<double> values_;
};

// Each test gets a fresh recording interface and a fresh battlefield. The wizards are built on
// this same bf and are locals of the test body, so they are gone before these members are
// destroyed. Changes the wizard makes can be read straight from bf.
class WizardTest : public ::testing::Test {
protected:
    void SetUp() override { StartWizardFromScratch(bf); }
    ScopedRecordingUserInterface ui;
    Battlefield bf = TestBattlefield();
};

}  // namespace

// The sides come from 1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20 and 25, and neither side is more than
// five times the other. So 3 across runs to 15 down, and 12 across starts at 3 down because 12 x 2
// would be six to one. The rows add up as 5 + 8 + 10 + 11 + 12 + 11 + 11 + 11 + 10 + 10 + 9 + 8 =
// 116.
TEST(WizardSizes, HundredAndSixteenRowsInOrder) {
    const std::vector<SizeChoice> choices = BuildSizeChoices();
    ASSERT_EQ(choices.size(), 116u);
    // The downs offered for each across, as the list runs.
    const std::vector<std::pair<int, std::vector<int>>> expected = {
        {1, {1, 2, 3, 4, 5}},
        {2, {1, 2, 3, 4, 5, 6, 8, 10}},
        {3, {1, 2, 3, 4, 5, 6, 8, 10, 12, 15}},
        {4, {1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20}},
        {5, {1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 25}},
        {6, {2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 25}},
        {8, {2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 25}},
        {10, {2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 25}},
        {12, {3, 4, 5, 6, 8, 10, 12, 15, 20, 25}},
        {15, {3, 4, 5, 6, 8, 10, 12, 15, 20, 25}},
        {20, {4, 5, 6, 8, 10, 12, 15, 20, 25}},
        {25, {5, 6, 8, 10, 12, 15, 20, 25}},
    };
    std::vector<SizeChoice> flat;
    for (const auto& [across, downs] : expected) {
        // The casts are required: braces do not allow an int variable to narrow to int16_t.
        for (int down : downs) flat.push_back({static_cast<std::int16_t>(across), static_cast<std::int16_t>(down)});
    }
    // Comparing the whole vectors checks the order too, which matters because the row number in
    // the list box stands for the size.
    EXPECT_EQ(choices, flat);
    auto has = [&](int a, int d) {
        return std::find(choices.begin(), choices.end(),
                         SizeChoice{static_cast<std::int16_t>(a), static_cast<std::int16_t>(d)}) != choices.end();
    };
    // 1 x 6 breaks the five-to-one limit and 7 is not among the sides, while 5 x 25 and 25 x 5 lie
    // exactly on the limit.
    EXPECT_FALSE(has(1, 6));
    EXPECT_FALSE(has(7, 7));
    EXPECT_TRUE(has(5, 25));
    EXPECT_TRUE(has(25, 5));
}

// The tab separates the size from the count, which is across times down. Only a count of one takes
// the singular "map".
TEST(WizardSizes, RowTexts) {
    EXPECT_EQ(SizeChoiceText({1, 1}), QStringLiteral("1 x 1\t   1 map"));
    EXPECT_EQ(SizeChoiceText({3, 2}), QStringLiteral("3 x 2\t   6 maps"));
    EXPECT_EQ(SizeChoiceText({25, 25}), QStringLiteral("25 x 25\t   625 maps"));
}

TEST(WizardSizes, FontsByIndex) {
    struct Case {
        int across, down;
        const char* name;
        int points;
    };
    // Worked through: 5 x 5 has 25 areas and keeps index 5 (24 points), while 6 x 5 has 30 and
    // goes to 6 + 2 = 8 (16 points). 8 x 8 (8 + 2) and 10 x 2 (20 areas, plain 10) meet at index
    // 10 and so share 11 points.
    const Case cases[] = {
        // Font index: the larger side, plus 2 above 25 areas.
        {1, 1, "Wingdings", 72}, {2, 1, "Arial", 48},          {1, 3, "Arial", 36},         {4, 4, "Arial", 28},
        {5, 5, "Arial", 24},     {6, 2, "Arial", 20},          {6, 5, "Arial", 16},         {4, 6, "Arial", 20},
        {5, 6, "Arial", 16},     {8, 8, "Arial", 11},          {10, 2, "Arial", 11},        {10, 10, "Arial", 8},
        {12, 3, "Small Fonts", 6}, {12, 12, "Small Fonts", 6}, {15, 15, "Small Fonts", 4},  {15, 3, "Small Fonts", 4},
        {20, 20, "Small Fonts", 3}, {25, 25, "Small Fonts", 3}, {3, 3, "Arial", 36},
    };
    for (const Case& c : cases) {
        const PreviewFont font = PreviewFontFor(c.across, c.down);
        EXPECT_EQ(font.Name, QString::fromLatin1(c.name)) << c.across << " x " << c.down;
        EXPECT_EQ(font.Points, c.points) << c.across << " x " << c.down;
    }
}

// Results are whole multiples of 15, cut towards zero: 3786 / 15 is 252.4, which gives 252 x 15 =
// 3780. For negative values this means -16 becomes -15, not -30.
TEST(WizardSizes, SnapToPixels) {
    EXPECT_EQ(SnapToPixels(0), 0);
    EXPECT_EQ(SnapToPixels(14), 0);
    EXPECT_EQ(SnapToPixels(15), 15);
    EXPECT_EQ(SnapToPixels(3786), 3780);
    EXPECT_EQ(SnapToPixels(-16), -15);
}

TEST(WizardSizes, RandomFileIndexRoundsHalfToEven) {
    struct Case {
        int files;
        double r1;
        int index;
    };
    // The index is files x r1 - 0.5, rounded to the nearest whole number with ties going to the
    // even one. One file with r1 = 0 gives -0.5, which still rounds to 0; three files with 0.9
    // give 2.2 and so 2; five files with a draw just under 1 stay just under 4.5 and give 4.
    const Case cases[] = {
        {1, 0.0, 0},  {1, 0.99, 0}, {2, 0.2, 0},  {2, 0.5, 0},   // 0.5 rounds to 0
        {2, 0.76, 1}, {4, 0.5, 2},  {4, 0.75, 2},                 // 1.5 -> 2, 2.5 -> 2
        {3, 0.5, 1},  {3, 0.9, 2},  {5, 0.999999999, 4},          // a draw near 1 stays in range
    };
    for (const Case& c : cases) EXPECT_EQ(RandomFileIndex(c.files, c.r1), c.index) << c.files << " " << c.r1;
}

TEST_F(WizardTest, OpensOnStepOneWithTheOneAreaPreview) {
    // The constructor alone must bring the wizard into its opening state. Nothing is shown or
    // chosen before the checks that follow.
    frmCreateBattlefield wizard(bf, ui, TestLoadSettings());
    EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Create Battlefield"));
    EXPECT_EQ(wizard.CurrentStep(), 1);
    EXPECT_EQ(wizard.lstMapSizes()->count(), 116);
    EXPECT_EQ(wizard.lstMapSizes()->currentRow(), 0);
    EXPECT_TRUE(Shown(wizard.fraStep(1)));
    EXPECT_FALSE(Shown(wizard.fraStep(2)));
    EXPECT_FALSE(Shown(wizard.fraStep(3)));
    EXPECT_FALSE(wizard.cmdBack()->isEnabled());
    EXPECT_TRUE(wizard.cmdNext()->isEnabled());
    EXPECT_TRUE(wizard.cmdNext()->isDefault());
    EXPECT_FALSE(wizard.cmdRemoveFile()->isEnabled());
    EXPECT_EQ(wizard.fraStep(1)->title(), QStringLiteral("Step 1: Select Battlefield Size"));
    EXPECT_EQ(wizard.fraStep(2)->title(), QStringLiteral("Step 2: Specify Map Files"));
    EXPECT_EQ(wizard.fraStep(3)->title(), QStringLiteral("Step 3: Apply Map Files to Map Areas"));
    EXPECT_EQ(wizard.cmdBack()->text(), QStringLiteral("<<  &Back"));
    EXPECT_EQ(wizard.cmdNext()->text(), QStringLiteral("&Next  >>"));
    EXPECT_EQ(wizard.cmdCancel()->text(), QStringLiteral("&Cancel"));

    const GridPreview* grid = wizard.gridSize();
    // These two stop the test on failure, because cell (0, 0) is read next.
    ASSERT_EQ(grid->Rows(), 1);
    ASSERT_EQ(grid->Columns(), 1);
    EXPECT_EQ(grid->CellText(0, 0), QString(QChar(OneAreaSymbol)));
    EXPECT_EQ(grid->CellFont().Name, QStringLiteral("Wingdings"));
    EXPECT_EQ(grid->CellFont().Points, 72);
    // The inside of the panel without its frame, turned into twips, is the base for the cell size.
    const std::int32_t inner = PixelsToTwips(wizard.picGridFrame()->contentsRect().width());
    // A single area takes 0.875 of the panel's width. Grids with more areas use another share,
    // divided by the longer side, as PreviewLabelsAndLayout computes it.
    const std::int32_t W = static_cast<std::int32_t>(std::nearbyint(inner * 0.875));
    EXPECT_EQ(grid->CellWidth(), SnapToPixels(W));
    // The height comes from the unsnapped width, and only the result is snapped. With W = 3794 the
    // width snaps to 3780, but the height is 4637 snapped to 4635; starting from 3780 would give
    // 4620, one pixel less.
    EXPECT_EQ(grid->CellHeight(), SnapToPixels(W * 11 / 9));
}

TEST_F(WizardTest, PreviewLabelsAndLayout) {
    frmCreateBattlefield wizard(bf, ui, TestLoadSettings());
    struct Case {
        int across, down;
        int r, c;
        const char* label;
    };
    // Up to 25 areas the label is one letter, counted along the rows: in 5 x 5, row 1 column 0 is
    // number 5 from zero, "F", and in 2 x 10, row 9 column 1 is number 19, "T". Above 25 areas it
    // is a row letter followed by a column letter, so row 1 column 2 of 6 x 5 is "BC".
    const Case cases[] = {
        {5, 5, 0, 0, "A"}, {5, 5, 0, 4, "E"}, {5, 5, 1, 0, "F"}, {5, 5, 4, 4, "Y"},
        {6, 5, 1, 2, "BC"}, {6, 5, 0, 0, "AA"}, {6, 5, 4, 5, "EF"}, {5, 6, 5, 4, "FE"}, {2, 10, 9, 1, "T"},
        {3, 2, 1, 2, "F"},
    };
    for (const Case& c : cases) {
        // All cases run on the same wizard, so each new size also has to replace the grid left by
        // the one before.
        ChooseSize(wizard, c.across, c.down);
        const GridPreview* grid = wizard.gridSize();
        ASSERT_EQ(grid->Columns(), c.across);
        ASSERT_EQ(grid->Rows(), c.down);
        EXPECT_EQ(grid->CellText(c.r, c.c), QString::fromLatin1(c.label));

        // Cells 11 : 9, whole pixels; a 2-pixel black frame, centred in the panel.
        const int n = std::max(c.across, c.down);
        const std::int32_t inner = PixelsToTwips(wizard.picGridFrame()->contentsRect().width());
        // Dividing by the longer side gives one cell width that serves both directions. The two
        // checks at the end of the loop make sure the taller cells still fit the panel downwards.
        const std::int32_t W = static_cast<std::int32_t>(std::nearbyint(inner * 0.953125 / n));
        EXPECT_EQ(grid->CellWidth(), SnapToPixels(W));
        EXPECT_EQ(grid->CellHeight(), SnapToPixels(W * 11 / 9));
        // The grid is one pixel smaller than the sum of its cells in both directions: five cells
        // of 50 pixels make it 249 wide.
        EXPECT_EQ(grid->width(), TwipsToPixels(c.across * grid->CellWidth()) - 1);
        EXPECT_EQ(grid->height(), TwipsToPixels(c.down * grid->CellHeight()) - 1);
        EXPECT_EQ(grid->pos(), QPoint(2, 2));
        const QWidget* border = wizard.picGridBorder();
        // Four pixels more than the grid, with the grid placed at (2, 2), leaves two pixels of
        // frame on all four sides.
        EXPECT_EQ(border->size(), grid->size() + QSize(4, 4));
        const QRect panel = wizard.picGridFrame()->contentsRect();
        // Integer division puts an odd spare pixel on the far side: 7 spare pixels become 3 on the
        // left and 4 on the right.
        EXPECT_EQ(border->x(), panel.left() + (panel.width() - border->width()) / 2);
        EXPECT_EQ(border->y(), panel.top() + (panel.height() - border->height()) / 2);
        // QRect::right() and bottom() name the last pixel inside the rectangle, so equality still
        // means the frame fits.
        EXPECT_LE(border->geometry().right(), panel.right());
        EXPECT_LE(border->geometry().bottom(), panel.bottom());
    }
    // Checks that the font rule reaches the grid itself: 25 areas keep index 5, while 30 areas
    // move to index 8.
    ChooseSize(wizard, 5, 5);
    EXPECT_EQ(wizard.gridSize()->CellFont().Name, QStringLiteral("Arial"));
    EXPECT_EQ(wizard.gridSize()->CellFont().Points, 24);
    ChooseSize(wizard, 6, 5);
    EXPECT_EQ(wizard.gridSize()->CellFont().Points, 16);
}

TEST_F(WizardTest, StepsAndButtons) {
    // One wizard is walked through the whole test, so each block depends on the step and file list
    // the block before it left behind.
    frmCreateBattlefield wizard(bf, ui, TestLoadSettings());
    wizard.cmdNext()->click();
    EXPECT_EQ(wizard.CurrentStep(), 2);
    EXPECT_FALSE(Shown(wizard.fraStep(1)));
    EXPECT_TRUE(Shown(wizard.fraStep(2)));
    EXPECT_TRUE(wizard.cmdBack()->isEnabled());
    EXPECT_FALSE(wizard.cmdNext()->isEnabled());  // no file listed yet

    // A cancelled file dialog changes nothing, not even the folder.
    wizard.cmdAddFile()->click();
    // The index below is only valid if the click asked for a file exactly once. ChosenFiles is
    // still empty here, which is what makes this dialog a cancelled one.
    ASSERT_EQ(ui.FileDialogs.size(), 1u);
    EXPECT_EQ(ui.FileDialogs[0].Title, "Add Map File");
    EXPECT_EQ(ui.FileDialogs[0].Filter, "Map Files (*.map)|*map|All Files (*.*)|*.*");
    EXPECT_EQ(ui.FileDialogs[0].InitialFolder, "/start");
    EXPECT_TRUE(ui.FileDialogs[0].MustExist);
    EXPECT_FALSE(ui.FileDialogs[0].Save);
    EXPECT_EQ(bf.LastDirectory, "/start");
    EXPECT_EQ(wizard.lstMapFiles()->count(), 0);

    AddFile(wizard, ui, "/maps/Ridge.map");
    // A chosen file moves LastDirectory to its folder. The list shows only the bare name, without
    // folder and extension; the full path is kept apart in MapFilesFullName().
    EXPECT_EQ(bf.LastDirectory, "/maps");
    EXPECT_EQ(wizard.lstMapFiles()->count(), 1);
    EXPECT_EQ(wizard.lstMapFiles()->item(0)->text(), QStringLiteral("Ridge"));
    EXPECT_TRUE(wizard.cmdRemoveFile()->isEnabled());
    EXPECT_TRUE(wizard.cmdNext()->isEnabled());

    // Remove needs a selection.
    wizard.lstMapFiles()->clearSelection();
    // clearSelection() leaves the current row in place, so that has to be dropped as well before
    // the list really points at nothing. The button stays enabled and its click must then do
    // nothing.
    wizard.lstMapFiles()->setCurrentRow(-1);
    wizard.cmdRemoveFile()->click();
    EXPECT_EQ(wizard.lstMapFiles()->count(), 1);
    wizard.lstMapFiles()->setCurrentRow(0);
    wizard.cmdRemoveFile()->click();
    EXPECT_EQ(wizard.lstMapFiles()->count(), 0);
    // The visible names and the full paths have to shrink together, since a row in one stands for
    // the same row in the other.
    EXPECT_TRUE(wizard.MapFilesFullName().isEmpty());
    EXPECT_FALSE(wizard.cmdRemoveFile()->isEnabled());
    EXPECT_FALSE(wizard.cmdNext()->isEnabled());
    EXPECT_TRUE(wizard.cmdAddFile()->isEnabled());

    // The list has to be filled again: with it empty Next is disabled, and click() on a disabled
    // button does nothing.
    AddFile(wizard, ui, "/maps/Ridge.map");
    wizard.cmdNext()->click();
    EXPECT_EQ(wizard.CurrentStep(), 3);
    EXPECT_TRUE(Shown(wizard.fraStep(3)));
    EXPECT_TRUE(wizard.cmdBack()->isEnabled());
    EXPECT_TRUE(wizard.cmdNext()->isEnabled());

    wizard.cmdBack()->click();
    EXPECT_EQ(wizard.CurrentStep(), 2);
    EXPECT_TRUE(Shown(wizard.fraStep(2)));
    // Coming back to step 2 must work out Next afresh from the file list; it is enabled because
    // one file is still there.
    EXPECT_TRUE(wizard.cmdNext()->isEnabled());
    wizard.cmdBack()->click();
    EXPECT_EQ(wizard.CurrentStep(), 1);
    EXPECT_TRUE(Shown(wizard.fraStep(1)));
    EXPECT_FALSE(wizard.cmdBack()->isEnabled());
    EXPECT_TRUE(wizard.cmdNext()->isEnabled());
    EXPECT_EQ(wizard.lstMapFiles()->count(), 1);  // the file list stays
    EXPECT_TRUE(ui.Messages.empty());
}

TEST_F(WizardTest, DuplicatePathsOnceSameNamesTwice) {
    frmCreateBattlefield wizard(bf, ui, TestLoadSettings());
    wizard.cmdNext()->click();
    AddFile(wizard, ui, "/maps/Ridge.map");
    AddFile(wizard, ui, "/maps/Ridge.map");
    AddFile(wizard, ui, "/other/Ridge.map");
    // Duplicates are judged by full path. The second /maps/Ridge.map is dropped, while
    // /other/Ridge.map stays although it shows the same name.
    ASSERT_EQ(wizard.lstMapFiles()->count(), 2);
    EXPECT_EQ(wizard.lstMapFiles()->item(1)->text(), QStringLiteral("Ridge"));
    EXPECT_EQ(wizard.MapFilesFullName(), (QStringList{QStringLiteral("/maps/Ridge.map"), QStringLiteral("/other/Ridge.map")}));
    EXPECT_EQ(bf.LastDirectory, "/other");
    wizard.cmdNext()->click();
    // Area rows count from 1. Entry 0 of the choice is (Random), so entry i stands for file i - 1
    // of the list.
    const QComboBox* choice = wizard.Row(1).cmbMapAssignment;
    ASSERT_EQ(choice->count(), 3);
    EXPECT_EQ(choice->itemText(0), QStringLiteral("(Random)"));
    EXPECT_EQ(choice->itemText(1), QStringLiteral("Ridge"));
    EXPECT_EQ(choice->itemText(2), QStringLiteral("Ridge"));
}

TEST_F(WizardTest, AssignmentRowsFlipMirrorAndBackAndNext) {
    frmCreateBattlefield wizard(bf, ui, TestLoadSettings());
    ChooseSize(wizard, 2, 2);
    wizard.cmdNext()->click();
    AddFile(wizard, ui, "/maps/Ridge.map");
    AddFile(wizard, ui, "/maps/Ford.map");
    AddFile(wizard, ui, "/maps/Hills.map");
    wizard.cmdNext()->click();
    ASSERT_EQ(wizard.AssignmentRowCount(), 4);
    // In this table of four areas the labels run from A to D, and every choice holds (Random) plus
    // the three files, starting on (Random) with both boxes disabled.
    for (int i = 1; i <= 4; ++i) {
        const auto& row = wizard.Row(i);
        EXPECT_EQ(row.lblMapLabel->text(), QString(QChar('A' + i - 1)));
        EXPECT_EQ(row.cmbMapAssignment->currentIndex(), 0);
        EXPECT_EQ(row.cmbMapAssignment->count(), 4);
        EXPECT_FALSE(row.chkMapFlip->isEnabled());
        EXPECT_FALSE(row.chkMapMirror->isEnabled());
        EXPECT_FALSE(row.cmbMapAssignment->isHidden());
    }
    // Choosing a file enables the boxes; (Random) clears and disables them.
    const auto& a = wizard.Row(1);
    a.cmbMapAssignment->setCurrentIndex(2);
    EXPECT_TRUE(a.chkMapFlip->isEnabled());
    EXPECT_TRUE(a.chkMapMirror->isEnabled());
    a.chkMapFlip->setChecked(true);
    a.chkMapMirror->setChecked(true);
    a.cmbMapAssignment->setCurrentIndex(0);
    EXPECT_FALSE(a.chkMapFlip->isChecked());
    EXPECT_FALSE(a.chkMapMirror->isChecked());
    EXPECT_FALSE(a.chkMapFlip->isEnabled());

    // Back and Next keep each file by its name but untick flip and mirror;
    // an area whose file was removed falls back to (Random).
    a.cmbMapAssignment->setCurrentIndex(2);  // Ford
    a.chkMapFlip->setChecked(true);
    const auto& b = wizard.Row(2);
    b.cmbMapAssignment->setCurrentIndex(3);  // Hills
    b.chkMapMirror->setChecked(true);
    wizard.cmdBack()->click();
    // The list box counts from 0 without a (Random) entry, so row 2 here is the same file as entry
    // 3 in the choices.
    wizard.lstMapFiles()->setCurrentRow(2);  // Hills
    wizard.cmdRemoveFile()->click();
    wizard.cmdNext()->click();
    // Compared by text because the table is filled anew from the file list. Ford is found again by
    // name, while Hills, chosen for area 2, is no longer there to find.
    EXPECT_EQ(wizard.Row(1).cmbMapAssignment->currentText(), QStringLiteral("Ford"));
    EXPECT_TRUE(wizard.Row(1).chkMapFlip->isEnabled());
    EXPECT_FALSE(wizard.Row(1).chkMapFlip->isChecked());
    EXPECT_EQ(wizard.Row(2).cmbMapAssignment->currentIndex(), 0);
    EXPECT_FALSE(wizard.Row(2).chkMapMirror->isChecked());
    EXPECT_FALSE(wizard.Row(2).chkMapMirror->isEnabled());
    // (Random), Ridge and Ford are left.
    EXPECT_EQ(wizard.Row(1).cmbMapAssignment->count(), 3);
}

TEST_F(WizardTest, TableFollowsTheSize) {
    frmCreateBattlefield wizard(bf, ui, TestLoadSettings());
    wizard.cmdNext()->click();
    AddFile(wizard, ui, "/maps/Ridge.map");
    wizard.cmdBack()->click();
    struct Step {
        int across, down, rows;
    };
    // The sizes go down, up and down again, so rows must be both added and taken away. Every round
    // relies on starting at step 1 with a file already listed; without the file the second Next
    // would be disabled and step 3 never reached.
    for (const Step& s : {Step{4, 4, 16}, Step{2, 2, 4}, Step{4, 4, 16}, Step{1, 1, 1}}) {
        ChooseSize(wizard, s.across, s.down);
        wizard.cmdNext()->click();
        wizard.cmdNext()->click();
        ASSERT_EQ(wizard.CurrentStep(), 3);
        EXPECT_EQ(wizard.AssignmentRowCount(), s.rows);
        // Two steps back put the wizard on step 1 again for the next size.
        wizard.cmdBack()->click();
        wizard.cmdBack()->click();
    }
    // One area: its label is the one-area symbol.
    ChooseSize(wizard, 1, 1);
    wizard.cmdNext()->click();
    wizard.cmdNext()->click();
    EXPECT_EQ(wizard.Row(1).lblMapLabel->text(), QString(QChar(OneAreaSymbol)));
}

TEST_F(WizardTest, ScrollBarForLongTables) {
    frmCreateBattlefield wizard(bf, ui, TestLoadSettings());
    wizard.cmdNext()->click();
    AddFile(wizard, ui, "/maps/Ridge.map");
    wizard.cmdNext()->click();
    EXPECT_FALSE(wizard.vsbMapAssignments()->isEnabled());  // one row fits

    wizard.cmdBack()->click();
    wizard.cmdBack()->click();
    ChooseSize(wizard, 5, 5);
    wizard.cmdNext()->click();
    wizard.cmdNext()->click();
    QScrollBar* bar = wizard.vsbMapAssignments();
    ASSERT_TRUE(bar->isEnabled());
    // A row is as high as its choice box plus one pixel of gap. The scroll steps and the table
    // height are all counted in this unit.
    const int rowStep = wizard.Row(1).cmbMapAssignment->height() + 1;
    EXPECT_EQ(bar->singleStep(), rowStep);
    EXPECT_EQ(bar->pageStep(), 5 * rowStep);
    EXPECT_EQ(bar->value(), 0);
    // At the maximum the bottom of the table meets the bottom of the bar, so the last row can be
    // reached without scrolling past it.
    EXPECT_EQ(bar->maximum(), wizard.fraMapAssignments()->height() - bar->height());
    // One pixel above the first row, then 25 rows: with boxes 20 pixels high the step is 21 and
    // the table 526.
    EXPECT_EQ(wizard.fraMapAssignments()->height(), 1 + 25 * rowStep);
    const QWidget* header = wizard.fraMapAssignmentsTableHeader();
    // The table starts right below its header and scrolls by moving up behind it, so its y is this
    // value less the bar's value.
    const int top = header->y() + header->height();
    EXPECT_EQ(wizard.fraMapAssignments()->y(), top);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(wizard.fraMapAssignments()->y(), top - rowStep);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // The page adds five rows to the single one already scrolled, six in all.
    EXPECT_EQ(wizard.fraMapAssignments()->y(), top - 6 * rowStep);
    // Row i sits one row step below row i - 1.
    EXPECT_EQ(wizard.Row(2).cmbMapAssignment->y() - wizard.Row(1).cmbMapAssignment->y(), rowStep);
    EXPECT_EQ(wizard.Row(1).cmbMapAssignment->y(), 1);
}

TEST_F(WizardTest, LargestBattlefieldTable) {
    frmCreateBattlefield wizard(bf, ui, TestLoadSettings());
    ChooseSize(wizard, 25, 25);
    wizard.cmdNext()->click();
    for (int f = 0; f < 9; ++f) AddFile(wizard, ui, "/maps/Sheet" + std::to_string(f) + ".map");
    wizard.cmdNext()->click();
    ASSERT_EQ(wizard.AssignmentRowCount(), 625);
    // Area 625 is row 24, column 24 counted from zero, hence "YY". Area 27 has 26 areas before it,
    // one full row of 25 and one more, which puts it at row 1, column 1: "BB".
    EXPECT_EQ(wizard.Row(625).lblMapLabel->text(), QStringLiteral("YY"));
    EXPECT_EQ(wizard.Row(27).lblMapLabel->text(), QStringLiteral("BB"));
    // Nine files and (Random).
    EXPECT_EQ(wizard.Row(625).cmbMapAssignment->count(), 10);
    EXPECT_EQ(wizard.vsbMapAssignments()->maximum(),
              wizard.fraMapAssignments()->height() - wizard.vsbMapAssignments()->height());
}

TEST_F(WizardTest, FocusHighlightsTheArea) {
    frmCreateBattlefield wizard(bf, ui, TestLoadSettings());
    ChooseSize(wizard, 3, 2);
    wizard.cmdNext()->click();
    AddFile(wizard, ui, "/maps/Ridge.map");
    wizard.cmdNext()->click();
    struct Case {
        int area;
        int which;  // 0 choice, 1 flip, 2 mirror
        int r, c;
    };
    // The cell follows from the area number with three columns: area 5 has four before it, so row
    // 4 / 3 = 1 and column 4 % 3 = 1. The cases cover all three controls of a row, as focus on any
    // of them must mark the area.
    for (const Case& k : {Case{1, 0, 0, 0}, Case{3, 1, 0, 2}, Case{5, 2, 1, 1}, Case{6, 0, 1, 2}}) {
        const auto& row = wizard.Row(k.area);
        // The casts give the different control types a common pointer type for the conditional
        // expression.
        QWidget* widget = k.which == 0 ? static_cast<QWidget*>(row.cmbMapAssignment)
                                       : (k.which == 1 ? static_cast<QWidget*>(row.chkMapFlip) : row.chkMapMirror);
        // The event is sent directly because the wizard is not shown here and so cannot be given
        // real keyboard focus.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(widget, &in);
        // All six cells are looked at, so a second highlighted cell would fail as well as a
        // missing one.
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 3; ++c) {
                EXPECT_EQ(wizard.gridSize()->IsHighlighted(r, c), r == k.r && c == k.c) << k.area;
            }
        }
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(widget, &out);
        EXPECT_FALSE(wizard.gridSize()->IsHighlighted(k.r, k.c));
    }
}

TEST_F(WizardTest, FinishWritesTheGridAndFiles) {
    frmCreateBattlefield wizard(bf, ui, TestLoadSettings());
    ChooseSize(wizard, 2, 1);
    wizard.cmdNext()->click();
    AddFile(wizard, ui, "/maps/Ridge.map");
    AddFile(wizard, ui, "/maps/Ford.map");
    wizard.cmdNext()->click();
    wizard.Row(1).cmbMapAssignment->setCurrentIndex(2);
    // The box is ticked after the file is chosen, since an area on (Random) has its boxes cleared
    // and disabled.
    wizard.Row(1).chkMapMirror->setChecked(true);
    // Area 2 is (Random): r1 picks Ridge (2 x 0.3 - 0.5 rounds to 0), r2 flips, r3 does not mirror.
    ScriptedRandom random({0.3, 0.5, 0.49});
    // Next on step 3 finishes: it draws for the random areas, writes the grid size and the files
    // into bf, and leaves the wizard hidden with its step at 4.
    wizard.cmdNext()->click();
    EXPECT_EQ(random.Left(), 0u);
    EXPECT_EQ(wizard.CurrentStep(), 4);
    EXPECT_TRUE(wizard.isHidden());
    const Battlefield& m = bf;
    EXPECT_EQ(m.MapAreasAcross, 2);
    EXPECT_EQ(m.MapAreasDown, 1);
    // MapFiles is read from index 1, in the order of the areas. The count has to be right before
    // entries 1 and 2 are read.
    ASSERT_EQ(m.MapFileCount, 2);
    EXPECT_EQ(m.MapFiles[1].FileName, "/maps/Ford.map");
    EXPECT_FALSE(m.MapFiles[1].Flip);
    EXPECT_TRUE(m.MapFiles[1].Mirror);
    EXPECT_EQ(m.MapFiles[2].FileName, "/maps/Ridge.map");
    EXPECT_TRUE(m.MapFiles[2].Flip);
    EXPECT_FALSE(m.MapFiles[2].Mirror);
}

TEST_F(WizardTest, RandomAreasDrawThreeValuesEach) {
    frmCreateBattlefield wizard(bf, ui, TestLoadSettings());
    ChooseSize(wizard, 2, 2);
    wizard.cmdNext()->click();
    AddFile(wizard, ui, "/maps/Only.map");
    wizard.cmdNext()->click();
    // Four areas take three values each, area by area: file, flip, mirror. With one file the first
    // value does not matter: even 0.99 gives 0.49, which rounds to 0. Area 1 then flips on 0.9 and
    // does not mirror on 0.2. Another drawing order would give other flips and mirrors.
    ScriptedRandom random({0.1, 0.9, 0.2, 0.7, 0.1, 0.8, 0.0, 0.0, 0.0, 0.99, 0.5, 0.5});
    wizard.cmdNext()->click();
    EXPECT_EQ(random.Left(), 0u);
    const Battlefield& m = bf;
    ASSERT_EQ(m.MapFileCount, 4);
    // Entry 0 is only a filler, so that the arrays can be indexed by area number from 1.
    const bool flips[] = {false, true, false, false, true};
    const bool mirrors[] = {false, false, true, false, true};
    for (int a = 1; a <= 4; ++a) {
        EXPECT_EQ(m.MapFiles[a].FileName, "/maps/Only.map");
        EXPECT_EQ(m.MapFiles[a].Flip, flips[a]) << a;
        EXPECT_EQ(m.MapFiles[a].Mirror, mirrors[a]) << a;
    }
}

// The whole road: the wizard's choices, the load, the seams joined; saved,
// it is the scenario the command line builds from the same sheets.
TEST_F(WizardTest, FinishLoadsTheBattlefield) {
    const std::string west = std::string(SKIRMARK_TEST_DATA) + "/wizard/West.map";
    const std::string east = std::string(SKIRMARK_TEST_DATA) + "/wizard/East.map";
    bf.ScenarioModified = false;
    frmCreateBattlefield wizard(bf, ui, TestLoadSettings());
    ChooseSize(wizard, 2, 2);
    wizard.cmdNext()->click();
    AddFile(wizard, ui, west);
    AddFile(wizard, ui, east);
    wizard.cmdNext()->click();
    // The entry is an index into the choice: 1 is West and 2 is East, in the order they were
    // added. No area is left on (Random), so the result does not hang on any draw.
    const struct {
        int entry;
        bool flip, mirror;
    } areas[] = {{1, false, false}, {2, false, false}, {1, true, false}, {2, true, true}};
    for (int i = 1; i <= 4; ++i) {
        wizard.Row(i).cmbMapAssignment->setCurrentIndex(areas[i - 1].entry);
        wizard.Row(i).chkMapFlip->setChecked(areas[i - 1].flip);
        wizard.Row(i).chkMapMirror->setChecked(areas[i - 1].mirror);
    }
    wizard.cmdNext()->click();
    // A problem reported during the load would show up here as a recorded message.
    EXPECT_TRUE(ui.Messages.empty());
    const Battlefield& m = bf;
    EXPECT_EQ(m.TotalWidth, 11);
    EXPECT_EQ(m.TotalHeight, 6);
    EXPECT_EQ(m.Hexes[static_cast<std::size_t>(m.HexIndex(6, 2))].Feature(), "creek26");  // joined at the seam
    EXPECT_EQ(m.ObjectCount, 4);

    const std::string saved = QDir::temp().filePath(QStringLiteral("skirmark-wizard-banks.scn")).toStdString();
    // Set before the save, which is given no path of its own.
    bf.ScenarioFileName = saved;
    ASSERT_TRUE(SaveScenario(bf, ui, false));
    // Read in binary, so the comparison covers line ends too. A file that cannot be opened reads
    // as empty text.
    auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    EXPECT_EQ(read(saved), read(std::string(SKIRMARK_TEST_DATA) + "/wizard/Banks.scn"));
    // A mismatch above does not end the test, so the temporary file is removed in that case too.
    std::remove(saved.c_str());
}

TEST_F(WizardTest, CancelLeavesTheModelAlone) {
    // Gives the model a file of its own before the wizard opens, so that a write during the steps
    // would be noticed as well as one at the end.
    AddMapFile(bf, "/keep/Old.map", true, false);
    bf.MapAreasAcross = 1;
    frmCreateBattlefield wizard(bf, ui, TestLoadSettings());
    ChooseSize(wizard, 3, 3);
    wizard.cmdNext()->click();
    AddFile(wizard, ui, "/maps/Ridge.map");
    wizard.cmdNext()->click();
    wizard.cmdCancel()->click();
    EXPECT_EQ(wizard.result(), QDialog::Rejected);
    const Battlefield& m = bf;
    // The 3 x 3 grid and Ridge were held only by the wizard; the grid and the map files reach the
    // model on finishing, not while stepping through.
    EXPECT_EQ(m.MapAreasAcross, 1);
    EXPECT_EQ(m.MapAreasDown, 1);
    ASSERT_EQ(m.MapFileCount, 1);
    EXPECT_EQ(m.MapFiles[1].FileName, "/keep/Old.map");
}

TEST_F(WizardTest, MenuCommandOpensTheWizardModallyOverTheWindow) {
    frmMap window;
    // The window has its own battlefield, apart from the fixture's bf, so it needs the preparation
    // SetUp gave the other one.
    StartWizardFromScratch(window.Map());
    bool seen = false;
    // Has to be queued before the command: mnuFileCreate_Click() does not return while the modal
    // wizard is open, and this runs from the wizard's own event loop.
    QTimer::singleShot(0, [&] {
        auto* wizard = qobject_cast<frmCreateBattlefield*>(QApplication::activeModalWidget());
        if (!wizard) return;
        seen = wizard->isModal() && wizard->parentWidget() == &window && wizard->CurrentStep() == 1;
        // Closing the wizard is what lets the command return to the test.
        wizard->cmdCancel()->click();
    });
    window.mnuFileCreate_Click();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(ui.Messages.empty());
}

// Renders every step; with SKIRMARK_SHOT_DIR set the pictures are written there.
TEST_F(WizardTest, EveryStepRenders) {
    frmCreateBattlefield wizard(bf, ui, TestLoadSettings());
    wizard.show();
    const QString dir = qEnvironmentVariable("SKIRMARK_SHOT_DIR");
    auto shot = [&](const char* name) {
        // Lets pending layout and paint events finish, so the picture shows the step as it now
        // stands.
        QApplication::processEvents();
        const QPixmap picture = wizard.grab();
        EXPECT_EQ(picture.size(), wizard.size());
        // Without the variable the pictures are still rendered and their size checked, but nothing
        // is written.
        if (!dir.isEmpty()) picture.save(QDir(dir).filePath(QString::fromLatin1(name)));
    };
    shot("wizard_step1_1x1.png");
    ChooseSize(wizard, 6, 5);
    shot("wizard_step1_6x5.png");
    ChooseSize(wizard, 25, 25);
    shot("wizard_step1_25x25.png");
    ChooseSize(wizard, 3, 2);
    wizard.cmdNext()->click();
    AddFile(wizard, ui, "/maps/Ridge.map");
    AddFile(wizard, ui, "/maps/Ford.map");
    wizard.lstMapFiles()->setCurrentRow(1);
    shot("wizard_step2.png");
    wizard.cmdNext()->click();
    wizard.Row(2).cmbMapAssignment->setCurrentIndex(1);
    wizard.Row(2).chkMapFlip->setChecked(true);
    wizard.Row(2).cmbMapAssignment->setFocus();
    // setFocus() alone brings no focus event while the window is not the active one. Sending it
    // makes sure the highlighted cell is in the picture.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(wizard.Row(2).cmbMapAssignment, &in);
    shot("wizard_step3.png");
    wizard.cmdCancel()->click();
}

// Enter presses the button that has the focus; anywhere else it presses
// Next, and a step change leaves the focus in the new step.
TEST_F(WizardTest, EnterPressesTheFocusedButtonOrElseNext) {
    frmCreateBattlefield wizard(bf, ui, TestLoadSettings());
    wizard.show();
    // Without an active window QApplication::focusWidget() is null, and the checks below depend on
    // it.
    QApplication::setActiveWindow(&wizard);
    // Passing nullptr presses Enter wherever the focus already is, which tests where a step change
    // has left it. The ASSERTs in here leave only this lambda, not the test.
    auto enterOn = [&wizard](QWidget* target) {
        if (target) target->setFocus(Qt::TabFocusReason);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        ASSERT_TRUE(wizard.isAncestorOf(focus));
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // A key press the focused widget does not accept travels up through its parents, which is
        // how Enter on a list can reach the dialog.
        QApplication::sendEvent(focus, &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        // The release goes to the widget that got the press, even if the press has moved the focus
        // to another step.
        QApplication::sendEvent(focus, &up);
    };

    enterOn(wizard.lstMapSizes());
    ASSERT_EQ(wizard.CurrentStep(), 2);
    EXPECT_EQ(QApplication::focusWidget(), wizard.lstMapFiles());
    // Queued by hand instead of through AddFile(), because here Enter, not click(), has to press
    // the button.
    ui.ChosenFiles.push_back("/maps/Ridge.map");
    enterOn(wizard.cmdAddFile());
    EXPECT_EQ(wizard.lstMapFiles()->count(), 1);  // Add, not Next
    EXPECT_EQ(wizard.CurrentStep(), 2);
    // Remove acts on the current row, so one is set before the button is pressed.
    wizard.lstMapFiles()->setCurrentRow(0);
    enterOn(wizard.cmdRemoveFile());
    EXPECT_EQ(wizard.lstMapFiles()->count(), 0);
    EXPECT_EQ(wizard.CurrentStep(), 2);
    AddFile(wizard, ui, "/maps/Ridge.map");
    enterOn(wizard.cmdBack());
    EXPECT_EQ(wizard.CurrentStep(), 1);

    enterOn(wizard.lstMapSizes());
    EXPECT_EQ(wizard.CurrentStep(), 2);
    // Step 2 was just entered with its file list in focus, so Enter there must count as Next.
    enterOn(nullptr);
    ASSERT_EQ(wizard.CurrentStep(), 3);
    EXPECT_EQ(QApplication::focusWidget(), wizard.Row(1).cmbMapAssignment);
    // The focus that arrives with the step change marks area 1 in the preview, just as a move by
    // Tab would.
    EXPECT_TRUE(wizard.gridSize()->IsHighlighted(0, 0));
    enterOn(wizard.cmdCancel());
    // Still 3, where finishing would have made it 4: Enter on Cancel must not press Next as well.
    EXPECT_EQ(wizard.CurrentStep(), 3);
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_EQ(wizard.result(), QDialog::Rejected);
}
