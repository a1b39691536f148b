// Game > Rules... and Game > Plan Move, and moving a unit where a planned
// move takes it.
#include "RulesTools.h"
#include "ObjectCatalogue.h"
#include "basMap.h"
#include "frmMap.h"

void frmMap::mnuGameRules_Click() {
    if (InTheMiddleOfWork() || !rulesTools_) return;
    rulesTools_->EditRules();
}

void frmMap::mnuGamePlanMove_Click() {
    if (InTheMiddleOfWork() || !rulesTools_) return;
    if (rulesTools_->Planning()) {
        // A second Plan Move puts the planning away.
        rulesTools_->EndPlan();
        SetStatus("");
        return;
    }
    // An earlier step of a game is shown: nothing moves.
    if (ChangesLocked()) return;
    rulesTools_->PlanMove();
}

void frmMap::MoveUnit(std::int32_t slot, HexCoord to, int facing) {
    Battlefield& m = Map();
    if (slot < 1 || slot > m.ObjectCount || to.X < 1 || to.X > m.TotalWidth || to.Y < 1 || to.Y > m.TotalHeight) return;
    if (ChangesLocked()) return;
    m.SelectedObject = slot;
    RecordObjectChange(tr("Move Unit"), [&m, slot, to, facing] {
        clsMapObject& unit = m.Objects[static_cast<std::size_t>(slot)];
        unit.X = to.X;
        unit.Y = to.Y;
        const std::int16_t picture = unit.ImageNumber();
        const bool takesFacing = picture > 0 && static_cast<std::size_t>(picture) < ObjectPictures().size() &&
                                 ObjectPictures()[picture].TakesFacing;
        if (takesFacing && SideFromDigit(facing)) unit.Facing = static_cast<std::int16_t>(facing);
        m.ObjectControls[static_cast<std::size_t>(slot)].Facing = unit.Facing;
        m.ScenarioModified = true;
    });
}
