// Object record and the object commands: neighbours, picture number, notes,
// restacking, turning and deleting.
#include "TestLoad.h"
#include "ObjectInteractions.h"
#include "basMap.h"

#include "TestSupport.h"
#include <gtest/gtest.h>

namespace {

// Appends a record and its control in step, since both lists share one index. Slot 0 holds no
// object, which is why the count is the list size less one.
void AddObject(Battlefield& bf, const std::string& name, int x, int y, int facing = 0, const std::string& set = "vraxen") {
    ::Battlefield& m = bf;
    clsMapObject object;
    object.Name = name;
    object.X = x;
    object.Y = y;
    object.Facing = static_cast<std::int16_t>(facing);
    object.ImageSet = set;
    m.Objects.push_back(object);
    ObjectControl control;
    control.ToolTipText = name;
    control.Facing = object.Facing;
    // The picture number is worked out from the set name, so the name has to be in the record
    // first.
    control.Source = object.ImageNumber();
    control.UniqueId = NextUniqueId();
    m.ObjectControls.push_back(control);
    m.ObjectCount = static_cast<std::int32_t>(m.Objects.size()) - 1;
}

// Returns the names from the bottom of the stack to the top: object 1 lies lowest and the last one
// is in front.
std::string Order(Battlefield& bf) {
    std::string names;
    for (std::int32_t k = 1; k <= bf.ObjectCount; ++k) {
        names += bf.Objects[static_cast<std::size_t>(k)].Name;
        // Every control still shows its own object.
        EXPECT_EQ(bf.ObjectControls[static_cast<std::size_t>(k)].ToolTipText,
                  bf.Objects[static_cast<std::size_t>(k)].Name);
    }
    return names;
}

TEST(MapObject, NewRecordAndNotes) {
    clsMapObject object;
    EXPECT_EQ(object.Name, "");
    EXPECT_EQ(object.Facing, 0);
    EXPECT_EQ(object.ImageSet, "unknown");
    EXPECT_EQ(object.Color, 16777215u);
    // Only a backslash with a small n is a line break; the one with a capital N stays as it is.
    object.Text = "Hold\\nfire\\N";
    EXPECT_EQ(object.TextAsMultipleLines(), "Hold\r\nfire\\N");
    // A full carriage return and line feed pair folds into the backslash form, while a lone
    // carriage return is left in place.
    object.Text = "one\r\ntwo\\nthree\r";
    EXPECT_EQ(object.TextAsSingleLine(), "one\\ntwo\\nthree\r");
    // Set names are matched by case, so "Vraxen" gets the number of an unknown picture, 0, and
    // "vraxen" gets 9.
    object.ImageSet = "Vraxen";
    EXPECT_EQ(object.ImageNumber(), 0);
    object.ImageSet = "vraxen";
    EXPECT_EQ(object.ImageNumber(), 9);
    object.ImageSet = "vanguards1";
    EXPECT_EQ(object.ImageNumber(), 1);
}

TEST(MapObject, NeighbourLabels) {
    Battlefield bf = TestBattlefield();
    EmptyBattlefield(bf, 1, 1, 30, 34);
    clsMapObject corner;
    corner.X = 1;
    corner.Y = 1;
    // Sides run clockwise from 1, straight up, and entry 0 is unused. Odd columns sit half a hex
    // higher than even ones: from (1, 1) side 3 is 0201 in the same row, and side 2 would be row
    // 0, off the map.
    const char* expectCorner[] = {"", "", "", "0201", "0102", "", ""};
    clsMapObject bottom;
    bottom.X = 2;
    bottom.Y = 34;
    // In an even column the upper sides keep the row, so (2, 34) has 0334 and 0134, while sides 3
    // to 5 would need row 35.
    const char* expectBottom[] = {"", "0233", "0334", "", "", "", "0134"};
    for (int side = 1; side <= 6; ++side) {
        EXPECT_EQ(corner.HexNumberInDirection(bf, side), expectCorner[side]) << side;
        EXPECT_EQ(bottom.HexNumberInDirection(bf, side), expectBottom[side]) << side;
    }
    // Column 30 is the last one, so both sides on the right are off the map and give an empty
    // label.
    clsMapObject edge;
    edge.X = 30;
    edge.Y = 5;
    EXPECT_EQ(edge.HexNumberInDirection2(bf), "");
    EXPECT_EQ(edge.HexNumberInDirection3(bf), "");
}

TEST(ObjectCommands, Restacking) {
    Battlefield bf = TestBattlefield();
    // Front moves the object to the end of the list and back moves it to slot 1: A to the front
    // gives "BCA", C to the back gives "CAB". C is already on top in the fourth case, so the order
    // stays "ABC".
    struct Case { const char* Command; int Selected; const char* Expected; } cases[] = {
        {"front", 1, "BCA"}, {"back", 3, "CAB"}, {"back", 2, "BAC"}, {"front", 3, "ABC"},
        {"delete", 2, "AC"}, {"delete", 3, "AB"}, {"delete", 1, "BC"},
    };
    for (const Case& c : cases) {
        EmptyBattlefield(bf, 1, 1, 15, 17);
        AddObject(bf, "A", 1, 1, 1);
        AddObject(bf, "B", 2, 2, 2);
        AddObject(bf, "C", 3, 3, 3);
        const std::int32_t ids[] = {bf.ObjectControls[1].UniqueId, bf.ObjectControls[2].UniqueId,
                                    bf.ObjectControls[3].UniqueId};
        bf.SelectedObject = c.Selected;
        bf.ScenarioModified = false;
        const std::string command = c.Command;
        if (command == "front") BringSelectedToFront(bf);
        if (command == "back") SendSelectedToBack(bf);
        if (command == "delete") DeleteSelectedObject(bf);
        EXPECT_EQ(Order(bf), c.Expected) << c.Command << " " << c.Selected;
        // This holds for the fourth case too, where the order does not change.
        EXPECT_TRUE(bf.ScenarioModified);
        // Ids name slots: they never move with the objects.
        for (std::int32_t k = 1; k <= bf.ObjectCount; ++k) EXPECT_EQ(bf.ObjectControls[k].UniqueId, ids[k - 1]);
        // Each object keeps its own hex and facing.
        for (std::int32_t k = 1; k <= bf.ObjectCount; ++k) {
            const clsMapObject& o = bf.Objects[k];
            // The helper put A at column 1, B at 2 and C at 3, so the letter tells which values
            // must have travelled with the object.
            EXPECT_EQ(o.X, o.Name[0] - 'A' + 1);
            EXPECT_EQ(o.Facing, o.Name[0] - 'A' + 1);
            EXPECT_EQ(bf.ObjectControls[k].Facing, o.Facing);
        }
    }
}

TEST(ObjectCommands, DeletingTheOnlyObjectLeavesAnEmptyList) {
    Battlefield bf = TestBattlefield();
    EmptyBattlefield(bf, 1, 1, 15, 17);
    AddObject(bf, "A", 1, 1);
    bf.SelectedObject = 1;
    DeleteSelectedObject(bf);
    EXPECT_EQ(bf.ObjectCount, 0);
    // Slot 0 survives in both lists, so an empty battlefield has size 1 and count 0.
    EXPECT_EQ(bf.Objects.size(), 1u);
    EXPECT_EQ(bf.ObjectControls.size(), 1u);
}

TEST(ObjectCommands, TurningAndThePopup) {
    Battlefield bf = TestBattlefield();
    EmptyBattlefield(bf, 1, 1, 15, 17);
    AddObject(bf, "A", 1, 1, 3);
    AddObject(bf, "B", 5, 5, 0, "vanguards2");
    EXPECT_EQ(SelectObjectByControlId(bf, bf.ObjectControls[2].UniqueId), 2);
    // An id that matches no control falls back to object 1, and the popup below is therefore
    // prepared for A.
    EXPECT_EQ(SelectObjectByControlId(bf, -99), 1);

    PopupMenuState popup = PreparePopupMenu(bf);
    EXPECT_TRUE(popup.RotateEnabled);
    EXPECT_FALSE(popup.SendToBackEnabled);
    EXPECT_TRUE(popup.BringToFrontEnabled);
    // A stands on (1, 1), where only sides 3 and 4 have a neighbour; the other facings are hidden.
    // Its present facing, 3, is shown checked but cannot be chosen again.
    for (int side : {1, 2, 5, 6}) EXPECT_FALSE(popup.FacingVisible[side]) << side;
    EXPECT_TRUE(popup.FacingVisible[3]);
    EXPECT_EQ(popup.FacingCaption[3], "Facing 0201");
    EXPECT_TRUE(popup.FacingChecked[3]);
    EXPECT_FALSE(popup.FacingEnabled[3]);
    EXPECT_EQ(popup.FacingCaption[4], "Facing 0102");
    EXPECT_TRUE(popup.FacingEnabled[4]);

    // Turning goes round the six sides: right from 6 gives 1 and left from 1 gives 6.
    struct Turn { void (*Command)(Battlefield&); int From, To; } turns[] = {
        {RotateSelectedRight, 6, 1}, {RotateSelectedLeft, 1, 6}, {RotateSelectedRight, 3, 4}, {RotateSelectedLeft, 3, 2}};
    for (const Turn& t : turns) {
        // Only the record is set here, so the command has to bring the control to the new facing
        // as well.
        bf.Objects[1].Facing = static_cast<std::int16_t>(t.From);
        t.Command(bf);
        EXPECT_EQ(bf.Objects[1].Facing, t.To);
        EXPECT_EQ(bf.ObjectControls[1].Facing, t.To);
    }

    bf.SelectedObject = 2;
    popup = PreparePopupMenu(bf);
    // The picture of B has no facing, so there is nothing to turn; as the top object it can only
    // go back.
    EXPECT_FALSE(popup.RotateEnabled);
    EXPECT_FALSE(popup.BringToFrontEnabled);
    EXPECT_TRUE(popup.SendToBackEnabled);
}

}  // namespace
