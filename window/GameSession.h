#pragma once
// A game open in the window: its record, the player at this keyboard, the
// game file, and which step the map shows. Every change made to the
// battlefield while a game is open goes on the undo stack wrapped in a
// RecordedChange, which adds the steps it made to the record when it is done
// and takes them off when it is undone, so that the record is always the way
// to the battlefield shown.
#include "GameRecord.h"

#include <QtGui/QUndoCommand>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct Battlefield;
class ScenarioDocument;

class GameSession {
public:
    GameSession(Battlefield& battlefield, GameRecord record, std::vector<std::string> descriptions);

    GameRecord Record;
    // What each step did, as the replay bar lists it.
    std::vector<std::string> Descriptions;
    // The game file (empty until the game is saved).
    std::string FileName;
    // The player at this keyboard (from 1).
    std::int32_t Me = 1;
    // Opened with a record that was changed: nothing is made until the
    // player chooses Continue from Here.
    bool ReadOnly = false;
    // How many steps the map shows made (all of them while the game is played).
    std::size_t Shown = 0;

    bool AtEnd() const { return Shown == Record.Steps.size(); }
    // Changes to the battlefield wait: an earlier step is shown, or the record is read only.
    bool Locked() const { return ReadOnly || !AtEnd(); }

    // The steps that make the battlefield as it stands now from the battlefield
    // the record last left (objects), with the terrain edits given.
    std::vector<GameStep> StepsSinceLast(const std::vector<TerrainHex>& terrain) const;
    // Adds steps to the record (and their descriptions), from the battlefield as it stood before them.
    void Append(const std::vector<GameStep>& steps);
    // Takes the last `count` steps off the record.
    void RemoveLast(std::size_t count);
    // The battlefield now stands as the record leaves it.
    void TakeBattlefield();

    // Told after every change of the record (steps added or taken off).
    std::function<void()> RecordChanged;

    // Whose turn it is now: "Turn 2: Bob".
    std::string TurnText() const;

private:
    Battlefield& map_;
    std::vector<clsMapObject> objects_;  // slots 1..n as the record leaves them (slot 0 unused)
};

// A change to the battlefield made while a game is open, with the record's
// steps it made: the objects as they differ from what the record left, and
// the hexes the change set through the document (a paint stroke).
class RecordedChange : public QUndoCommand {
public:
    RecordedChange(GameSession& session, ScenarioDocument& document, QUndoCommand* change);
    void undo() override;
    void redo() override;

private:
    GameSession& session_;
    ScenarioDocument& document_;
    std::unique_ptr<QUndoCommand> change_;
    bool made_ = false;
    std::vector<GameStep> steps_;
};

// A step of the record that changes nothing on the battlefield (a roll, a
// note, the end of a turn), as an undo step.
class RecordedStep : public QUndoCommand {
public:
    RecordedStep(const QString& text, GameSession& session, GameStep step);
    void undo() override;
    void redo() override;

private:
    GameSession& session_;
    GameStep step_;
};
