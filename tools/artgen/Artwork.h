#pragma once
// The drawing of each kind of picture. Each function returns the finished
// picture; main.cpp walks the engine's catalogue index and saves them.

#include "ObjectCatalogue.h"
#include "TerrainCatalogue.h"

#include <QtGui/QImage>

#include <map>
#include <string>

namespace art {

// Terrain catalogue (64 x 64, transparent outside the drawn parts).
QImage DrawTerrainPicture(TerrainGroup group, int index);
QImage DrawOutline(OutlineColour colour, OutlinePart part);

// Object catalogue and bridges (64 x 64, opaque on the key colour).
QImage DrawObjectPicture(const std::string& tag);
QImage DrawBridgePicture(const std::string& tag);

// Other pictures of the program.
QImage DrawHexCursor();     // 69 x 69
QImage DrawMagnifier();     // 32 x 32, hot spot (9, 8)
QImage DrawFlipIcon();      // 16 x 16
QImage DrawMirrorIcon();    // 16 x 16
QImage DrawWindowIcon();    // 256 x 256
// The About picture; it composes catalogue pictures, looked up by asset path.
QImage DrawAboutPicture(const std::map<std::string, QImage>& pictures);

// The desktop's icons: the program's at size x size pixels, and those of
// the two file types.
enum class FileTypeIcon { MapSheet, Scenario };
QImage DrawAppIcon(int size);
QImage DrawFileTypeIcon(FileTypeIcon kind, int size);

// The overview sheet of every picture on the board colours.
QImage DrawCatalogueSheet(const std::map<std::string, QImage>& pictures);

// Draws a picture the way the map's object control shows it at facing 4:
// key-coloured pixels left out, every other pixel ANDed with `mask`.
QImage TintObject(const QImage& picture, QRgb mask);

}  // namespace art
