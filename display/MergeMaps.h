#pragma once
struct Battlefield;

// Fills the seam columns between the sheets of m and joins creeks, water and
// roads across them; averages the elevations of the two sides.
void MergeMaps(Battlefield& m);
