#pragma once
struct Battlefield;

// The last step of every load: finds elevation changes of m, stacks the
// layers and has the window show the battlefield.
void DisplayBattlefield(Battlefield& m);

// Adds an elevation-change picture to every hex of m that stands higher than
// one of its neighbours, along the sides that drop (the first step of the display).
void FindElevationChanges(Battlefield& m);
