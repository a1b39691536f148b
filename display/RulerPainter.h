#pragma once
// A ruler another player shows on the map: the hexes of a measurement and
// its line, in that player's colour, with the player's name by its far end.
// Drawn over the map like the measurement being taken, but thinner, so that
// one's own measurement stays the one that stands out.

#include "BattlefieldPainter.h"
#include "HexSides.h"

#include <QtGui/QColor>
#include <QtCore/QPoint>
#include <QtCore/QString>

#include <vector>

class QPainter;
struct Battlefield;

struct ShownRuler {
    std::vector<HexCoord> Hexes;  // first to last, as the measurement gives them
    QColor Colour;
    QString Label;                // the player's name
};

// Draws ruler over m in device pixels, (0, 0) the map's device pixel origin.
void PaintRuler(QPainter& painter, QPoint origin, const RenderSettings& settings, const Battlefield& m,
                const ShownRuler& ruler);
