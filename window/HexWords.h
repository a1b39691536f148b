#pragma once
// The words of hexes as the user reads them, in the user's language: the
// status line under the pointer, the measurement on it and the hex cursor's
// description for assistive technology. The battlefield keeps its
// descriptions in English ("Heavy Woods, Elevation +2"), since they are data
// as well: the rules name terrain classes by them, the joins of sheets
// compare them, and --measure prints them for scripts.
#include <QtCore/QString>

#include <string>

class HexTerrain;
struct HexMeasurement;

// A terrain description without its elevation notes ("Heavy Woods",
// "Gravity Well (Stength 3)"): its translation; a text the program does not
// describe terrain with stays as it is.
QString TerrainInWords(const std::string& description);
// The whole description, the elevation notes too ("Dichter Wald, Höhe +2").
QString DescriptionInWords(const HexTerrain& hex);
// The status line of a measurement (in English, MeasurementStatusText's).
QString MeasurementInWords(const HexMeasurement& measurement);
