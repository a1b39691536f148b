/*
 * Edits the battlefield's object stack, held as two parallel vectors, Objects and ObjectControls,
 * which are indexed from 1 and must both stay ObjectCount + 1 long. The functions that read,
 * write, shift, insert and remove slots form the base: they ignore a slot number out of range and
 * leave ScenarioModified to their callers. The commands that turn, restack or delete the selected
 * object build on them, do nothing without a valid SelectedObject and set ScenarioModified. The
 * last functions only read, finding objects by hex or rectangle and working out where a group
 * would land.
 */
#include "ObjectInteractions.h"
#include "TextArgs.h"
#include <QtCore/QCoreApplication>

#include "DisplayLayers.h"
#include "HexSides.h"
#include "MapGeometry.h"
#include "basMap.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

bool HasSelection(const Battlefield& m) {
    return m.SelectedObject >= 1 && m.SelectedObject <= m.ObjectCount;
}

// Call this only after HasSelection has returned true, as the index is not checked here.
clsMapObject& Selected(Battlefield& m) { return m.Objects[static_cast<std::size_t>(m.SelectedObject)]; }

// The appearance of a control moves between slots; its id stays with the slot.
void MoveAppearance(ObjectControl& to, const ObjectControl& from) {
    // The whole control is copied, Enabled included, so a caller that must keep the slot's shown
    // state sets it again afterwards.
    const std::int32_t id = to.UniqueId;
    to = from;
    to.UniqueId = id;
}

// Moves object and control `from` into slot `to` (the slot's id stays).
void MoveSlot(Battlefield& m, std::size_t to, std::size_t from) {
    m.Objects[to] = m.Objects[from];
    MoveAppearance(m.ObjectControls[to], m.ObjectControls[from]);
}

bool ValidSlot(const Battlefield& m, std::int32_t k) { return k >= 1 && k <= m.ObjectCount; }

}  // namespace

ObjectInSlot ObjectAt(const Battlefield& m, std::int32_t k) {
    if (!ValidSlot(m, k)) return {};
    return {m.Objects[static_cast<std::size_t>(k)], m.ObjectControls[static_cast<std::size_t>(k)]};
}

void PutObjectAt(Battlefield& m, std::int32_t k, const ObjectInSlot& object) {
    if (!ValidSlot(m, k)) return;
    m.Objects[static_cast<std::size_t>(k)] = object.Object;
    ObjectControl& control = m.ObjectControls[static_cast<std::size_t>(k)];
    // The stored appearance carries the Enabled of the moment it was taken, which may be out of
    // date when a step is undone later, so the slot's present value is kept.
    const bool shown = control.Enabled;
    MoveAppearance(control, object.Control);
    control.Enabled = shown;
}

bool SameObject(const ObjectInSlot& a, const ObjectInSlot& b) {
    // The tuples hold references, not copies, which stay valid because a and b outlive the
    // comparison. A field added to the record or the control counts as a difference only once it
    // is listed here.
    auto record = [](const ObjectInSlot& s) {
        const clsMapObject& o = s.Object;
        const ObjectControl& c = s.Control;
        return std::tie(o.Name, o.X, o.Y, o.Facing, o.ImageSet, o.Color, o.Text, c.Source, c.Facing, c.MaskColor,
                        c.ToolTipText);
    };
    return record(a) == record(b);
}

void MoveObjectInStack(Battlefield& m, std::int32_t from, std::int32_t to) {
    if (!ValidSlot(m, from) || !ValidSlot(m, to) || from == to) return;
    const auto f = static_cast<std::size_t>(from);
    const auto t = static_cast<std::size_t>(to);
    // Both are copied first because the shift overwrites slot f. Each loop starts at f and walks
    // toward t, so a slot is read before it is written. With A B C D, moving 1 to 3 puts B in slot
    // 1, C in slot 2 and then A in slot 3, giving B C A D.
    const clsMapObject object = m.Objects[f];
    const ObjectControl control = m.ObjectControls[f];
    if (f < t) {
        for (std::size_t i = f; i < t; ++i) MoveSlot(m, i, i + 1);
    } else {
        for (std::size_t i = f; i > t; --i) MoveSlot(m, i, i - 1);
    }
    m.Objects[t] = object;
    MoveAppearance(m.ObjectControls[t], control);
}

