// Several units at once: selected together with Ctrl+click or a rectangle
// dragged out with Ctrl, moved together, and a stack of units on one hex
// looked through with Tab.
#include "DisplayLayers.h"
#include "MapView.h"
#include "ObjectInteractions.h"
#include "ScenarioDocument.h"
#include "Twips.h"
#include "basMap.h"
#include "frmMap.h"

#include <algorithm>
#include <cmath>

namespace {

// A rectangle smaller than this many pixels either way is a click.
constexpr double kLeastBandPixels = 4;

}  // namespace

void frmMap::ShowUnitSelection() {
    if (view_) view_->SetSelectedObjects(Document().SelectedUnits(), raisedUnit_);
}

void frmMap::ToggleUnitInSelection(std::int32_t slot) {
    std::vector<std::int32_t> group = Document().SelectedUnits();
    const auto found = std::find(group.begin(), group.end(), slot);
    if (found == group.end())
        group.push_back(slot);
    else
        group.erase(found);
    Document().SelectUnits(std::move(group));
    ShowUnitSelection();
}

bool frmMap::BeginUnitBand(const MapMouseEvent& event) {
    if (event.Button != Qt::LeftButton || !(event.Modifiers & Qt::ControlModifier) || event.Object > 0) return false;
    band_ = UnitBand{event.X, event.Y, event.X, event.Y};
    return true;
}

bool frmMap::FollowUnitBand(const MapMouseEvent& event) {
    if (!band_) return false;
    band_->ToX = event.X;
    band_->ToY = event.Y;
    if (view_) view_->SetRubberBand(QRectF(QPointF(band_->FromX, band_->FromY), QPointF(band_->ToX, band_->ToY)).normalized());
    return true;
}

bool frmMap::EndUnitBand(const MapMouseEvent& event) {
    if (!band_) return false;
    FollowUnitBand(event);
    const UnitBand band = *band_;
    band_.reset();
    if (view_) view_->SetRubberBand(std::nullopt);
    const double across = std::abs(band.ToX - band.FromX) / TwipsPerPixel;
    const double down = std::abs(band.ToY - band.FromY) / TwipsPerPixel;
    if (across < kLeastBandPixels && down < kLeastBandPixels) {
        // Not dragged: a click on the map, which zooms in.
        if (view_) view_->ZoomIn();
        FollowPointer();
        return true;
    }
    // Only units that show can be gathered.
    if (!ShownLayers().Objects) return true;
    std::vector<std::int32_t> group = Document().SelectedUnits();
    const std::vector<std::int32_t> inside = ObjectsInRectangle(Map(), band.FromX, band.FromY, band.ToX, band.ToY);
    group.insert(group.end(), inside.begin(), inside.end());
    Document().SelectUnits(std::move(group));
    if (!inside.empty()) Map().SelectedObject = inside.back();
    ShowUnitSelection();
    return true;
}

bool frmMap::LookThroughStack(bool next) {
    Battlefield& m = Map();
    if (!view_ || !view_->MapShown() || !ShownLayers().Objects) return false;
    auto valid = [&m](std::int32_t k) {
        return k >= 1 && k <= m.ObjectCount && k < static_cast<std::int32_t>(m.Objects.size());
    };
    // The stack of the selected unit, else the one under the cursor.
    std::vector<std::int32_t> stack;
    if (valid(m.SelectedObject)) {
        const clsMapObject& selected = m.Objects[static_cast<std::size_t>(m.SelectedObject)];
        stack = ObjectsOnHex(m, HexCoord{selected.X, selected.Y});
    }
    if (stack.size() < 2) stack = ObjectsOnHex(m, cursorHex_);
    if (stack.size() < 2) return false;
    const std::int32_t current = valid(raisedUnit_) ? raisedUnit_ : m.SelectedObject;
    const auto found = std::find(stack.begin(), stack.end(), current);
    const auto n = static_cast<std::ptrdiff_t>(stack.size());
    std::ptrdiff_t i = 0;
    if (found == stack.end()) {
        // From the top, which shows, for the first look.
        i = next ? n - 1 : 0;
    } else {
        // Down the stack (next) or up it, round again at its end.
        i = (found - stack.begin() + (next ? n - 1 : 1)) % n;
    }
    const std::int32_t k = stack[static_cast<std::size_t>(i)];
    m.SelectedObject = k;
    // The top unit shows already; one lower is drawn above the others.
    raisedUnit_ = k == stack.back() ? 0 : k;
    ShowUnitSelection();
    const clsMapObject& unit = m.Objects[static_cast<std::size_t>(k)];
    SetStatus(tr("Unit %1 of %2 on %3: %4")
                  .arg(n - i)
                  .arg(n)
                  .arg(QString::fromStdString(HexLabel(m, unit.X, unit.Y)), QString::fromStdString(unit.Name))
                  .toStdString());
    return true;
}

bool frmMap::focusNextPrevChild(bool next) {
    if (MapHasKeyboard() && LookThroughStack(next)) return true;
    return QMainWindow::focusNextPrevChild(next);
}
