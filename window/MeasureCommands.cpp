// Measuring between two hexes by dragging on the map.
#include "RulesTools.h"
#include "TableLink.h"
#include "HexMeasure.h"
#include "HexWords.h"
#include "MapGeometry.h"
#include "MapView.h"
#include "MeasureDrag.h"
#include "PointerTracking.h"
#include "SheetEditor.h"
#include "basMap.h"
#include "frmMap.h"

namespace {

// The hex under the pointer as the cursor shows it: kept on the battlefield.
HexCoord HexAtEvent(const Battlefield& m, const MapMouseEvent& event) {
    const ZoomGeometry g = GeometryForLevel(m, m.ZoomLevel);
    const HexUnderPointer hex = HexAtMapPoint(g, event.X, event.Y, m.TotalWidth, m.TotalHeight);
    return {hex.ShownColumn + 1, hex.ShownRow + 1};
}

}  // namespace

bool frmMap::MeasureMouseDown(const MapMouseEvent& event) {
    if (measure_.Measuring) {
        // While a measurement is held, the other buttons do nothing. When its
        // button is no longer held, its release went elsewhere: it ends.
        if (event.Buttons & measure_.Button) return true;
        EndMeasurement();
    }
    if (!StartsMeasurement(event.Button, event.Modifiers)) return false;
    if (Map().TotalWidth < 1 || Map().TotalHeight < 1) return false;
    measure_.Measuring = true;
    measure_.Button = event.Button;
    measure_.From = measure_.To = HexAtEvent(Map(), event);
    ShowMeasurement();
    return true;
}

bool frmMap::MeasureMouseMove(const MapMouseEvent& event) {
    if (!measure_.Measuring) return false;
    if (!(event.Buttons & measure_.Button)) {
        // The release went elsewhere (a window took the pointer): the measurement ends.
        EndMeasurement();
        return false;
    }
    measure_.To = HexAtEvent(Map(), event);
    ShowMeasurement();
    return true;
}

bool frmMap::MeasureMouseUp(const MapMouseEvent& event) {
    if (!measure_.Measuring) return false;
    if (event.Button != measure_.Button) return true;
    // At a table, the measurement is shown to the others when the player wants it so.
    if (table_ && !(measure_.From.X == measure_.To.X && measure_.From.Y == measure_.To.Y) &&
        measure_.From.X <= Map().TotalWidth && measure_.From.Y <= Map().TotalHeight)
        table_->Measured(HexLabel(Map(), measure_.From.X, measure_.From.Y), HexLabel(Map(), measure_.To.X, measure_.To.Y));
    EndMeasurement();
    // The status the pointer shows there, with the editor's tool while it is open.
    const HexCoord hex = HexAtEvent(Map(), event);
    SetStatus(HexStatusText(Map(), hex.X - 1, hex.Y - 1) +
              (editor_ ? editor_->StatusSuffix().toStdString() : std::string{}));
    return true;
}

void frmMap::ShowMeasurement() {
    if (measure_.From.X > Map().TotalWidth || measure_.From.Y > Map().TotalHeight) {
        EndMeasurement();
        return;
    }
    const HexMeasurement measurement = MeasureHexes(Map(), measure_.From, measure_.To);
    if (view_) view_->SetMeasurement(measurement.Path);
    // The verdict of the game's rules: marked on the line and in the fire panel.
    if (rulesTools_) rulesTools_->Measured(measure_.From, measure_.To);
    SetStatus(MeasurementInWords(measurement).toStdString());
}

void frmMap::EndMeasurement() {
    measure_ = MeasureDrag{};
    if (view_) {
        view_->SetMeasurement({});
        view_->SetMeasurementBlockedAt(std::nullopt);
    }
}
