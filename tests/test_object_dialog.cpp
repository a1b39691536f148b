// The Add/Edit Object dialog.
#include "TestLoad.h"
#include "basMap.h"
#include "frmObject.h"

#include "TestSupport.h"
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A single row of areas, 15 by 17 hexes each. With one area the locations read "0101"; with two or
// more they carry an area letter, as in "A0101".
void Sheet(Battlefield& bf, int across = 1) { EmptyBattlefield(bf, across, 1, 15, 17); }

// Picks an entry by its text, and the index change sends the same signal a user's choice would. A
// failed ASSERT leaves this helper only, so the calling test still runs on after it.
void Choose(QComboBox* box, const QString& text) {
    const int i = box->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
}

TEST(ObjectDialog, AddStartsEmptyAndTheNameFollowsTheImageSet) {
    Battlefield bf = TestBattlefield();
    Sheet(bf);
    // The mode is set before the dialog is built, because the constructor already fills the title
    // and the fields from it.
    bf.EditingObject = false;
    frmObject dialog(bf);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add Object"));
    EXPECT_EQ(dialog.txtName->text(), QString());
    EXPECT_FALSE(dialog.cmdOk->isEnabled());
    EXPECT_EQ(dialog.cmbLocation->currentText(), QStringLiteral("0101"));
    EXPECT_EQ(dialog.cmbImageSet->currentText(), QStringLiteral("(Unknown)"));
    EXPECT_TRUE(dialog.cmbFacing->isHidden());
    // 16777215 is 0xFFFFFF, white, the colour a new object starts with.
    EXPECT_EQ(dialog.ChosenColor(), 16777215u);
    const QStringList expectedSets = {"(Unknown)", "Strider - Grendax", "Strider - Morvane", "Strider - Thaldric",
                                      "Strider - Vraxen", "Vanguard Point - 1 Unit", "Vanguard Point - 2 Units",
                                      "Vanguard Point - 3 Units", "Vanguard Point - 4 Units",
                                      "Vanguard Point - 5 Units"};
    for (int i = 0; i < expectedSets.size(); ++i) EXPECT_EQ(dialog.cmbImageSet->itemText(i), expectedSets[i]);
    // The facing list is in alphabetical order, so an entry's index is not the facing number
    // stored in the object: "Up and Right" is entry 5 but is stored as 2.
    const QStringList facings = {"Down", "Down and Left", "Down and Right", "Up", "Up and Left", "Up and Right"};
    for (int i = 0; i < facings.size(); ++i) EXPECT_EQ(dialog.cmbFacing->itemText(i), facings[i]);

    Choose(dialog.cmbImageSet, "Strider - Vraxen");
    EXPECT_EQ(dialog.txtName->text(), QStringLiteral("Strider - Vraxen"));
    EXPECT_TRUE(dialog.cmdOk->isEnabled());
    EXPECT_FALSE(dialog.cmbFacing->isHidden());
    EXPECT_EQ(dialog.cmbFacing->currentText(), QStringLiteral("Down"));
    Choose(dialog.cmbImageSet, "Vanguard Point - 2 Units");
    EXPECT_EQ(dialog.txtName->text(), QStringLiteral("Vanguard Point - 2 Units"));
    EXPECT_TRUE(dialog.cmbFacing->isHidden());

    // A click into the name box: the user's own name stays.
    QTest::mouseClick(dialog.txtName, Qt::LeftButton);
    // QLineEdit::setText emits textChanged but not textEdited, so the click before it stands for
    // the user's hand on the box.
    dialog.txtName->setText(QStringLiteral("Scouts"));
    Choose(dialog.cmbImageSet, "Strider - Morvane");
    EXPECT_EQ(dialog.txtName->text(), QStringLiteral("Scouts"));
    // Emptying the name lets the image set fill it again.
    dialog.txtName->setText(QStringLiteral("   "));
    // A name of nothing but spaces counts as empty: Ok goes off and the next image set may write
    // its own name.
    EXPECT_FALSE(dialog.cmdOk->isEnabled());
    Choose(dialog.cmbImageSet, "Strider - Thaldric");
    EXPECT_EQ(dialog.txtName->text(), QStringLiteral("Strider - Thaldric"));
    // "(Unknown)" never supplies a name, so the last one stays in the box.
    Choose(dialog.cmbImageSet, "(Unknown)");
    EXPECT_EQ(dialog.txtName->text(), QStringLiteral("Strider - Thaldric"));
}

