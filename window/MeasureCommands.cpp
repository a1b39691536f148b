// Measuring between two hexes by dragging on the map.
#include "HexMeasure.h"
#include "MapView.h"
#include "MeasureDrag.h"
#include "PointerTracking.h"
#include "basMap.h"
#include "frmMap.h"

namespace {

HexCoord HexAtEvent(const MapMouseEvent& event) {
    const Battlefield& m = basMap();
    const HexUnderPointer hex = HexAtMapPoint(event.X, event.Y, ZoomScale(), m.TotalWidth, m.TotalHeight);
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
    const Battlefield& m = basMap();
    if (m.TotalWidth < 1 || m.TotalHeight < 1) return false;
    measure_.Measuring = true;
    measure_.Button = event.Button;
    measure_.From = measure_.To = HexAtEvent(event);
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
    measure_.To = HexAtEvent(event);
    ShowMeasurement();
    return true;
}

bool frmMap::MeasureMouseUp(const MapMouseEvent& event) {
    if (!measure_.Measuring) return false;
    if (event.Button != measure_.Button) return true;
    EndMeasurement();
    const HexCoord hex = HexAtEvent(event);
    SetStatus(HexStatusText(hex.X - 1, hex.Y - 1));
    return true;
}

void frmMap::ShowMeasurement() {
    const Battlefield& m = basMap();
    if (measure_.From.X > m.TotalWidth || measure_.From.Y > m.TotalHeight) {
        EndMeasurement();
        return;
    }
    const HexMeasurement measurement = MeasureHexes(m, measure_.From, measure_.To);
    if (view_) view_->SetMeasurement(measurement.Path);
    SetStatus(MeasurementStatusText(measurement));
}

void frmMap::EndMeasurement() {
    measure_ = MeasureDrag{};
    if (view_) view_->SetMeasurement({});
}