ObjectInSlot RemoveObjectAt(Battlefield& m, std::int32_t k) {
    if (!ValidSlot(m, k)) return {};
    ObjectInSlot removed = ObjectAt(m, k);
    // The control that disappears is the top one, whichever slot is emptied, so its id is the one
    // to remember. With ids 11, 12, 13 and k = 1, ids 11 and 12 stay in slots 1 and 2, and the
    // returned object carries 13.
    removed.Control.UniqueId = m.ObjectControls.back().UniqueId;
    const auto n = static_cast<std::size_t>(m.ObjectCount);
    for (auto i = static_cast<std::size_t>(k); i < n; ++i) MoveSlot(m, i, i + 1);
    m.Objects.pop_back();
    m.ObjectControls.pop_back();
    m.ObjectCount = static_cast<std::int32_t>(n) - 1;
    return removed;
}

void InsertObjectAt(Battlefield& m, std::int32_t k, const ObjectInSlot& object) {
    if (k < 1 || k > m.ObjectCount + 1) return;
    // The new top control takes the stored id but the present layer setting, since objects may
    // have been hidden or shown since the object was taken out.
    ObjectControl top;
    top.UniqueId = object.Control.UniqueId;
    top.Enabled = ShownLayers().Objects;
    m.Objects.emplace_back();
    m.ObjectControls.push_back(top);
    m.ObjectCount = static_cast<std::int32_t>(m.Objects.size()) - 1;
    // Runs from the top down so that no object is overwritten before it has moved up. When k is
    // the new top slot, nothing shifts.
    for (auto i = static_cast<std::size_t>(m.ObjectCount); i > static_cast<std::size_t>(k); --i) MoveSlot(m, i, i - 1);
    m.Objects[static_cast<std::size_t>(k)] = object.Object;
    ObjectControl& control = m.ObjectControls[static_cast<std::size_t>(k)];
    MoveAppearance(control, object.Control);
    control.Enabled = top.Enabled;
}

std::int32_t SelectObjectByControlId(Battlefield& m, std::int32_t uniqueId) {
    // This is also the result on an empty battlefield, where slot 1 exceeds ObjectCount and the
    // commands therefore still find no selection.
    m.SelectedObject = 1;
    for (std::int32_t k = 1; k <= m.ObjectCount; ++k) {
        if (m.ObjectControls[static_cast<std::size_t>(k)].UniqueId == uniqueId) {
            m.SelectedObject = k;
            break;
        }
    }
    return m.SelectedObject;
}

PopupMenuState PreparePopupMenu(const Battlefield& m) {
    PopupMenuState popup;
    if (!HasSelection(m)) return popup;
    const clsMapObject& object = m.Objects[static_cast<std::size_t>(m.SelectedObject)];
    // A facing of 0 leaves the facing items untouched and FacingItemsUpdated false.
    popup.RotateEnabled = object.Facing > 0;
    if (popup.RotateEnabled) {
        popup.FacingItemsUpdated = true;
        for (Side facing : AllSides) {
            const int side = SideDigit(facing);
            const std::string label = object.HexNumberInDirection(m, side);
            // An empty label hides the item for that side, and its caption falls back to the
            // side's digit.
            popup.FacingVisible[side] = !label.empty();
            popup.FacingCaption[side] = WithArgs(QCoreApplication::translate("frmMap", "Facing %1"),
                                                 {label.empty() ? std::to_string(side) : label});
            popup.FacingChecked[side] = object.Facing == side;
            popup.FacingEnabled[side] = object.Facing != side;
        }
    }
    popup.BringToFrontEnabled = m.SelectedObject != m.ObjectCount;
    popup.SendToBackEnabled = m.SelectedObject != 1;
    return popup;
}

void RedrawSelectedObject(Battlefield& m) {
    if (!HasSelection(m)) return;
    ObjectControl& control = m.ObjectControls[static_cast<std::size_t>(m.SelectedObject)];
    // The control holds its own copies of picture number and facing, so they must be fetched again
    // after the record changes.
    control.Source = Selected(m).ImageNumber();
    control.Facing = Selected(m).Facing;
    m.ScenarioModified = true;
}