TEST(ObjectDialog, ANameTypedFromTheKeyboardStaysWhenTheImageSetChanges) {
    Battlefield bf = TestBattlefield();
    // However the name box got the focus, a name the user types is kept;
    // emptying it hands the name back to the image set.
    Sheet(bf);
    bf.EditingObject = false;
    frmObject dialog(bf);
    dialog.show();
    struct Step {
        const char* Keys;      // typed into the name box; "" chooses the next image set
        const char* Name;      // the name box afterwards
        // What NameFollowsImageSet() must report once the step is done: true while the next image
        // set may overwrite the name.
        bool Follows;
    };
    // The three "" steps choose entries 2, 3 and 4. Entry 2 leaves "Hawk" alone, entry 3 fills the
    // emptied box with its own name, and entry 4 is ignored because " 2" was typed behind that
    // name. The last step shows that trailing spaces stay in the box while the user types.
    const Step script[] = {
        {"Hawk", "Hawk", false},
        {"", "Hawk", false},
        {"\b\b\b\b", "", true},
        {"", "Strider - Thaldric", true},
        {" 2", "Strider - Thaldric 2", false},
        {"", "Strider - Thaldric 2", false},
        {"  ", "Strider - Thaldric 2  ", false},
    };
    // Nothing selects entry 1 here. The counter is raised before use, so the first choice made is
    // entry 2, "Strider - Morvane".
    int set = 1;  // "Strider - Grendax"
    for (const Step& s : script) {
        const std::string keys = s.Keys;
        if (keys.empty()) {
            dialog.cmbImageSet->setCurrentIndex(++set);
        } else {
            for (const char k : keys) {
                // Backspace has to go in as a key of its own, since it deletes and is not text.
                // Four of them take "Hawk" away letter by letter.
                if (k == '\b') QTest::keyClick(dialog.txtName, Qt::Key_Backspace);
                else QTest::keyClicks(dialog.txtName, QString(QLatin1Char(k)));
            }
        }
        EXPECT_EQ(dialog.txtName->text(), QString::fromLatin1(s.Name)) << keys;
        EXPECT_EQ(dialog.NameFollowsImageSet(), s.Follows) << keys;
    }
}

TEST(ObjectDialog, EnterPressesOnlyAFocusedButton) {
    Battlefield bf = TestBattlefield();
    // No default button: Enter in a field confirms nothing, Enter on Ok or
    // Cancel presses it.
    for (const char* target : {"name", "notes", "cmdCancel", "cmdOk"}) {
        SCOPED_TRACE(target);
        Sheet(bf);
        bf.EditingObject = false;
        frmObject dialog(bf);
        dialog.show();
        // Qt gives a widget the keyboard focus only inside the active window, so the dialog is
        // activated before setFocus is called.
        QApplication::setActiveWindow(&dialog);
        // The name also enables Ok; a disabled button could neither take the focus nor be pressed.
        QTest::keyClicks(dialog.txtName, "Hawk");
        const std::string t = target;
        // The casts give the branches one common type; pointers to two different widget classes do
        // not convert to each other in a conditional expression.
        QWidget* focus = t == "name"    ? static_cast<QWidget*>(dialog.txtName)
                         : t == "notes" ? static_cast<QWidget*>(dialog.txtText)
                         : t == "cmdOk" ? static_cast<QWidget*>(dialog.cmdOk)
                                        : static_cast<QWidget*>(dialog.cmdCancel);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
        const bool pressed = t == "cmdOk" || t == "cmdCancel";
        EXPECT_EQ(dialog.isVisible(), !pressed);
        // Cancel and the two fields must leave the list empty; Ok adds one object, which lands in
        // slot 1 because numbering starts there.
        EXPECT_EQ(bf.ObjectCount, t == "cmdOk" ? 1 : 0);
        if (pressed) {
            EXPECT_EQ(dialog.result(), t == "cmdOk" ? QDialog::Accepted : QDialog::Rejected);
        }
        if (t == "cmdOk") {
            EXPECT_EQ(bf.Objects[1].Name, "Hawk");
        }
    }
}

