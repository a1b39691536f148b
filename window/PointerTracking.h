#pragma once
// The hex under the pointer as the window reports it (the status line), and
// the drag of an object from hex to hex. Which hex a map point falls in and
// where the hex cursor frames it are the map geometry's.

#include "MapGeometry.h"

#include <cstdint>
#include <string>

struct Battlefield;

// The status text for a zero-based hex of m: its label, four blanks, its
// description in the user's language.
std::string HexStatusText(const Battlefield& m, std::int32_t c, std::int32_t r);

// The object drag of the main window.
struct DragState {
    bool Dragging = false;
    std::int32_t DragStartX = 0;
    std::int32_t DragStartY = 0;
};

// Moves the dragged object (m.Objects(SelectedObject)) for a pointer at the
// given hex; cancels the drag and puts the object back when the pointer has
// left the battlefield. Returns true when the object's hex changed.
bool TrackDrag(Battlefield& m, DragState& drag, const HexUnderPointer& hex);
