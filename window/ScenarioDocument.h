#pragma once
// One battlefield as the user works on it: the battlefield itself, the
// steps of its changes (Edit > Undo and Redo walk them), the file it was
// opened from or saved as, whether it holds changes not yet saved, the sheet
// the map-sheet editor keeps its terrain as, and the object being dragged.
// The main window shows one document; its widgets hold no battlefield state.

#include "MapSheet.h"
#include "ObjectInteractions.h"
#include "PointerTracking.h"
#include "SheetTools.h"
#include "basMap.h"

#include <QtCore/QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GameSession;
class QUndoCommand;
class QUndoStack;
struct TerrainHex;

class ScenarioDocument : public QObject {
    Q_OBJECT

public:
    // A document with an empty battlefield of its own, as the program starts with.
    explicit ScenarioDocument(QObject* parent = nullptr);
    ~ScenarioDocument() override;
    ScenarioDocument(const ScenarioDocument&) = delete;
    ScenarioDocument& operator=(const ScenarioDocument&) = delete;

    Battlefield& Map() { return map_; }
    const Battlefield& Map() const { return map_; }

    // ---- The file ----
    // The scenario or map sheet the battlefield was opened from or saved as
    // (blank when it has none yet).
    const std::string& FileName() const { return map_.ScenarioFileName; }
    void SetFileName(const std::string& name) { map_.ScenarioFileName = name; }
    // Changes not yet saved: the stack stands away from the state last saved
    // or loaded, or a change was made without a step.
    bool Modified() const { return map_.ScenarioModified; }

    // ---- Steps ----
    // Every change the user makes to the battlefield is one step on this
    // stack. To add a kind of change, subclass QUndoCommand with a redo()
    // that makes the change and an undo() that takes it back, each telling
    // the document what it touched (ObjectsChanged, ApplyHexChanges), and
    // hand it to PushStep, which calls redo() at once. A step keeps what it
    // changed (slots, records before and after), never the whole battlefield.
    // Steps do not set the modified flag; the stack's clean state does. A
    // load, a new battlefield and a new map sheet empty the stack.
    void PushStep(QUndoCommand* step);
    QUndoStack* UndoStack() const { return undoStack_; }
    void ClearSteps();
    // The battlefield was written to its file (a scenario or a map sheet):
    // the stack's current state is the saved one.
    void MarkSaved();
    // The battlefield (or its game) is about to be written to path; told
    // before every save, so that the journal of unsaved changes knows it.
    void AboutToSave(const std::string& path) { emit Saving(QString::fromStdString(path)); }
    // A change made without a step (the modified flag set while the stack
    // stands at the saved state) keeps the battlefield modified for good.
    void KeepChangesOutsideSteps();
    // A change made without a step that the battlefield's file or game file
    // keeps (a game's bookmark, its rules): the battlefield is modified for
    // good, and the journal of unsaved changes is told (ChangeOutsideSteps;
    // what names the change in the journal only).
    void ChangedOutsideSteps(const QString& what);

    // ---- The object drag ----
    // A drag moves the object from hex to hex as the pointer goes; when the
    // button is released the move becomes one step ("Move Object").
    DragState& Drag() { return drag_; }
    const DragState& Drag() const { return drag_; }
    // The selected object is picked up at its hex.
    void BeginObjectDrag();
    // The drag ends where the object stands: one step, or none when it was
    // dropped where it was picked up.
    void EndObjectDrag();

    // ---- Units selected together ----
    // The slots the player gathered (Ctrl+click, a dragged rectangle), in
    // slot order; a step that adds, deletes, restacks or changes one object
    // forgets them, as its slots may then hold other objects.
    const std::vector<std::int32_t>& SelectedUnits() const { return selectedUnits_; }
    // Keeps the slots that hold an object, each once, in order.
    void SelectUnits(std::vector<std::int32_t> slots);
    // The selected units are picked up at hex `from`; as the pointer goes,
    // each moves by the same steps across the same sides, while all of them
    // stay on the battlefield. EndObjectDrag ends it as one step ("Move
    // Objects"), or none when they are dropped where they were picked up.
    void BeginGroupDrag(HexCoord from);
    bool GroupDragging() const { return groupFrom_.has_value(); }
    // The pointer is at hex `hex`: true when a unit moved. Off the
    // battlefield the units go back and the drag ends.
    bool TrackGroupDrag(const HexUnderPointer& hex);