TEST(ObjectDialog, TabWalksEveryFieldInOrderAndLeavesTheNotes) {
    Battlefield bf = TestBattlefield();
    // From the keyboard alone: Tab goes down the fields, from the notes on to
    // Ok and Cancel, and types no tab into the notes.
    Sheet(bf);
    bf.EditingObject = false;
    frmObject dialog(bf);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.txtName->setFocus();
    QTest::keyClicks(dialog.txtName, "Scout");
    // Entry 1 has facings. Tab skips hidden widgets, so without this choice cmbFacing would not be
    // a stop on the way.
    dialog.cmbImageSet->setCurrentIndex(1);  // with a facing list
    // The walk starts in the name box, so that box comes last: the eighth Tab wraps round from
    // Cancel to the first field.
    const std::vector<QWidget*> order = {dialog.cmbLocation, dialog.cmbFacing, dialog.cmbImageSet,
                                         dialog.cmdChangeColor, dialog.txtText, dialog.cmdOk,
                                         dialog.cmdCancel, dialog.txtName};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    // A QPlainTextEdit takes Tab as text unless it is told to pass the focus on, so empty notes
    // prove that the key moved on.
    EXPECT_TRUE(dialog.txtText->toPlainText().isEmpty());
}

TEST(ObjectDialog, FixedBorderAndPlacement) {
    Battlefield bf = TestBattlefield();
    Sheet(bf);
    for (const bool editing : {false, true}) {
        bf.EditingObject = editing;
        frmObject dialog(bf);
        dialog.show();
        QApplication::processEvents();
        // The window keeps its size: its border does not resize.
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
        EXPECT_EQ(dialog.size(), dialog.minimumSize());
        // The quotients are 304 and 288 pixels. They are lower bounds, so the dialog may be larger
        // where its fonts need the room.
        EXPECT_GE(dialog.width(), 4560 / 15);
        EXPECT_GE(dialog.height(), 4332 / 15);
        // Placed by its shown width: 0.8 of the room left beside it on the screen.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // For example, a dialog 304 wide on a screen of 1024 leaves 720, and 0.8 of that puts it
        // at x = 576. The cast drops any fraction.
        EXPECT_EQ(dialog.x(), static_cast<int>(0.8 * (screen.width() - dialog.width())));
        EXPECT_EQ(dialog.y(), static_cast<int>(0.1 * screen.height()));
    }
}

