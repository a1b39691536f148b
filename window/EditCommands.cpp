// Edit > Undo and Redo, the undo stack of the battlefield's changes, and the
// object commands recorded as its steps.
#include "MapView.h"
#include "ObjectInteractions.h"
#include "ObjectSteps.h"
#include "ScenarioDocument.h"
#include "SheetEditor.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QKeySequence>
#include <QtGui/QUndoStack>

namespace {

// "&Undo Move Object", or "&Undo" alone when there is nothing to take back.
QString StepCaption(const char* verb, const QString& step) {
    // The verb is looked up in the "frmMap" context, so the literals passed in must be marked for
    // translation in that same context, as QT_TR_NOOP does inside the class.
    const QString caption = QCoreApplication::translate("frmMap", verb);
    if (step.isEmpty()) return caption;
    // Some languages join the two otherwise ("&Rückgängig: Objekt verschieben").
    return QCoreApplication::translate("frmMap", "%1 %2", "Undo or Redo, then the step it takes back or makes again")
        .arg(caption, step);
}

}  // namespace

// This and the five forwarders below go through the present document_. Opening or creating a
// battlefield works on a new document, so fetch the reference again rather than keep it across a
// load.
Battlefield& frmMap::Map() const { return document_->Map(); }
QUndoStack* frmMap::UndoStack() const { return document_->UndoStack(); }
DragState& frmMap::Drag() { return document_->Drag(); }
void frmMap::PushStep(QUndoCommand* step) { document_->PushStep(step); }
void frmMap::ClearSteps() { document_->ClearSteps(); }
void frmMap::ScenarioSaved() { document_->MarkSaved(); }

// Ties the menu and the view to the undo stack and signals of the document held at this moment;
// another document has its own stack and needs these connections made again.
void frmMap::ConnectDocument() {
    QUndoStack* steps = document_->UndoStack();
    QAction* undo = MenuItem(QStringLiteral("mnuEditUndo"));
    QAction* redo = MenuItem(QStringLiteral("mnuEditRedo"));
    // The first sequence is the one the menu shows; both trigger the command.
    redo->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    connect(steps, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(steps, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(steps, &QUndoStack::undoTextChanged, undo,
            [undo](const QString& step) { undo->setText(StepCaption(QT_TR_NOOP("&Undo"), step)); });
    connect(steps, &QUndoStack::redoTextChanged, redo,
            [redo](const QString& step) { redo->setText(StepCaption(QT_TR_NOOP("&Redo"), step)); });
    // The stack signals only changes, so the present state has to be set once by hand.
    undo->setEnabled(steps->canUndo());
    redo->setEnabled(steps->canRedo());
    // What a step changed is redrawn.
    connect(document_.get(), &ScenarioDocument::ObjectsChanged, this, [this] { AfterObjectCommand(); });
    connect(document_.get(), &ScenarioDocument::HexesChanged, this, [this](const std::vector<HexCoord>& hexes) {
        // Hexes may change while there is no view, so the pointer is tested at each signal.
        if (view_) view_->HexesChanged(hexes);
    });
}

void frmMap::mnuEditUndo_Click() {
    // Like every command, it waits while a load, a zoom or a save runs.
    if (InTheMiddleOfWork()) return;
    // The drag and the brush stroke end before the stack is read, so the step is chosen from the
    // stack as they leave it.
    EndObjectDrag();
    if (editor_) editor_->EndStroke();
    QUndoStack* steps = document_->UndoStack();
    if (!steps->canUndo()) return;
    // index() counts the steps done: at 3, steps 0 to 2 are done and command(2) is the one to take
    // back. The canUndo() test above keeps this from asking for command(-1). A step for which
    // UndoesContinueFromHere() holds goes ahead without the lock being asked.
    if (!UndoesContinueFromHere(steps->command(steps->index() - 1)) && ChangesLocked()) return;
    // Has to come before the stack moves; RecordRestack() and RecordDelete() keep the same order
    // before they push.
    document_->KeepChangesOutsideSteps();
    steps->undo();
}

// Mirrors Undo, with the same order of ending gestures, testing the lock and keeping outside
// changes before the stack moves.
void frmMap::mnuEditRedo_Click() {
    if (InTheMiddleOfWork()) return;
    EndObjectDrag();
    if (editor_) editor_->EndStroke();
    QUndoStack* steps = document_->UndoStack();
    if (!steps->canRedo()) return;
    // The step to make again is the one at index() itself: with three steps done, command(3).
    if (!UndoesContinueFromHere(steps->command(steps->index())) && ChangesLocked()) return;
    document_->KeepChangesOutsideSteps();
    steps->redo();
}

// ---- Object commands as steps ----

void frmMap::RecordObjectChange(const QString& text, const std::function<void()>& change) {
    document_->ChangeSelectedObject(text, change);
}

// Objects are numbered from 1 at the back to ObjectCount at the front. With 5 objects and number 2
// selected, the target is 5 or 1.
void frmMap::RecordRestack(const QString& text, bool toFront) {
    const Battlefield& m = Map();
    const std::int32_t k = m.SelectedObject;
    const std::int32_t to = toFront ? m.ObjectCount : 1;
    // A number outside 1 to ObjectCount means nothing usable is selected. An object already at its
    // target is left alone, so no step without effect enters the undo list.
    if (k < 1 || k > m.ObjectCount || k == to) return;
    document_->KeepChangesOutsideSteps();
    PushStep(new RestackObjectStep(*document_, text, k, to));
}

void frmMap::RecordDelete() {
    const Battlefield& m = Map();
    const std::int32_t k = m.SelectedObject;
    if (k < 1 || k > m.ObjectCount) return;
    document_->KeepChangesOutsideSteps();
    // Deleting is the Remove kind of the insert step. The selected number was copied into k
    // beforehand, so the step names the object that was selected when the command began.
    PushStep(new InsertObjectStep(*document_, tr("Delete Object"), InsertObjectStep::Kind::Remove, k, {}));
}

void frmMap::EndObjectDrag() { document_->EndObjectDrag(); }
