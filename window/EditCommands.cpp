// Edit > Undo and Redo, the undo stack of the battlefield's changes, and the
// object commands recorded as its steps.
#include "ObjectInteractions.h"
#include "ObjectSteps.h"
#include "SheetEditor.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtGui/QAction>
#include <QtGui/QKeySequence>
#include <QtGui/QUndoStack>

namespace {

// "&Undo Move Object", or "&Undo" alone when there is nothing to take back.
QString StepCaption(const char* verb, const QString& step) {
    QString caption = QString::fromLatin1(verb);
    if (!step.isEmpty()) caption += QLatin1Char(' ') + step;
    return caption;
}

}  // namespace

void frmMap::ConnectUndoStack() {
    undoStack_ = new QUndoStack(this);
    QAction* undo = MenuItem(QStringLiteral("mnuEditUndo"));
    QAction* redo = MenuItem(QStringLiteral("mnuEditRedo"));
    redo->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    connect(undoStack_, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(undoStack_, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(undoStack_, &QUndoStack::undoTextChanged, undo,
            [undo](const QString& step) { undo->setText(StepCaption("&Undo", step)); });
    connect(undoStack_, &QUndoStack::redoTextChanged, redo,
            [redo](const QString& step) { redo->setText(StepCaption("&Redo", step)); });
    connect(undoStack_, &QUndoStack::indexChanged, this, [this] { FollowCleanState(); });
    connect(undoStack_, &QUndoStack::cleanChanged, this, [this] { FollowCleanState(); });
}

void frmMap::FollowCleanState() {
    // Emptying the stack happens in a load, which sets the flag itself.
    if (!clearingSteps_) map_.ScenarioModified = !undoStack_->isClean();
}


void frmMap::ClearSteps() {
    dragBefore_.reset();
    clearingSteps_ = true;
    undoStack_->clear();
    clearingSteps_ = false;
}

void frmMap::ScenarioSaved() { undoStack_->setClean(); }

void frmMap::KeepChangesOutsideSteps() {
    if (map_.ScenarioModified && undoStack_->isClean()) undoStack_->resetClean();
}

void frmMap::mnuEditUndo_Click() {
    // Like every command, it waits while a load, a zoom or a save runs.
    if (InTheMiddleOfWork()) return;
    EndObjectDrag();
    if (editor_) editor_->EndStroke();
    if (!undoStack_->canUndo()) return;
    if (!UndoesContinueFromHere(undoStack_->command(undoStack_->index() - 1)) && ChangesLocked()) return;
    KeepChangesOutsideSteps();
    undoStack_->undo();
}

void frmMap::mnuEditRedo_Click() {
    if (InTheMiddleOfWork()) return;
    EndObjectDrag();
    if (editor_) editor_->EndStroke();
    if (!undoStack_->canRedo()) return;
    if (!UndoesContinueFromHere(undoStack_->command(undoStack_->index())) && ChangesLocked()) return;
    KeepChangesOutsideSteps();
    undoStack_->redo();
}

// ---- Object commands as steps ----

void frmMap::RecordObjectChange(const QString& text, const std::function<void()>& change) {
    Battlefield& m = map_;
    KeepChangesOutsideSteps();
    const std::int32_t k = m.SelectedObject;
    const bool wasModified = m.ScenarioModified;
    const ObjectInSlot before = ObjectAt(k);
    change();
    if (k < 1 || k > m.ObjectCount) return;
    const ObjectInSlot after = ObjectAt(k);
    // A command that changed nothing (Ok on an unchanged object) is no step
    // and leaves the battlefield as modified as it was.
    if (SameObject(before, after)) {
        m.ScenarioModified = wasModified;
        return;
    }
    PushStep(new ChangeObjectStep(text, k, before, after, [this] { AfterObjectCommand(); }));
}

void frmMap::RecordRestack(const QString& text, bool toFront) {
    Battlefield& m = map_;
    const std::int32_t k = m.SelectedObject;
    const std::int32_t to = toFront ? m.ObjectCount : 1;
    if (k < 1 || k > m.ObjectCount || k == to) return;
    KeepChangesOutsideSteps();
    PushStep(new RestackObjectStep(text, k, to, false, [this] { AfterObjectCommand(); }));
}

void frmMap::RecordDelete() {
    Battlefield& m = map_;
    const std::int32_t k = m.SelectedObject;
    if (k < 1 || k > m.ObjectCount) return;
    KeepChangesOutsideSteps();
    PushStep(new InsertObjectStep(QStringLiteral("Delete Object"), InsertObjectStep::Kind::Remove, k, {}, false,
                                  [this] { AfterObjectCommand(); }));
}

void frmMap::BeginObjectDrag() {
    Battlefield& m = map_;
    KeepChangesOutsideSteps();
    dragSlot_ = m.SelectedObject;
    dragBefore_ = ObjectAt(dragSlot_);
    dragWasModified_ = m.ScenarioModified;
}

void frmMap::EndObjectDrag() {
    drag_.Dragging = false;
    if (!dragBefore_) return;
    const ObjectInSlot before = *dragBefore_;
    dragBefore_.reset();
    Battlefield& m = map_;
    if (dragSlot_ < 1 || dragSlot_ > m.ObjectCount) return;
    const ObjectInSlot after = ObjectAt(dragSlot_);
    if (SameObject(before, after)) {
        // Dropped where it was picked up: nothing to take back.
        m.ScenarioModified = dragWasModified_;
        return;
    }
    PushStep(new ChangeObjectStep(QStringLiteral("Move Object"), dragSlot_, before, after,
                                  [this] { AfterObjectCommand(); }));
}
