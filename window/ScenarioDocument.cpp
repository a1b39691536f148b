/*
 * Owns a battlefield and its undo stack, and turns edits into steps that can be undone. Drags and
 * dialog edits change the battlefield directly first; when they end, the old state is put back and
 * a step is pushed that makes the change itself. While a game is set, PushStep wraps each step so
 * that the game records it. ScenarioModified follows the stack's clean state, so changes made
 * without a step need KeepChangesOutsideSteps, or an undo could clear the flag. The map sheet is
 * derived from the battlefield on first use.
 */
#include "ScenarioDocument.h"

#include "GameRecord.h"
#include "GameSession.h"
#include "ObjectSteps.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QUndoStack>

#include <algorithm>

ScenarioDocument::ScenarioDocument(QObject* parent)
    : QObject(parent), map_(StartingBattlefield()), undoStack_(new QUndoStack(this)) {
    // Both signals are needed: setClean and resetClean change the clean state without moving the
    // index.
    connect(undoStack_, &QUndoStack::indexChanged, this, [this] { FollowCleanState(); });
    connect(undoStack_, &QUndoStack::cleanChanged, this, [this] { FollowCleanState(); });
}

ScenarioDocument::~ScenarioDocument() {
    // The stack is a child, deleted after this document's own members are
    // gone: the signals it sends as it empties must not reach them.
    undoStack_->disconnect(this);
}

void ScenarioDocument::FollowCleanState() {
    // Emptying the stack happens in a load, which sets the flag itself.
    if (!clearingSteps_) map_.ScenarioModified = !undoStack_->isClean();
}

// The stack takes ownership and runs the step's redo at once, so the battlefield must still be in
// its old state when this is called.
void ScenarioDocument::PushStep(QUndoCommand* step) {
    if (game_) step = new RecordedChange(*game_, *this, step);
    undoStack_->push(step);
}

// An earlier game takes its steps with it. With no earlier game, the steps already on the stack
// stay and can still be undone.
void ScenarioDocument::StartGame(std::unique_ptr<GameSession> game) {
    EndGame();
    game_ = std::move(game);
}

void ScenarioDocument::EndGame() {
    if (!game_) return;
    // The steps wrapped for the game hold it.
    ClearSteps();
    game_.reset();
}

void ScenarioDocument::WatchHexes() { watched_.emplace(); }

// Hexes come in the order they were changed. One changed twice is listed twice, its last entry
// holding the final terrain. Without a WatchHexes before it, the list is empty.
std::vector<TerrainHex> ScenarioDocument::StopWatchingHexes() {
    std::vector<TerrainHex> hexes;
    if (watched_) {
        for (const HexChange& change : *watched_) hexes.push_back({change.Hex.X, change.Hex.Y, change.After});
    }
    watched_.reset();
    return hexes;
}

// A running drag is forgotten, not put back, so a later EndObjectDrag records nothing. The flag
// around clear() keeps the stack's signals from overwriting ScenarioModified.
void ScenarioDocument::ClearSteps() {
    dragBefore_.reset();
    groupFrom_.reset();
    selectedUnits_.clear();
    clearingSteps_ = true;
    undoStack_->clear();
    clearingSteps_ = false;
    emit StepsCleared();
}

void ScenarioDocument::MarkSaved() { undoStack_->setClean(); }

// Say the battlefield is modified without a step while the stack is clean. One step and its undo
// would return to the clean index and clear the flag. After resetClean no index counts as clean
// until the next MarkSaved, so the flag stays set.
void ScenarioDocument::KeepChangesOutsideSteps() {
    if (map_.ScenarioModified && undoStack_->isClean()) undoStack_->resetClean();
}

void ScenarioDocument::ChangedOutsideSteps(const QString& what) {
    // Set first, because KeepChangesOutsideSteps acts only on a modified battlefield.
    map_.ScenarioModified = true;
    KeepChangesOutsideSteps();
    emit ChangeOutsideSteps(what);
}

// ---- The object drag ----

void ScenarioDocument::BeginObjectDrag() {
    const clsMapObject* selected = map_.SelectedObject >= 1 && map_.SelectedObject <= map_.ObjectCount
                                       ? &map_.Objects[static_cast<std::size_t>(map_.SelectedObject)]
                                       : nullptr;
    drag_.Dragging = true;
    drag_.DragStartX = selected ? selected->X : 0;
    drag_.DragStartY = selected ? selected->Y : 0;
    KeepChangesOutsideSteps();
    // The slot is remembered so that the drop is recorded for this object even if the selection
    // changes meanwhile. With no valid slot, RecordSlotChange drops the drag.
    dragSlot_ = map_.SelectedObject;
    dragBefore_ = ObjectAt(map_, dragSlot_);
    dragWasModified_ = map_.ScenarioModified;
}

