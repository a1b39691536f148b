#include "ObjectInteractions.h"

#include "HexSides.h"
#include "basMap.h"

#include <utility>

namespace {

bool HasSelection() {
    const Battlefield& m = basMap();
    return m.SelectedObject >= 1 && m.SelectedObject <= m.ObjectCount;
}

clsMapObject& Selected() { return basMap().Objects[static_cast<std::size_t>(basMap().SelectedObject)]; }

// The appearance of a control moves between slots; its id stays with the slot.
void MoveAppearance(ObjectControl& to, const ObjectControl& from) {
    const std::int32_t id = to.UniqueId;
    to = from;
    to.UniqueId = id;
}

// Moves object and control `from` into slot `to` (the slot's id stays).
void MoveSlot(std::size_t to, std::size_t from) {
    Battlefield& m = basMap();
    m.Objects[to] = m.Objects[from];
    MoveAppearance(m.ObjectControls[to], m.ObjectControls[from]);
}

}  // namespace

std::int32_t SelectObjectByControlId(std::int32_t uniqueId) {
    Battlefield& m = basMap();
    m.SelectedObject = 1;
    for (std::int32_t k = 1; k <= m.ObjectCount; ++k) {
        if (m.ObjectControls[static_cast<std::size_t>(k)].UniqueId == uniqueId) {
            m.SelectedObject = k;
            break;
        }
    }
    return m.SelectedObject;
}

PopupMenuState PreparePopupMenu() {
    PopupMenuState popup;
    if (!HasSelection()) return popup;
    const Battlefield& m = basMap();
    const clsMapObject& object = m.Objects[static_cast<std::size_t>(m.SelectedObject)];
    popup.RotateEnabled = object.Facing > 0;
    if (popup.RotateEnabled) {
        popup.FacingItemsUpdated = true;
        for (Side facing : AllSides) {
            const int side = SideDigit(facing);
            const std::string label = object.HexNumberInDirection(side);
            popup.FacingVisible[side] = !label.empty();
            popup.FacingCaption[side] = label.empty() ? "Facing " + std::to_string(side) : "Facing " + label;
            popup.FacingChecked[side] = object.Facing == side;
            popup.FacingEnabled[side] = object.Facing != side;
        }
    }
    popup.BringToFrontEnabled = m.SelectedObject != m.ObjectCount;
    popup.SendToBackEnabled = m.SelectedObject != 1;
    return popup;
}

void RedrawSelectedObject() {
    if (!HasSelection()) return;
    Battlefield& m = basMap();
    ObjectControl& control = m.ObjectControls[static_cast<std::size_t>(m.SelectedObject)];
    control.Source = Selected().ImageNumber();
    control.Facing = Selected().Facing;
    m.ScenarioModified = true;
}

void SetSelectedFacing(std::int16_t facing) {
    if (!HasSelection()) return;
    Selected().Facing = facing;
    RedrawSelectedObject();
}

namespace {

// Turns the selected object by steps sixth-turns (positive clockwise). An
// object without a facing (0) turns as from side 6.
void RotateSelected(int steps) {
    if (!HasSelection()) return;
    const Side facing = SideFromDigit(Selected().Facing).value_or(Side::UpperLeft);
    SetSelectedFacing(static_cast<std::int16_t>(SideDigit(Rotate(facing, steps))));
}

}  // namespace

void RotateSelectedLeft() { RotateSelected(-1); }

void RotateSelectedRight() { RotateSelected(1); }

void BringSelectedToFront() {
    if (!HasSelection()) return;
    Battlefield& m = basMap();
    const auto k = static_cast<std::size_t>(m.SelectedObject);
    const auto n = static_cast<std::size_t>(m.ObjectCount);
    const clsMapObject object = m.Objects[k];
    const ObjectControl control = m.ObjectControls[k];
    for (std::size_t i = k; i < n; ++i) MoveSlot(i, i + 1);
    m.Objects[n] = object;
    MoveAppearance(m.ObjectControls[n], control);
    m.ScenarioModified = true;
}

void SendSelectedToBack() {
    if (!HasSelection()) return;
    Battlefield& m = basMap();
    const auto k = static_cast<std::size_t>(m.SelectedObject);
    const clsMapObject object = m.Objects[k];
    const ObjectControl control = m.ObjectControls[k];
    for (std::size_t i = k; i >= 2; --i) MoveSlot(i, i - 1);
    m.Objects[1] = object;
    MoveAppearance(m.ObjectControls[1], control);
    m.ScenarioModified = true;
}

void DeleteSelectedObject() {
    if (!HasSelection()) return;
    Battlefield& m = basMap();
    const auto k = static_cast<std::size_t>(m.SelectedObject);
    const auto n = static_cast<std::size_t>(m.ObjectCount);
    for (std::size_t i = k; i < n; ++i) MoveSlot(i, i + 1);
    m.Objects.pop_back();
    m.ObjectControls.pop_back();
    m.ObjectCount = static_cast<std::int32_t>(n) - 1;
    m.ScenarioModified = true;
}