    // Runs change on the selected object, then takes it back and pushes the
    // step `text` that makes it again: the step makes the change. A change
    // that changed nothing is no step and leaves the modified flag as it was.
    void ChangeSelectedObject(const QString& text, const std::function<void()>& change);

    // ---- The map sheet the editor paints ----
    // The terrain records of every hex, made from the battlefield when first
    // asked for after the battlefield was shown (only the editor changes the
    // terrain, so they stay the battlefield's).
    MapSheet& Sheet();
    // The battlefield was shown: its sheet is made from it when next needed.
    void SheetFollowsBattlefield();
    // The battlefield was emptied: there is no sheet.
    void ForgetSheet();
    // Sets the records of changed hexes (undo: as they were) on the sheet and
    // the battlefield, and says which hexes to redraw.
    void ApplyHexChanges(const std::vector<HexChange>& changes, bool undo);

    // ---- A new battlefield ----
    // The battlefield a load starts from when it builds into a new document
    // beside the shown one: what a load keeps of the shown battlefield (its
    // grid and files, its file name and modified flag, the folder of the
    // file dialogs, the zoom, the object template), without its hexes,
    // pictures, labels and objects.
    static Battlefield NextBattlefield(const Battlefield& shown);
    // A load built battlefield into a new document and succeeded: this
    // document now holds it, with no steps, no sheet and no drag.
    void TakeBattlefield(Battlefield&& battlefield);

    // ---- The game record ----
    // The game played on this battlefield, if any. While there is one, every
    // step pushed is wrapped so that what it does goes into the game's record
    // (RecordedChange), and the steps before the game began are gone.
    GameSession* Game() const { return game_.get(); }
    void StartGame(std::unique_ptr<GameSession> game);
    // The game ends (a load, a new game): its steps leave the stack with it.
    void EndGame();
    // The hexes ApplyHexChanges sets from now until StopWatchingHexes, as they then stand.
    void WatchHexes();
    std::vector<TerrainHex> StopWatchingHexes();

signals:
    // The objects changed (a step was made, undone or redone): redraw them.
    void ObjectsChanged();
    // The terrain of these hexes changed: redraw them.
    void HexesChanged(const std::vector<HexCoord>& hexes);
    // A save to path begins (AboutToSave).
    void Saving(const QString& path);
    // The steps were emptied (a load, a new battlefield, a new game), even
    // when there were none.
    void StepsCleared();
    // A change without a step was made (ChangedOutsideSteps).
    void ChangeOutsideSteps(const QString& what);

private:
    void FollowCleanState();
    // Slot k was changed from `before` by a command or a drag: the change is
    // taken back and pushed as the step `text`, which makes it again.
    void RecordSlotChange(const QString& text, std::int32_t k, const ObjectInSlot& before, bool wasModified);

    Battlefield map_;
    QUndoStack* undoStack_ = nullptr;
    bool clearingSteps_ = false;
    DragState drag_;
    // The dragged object as it stood when the drag began.
    std::optional<ObjectInSlot> dragBefore_;
    std::int32_t dragSlot_ = 0;
    bool dragWasModified_ = false;
    std::vector<std::int32_t> selectedUnits_;
    std::optional<HexCoord> groupFrom_;  // the hex a group drag began on
    std::vector<HexCoord> groupStarts_;  // the selected units' hexes then
    bool groupWasModified_ = false;
    void CancelGroupDrag();
    MapSheet sheet_;
    bool sheetPending_ = false;  // the battlefield was shown; its sheet is still to be made
    std::unique_ptr<GameSession> game_;
    std::optional<std::vector<HexChange>> watched_;  // hexes set while watching, as set
};
