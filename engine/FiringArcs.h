#pragma once
// Firing arcs: from a unit's facing, where the centre of another hex lies.
// Within 60 degrees either way of the facing (60 included) is the front arc;
// beyond that, up to 120 degrees (included), the left or the right side arc;
// the rest is the rear arc. Left and right are as the unit sees them, facing
// its side: clockwise from the facing on the map is right.

#include "HexSides.h"

#include <optional>

struct Battlefield;
class clsMapObject;

enum class FiringArc { Front, Left, Right, Rear };

// The arc of a unit on `from` facing `facing` in which hex `to` lies;
// nothing for the unit's own hex.
std::optional<FiringArc> ArcTowards(HexCoord from, Side facing, HexCoord to);

// "front", "left", "right" or "rear".
const char* ArcName(FiringArc arc);

// The unit standing uppermost on a hex that has a facing (1 to 6), or none.
const clsMapObject* FacingUnitOn(const Battlefield& battlefield, HexCoord hex);
