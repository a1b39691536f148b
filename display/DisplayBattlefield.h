#pragma once
// The last step of every load: finds elevation changes, stacks the layers
// and has the window show the battlefield.
void DisplayBattlefield();

// Adds an elevation-change picture to every hex that stands higher than one of
// its neighbours, along the sides that drop (the first step of the display).
void FindElevationChanges();
