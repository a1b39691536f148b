#pragma once
// The changes the user makes to the objects on the battlefield, as steps of
// the main window's undo stack. Each step keeps only the slots it touched:
// the object before and after, or the object taken out or put in, or the two
// places of a restack. After every undo and redo it calls `redraw`.

#include "ObjectInteractions.h"

#include <QtGui/QUndoCommand>

#include <cstdint>
#include <functional>

using StepRedraw = std::function<void()>;

// An object whose record or appearance changed in its slot: an edit, a drag,
// a turn.
class ChangeObjectStep : public QUndoCommand {
public:
    ChangeObjectStep(const QString& text, std::int32_t slot, ObjectInSlot before, ObjectInSlot after,
                     StepRedraw redraw);
    void undo() override;
    void redo() override;

private:
    std::int32_t slot_;
    ObjectInSlot before_;
    ObjectInSlot after_;
    StepRedraw redraw_;
};

// An object put in a slot (Add Object) or, with `removes`, taken out of it
// (Delete). A step made for a change already done passes its first redo.
class InsertObjectStep : public QUndoCommand {
public:
    enum class Kind { Insert, Remove };
    InsertObjectStep(const QString& text, Kind kind, std::int32_t slot, ObjectInSlot object, bool alreadyDone,
                     StepRedraw redraw);
    void undo() override;
    void redo() override;

private:
    void Insert();
    void Remove();

    Kind kind_;
    std::int32_t slot_;
    ObjectInSlot object_;  // with the id of the control that goes and comes back
    bool skipRedo_;
    StepRedraw redraw_;
};

// An object moved from one place in the stacking order to another (Bring To
// Front, Send to Back).
class RestackObjectStep : public QUndoCommand {
public:
    RestackObjectStep(const QString& text, std::int32_t from, std::int32_t to, bool alreadyDone, StepRedraw redraw);
    void undo() override;
    void redo() override;

private:
    std::int32_t from_;
    std::int32_t to_;
    bool skipRedo_;
    StepRedraw redraw_;
};