// Leaves the list sorted, without duplicates and within the slots in use: with 5 objects, {5, 2,
// 2, 0} becomes {2, 5}. The comparison with the present selection depends on that form.
void ScenarioDocument::SelectUnits(std::vector<std::int32_t> units) {
    std::sort(units.begin(), units.end());
    units.erase(std::unique(units.begin(), units.end()), units.end());
    std::erase_if(units, [this](std::int32_t k) { return k < 1 || k > map_.ObjectCount; });
    // Must come before the assignment: groupStarts_ is matched by index to the units still
    // selected.
    if (GroupDragging() && units != selectedUnits_) CancelGroupDrag();
    selectedUnits_ = std::move(units);
}

void ScenarioDocument::BeginGroupDrag(HexCoord from) {
    CancelGroupDrag();
    KeepChangesOutsideSteps();
    groupWasModified_ = map_.ScenarioModified;
    groupStarts_.clear();
    for (const std::int32_t k : selectedUnits_) {
        const clsMapObject& object = map_.Objects[static_cast<std::size_t>(k)];
        groupStarts_.push_back(HexCoord{object.X, object.Y});
    }
    // Set last, as it is what marks a group drag as running; groupStarts_[i] now belongs to
    // selectedUnits_[i].
    groupFrom_ = from;
}

// True means that units changed place, including when the drag was cancelled.
bool ScenarioDocument::TrackGroupDrag(const HexUnderPointer& hex) {
    if (!groupFrom_) return false;
    if (!hex.OverBattlefield) {
        // Leaving the battlefield cancels the drag, as it does one unit's.
        CancelGroupDrag();
        return true;
    }
    // Places are worked out from where the units started, not from where the last event left them,
    // so repeated events do not add up. The pointer's column and row count from 0, hence the + 1.
    const std::vector<HexCoord> places =
        GroupPlaces(map_, groupStarts_, *groupFrom_, HexCoord{hex.Column + 1, hex.Row + 1});
    // A place that would take one of them off the battlefield keeps them where they were.
    if (places.empty()) return false;
    bool moved = false;
    for (std::size_t i = 0; i < selectedUnits_.size(); ++i) {
        clsMapObject& object = map_.Objects[static_cast<std::size_t>(selectedUnits_[i])];
        if (object.X == places[i].X && object.Y == places[i].Y) continue;
        object.X = places[i].X;
        object.Y = places[i].Y;
        moved = true;
    }
    if (moved) map_.ScenarioModified = true;
    return moved;
}

void ScenarioDocument::CancelGroupDrag() {
    if (!groupFrom_) return;
    groupFrom_.reset();
    for (std::size_t i = 0; i < selectedUnits_.size() && i < groupStarts_.size(); ++i) {
        clsMapObject& object = map_.Objects[static_cast<std::size_t>(selectedUnits_[i])];
        object.X = groupStarts_[i].X;
        object.Y = groupStarts_[i].Y;
    }
    map_.ScenarioModified = groupWasModified_;
}

// Ends either kind of drag. Units dropped where they began are left out of the group's step, and
// if none moved there is no step and the modified flag goes back to what it was.
void ScenarioDocument::EndObjectDrag() {
    if (groupFrom_) {
        groupFrom_.reset();
        std::vector<MoveObjectsStep::Move> moves;
        for (std::size_t i = 0; i < selectedUnits_.size() && i < groupStarts_.size(); ++i) {
            clsMapObject& object = map_.Objects[static_cast<std::size_t>(selectedUnits_[i])];
            const HexCoord to{object.X, object.Y};
            if (to == groupStarts_[i]) continue;
            moves.push_back({selectedUnits_[i], groupStarts_[i], to});
            // Put back: the step moves them.
            object.X = groupStarts_[i].X;
            object.Y = groupStarts_[i].Y;
        }
        if (moves.empty()) {
            map_.ScenarioModified = groupWasModified_;
        } else {
            PushStep(new MoveObjectsStep(*this, QCoreApplication::translate("ScenarioDocument", "Move Objects"),
                                         std::move(moves)));
        }
    }
    drag_.Dragging = false;
    if (!dragBefore_) return;
    const ObjectInSlot before = *dragBefore_;
    dragBefore_.reset();
    // The object followed the pointer; the step puts it where it was dropped.
    RecordSlotChange(QCoreApplication::translate("ScenarioDocument", "Move Object"), dragSlot_, before,
                     dragWasModified_);
}

