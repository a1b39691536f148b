/*
 * Judges measurements on the map and plans unit moves, both by the one set of rules held here.
 * StartPlan builds a MoveNetwork and from it a MovePlan; mouse events then ask that plan for paths
 * until a click on a reachable hex, the right button, Esc or a reset ends it. Both mouse handlers
 * go through PlanStillHolds first, because an undo or a load can change the battlefield between
 * two events. planning_ is set and cleared together with plan_ and network_, so ShowPath relies on
 * a running plan and does not check for one.
 */
#include "RulesTools.h"

#include "FirePanel.h"
#include "MapGeometry.h"
#include "MapView.h"
#include "basMap.h"
#include "frmMap.h"
#include "frmRules.h"

#include <QtWidgets/QDockWidget>
#include <QtWidgets/QInputDialog>

// The window is the parent of this object and of the dock, and the dock takes over the panel, so
// Qt deletes all three and the raw pointers are never deleted here.
RulesTools::RulesTools(frmMap& window) : QObject(&window), window_(window) {
    panel_ = new FirePanel;
    dock_ = new QDockWidget(tr("Fire"), &window);
    dock_->setObjectName(QStringLiteral("dckFirePanel"));
    dock_->setWidget(panel_);
    dock_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                       QDockWidget::DockWidgetFloatable);
    // Below the map: the map keeps its top-left corner, so the hex under the
    // pointer stays where it is when the panel comes up in the middle of a drag.
    window.addDockWidget(Qt::BottomDockWidgetArea, dock_);
    dock_->hide();
    AskPoints = [this](const QString& unit, int proposed) -> std::optional<int> {
        bool ok = false;
        const int points = QInputDialog::getInt(&window_, tr("Plan Move"), tr("Movement points of %1:").arg(unit),
                                                proposed, 0, static_cast<int>(LargestRuleValue), 1, &ok);
        // 0 points is a valid answer, so cancelling is told by ok and not by the number.
        if (!ok) return std::nullopt;
        return points;
    };
}

RulesTools::~RulesTools() = default;

Battlefield& RulesTools::Map() const { return window_.Map(); }

// rules_ is assigned first, since both Measured and StartPlan read it.
void RulesTools::SetRules(const GameRules& rules) {
    rules_ = rules;
    // What was judged by the old rules is judged again.
    if (window_.Measure().Measuring) Measured(window_.Measure().From, window_.Measure().To);
    // The network was built from the old rules, so the plan is made anew for the same unit and
    // points. That empties hover_, and the next mouse move works out its path again.
    if (planning_) StartPlan(unit_, points_);
}

// Ticking the item shows the dock only when the panel already has a report to show, so an empty
// panel does not come up. Until an item is set, Measured behaves as if it were ticked.
void RulesTools::SetFirePanelItem(QAction* item) {
    fireItem_ = item;
    connect(item, &QAction::toggled, this, [this](bool on) {
        if (!on) dock_->hide();
        if (on && panel_->Report().Shown) dock_->show();
    });
    // Closing the dock from its own button does not untick the item: the
    // next measurement brings it back, unless the item is unticked.
}

void RulesTools::EditRules() {
    frmRules dialog(rules_, BattlefieldTerrainClasses(Map()), window_.Ui(), &window_);
    if (dialog.exec() == QDialog::Accepted) TakeEditedRules(dialog.Rules());
}

// Equal rules end here, so pressing OK without a change neither restarts a plan nor calls
// RulesEdited. The callback runs after SetRules and so finds the new rules in use; SetRules alone
// does not call it.
void RulesTools::TakeEditedRules(const GameRules& rules) {
    if (rules == rules_) return;
    SetRules(rules);
    if (RulesEdited) RulesEdited();
}

void RulesTools::Measured(HexCoord from, HexCoord to) {
    const FireReport report = MakeFireReport(Map(), rules_, from, to);
    if (window_.View()) window_.View()->SetMeasurementBlockedAt(report.Sight.BlockedAt);
    panel_->Show(report);
    if ((!fireItem_ || fireItem_->isChecked()) && !dock_->isVisible()) dock_->show();
}

// ---- Planning a move ----

