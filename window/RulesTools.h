#pragma once
// The game's rules in the main window: Game > Rules... edits them; a
// measurement on the map is judged by them (the blocking hex marked on the
// line) and shown in the fire panel, a dock with the range, the verdict, the
// arcs of the units at both ends and the elevation profile; Game > Plan Move
// shades the hexes the selected unit reaches with its movement points, shows
// the cheapest path to the hex under the pointer and moves the unit there on
// a click, as one step.
#include "GameRules.h"
#include "HexSides.h"
#include "MovePlanner.h"
#include "clsMapObject.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <optional>

class frmMap;
class FirePanel;
class QAction;
class QDockWidget;
struct Battlefield;
struct MapMouseEvent;

class RulesTools : public QObject {
    Q_OBJECT

public:
    // Works on the battlefield of the document the window shows.
    explicit RulesTools(frmMap& window);
    ~RulesTools() override;

    const GameRules& Rules() const { return rules_; }
    void SetRules(const GameRules& rules);

    // Game > Rules...: the dialog; OK takes its rules.
    void EditRules();
    // Rules the user chose become the rules in use; RulesEdited is told when they differ.
    void TakeEditedRules(const GameRules& rules);
    std::function<void()> RulesEdited;

    // The fire panel's dock, and Game > Fire Panel (ticked: a measurement shows the dock).
    QDockWidget* FireDock() const { return dock_; }
    FirePanel* Fire() const { return panel_; }
    void SetFirePanelItem(QAction* item);

    // A measurement from `from` to `to` is shown on the map: its verdict is
    // marked on it and the fire panel shows it.
    void Measured(HexCoord from, HexCoord to);

    // Game > Plan Move on the selected unit, asking its movement points.
    void PlanMove();
    // Starts planning the move of the unit in slot `unit` with `points`; false
    // (after saying why) when there is no such unit.
    bool StartPlan(std::int32_t unit, std::int64_t points);
    bool Planning() const { return planning_; }
    void EndPlan();
    // Map mouse events and keys while planning; true when planning took them.
    bool MouseDown(const MapMouseEvent& event);
    bool MouseMove(const MapMouseEvent& event);
    bool Key(int key);
    // What the status line says while planning.
    const QString& PlanStatus() const { return status_; }

    // The battlefield was emptied or replaced: planning ends.
    void BattlefieldReset();

    // Asks the movement points (proposing `proposed`); nothing when cancelled.
    // Tests replace it.
    std::function<std::optional<int>(const QString& unit, int proposed)> AskPoints;

private:
    Battlefield& Map() const;
    HexCoord HexAt(const MapMouseEvent& event) const;
    void ShowPath(HexCoord hex);
    // The planned unit still stands as it did; otherwise the plan is made again
    // from where it stands now, or ends when it is gone (false then).
    bool PlanStillHolds();

    frmMap& window_;
    GameRules rules_;
    QDockWidget* dock_ = nullptr;
    FirePanel* panel_ = nullptr;
    QAction* fireItem_ = nullptr;

    bool planning_ = false;
    std::int32_t unit_ = 0;
    std::int64_t points_ = 6;
    std::unique_ptr<MoveNetwork> network_;
    std::unique_ptr<MovePlan> plan_;
    clsMapObject planned_;  // the unit as it stood when the plan was made
    std::optional<HexCoord> hover_;
    QString status_;
};
