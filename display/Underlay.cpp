/*
 * Works out how a picture lies on the map from two of its points and the hex centres they belong
 * to, and turns a setting into ten strings and back. Reading back ends in the usability check, so
 * text that parses but holds values out of range yields nothing. The transform itself only guards
 * its division.
 */
#include "Underlay.h"

#include <cmath>

namespace {

// Points of a picture: far beyond any picture's size is a fault.
constexpr double kLargestCoordinate = 1e6;

bool UsablePoint(const QPointF& p) {
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::abs(p.x()) <= kLargestCoordinate &&
           std::abs(p.y()) <= kLargestCoordinate;
}

}  // namespace

bool UsableUnderlay(const UnderlaySetting& s) {
    // NaN makes both range comparisons false, so isfinite has to catch it.
    if (s.Image.isEmpty() || !std::isfinite(s.Opacity) || s.Opacity < LeastUnderlayOpacity || s.Opacity > 1.0)
        return false;
    for (const QPointF& p : s.ImagePoints)
        if (!UsablePoint(p)) return false;
    for (const HexCoord& hex : s.Hexes)
        if (hex.X < 1 || hex.Y < 1 || hex.X > 100000 || hex.Y > 100000) return false;
    const QPointF between = s.ImagePoints[1] - s.ImagePoints[0];
    return !(s.Hexes[0] == s.Hexes[1]) && std::hypot(between.x(), between.y()) >= 1.0;
}

QTransform UnderlayToMap(const UnderlaySetting& s, const ZoomGeometry& g) {
    const TwipPoint a = HexCentre(g, s.Hexes[0].X, s.Hexes[0].Y);
    const TwipPoint b = HexCentre(g, s.Hexes[1].X, s.Hexes[1].Y);
    const QPointF from = s.ImagePoints[1] - s.ImagePoints[0];
    const QPointF to(static_cast<double>(b.Left - a.Left), static_cast<double>(b.Top - a.Top));
    const double fromLength = std::hypot(from.x(), from.y());
    if (fromLength <= 0) return {};
    const double scale = std::hypot(to.x(), to.y()) / fromLength;
    // Picture points (0, 0) and (100, 0), with the second centre 1500 twips straight below the
    // first, give scale 15 and a turn of 90 degrees.
    const double turn = std::atan2(to.y(), to.x()) - std::atan2(from.y(), from.x());
    // The first point goes to the first centre; about it the picture turns and scales.
    QTransform t;
    // The step written last acts on a point first: move to the origin, scale, turn, then move to
    // the centre.
    t.translate(static_cast<double>(a.Left), static_cast<double>(a.Top));
    t.rotateRadians(turn);
    t.scale(scale, scale);
    t.translate(-s.ImagePoints[0].x(), -s.ImagePoints[0].y());
    return t;
}

QStringList UnderlayValues(const UnderlaySetting& s) {
    QStringList values{s.Image, QString::number(s.Opacity, 'g', 6)};
    // Ten digits leave three decimals even at the largest coordinate, 1000000.
    for (const QPointF& p : s.ImagePoints) values << QString::number(p.x(), 'g', 10) << QString::number(p.y(), 'g', 10);
    for (const HexCoord& hex : s.Hexes) values << QString::number(hex.X) << QString::number(hex.Y);
    return values;
}

std::optional<UnderlaySetting> UnderlayFromValues(const QStringList& values) {
    if (values.size() != 10) return std::nullopt;
    UnderlaySetting s;
    s.Image = values[0];
    bool ok = true;
    auto number = [&](int k) {
        bool good = false;
        const double value = values[k].toDouble(&good);
        ok = ok && good;
        return value;
    };
    auto whole = [&](int k) {
        bool good = false;
        const int value = values[k].toInt(&good);
        ok = ok && good;
        return value;
    };
    s.Opacity = number(1);
    s.ImagePoints = {QPointF(number(2), number(3)), QPointF(number(4), number(5))};
    s.Hexes = {HexCoord{whole(6), whole(7)}, HexCoord{whole(8), whole(9)}};
    if (!ok || !UsableUnderlay(s)) return std::nullopt;
    return s;
}
