#pragma once
// The changes the user makes to the objects on the battlefield, as steps of
// a document's undo stack. Each step keeps only the slots it touched: the
// object before and after, or the object taken out or put in, or the two
// places of a restack. Each makes its change in redo() and takes it back in
// undo(), selects the slot it touched and tells the document its objects
// changed.

#include "ObjectInteractions.h"

#include <QtGui/QUndoCommand>

#include <cstdint>
#include <vector>

class ScenarioDocument;

// An object whose record or appearance changed in its slot: an edit, a drag,
// a turn.
class ChangeObjectStep : public QUndoCommand {
public:
    ChangeObjectStep(ScenarioDocument& document, const QString& text, std::int32_t slot, ObjectInSlot before,
                     ObjectInSlot after);
    void undo() override;
    void redo() override;

private:
    ScenarioDocument& document_;
    std::int32_t slot_;
    ObjectInSlot before_;
    ObjectInSlot after_;
};

// An object put in a slot (Add Object) or, as Kind::Remove, taken out of it
// (Delete).
class InsertObjectStep : public QUndoCommand {
public:
    enum class Kind { Insert, Remove };
    // For Kind::Remove, object is found when the step takes it out.
    InsertObjectStep(ScenarioDocument& document, const QString& text, Kind kind, std::int32_t slot,
                     ObjectInSlot object);
    void undo() override;
    void redo() override;

private:
    void Insert();
    void Remove();

    ScenarioDocument& document_;
    Kind kind_;
    std::int32_t slot_;
    ObjectInSlot object_;  // with the id of the control that goes and comes back
};

// An object moved from one place in the stacking order to another (Bring To
// Front, Send to Back).
class RestackObjectStep : public QUndoCommand {
public:
    RestackObjectStep(ScenarioDocument& document, const QString& text, std::int32_t from, std::int32_t to);
    void undo() override;
    void redo() override;

private:
    ScenarioDocument& document_;
    std::int32_t from_;
    std::int32_t to_;
};

// Several objects moved together, each from one hex to another (a group
// dragged as one); the moved objects stay selected together.
class MoveObjectsStep : public QUndoCommand {
public:
    struct Move {
        std::int32_t Slot = 0;
        HexCoord From;
        HexCoord To;
    };
    MoveObjectsStep(ScenarioDocument& document, const QString& text, std::vector<Move> moves);
    void undo() override;
    void redo() override;

private:
    void Place(bool back);

    ScenarioDocument& document_;
    std::vector<Move> moves_;
};
