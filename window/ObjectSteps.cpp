/*
 * Each step reapplies or reverses its change through the slot functions, then sets SelectedObject,
 * then calls the redraw, so the callback already finds the new stack and selection. Steps remember
 * slot numbers, not objects, so they hold good only when undone and redone in strict stack order.
 */
#include "ObjectSteps.h"

#include "basMap.h"

#include <utility>

namespace {

void Select(std::int32_t k) { basMap().SelectedObject = k; }

// An empty std::function would throw when called, so a step may be made without a redraw.
void Call(const StepRedraw& redraw) {
    if (redraw) redraw();
}

}  // namespace

ChangeObjectStep::ChangeObjectStep(const QString& text, std::int32_t slot, ObjectInSlot before, ObjectInSlot after,
                                   StepRedraw redraw)
    : QUndoCommand(text), slot_(slot), before_(std::move(before)), after_(std::move(after)),
      redraw_(std::move(redraw)) {}

void ChangeObjectStep::undo() {
    PutObjectAt(slot_, before_);
    Select(slot_);
    Call(redraw_);
}

void ChangeObjectStep::redo() {
    PutObjectAt(slot_, after_);
    Select(slot_);
    Call(redraw_);
}

InsertObjectStep::InsertObjectStep(const QString& text, Kind kind, std::int32_t slot, ObjectInSlot object,
                                   bool alreadyDone, StepRedraw redraw)
    : QUndoCommand(text), kind_(kind), slot_(slot), object_(std::move(object)), skipRedo_(alreadyDone),
      redraw_(std::move(redraw)) {}

void InsertObjectStep::Insert() {
    InsertObjectAt(slot_, object_);
    Select(slot_);
}

void InsertObjectStep::Remove() {
    // Keeps what was taken out, control id included, so a later Insert brings the same control
    // back.
    object_ = RemoveObjectAt(slot_);
    Select(slot_);
}

void InsertObjectStep::undo() {
    if (kind_ == Kind::Insert)
        Remove();
    else
        Insert();
    Call(redraw_);
}

void InsertObjectStep::redo() {
    // QUndoStack::push calls redo at once. For a change already made, that call only clears the
    // flag; later ones do the work.
    if (skipRedo_) {
        skipRedo_ = false;
        return;
    }
    if (kind_ == Kind::Insert)
        Insert();
    else
        Remove();
    Call(redraw_);
}

RestackObjectStep::RestackObjectStep(const QString& text, std::int32_t from, std::int32_t to, bool alreadyDone,
                                     StepRedraw redraw)
    : QUndoCommand(text), from_(from), to_(to), skipRedo_(alreadyDone), redraw_(std::move(redraw)) {}

void RestackObjectStep::undo() {
    MoveObjectInStack(to_, from_);
    Select(from_);
    Call(redraw_);
}

void RestackObjectStep::redo() {
    if (skipRedo_) {
        skipRedo_ = false;
        return;
    }
    MoveObjectInStack(from_, to_);
    // The selection stays with the slot number: after moving 2 to 5, slot 2 holds the object that
    // was in 3.
    Select(from_);
    Call(redraw_);
}
