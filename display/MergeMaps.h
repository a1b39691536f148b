#pragma once
// Fills the seam columns between sheets and joins creeks, water and roads
// across them; averages the elevations of the two sides.
void MergeMaps();
