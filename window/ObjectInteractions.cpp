#include "ObjectInteractions.h"

#include "DisplayLayers.h"
#include "HexSides.h"
#include "basMap.h"

#include <tuple>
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

bool ValidSlot(std::int32_t k) { return k >= 1 && k <= basMap().ObjectCount; }

}  // namespace

ObjectInSlot ObjectAt(std::int32_t k) {
    const Battlefield& m = basMap();
    if (!ValidSlot(k)) return {};
    return {m.Objects[static_cast<std::size_t>(k)], m.ObjectControls[static_cast<std::size_t>(k)]};
}

void PutObjectAt(std::int32_t k, const ObjectInSlot& object) {
    Battlefield& m = basMap();
    if (!ValidSlot(k)) return;
    m.Objects[static_cast<std::size_t>(k)] = object.Object;
    ObjectControl& control = m.ObjectControls[static_cast<std::size_t>(k)];
    const bool shown = control.Enabled;
    MoveAppearance(control, object.Control);
    control.Enabled = shown;
}

bool SameObject(const ObjectInSlot& a, const ObjectInSlot& b) {
    auto record = [](const ObjectInSlot& s) {
        const clsMapObject& o = s.Object;
        const ObjectControl& c = s.Control;
        return std::tie(o.Name, o.X, o.Y, o.Facing, o.ImageSet, o.Color, o.Text, c.Source, c.Facing, c.MaskColor,
                        c.ToolTipText);
    };
    return record(a) == record(b);
}

void MoveObjectInStack(std::int32_t from, std::int32_t to) {
    Battlefield& m = basMap();
    if (!ValidSlot(from) || !ValidSlot(to) || from == to) return;
    const auto f = static_cast<std::size_t>(from);
    const auto t = static_cast<std::size_t>(to);
    const clsMapObject object = m.Objects[f];
    const ObjectControl control = m.ObjectControls[f];
    if (f < t) {
        for (std::size_t i = f; i < t; ++i) MoveSlot(i, i + 1);
    } else {
        for (std::size_t i = f; i > t; --i) MoveSlot(i, i - 1);
    }
    m.Objects[t] = object;
    MoveAppearance(m.ObjectControls[t], control);
}

ObjectInSlot RemoveObjectAt(std::int32_t k) {
    Battlefield& m = basMap();
    if (!ValidSlot(k)) return {};
    ObjectInSlot removed = ObjectAt(k);
    removed.Control.UniqueId = m.ObjectControls.back().UniqueId;
    const auto n = static_cast<std::size_t>(m.ObjectCount);
    for (auto i = static_cast<std::size_t>(k); i < n; ++i) MoveSlot(i, i + 1);
    m.Objects.pop_back();
    m.ObjectControls.pop_back();
    m.ObjectCount = static_cast<std::int32_t>(n) - 1;
    return removed;
}

void InsertObjectAt(std::int32_t k, const ObjectInSlot& object) {
    Battlefield& m = basMap();
    if (k < 1 || k > m.ObjectCount + 1) return;
    ObjectControl top;
    top.UniqueId = object.Control.UniqueId;
    top.Enabled = ShownLayers().Objects;
    m.Objects.emplace_back();
    m.ObjectControls.push_back(top);
    m.ObjectCount = static_cast<std::int32_t>(m.Objects.size()) - 1;
    for (auto i = static_cast<std::size_t>(m.ObjectCount); i > static_cast<std::size_t>(k); --i) MoveSlot(i, i - 1);
    m.Objects[static_cast<std::size_t>(k)] = object.Object;
    ObjectControl& control = m.ObjectControls[static_cast<std::size_t>(k)];
    MoveAppearance(control, object.Control);
    control.Enabled = top.Enabled;
}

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
            const std::string label = object.HexNumberInDirection(m, side);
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
    MoveObjectInStack(basMap().SelectedObject, basMap().ObjectCount);
    basMap().ScenarioModified = true;
}

void SendSelectedToBack() {
    if (!HasSelection()) return;
    MoveObjectInStack(basMap().SelectedObject, 1);
    basMap().ScenarioModified = true;
}

void DeleteSelectedObject() {
    if (!HasSelection()) return;
    RemoveObjectAt(basMap().SelectedObject);
    basMap().ScenarioModified = true;
}
