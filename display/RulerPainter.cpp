#include "RulerPainter.h"

#include "MapGeometry.h"
#include "basMap.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <array>

void PaintRuler(QPainter& painter, QPoint origin, const RenderSettings& settings, const Battlefield& m,
                const ShownRuler& ruler) {
    if (ruler.Hexes.empty()) return;
    const ZoomGeometry g = GeometryForLevel(m, settings.ZoomLevel);
    const double k = settings.PixelsPerTwip;
    auto device = [&](TwipPoint p) { return QPointF(p.Left * k - origin.x(), p.Top * k - origin.y()); };
    const double width = std::clamp(g.d * k / 32.0, 1.0, 3.0);
    // The edge under the strokes: dark under a light colour, light under a
    // dark one, so that the ruler reads on woods and clear ground alike.
    const bool light = ruler.Colour.lightnessF() > 0.55;
    const QColor edge = light ? QColor(0, 0, 0, 150) : QColor(255, 255, 255, 170);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // The hexes, outlined in the player's colour over a dark edge.
    QPolygonF hexagon(6);
    for (int pass = 0; pass < 2; ++pass) {
        painter.setPen(QPen(pass == 0 ? edge : ruler.Colour, pass == 0 ? width + 2 : width, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        for (const HexCoord& hex : ruler.Hexes) {
            const std::array<TwipPoint, 6> corners = HexCorners(g, hex.X, hex.Y);
            for (int i = 0; i < 6; ++i) hexagon[i] = device(corners[static_cast<std::size_t>(i)]);
            painter.drawPolygon(hexagon);
        }
    }
    // The line from centre to centre, dashed, with a dot at each end.
    const HexCoord first = ruler.Hexes.front(), last = ruler.Hexes.back();
    const QPointF from = device(HexCentre(g, first.X, first.Y)), to = device(HexCentre(g, last.X, last.Y));
    painter.setPen(QPen(edge, width + 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    painter.setPen(QPen(ruler.Colour, width + 0.5, Qt::DashLine, Qt::FlatCap));
    painter.drawLine(from, to);
    painter.setPen(QPen(edge, 1.5));
    painter.setBrush(ruler.Colour);
    const double dot = width * 2;
    painter.drawEllipse(from, dot, dot);
    painter.drawEllipse(to, dot, dot);
    // The name on a tag beside the far end, in the player's colour with text
    // that reads on it.
    if (!ruler.Label.isEmpty()) {
        QFont font = painter.font();
        font.setPixelSize(static_cast<int>(std::clamp(g.d * k / 4.0, 11.0, 18.0)));
        font.setBold(true);
        painter.setFont(font);
        const QFontMetricsF metrics(font);
        const QString text = metrics.elidedText(ruler.Label, Qt::ElideRight, 12 * metrics.averageCharWidth());
        const QSizeF size(metrics.horizontalAdvance(text) + 8, metrics.height() + 2);
        const QRectF tag(to + QPointF(dot + 3, -size.height() - dot), size);
        painter.setPen(QPen(edge, 1));
        painter.setBrush(ruler.Colour);
        painter.drawRoundedRect(tag, 3, 3);
        painter.setPen(light ? Qt::black : Qt::white);
        painter.drawText(tag, Qt::AlignCenter, text);
    }
    painter.restore();
}
