#pragma once
struct Battlefield;
class MapView;
class UserInterface;

// The last step of every load: finds elevation changes of m, stacks the
// layers and has the window (ui) show the battlefield, placed in view for
// the current zoom level (without a view, the placement stages are only
// reported).
void DisplayBattlefield(Battlefield& m, UserInterface& ui, MapView* view);

// Adds an elevation-change picture to every hex of m that stands higher than
// one of its neighbours, along the sides that drop (the first step of the
// display), showing its progress on ui.
void FindElevationChanges(Battlefield& m, UserInterface& ui);