void RulesTools::PlanMove() {
    const std::int32_t unit = Map().SelectedObject;
    // Slots run from 1 to ObjectCount; a selection outside that range, such as 0, means no unit.
    if (unit < 1 || unit > Map().ObjectCount) {
        window_.ShowMessage(tr("Plan Move").toStdString(),
                            tr("Select a unit first: click it on the map, then choose Plan Move.").toStdString(),
                            MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    const clsMapObject& object = Map().Objects[static_cast<std::size_t>(unit)];
    const QString name = object.Name.empty()
                             ? tr("the unit on %1").arg(QString::fromStdString(HexLabel(Map(), object.X, object.Y)))
                             : QString::fromStdString(object.Name);
    // points_ starts at 6 and keeps the number of the last plan, which is proposed the next time.
    const std::optional<int> points = AskPoints(name, static_cast<int>(points_));
    if (!points) return;
    StartPlan(unit, *points);
}

// Replaces a plan that is already running. SetRules and PlanStillHolds pass the members unit_ and
// points_ themselves; both arrive by value, so assigning the members here does not disturb them.
bool RulesTools::StartPlan(std::int32_t unit, std::int64_t points) {
    if (unit < 1 || unit > Map().ObjectCount) return false;
    const clsMapObject& object = Map().Objects[static_cast<std::size_t>(unit)];
    planning_ = true;
    unit_ = unit;
    points_ = points;
    network_ = std::make_unique<MoveNetwork>(Map(), rules_);
    plan_ = std::make_unique<MovePlan>(*network_, HexCoord{object.X, object.Y}, object.Facing, points);
    // A copy, not a reference: PlanStillHolds compares the live unit with it to notice a move or a
    // turn.
    planned_ = object;
    hover_.reset();
    if (window_.View()) window_.View()->SetMovePlan(plan_->Reached(), {});
    status_ =
        tr("Plan Move: %1 hexes within %2 points of %3. Point at one for the way there, click to move, Esc to stop.")
            .arg(plan_->Reached().size())
            .arg(points)
            .arg(QString::fromStdString(HexLabel(Map(), object.X, object.Y)));
    window_.SetStatus(status_.toStdString());
    return true;
}

// Does nothing without a plan, so it can be called at any time. It leaves the window's status line
// alone: callers clear or replace that text themselves.
void RulesTools::EndPlan() {
    if (!planning_) return;
    planning_ = false;
    plan_.reset();
    network_.reset();
    hover_.reset();
    status_.clear();
    if (window_.View()) window_.View()->SetMovePlan({}, {});
}

void RulesTools::BattlefieldReset() { EndPlan(); }

HexCoord RulesTools::HexAt(const MapMouseEvent& event) const {
    const ZoomGeometry g = GeometryForLevel(Map(), Map().ZoomLevel);
    const HexUnderPointer hex = HexAtMapPoint(g, event.X, event.Y, Map().TotalWidth, Map().TotalHeight);
    // The pointer's hex is counted from 0 and map coordinates from 1: shown column 0, row 4 is hex
    // (1, 5).
    return {hex.ShownColumn + 1, hex.ShownRow + 1};
}

void RulesTools::ShowPath(HexCoord hex) {
    const std::string label = HexLabel(Map(), hex.X, hex.Y);
    const std::optional<PlannedPath> path = plan_->PathTo(hex);
    if (!path) {
        // The view's own shading is handed back to it, so only the path is removed and the
        // reachable hexes stay marked.
        if (window_.View()) window_.View()->SetMovePlan(window_.View()->Reachable(), {});
        status_ = tr("Plan Move: %1 is out of reach with %2 points.").arg(QString::fromStdString(label)).arg(points_);
    } else {
        if (window_.View()) window_.View()->SetMovePlan(window_.View()->Reachable(), path->Hexes);
        QString way;
        for (const HexCoord& step : path->Hexes) {
            if (!way.isEmpty()) way += QLatin1Char(' ');
            way += QString::fromStdString(HexLabel(Map(), step.X, step.Y));
        }
        status_ = tr("Plan Move to %1: cost %2 of %3, facing %4 | %5")
                      .arg(QString::fromStdString(label))
                      .arg(path->Cost)
                      .arg(points_)
                      .arg(path->Facing)
                      .arg(way);
    }
    window_.SetStatus(status_.toStdString());
}

// After true, plan_ fits the unit's present place and facing, whether it was kept or made again.
// Other changes, such as a new name, do not restart it.
bool RulesTools::PlanStillHolds() {
    if (!planning_) return false;
    const Battlefield& m = Map();
    // The unit is gone (a load, an undone Add Object): the plan ends.
    if (unit_ < 1 || unit_ > m.ObjectCount) {
        EndPlan();
        return false;
    }
    const clsMapObject& unit = m.Objects[static_cast<std::size_t>(unit_)];
    if (unit.X == planned_.X && unit.Y == planned_.Y && unit.Facing == planned_.Facing) return true;
    // The unit was moved or turned meanwhile (an undo, a redo): the plan
    // starts again from where it stands.
    StartPlan(unit_, points_);
    // StartPlan cannot refuse here, as the slot was checked above.
    return true;
}

bool RulesTools::MouseMove(const MapMouseEvent& event) {
    if (!PlanStillHolds() || Map().TotalWidth < 1 || Map().TotalHeight < 1) return false;
    const HexCoord hex = HexAt(event);
    // The path is looked up only when the pointer enters another hex; moves within one hex just
    // repeat the status text, in case something else has written over it.
    if (!hover_ || !(*hover_ == hex)) {
        hover_ = hex;
        ShowPath(hex);
    }
    window_.SetStatus(status_.toStdString());
    return true;
}

// Buttons other than left and right are left to the caller. A left click on a hex out of reach is
// taken too, but planning goes on.
bool RulesTools::MouseDown(const MapMouseEvent& event) {
    if (!PlanStillHolds()) return false;
    if (event.Button == Qt::RightButton) {
        EndPlan();
        window_.SetStatus("");
        return true;
    }
    if (event.Button != Qt::LeftButton) return false;
    const HexCoord hex = HexAt(event);
    const std::optional<PlannedPath> path = plan_->PathTo(hex);
    if (!path) {
        ShowPath(hex);
        return true;
    }
    const std::int32_t unit = unit_;
    const PlannedPath chosen = *path;
    // The plan ends before the unit moves, so nothing the move sets off meets a plan that starts
    // from the old hex. The slot and the path are kept in locals for the calls that follow.
    EndPlan();
    window_.MoveUnit(unit, hex, chosen.Facing);
    window_.SetStatus(tr("Moved to %1 for %2 points.")
                          .arg(QString::fromStdString(HexLabel(Map(), hex.X, hex.Y)))
                          .arg(chosen.Cost)
                          .toStdString());
    return true;
}

bool RulesTools::Key(int key) {
    if (!planning_ || key != Qt::Key_Escape) return false;
    EndPlan();
    window_.SetStatus("");
    return true;
}
