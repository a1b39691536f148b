#pragma once
#include <functional>

struct Battlefield;
class UserInterface;

// The last step of every load: finds elevation changes of m, stacks the
// layers and has the window (ui) show the battlefield, placed in its view
// for the current zoom level by placeInView (without it, the placement
// stages are only reported, by ReportResizeStages).
void DisplayBattlefield(Battlefield& m, UserInterface& ui, const std::function<void()>& placeInView);
// The status texts and progress of the placement stages of battlefield m,
// for a display without a view, shown on ui.
void ReportResizeStages(const Battlefield& m, UserInterface& ui);

// Adds an elevation-change picture to every hex of m that stands higher than
// one of its neighbours, along the sides that drop (the first step of the
// display), showing its progress on ui.
void FindElevationChanges(Battlefield& m, UserInterface& ui);
