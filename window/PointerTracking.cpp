#include "PointerTracking.h"

#include "basMap.h"

#include <cmath>

namespace {

// Whole number nearest to v, halves to the even neighbour.
std::int64_t NearestWhole(double v) { return static_cast<std::int64_t>(std::nearbyint(v)); }

}  // namespace

HexUnderPointer HexAtMapPoint(double X, double Y, std::int32_t s, std::int32_t W, std::int32_t H) {
    HexUnderPointer hex;
    const std::int64_t band = 48LL * s;
    const std::int64_t height = 64LL * s;
    // Integer division truncates toward zero, so small excursions left of the
    // map still give column 0; larger ones are held at 0 as well.
    std::int64_t c = NearestWhole(X) / band;
    if (X < 0) c = 0;
    const double shifted = (c % 2 != 0) ? Y - 32.0 * s : Y;
    std::int64_t r = NearestWhole(shifted) / height;
    if (Y < 0 || r < 0) r = 0;
    hex.Column = static_cast<std::int32_t>(c);
    hex.Row = static_cast<std::int32_t>(r);
    hex.OverBattlefield = X >= 0 && Y >= 0 && c < W && r < H;
    hex.ShownColumn = c < W ? hex.Column : W - 1;
    hex.ShownRow = r < H ? hex.Row : H - 1;
    if (hex.ShownColumn < 0) hex.ShownColumn = 0;
    if (hex.ShownRow < 0) hex.ShownRow = 0;
    return hex;
}

MapPoint CursorPlace(std::int32_t c, std::int32_t r, std::int32_t s) {
    MapPoint p;
    p.Left = (static_cast<std::int64_t>(c) * 64 * s * 3) / 4 - 2LL * s;
    p.Top = (static_cast<std::int64_t>(r) * 64 - 2) * s + (c % 2 != 0 ? 32LL * s : 0);
    return p;
}

MapPoint HexPlace(std::int32_t c, std::int32_t r, std::int32_t s) {
    MapPoint p;
    p.Left = (static_cast<std::int64_t>(c) * 64 * s * 3) / 4;
    p.Top = static_cast<std::int64_t>(r) * 64 * s + (c % 2 != 0 ? 32LL * s : 0);
    return p;
}

std::string HexStatusText(std::int32_t c, std::int32_t r) {
    const Battlefield& m = basMap();
    const std::int32_t index = r * m.TotalWidth + c + 1;
    if (index < 1 || index >= static_cast<std::int32_t>(m.Hexes.size())) return {};
    return HexLabel(c + 1, r + 1) + "    " + m.Hexes[static_cast<std::size_t>(index)].Description();
}

bool TrackDrag(DragState& drag, const HexUnderPointer& hex) {
    if (!drag.Dragging) return false;
    Battlefield& m = basMap();
    if (m.SelectedObject < 1 || m.SelectedObject > m.ObjectCount) {
        drag.Dragging = false;
        return false;
    }
    clsMapObject& object = m.Objects[static_cast<std::size_t>(m.SelectedObject)];
    const std::int32_t oldX = object.X;
    const std::int32_t oldY = object.Y;
    if (hex.OverBattlefield) {
        object.X = hex.Column + 1;
        object.Y = hex.Row + 1;
        m.ScenarioModified = true;
    } else {
        // Leaving the battlefield cancels the drag: the object goes back.
        drag.Dragging = false;
        object.X = drag.DragStartX;
        object.Y = drag.DragStartY;
    }
    return object.X != oldX || object.Y != oldY;
}
