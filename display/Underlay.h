#pragma once
// A picture traced under the map (a scan of a printed map, say): its file,
// its opacity and its calibration, two points of the picture at the centres
// of two named hexes. The picture is turned, scaled and moved so that those
// points lie on the centres of those hexes at every zoom level; a scan of a
// map of the same hex grid then lies hex on hex.
#include "HexSides.h"
#include "MapGeometry.h"

#include <QtCore/QPointF>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QTransform>

#include <array>
#include <optional>

struct UnderlaySetting {
    QString Image;                        // the picture's file
    double Opacity = 0.5;                 // 0.05 to 1
    std::array<QPointF, 2> ImagePoints;   // in the picture's pixels
    std::array<HexCoord, 2> Hexes;        // the hexes whose centres they are
    bool operator==(const UnderlaySetting&) const = default;
};

inline constexpr double LeastUnderlayOpacity = 0.05;

// False when the points or the hexes coincide, or a value is out of range.
bool UsableUnderlay(const UnderlaySetting& setting);

// Picture pixels to map twips at the geometry of a zoom level.
QTransform UnderlayToMap(const UnderlaySetting& setting, const ZoomGeometry& g);

// The setting as the settings file keeps it, and read back from there (any
// text): nothing when it is not a usable setting.
QStringList UnderlayValues(const UnderlaySetting& setting);
std::optional<UnderlaySetting> UnderlayFromValues(const QStringList& values);