TEST(ObjectDialog, OkAddsTheObjectAndEditShowsItAgain) {
    Battlefield bf = TestBattlefield();
    Sheet(bf, 2);
    Battlefield& m = bf;
    m.EditingObject = false;
    {
        frmObject dialog(bf);
        EXPECT_EQ(dialog.cmbLocation->currentText(), QStringLiteral("A0101"));
        Choose(dialog.cmbImageSet, "Strider - Grendax");
        Choose(dialog.cmbFacing, "Up and Right");
        // Area B starts 16 columns after area A, so its column 3 is column 19 of the whole map;
        // the row stays 5.
        Choose(dialog.cmbLocation, "B0305");
        dialog.txtName->setText(QStringLiteral("  Hammer  "));
        // Stands in for the colour dialog, which would wait for a user. The colour comes back
        // through the reference, and true means it was accepted.
        dialog.SetColorChooser([](std::uint32_t& c) {
            c = RGB(255, 0, 0);
            return true;
        });
        dialog.cmdChangeColor_Click();
        dialog.txtText->setPlainText(QStringLiteral("Line one\nLine two"));
        // Cleared just before Ok, so that the flag checked below can only come from Ok.
        m.ScenarioModified = false;
        dialog.cmdOk_Click();
    }
    ASSERT_EQ(m.ObjectCount, 1);
    const clsMapObject& added = m.Objects[1];
    EXPECT_EQ(added.Name, "Hammer");
    EXPECT_EQ(added.X, 19);
    EXPECT_EQ(added.Y, 5);
    EXPECT_EQ(added.Facing, 2);
    EXPECT_EQ(added.ImageSet, "grendax");
    EXPECT_EQ(added.Color, RGB(255, 0, 0));
    // The editor separates lines with a bare line feed; the record stores a carriage return and
    // line feed.
    EXPECT_EQ(added.Text, "Line one\r\nLine two");
    EXPECT_EQ(m.ObjectControls[1].ToolTipText, "Hammer");
    EXPECT_EQ(m.ObjectControls[1].Source, 6);
    EXPECT_TRUE(m.ScenarioModified);
    EXPECT_EQ(m.SelectedObject, 1);

    m.EditingObject = true;
    // A backslash followed by n is the single-line form of a line break. The dialog shows it as a
    // real break, and Ok writes it back as carriage return and line feed.
    m.Objects[1].Text = "Hold\\nfire";
    frmObject edit(bf);
    EXPECT_EQ(edit.windowTitle(), QStringLiteral("Edit Object"));
    EXPECT_EQ(edit.txtName->text(), QStringLiteral("Hammer"));
    EXPECT_EQ(edit.cmbLocation->currentText(), QStringLiteral("B0305"));
    EXPECT_EQ(edit.cmbImageSet->currentText(), QStringLiteral("Strider - Grendax"));
    EXPECT_EQ(edit.cmbFacing->currentText(), QStringLiteral("Up and Right"));
    EXPECT_EQ(edit.ChosenColor(), RGB(255, 0, 0));
    EXPECT_EQ(edit.txtText->toPlainText(), QStringLiteral("Hold\nfire"));
    edit.cmdOk_Click();
    EXPECT_EQ(m.Objects[1].Text, "Hold\r\nfire");
    // Ok in edit mode rewrites the selected object and must not append a second one.
    EXPECT_EQ(m.ObjectCount, 1);
}

TEST(ObjectDialog, EditOfAnUnknownPictureStoresUnknown) {
    Battlefield bf = TestBattlefield();
    Sheet(bf);
    Battlefield& m = bf;
    clsMapObject odd;
    odd.Name = "Relic";
    odd.X = 2;
    odd.Y = 2;
    odd.ImageSet = "dragon";
    odd.Facing = 3;
    // Record and control are appended together, because both lists are read with the same index.
    // Slot 0 is already there, so this object becomes number 1.
    m.Objects.push_back(odd);
    m.ObjectControls.push_back({});
    m.ObjectCount = 1;
    m.SelectedObject = 1;
    m.EditingObject = true;
    frmObject dialog(bf);
    EXPECT_EQ(dialog.cmbImageSet->currentText(), QStringLiteral("(Unknown)"));
    EXPECT_TRUE(dialog.cmbFacing->isHidden());
    dialog.cmdOk_Click();
    EXPECT_EQ(m.Objects[1].ImageSet, "unknown");
    // "(Unknown)" has no facings, so Ok drops the old facing 3 to 0 along with the picture name.
    EXPECT_EQ(m.Objects[1].Facing, 0);
    EXPECT_EQ(m.Objects[1].Name, "Relic");
}

}  // namespace
