#pragma once
struct Battlefield;
class UserInterface;

// Fills the seam columns between the sheets of m and joins creeks, water and
// roads across them; averages the elevations of the two sides. Reports to ui.
void MergeMaps(Battlefield& m, UserInterface& ui);
