#pragma once
// The hex under the pointer: which hex a map point falls in, where the hex
// cursor frames it, and the drag of an object from hex to hex.
//
// Map points are in twips from the map's top-left corner. Columns own bands
// 48 x s wide from their left edge; odd zero-based columns sit 32 x s lower.

#include <cstdint>
#include <string>

struct HexUnderPointer {
    std::int32_t Column = 0;   // zero-based column and row of the point
    std::int32_t Row = 0;
    std::int32_t ShownColumn = 0;  // the same, kept inside the battlefield (cursor, status)
    std::int32_t ShownRow = 0;
    bool OverBattlefield = false;  // the point lies on the battlefield
};

// The hex at map point (X, Y) at zoom scale s on a W x H battlefield.
// Points left of or above the map count as column or row 0 and are not over
// the battlefield; points beyond the right or bottom edge show the last column or row.
HexUnderPointer HexAtMapPoint(double X, double Y, std::int32_t s, std::int32_t W, std::int32_t H);

// Top-left corner (twips) of the hex cursor framing zero-based hex (c, r).
struct MapPoint {
    std::int64_t Left = 0;
    std::int64_t Top = 0;
};
MapPoint CursorPlace(std::int32_t c, std::int32_t r, std::int32_t s);
// Top-left corner of the picture of zero-based hex (c, r): where objects stand.
MapPoint HexPlace(std::int32_t c, std::int32_t r, std::int32_t s);

// The status text for a zero-based hex: its label, four blanks, its description.
std::string HexStatusText(std::int32_t c, std::int32_t r);

// The object drag of the main window.
struct DragState {
    bool Dragging = false;
    std::int32_t DragStartX = 0;
    std::int32_t DragStartY = 0;
};

// Moves the dragged object (Objects(SelectedObject)) for a pointer at the
// given hex; cancels the drag and puts the object back when the pointer has
// left the battlefield. Returns true when the object's hex changed.
bool TrackDrag(DragState& drag, const HexUnderPointer& hex);
