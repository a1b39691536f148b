#pragma once
// What the user does to the objects on a battlefield: select, turn,
// restack and delete. Objects are kept in stacking order, bottom first; the
// controls keep their ids (an id names a slot, not an object).

#include "HexSides.h"
#include "basMap.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One object with the appearance of its control: what a slot holds. The
// control's id belongs to the slot and is never moved with the object.
struct ObjectInSlot {
    clsMapObject Object;
    ObjectControl Control;
};

// A copy of slot k (1 .. ObjectCount) of m.
ObjectInSlot ObjectAt(const Battlefield& m, std::int32_t k);
// Writes record and appearance into slot k; the slot keeps its control id and
// whether its control shows (that follows Display Objects).
void PutObjectAt(Battlefield& m, std::int32_t k, const ObjectInSlot& object);
// Same record and same appearance; ids and shown state are not compared.
bool SameObject(const ObjectInSlot& a, const ObjectInSlot& b);
// Moves the object of slot `from` to slot `to`; those between shift one
// place toward `from`.
void MoveObjectInStack(Battlefield& m, std::int32_t from, std::int32_t to);
// Takes slot k out: the objects above move one place down and the last
// control goes. Returns the object with that control's id, so that
// InsertObjectAt puts everything back as it was.
ObjectInSlot RemoveObjectAt(Battlefield& m, std::int32_t k);
// Puts `object` in slot k (1 .. ObjectCount + 1): a control with the given
// id is added at the top, the objects from k up move one place up.
void InsertObjectAt(Battlefield& m, std::int32_t k, const ObjectInSlot& object);

// SelectedObject from the control the press fell on; 1 when none matches.
std::int32_t SelectObjectByControlId(Battlefield& m, std::int32_t uniqueId);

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
PopupMenuState PreparePopupMenu(const Battlefield& m);

// Facing commands on the selected object; each redraws its control and marks
// the battlefield modified.
void SetSelectedFacing(Battlefield& m, std::int16_t facing);
void RotateSelectedLeft(Battlefield& m);
void RotateSelectedRight(Battlefield& m);
void RedrawSelectedObject(Battlefield& m);

void BringSelectedToFront(Battlefield& m);
void SendSelectedToBack(Battlefield& m);
void DeleteSelectedObject(Battlefield& m);

// ---- Several units at once ----

// The slots whose objects stand on hex (X, Y), bottom to top.
std::vector<std::int32_t> ObjectsOnHex(const Battlefield& m, HexCoord hex);
// The slots of the objects whose hex's middle lies in the rectangle between
// map points (x1, y1) and (x2, y2) (twips, either corner first) at the
// battlefield's zoom level, in slot order.
std::vector<std::int32_t> ObjectsInRectangle(const Battlefield& m, double x1, double y1, double x2, double y2);
// Where each object of a group picked up at hex `from` stands when the
// pointer is at hex `to`: each moved by the same steps across the same
// sides, so the group keeps its shape. Empty when one of them would leave
// the battlefield. `starts` are the hexes the objects were picked up on.
std::vector<HexCoord> GroupPlaces(const Battlefield& m, const std::vector<HexCoord>& starts, HexCoord from,
                                  HexCoord to);