void SetSelectedFacing(Battlefield& m, std::int16_t facing) {
    if (!HasSelection(m)) return;
    Selected(m).Facing = facing;
    RedrawSelectedObject(m);
}

namespace {

// Turns the selected object by steps sixth-turns (positive clockwise). An
// object without a facing (0) turns as from side 6.
void RotateSelected(Battlefield& m, int steps) {
    if (!HasSelection(m)) return;
    const Side facing = SideFromDigit(Selected(m).Facing).value_or(Side::UpperLeft);
    // Going through SetSelectedFacing keeps control and modified mark in step. An object that had
    // facing 0 has a real facing from here on.
    SetSelectedFacing(m, static_cast<std::int16_t>(SideDigit(Rotate(facing, steps))));
}

}  // namespace

void RotateSelectedLeft(Battlefield& m) { RotateSelected(m, -1); }

void RotateSelectedRight(Battlefield& m) { RotateSelected(m, 1); }

void BringSelectedToFront(Battlefield& m) {
    if (!HasSelection(m)) return;
    // SelectedObject keeps its number, so it afterwards names whichever object has shifted into
    // that slot.
    MoveObjectInStack(m, m.SelectedObject, m.ObjectCount);
    m.ScenarioModified = true;
}

void SendSelectedToBack(Battlefield& m) {
    if (!HasSelection(m)) return;
    MoveObjectInStack(m, m.SelectedObject, 1);
    m.ScenarioModified = true;
}

void DeleteSelectedObject(Battlefield& m) {
    if (!HasSelection(m)) return;
    // The selection number is left as it is. Deleting slot 3 of 3 leaves SelectedObject at 3 and
    // ObjectCount at 2, which counts as no selection.
    RemoveObjectAt(m, m.SelectedObject);
    m.ScenarioModified = true;
}

std::vector<std::int32_t> ObjectsOnHex(const Battlefield& m, HexCoord hex) {
    std::vector<std::int32_t> units;
    // Bounded by the vector's size as well as by ObjectCount, so a count larger than the vector
    // cannot lead to a read past its end.
    for (std::int32_t k = 1; ValidSlot(m, k) && k < static_cast<std::int32_t>(m.Objects.size()); ++k) {
        const clsMapObject& object = m.Objects[static_cast<std::size_t>(k)];
        if (object.X == hex.X && object.Y == hex.Y) units.push_back(k);
    }
    return units;
}

std::vector<std::int32_t> ObjectsInRectangle(const Battlefield& m, double x1, double y1, double x2, double y2) {
    std::vector<std::int32_t> units;
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    const double top = std::min(y1, y2), bottom = std::max(y1, y2);
    const ZoomGeometry g = GeometryForLevel(m, m.ZoomLevel);
    for (std::int32_t k = 1; ValidSlot(m, k) && k < static_cast<std::int32_t>(m.Objects.size()); ++k) {
        const clsMapObject& object = m.Objects[static_cast<std::size_t>(k)];
        const TwipRect square = HexSquare(g, object.X, object.Y);
        // Halved as a double so an odd width keeps its half: Left 100 and Width 25 give 112.5. A
        // middle exactly on the rectangle's edge counts as inside.
        const double x = static_cast<double>(square.Left) + static_cast<double>(square.Width) / 2;
        const double y = static_cast<double>(square.Top) + static_cast<double>(square.Height) / 2;
        if (x >= left && x <= right && y >= top && y <= bottom) units.push_back(k);
    }
    return units;
}

std::vector<HexCoord> GroupPlaces(const Battlefield& m, const std::vector<HexCoord>& starts, HexCoord from,
                                  HexCoord to) {
    std::vector<HexCoord> places;
    places.reserve(starts.size());
    for (const HexCoord start : starts) {
        const HexCoord place = Translated(start, from, to);
        // One place off the battlefield rejects the whole group, so a caller never gets a partial
        // list. An empty `starts` also gives an empty result.
        if (place.X < 1 || place.Y < 1 || place.X > m.TotalWidth || place.Y > m.TotalHeight) return {};
        places.push_back(place);
    }
    return places;
}
