// The desktop's pictures: the program's icon at every size a desktop asks
// for, and the icons of the two file types (map sheets and scenarios).
//
// Small sizes are not the large picture shrunk: below 48 pixels the trees
// go, and lines grow so that each stays at least about a pixel wide.

#include "ArtCommon.h"
#include "Artwork.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QRadialGradient>

#include <algorithm>

namespace art {

namespace {

// A hex tile in the 69-unit frame of the window icon: green ground, a
// creek, woods when there is room, and the yellow cursor rim.
void DrawHexTile(QPainter& p, const QPointF& offset, double unitsPerPixel, bool trees) {
    const QPainterPath hex = HexPath(0, offset);
    QLinearGradient ground(offset, offset + QPointF(64, 64));
    ground.setColorAt(0, QColor(70, 170, 40));
    ground.setColorAt(1, QColor(24, 110, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawPath(hex);
    p.save();
    p.setClipPath(hex);
    p.translate(offset);
    QPainterPath creek;
    creek.moveTo(-1, 48);
    creek.cubicTo(20, 40, 30, 56, 46, 44);
    creek.cubicTo(56, 36, 60, 40, 70, 34);
    const double creekWidth = std::max(6.0, 2.2 * unitsPerPixel);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 50, 110), creekWidth + std::max(3.0, unitsPerPixel), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(creek);
    p.setPen(QPen(QColor(70, 140, 220), creekWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(creek);
    if (trees) {
        const QPointF crowns[] = {{22, 20}, {34, 15}, {44, 25}, {28, 30}};
        for (const QPointF& t : crowns) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 90));
            p.drawEllipse(t + QPointF(1.5, 2), 7.5, 7.5);
            QRadialGradient crown(t, 9, t - QPointF(3, 3));
            crown.setColorAt(0, QColor(110, 180, 70));
            crown.setColorAt(1, QColor(14, 64, 16));
            p.setPen(QPen(QColor(6, 32, 6), std::max(1.0, unitsPerPixel * 0.5)));
            p.setBrush(crown);
            p.drawEllipse(t, 7.5, 7.5);
        }
    } else {
        // One dark wood, a blot that still reads at 16 pixels.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(14, 70, 16));
        p.drawEllipse(QPointF(30, 20), 11, 9);
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    const double rim = std::max(4.0, 1.4 * unitsPerPixel);
    p.setPen(QPen(QColor(40, 30, 0, 220), rim + std::max(2.0, 0.9 * unitsPerPixel), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.drawPath(hex);
    p.setPen(QPen(QColor(255, 224, 0), rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(hex);
}

}  // namespace

QImage DrawAppIcon(int size) {
    Canvas canvas(size, size, size >= 128 ? 2 : 8);
    QPainter& p = canvas.Painter();
    const double scale = size / 69.0;
    p.scale(scale, scale);
    DrawHexTile(p, QPointF(2.5, 2.5), 1.0 / scale, size >= 48);
    return canvas.Finish();
}

QImage DrawFileTypeIcon(FileTypeIcon kind, int size) {
    // A sheet of paper with its top right corner folded, in a 64-unit frame,
    // and on it what the file holds: a patch of three hexes for a map sheet,
    // one hex with a unit marker for a scenario.
    Canvas canvas(size, size, size >= 128 ? 2 : 8);
    QPainter& p = canvas.Painter();
    const double scale = size / 64.0;
    const double px = 1.0 / scale;  // one pixel in frame units
    p.scale(scale, scale);
    const double left = 9, top = 3, right = 55, bottom = 61, fold = 14;
    QPainterPath page;
    page.moveTo(left, top);
    page.lineTo(right - fold, top);
    page.lineTo(right, top + fold);
    page.lineTo(right, bottom);
    page.lineTo(left, bottom);
    page.closeSubpath();
    QLinearGradient paper(QPointF(left, top), QPointF(right, bottom));
    paper.setColorAt(0, QColor(255, 255, 255));
    paper.setColorAt(1, QColor(222, 226, 232));
    p.setPen(QPen(QColor(90, 96, 110), std::max(1.2, px), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(paper);
    p.drawPath(page);
    QPainterPath corner;
    corner.moveTo(right - fold, top);
    corner.lineTo(right - fold, top + fold);
    corner.lineTo(right, top + fold);
    corner.closeSubpath();
    p.setBrush(QColor(196, 202, 212));
    p.drawPath(corner);

    // Lines of text on the sheet, where there is room for them.
    if (size >= 32) {
        p.setPen(QPen(QColor(150, 156, 168), std::max(1.6, px)));
        for (double y = top + 7; y <= top + 13; y += 3.5) p.drawLine(QPointF(left + 5, y), QPointF(right - fold - 4, y));
    }

    const double hexScale = kind == FileTypeIcon::MapSheet ? 0.3 : 0.5;
    auto hexAt = [&](QPointF centre) {
        QPainterPath hex;
        for (int i = 0; i < 6; ++i) {
            const QPointF c = centre + (HexCorner(i) - HexCentre()) * hexScale;
            if (i == 0) hex.moveTo(c);
            else hex.lineTo(c);
        }
        hex.closeSubpath();
        return hex;
    };
    const QPen edge(QColor(20, 60, 10), std::max(1.0, 1.1 * px), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (kind == FileTypeIcon::MapSheet) {
        // Three hexes as they tile: one column, and its neighbour half a hex lower.
        const double d = 64 * hexScale;
        const QPointF a(23, 30), b = a + QPointF(0, d), c = a + QPointF(0.75 * d, d / 2);
        const QColor fills[] = {QColor(60, 160, 40), QColor(150, 120, 70), QColor(40, 130, 30)};
        const QPointF centres[] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            p.setPen(edge);
            p.setBrush(fills[i]);
            p.drawPath(hexAt(centres[i]));
        }
        // A creek through two of them.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(60, 130, 220), std::max(2.4, 1.4 * px), Qt::SolidLine, Qt::RoundCap));
        QPainterPath creek;
        creek.moveTo(a + QPointF(-9, -2));
        creek.cubicTo(a + QPointF(0, 6), c + QPointF(-8, -6), c + QPointF(9, 2));
        p.drawPath(creek);
    } else {
        const QPointF centre(32, 42);
        p.setPen(edge);
        p.setBrush(QColor(60, 160, 40));
        p.drawPath(hexAt(centre));
        // A red unit marker facing up.
        const double r = 9.5;
        p.setPen(QPen(QColor(70, 0, 0), std::max(1.2, px)));
        QRadialGradient marker(centre - QPointF(3, 3), r * 1.4);
        marker.setColorAt(0, QColor(255, 110, 90));
        marker.setColorAt(1, QColor(170, 20, 10));
        p.setBrush(marker);
        p.drawEllipse(centre, r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 240, 200));
        p.drawPolygon(QPolygonF({centre + QPointF(0, -r + 1.5), centre + QPointF(4.5, -1), centre + QPointF(-4.5, -1)}));
    }
    return canvas.Finish();
}

}  // namespace art
