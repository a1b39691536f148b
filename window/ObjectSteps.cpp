/*
 * Applies and reverts object changes by calling the slot functions with the slot numbers and
 * copies each step has stored. Qt's undo stack calls redo() as soon as a step is pushed, so the
 * change must not already be in place when an insertion, removal or restack is pushed. Slot
 * numbers stay right because steps are undone in reverse order. The steps hold the document by
 * reference, so it must outlive them.
 */
#include "ObjectSteps.h"

#include "ScenarioDocument.h"

#include <utility>

namespace {

// The slot a step touched becomes the selected object; its objects are redrawn.
void Touched(ScenarioDocument& document, std::int32_t k) {
    // After an insertion at the top is undone, k is ObjectCount + 1, which the object commands
    // treat as no selection.
    document.Map().SelectedObject = k;
    // The slots of a group selected before may hold other objects now.
    document.SelectUnits({});
    emit document.ObjectsChanged();
}

}  // namespace

ChangeObjectStep::ChangeObjectStep(ScenarioDocument& document, const QString& text, std::int32_t slot,
                                   ObjectInSlot before, ObjectInSlot after)
    : QUndoCommand(text), document_(document), slot_(slot), before_(std::move(before)), after_(std::move(after)) {}

void ChangeObjectStep::undo() {
    PutObjectAt(document_.Map(), slot_, before_);
    Touched(document_, slot_);
}

void ChangeObjectStep::redo() {
    PutObjectAt(document_.Map(), slot_, after_);
    Touched(document_, slot_);
}

InsertObjectStep::InsertObjectStep(ScenarioDocument& document, const QString& text, Kind kind, std::int32_t slot,
                                   ObjectInSlot object)
    : QUndoCommand(text), document_(document), kind_(kind), slot_(slot), object_(std::move(object)) {}

void InsertObjectStep::Insert() { InsertObjectAt(document_.Map(), slot_, object_); }

// Stores the object again on each removal, so edits made in the slot and the id of the control
// that went are what the next Insert() puts back.
void InsertObjectStep::Remove() { object_ = RemoveObjectAt(document_.Map(), slot_); }

void InsertObjectStep::undo() {
    if (kind_ == Kind::Insert)
        Remove();
    else
        Insert();
    Touched(document_, slot_);
}

void InsertObjectStep::redo() {
    if (kind_ == Kind::Insert)
        Insert();
    else
        Remove();
    Touched(document_, slot_);
}

RestackObjectStep::RestackObjectStep(ScenarioDocument& document, const QString& text, std::int32_t from,
                                     std::int32_t to)
    : QUndoCommand(text), document_(document), from_(from), to_(to) {}

void RestackObjectStep::undo() {
    // The same move with its ends swapped restores the order exactly: 1 to 3 turns A B C into B C
    // A, and 3 to 1 turns it back.
    MoveObjectInStack(document_.Map(), to_, from_);
    Touched(document_, from_);
}

void RestackObjectStep::redo() {
    MoveObjectInStack(document_.Map(), from_, to_);
    Touched(document_, from_);
}

MoveObjectsStep::MoveObjectsStep(ScenarioDocument& document, const QString& text, std::vector<Move> moves)
    : QUndoCommand(text), document_(document), moves_(std::move(moves)) {}

// Only the hex of each object changes, so slots and stacking order stay as they were. Slots out of
// range are skipped and left out of the selection.
void MoveObjectsStep::Place(bool back) {
    Battlefield& m = document_.Map();
    std::vector<std::int32_t> units;
    for (const Move& move : moves_) {
        if (move.Slot < 1 || move.Slot > m.ObjectCount) continue;
        clsMapObject& object = m.Objects[static_cast<std::size_t>(move.Slot)];
        const HexCoord place = back ? move.From : move.To;
        object.X = place.X;
        object.Y = place.Y;
        units.push_back(move.Slot);
    }
    // Selects the group here instead of calling Touched(), which would clear it.
    document_.SelectUnits(units);
    emit document_.ObjectsChanged();
}

void MoveObjectsStep::undo() { Place(true); }

void MoveObjectsStep::redo() { Place(false); }
