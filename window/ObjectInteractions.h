#pragma once
// What the user does to the objects on the battlefield: select, turn,
// restack and delete. Objects are kept in stacking order, bottom first; the
// controls keep their ids (an id names a slot, not an object).

#include <array>
#include <cstdint>
#include <string>

// SelectedObject from the control the press fell on; 1 when none matches.
std::int32_t SelectObjectByControlId(std::int32_t uniqueId);

// The object popup menu, prepared for Objects(SelectedObject).
struct PopupMenuState {
    bool RotateEnabled = false;
    // Facing items 1 .. 6 (index 0 unused).
    std::array<std::string, 7> FacingCaption{};
    std::array<bool, 7> FacingVisible{};
    std::array<bool, 7> FacingChecked{};
    std::array<bool, 7> FacingEnabled{};
    bool FacingItemsUpdated = false;  // false when the facing items keep their last state
    bool BringToFrontEnabled = false;
    bool SendToBackEnabled = false;
};
PopupMenuState PreparePopupMenu();

// Facing commands on the selected object; each redraws its control and marks
// the battlefield modified.
void SetSelectedFacing(std::int16_t facing);
void RotateSelectedLeft();
void RotateSelectedRight();
void RedrawSelectedObject();

void BringSelectedToFront();
void SendSelectedToBack();
void DeleteSelectedObject();