// Only the slot selected before the call is compared and recorded, so `change` must keep to that
// object: an undo would not bring back anything else it altered.
void ScenarioDocument::ChangeSelectedObject(const QString& text, const std::function<void()>& change) {
    KeepChangesOutsideSteps();
    const std::int32_t k = map_.SelectedObject;
    const bool wasModified = map_.ScenarioModified;
    const ObjectInSlot before = ObjectAt(map_, k);
    change();
    RecordSlotChange(text, k, before, wasModified);
}

void ScenarioDocument::RecordSlotChange(const QString& text, std::int32_t k, const ObjectInSlot& before,
                                        bool wasModified) {
    if (k < 1 || k > map_.ObjectCount) return;
    const ObjectInSlot after = ObjectAt(map_, k);
    // A command that changed nothing (Ok on an unchanged object, a drop where
    // the drag began) is no step and leaves the battlefield as modified as it was.
    if (SameObject(before, after)) {
        map_.ScenarioModified = wasModified;
        return;
    }
    // Pushing applies `after`, so the slot first gets its old content back, and the step runs the
    // same way now as in a later redo.
    PutObjectAt(map_, k, before);
    PushStep(new ChangeObjectStep(*this, text, k, before, after));
}

// ---- The map sheet ----

MapSheet& ScenarioDocument::Sheet() {
    // The sheet is made from the battlefield as it stands at this first call; later calls return
    // the same sheet.
    if (sheetPending_) {
        sheetPending_ = false;
        sheet_ = SheetFromBattlefield(map_);
        sheet_.Objects.clear();  // objects are the battlefield's own; they join the sheet when it is saved
    }
    return sheet_;
}

void ScenarioDocument::SheetFollowsBattlefield() {
    // Made when first needed (the palette shown, a save): opening a large
    // battlefield does not wait for it.
    sheet_ = MapSheet{};
    sheetPending_ = true;
}

// Unlike SheetFollowsBattlefield, this leaves nothing pending: Sheet() then returns an empty
// sheet.
void ScenarioDocument::ForgetSheet() {
    sheet_ = MapSheet{};
    sheetPending_ = false;
}

// Calling Sheet() for the argument makes a pending sheet before the battlefield changes, so both
// start from the same state. HexesChanged comes last, when both are up to date.
void ScenarioDocument::ApplyHexChanges(const std::vector<HexChange>& changes, bool undo) {
    ::ApplyHexChanges(Sheet(), map_, changes, undo);
    if (watched_) {
        for (HexChange change : changes) {
            // Watchers read After as the terrain now in place, which on an undo is the old one.
            // The loop works on copies, so the step's own list stays intact.
            if (undo) change.After = change.Before;
            watched_->push_back(std::move(change));
        }
    }
    std::vector<HexCoord> hexes;
    hexes.reserve(changes.size());
    for (const HexChange& change : changes) hexes.push_back(change.Hex);
    emit HexesChanged(hexes);
}

// ---- A new battlefield ----

Battlefield ScenarioDocument::NextBattlefield(const Battlefield& shown) {
    // Starts from defaults and carries over only what is copied below, such as map files, colours,
    // names and zoom settings; the shown battlefield's objects are not among them.
    Battlefield next;
    next.MapAreasAcross = shown.MapAreasAcross;
    next.MapAreasDown = shown.MapAreasDown;
    next.MapFiles = shown.MapFiles;
    next.MapFileCount = shown.MapFileCount;
    // Entry 0 is the template, real objects starting at slot 1, so there is one entry even when
    // the shown battlefield has none.
    next.ObjectControls.assign(1, shown.ObjectControls.empty() ? TemplateObjectControl() : shown.ObjectControls[0]);
    next.BackgroundColor = shown.BackgroundColor;
    next.LabelColor = shown.LabelColor;
    next.ScenarioFileName = shown.ScenarioFileName;
    next.ScenarioModified = shown.ScenarioModified;
    next.LastDirectory = shown.LastDirectory;
    next.SelectedObject = shown.SelectedObject;
    next.EditingObject = shown.EditingObject;
    next.ZoomLevel = shown.ZoomLevel;
    for (int level = 0; level < 12; ++level) {
        next.ZoomHexSizes[level] = shown.ZoomHexSizes[level];
        next.ZoomFontSizes[level] = shown.ZoomFontSizes[level];
        next.ZoomFontNames[level] = shown.ZoomFontNames[level];
    }
    return next;
}

// The steps go first, while the battlefield they were made on is still in place. ScenarioModified
// then comes from the new battlefield. No sheet is pending afterwards; SheetFollowsBattlefield has
// to be called for one.
void ScenarioDocument::TakeBattlefield(Battlefield&& battlefield) {
    ClearSteps();
    drag_ = DragState{};
    ForgetSheet();
    map_ = std::move(battlefield);
}
