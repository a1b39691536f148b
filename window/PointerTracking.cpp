/*
 * Turns a zero-based pointer hex into status text, or into the one-based position of the selected
 * object while a drag runs.
 */
#include "PointerTracking.h"

#include "HexWords.h"
#include "basMap.h"

std::string HexStatusText(const Battlefield& m, std::int32_t c, std::int32_t r) {
    // Hexes count row by row from 1: at width 10, column 2 of row 1 gives 10 + 2 + 1 = 13.
    const std::int32_t index = r * m.TotalWidth + c + 1;
    if (index < 1 || index >= static_cast<std::int32_t>(m.Hexes.size())) return {};
    return HexLabel(m, c + 1, r + 1) + "    " + DescriptionInWords(m.Hexes[static_cast<std::size_t>(index)]).toStdString();
}

bool TrackDrag(Battlefield& m, DragState& drag, const HexUnderPointer& hex) {
    if (!drag.Dragging) return false;
    // Without a valid selection the drag ends here, before the number is used as an index.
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
    // False too when a cancelled drag finds the object still on its start hex.
    return object.X != oldX || object.Y != oldY;
}
