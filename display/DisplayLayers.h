#pragma once
// Which layers of the map are shown: the six Display check marks of the
// Battlefield menu. The window's toggles keep the program's copy up to date;
// the view paints from it, the image export and the tests pass their own.

struct DisplayLayers {
    bool Cursor = true;
    bool HexBorders = true;
    bool MapAreaBorders = true;
    bool Numbers = true;
    bool Objects = true;
    bool Terrain = true;
};

// The check marks as the menu shows them; they persist across loads.
DisplayLayers& ShownLayers();

// A layer shows when its check mark is on and the zoom level allows it:
// outlines need a scale s above 2, labels a font size above 0.
inline bool OutlinesShown(const DisplayLayers& layers, int s) { return layers.HexBorders && s > 2; }
inline bool LabelsShown(const DisplayLayers& layers, int fontSize) { return layers.Numbers && fontSize > 0; }
