// The hex cursor, the map pointer, the wizard's flip and mirror icons, the
// window icon and the About picture.

#include "ArtCommon.h"
#include "Artwork.h"
#include "MapPatch.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QRadialGradient>

#include <cmath>

namespace art {

QImage DrawHexCursor() {
    // A yellow outline along the edges of a 64-pixel hex standing 2 pixels in
    // from the left and top of the 69 x 69 picture; a thin dark edge on both
    // sides keeps it visible on snow.
    Canvas canvas(69, 69);
    QPainter& p = canvas.Painter();
    QPainterPath hex = HexPath(0, QPointF(2, 2));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 30, 0, 170), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(hex);
    p.setPen(QPen(QColor(255, 224, 0), 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(hex);
    p.setPen(QPen(QColor(255, 250, 190), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(hex);
    return canvas.Finish();
}

QImage DrawMagnifier() {
    // Lens centred on the hot spot (9, 8), handle toward the lower right.
    Canvas canvas(32, 32, 8);
    QPainter& p = canvas.Painter();
    const QPointF lens(9, 8);
    const double radius = 6.4;
    const QPointF handleFrom = lens + QPointF(1, 1) * (radius * 0.72);
    const QPointF handleTo(27.5, 27.5);
    // White halo under everything so the pointer shows on dark boards.
    p.setPen(QPen(Qt::white, 7.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(handleFrom, handleTo);
    p.setPen(QPen(Qt::white, 4.4));
    p.setBrush(Qt::white);
    p.drawEllipse(lens, radius + 0.6, radius + 0.6);
    QRadialGradient glass(lens - QPointF(2, 2), radius * 1.4);
    glass.setColorAt(0, QColor(240, 250, 255, 230));
    glass.setColorAt(1, QColor(150, 200, 235, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawEllipse(lens, radius, radius);
    p.setPen(QPen(QColor(20, 20, 20), 5.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(handleFrom + QPointF(1.5, 1.5), handleTo);
    p.setPen(QPen(QColor(20, 20, 20), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(lens, radius, radius);
    // A glint on the glass.
    p.setPen(QPen(Qt::white, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(lens.x() - 4, lens.y() - 4, 8, 8), 100 * 16, 60 * 16);
    return canvas.Finish();
}

namespace {

QImage DrawTurnIcon(bool vertical) {
    // Two triangles either side of a dashed axis: one solid, one its outline.
    Canvas canvas(16, 16, 8);
    QPainter& p = canvas.Painter();
    if (!vertical) {
        // Mirror: the same picture turned a quarter.
        p.translate(16, 0);
        p.rotate(90);
    }
    const QColor ink(24, 24, 24);
    // Symmetric about the pixel row 7 (y = 7.5), so the axis stays crisp.
    QPolygonF up({QPointF(8, 0.8), QPointF(14, 6.0), QPointF(2, 6.0)});
    QPolygonF down({QPointF(8, 14.2), QPointF(14, 9.0), QPointF(2, 9.0)});
    p.setPen(QPen(ink, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(40, 90, 200));
    p.drawPolygon(up);
    p.setBrush(Qt::white);
    p.drawPolygon(down);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (double x : {0.0, 6.0, 12.0}) p.drawRect(QRectF(x, 7.0, 4.0, 1.0));
    return canvas.Finish();
}

}  // namespace

QImage DrawFlipIcon() { return DrawTurnIcon(true); }
QImage DrawMirrorIcon() { return DrawTurnIcon(false); }

QImage DrawWindowIcon() {
    // A green hex tile with a creek, woods and the yellow hex cursor.
    constexpr int size = 256;
    Canvas canvas(size, size, 2);
    QPainter& p = canvas.Painter();
    p.scale(size / 69.0, size / 69.0);
    const QPainterPath hex = HexPath(0, QPointF(2.5, 2.5));
    QLinearGradient ground(QPointF(0, 0), QPointF(64, 64));
    ground.setColorAt(0, QColor(70, 170, 40));
    ground.setColorAt(1, QColor(24, 110, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawPath(hex);
    p.save();
    p.setClipPath(hex);
    QPainterPath creek;
    creek.moveTo(2, 48);
    creek.cubicTo(20, 40, 30, 56, 46, 44);
    creek.cubicTo(56, 36, 60, 40, 70, 34);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 50, 110), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(creek);
    p.setPen(QPen(QColor(70, 140, 220), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(creek);
    const QPointF trees[] = {{22, 20}, {34, 15}, {44, 25}, {28, 30}};
    for (const QPointF& t : trees) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawEllipse(t + QPointF(1.5, 2), 7.5, 7.5);
        QRadialGradient crown(t, 9, t - QPointF(3, 3));
        crown.setColorAt(0, QColor(110, 180, 70));
        crown.setColorAt(1, QColor(14, 64, 16));
        p.setPen(QPen(QColor(6, 32, 6), 1.0));
        p.setBrush(crown);
        p.drawEllipse(t, 7.5, 7.5);
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 30, 0, 200), 6.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(hex);
    p.setPen(QPen(QColor(255, 224, 0), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(hex);
    return canvas.Finish();
}

QImage DrawAboutPicture(const std::map<std::string, QImage>& pictures) {
    constexpr int width = 470, height = 270;  // the 3528 x 2028 twip box, doubled
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(32, 128, 0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // A little battlefield: a lake fed by a creek, a road with a branch, a hill, woods, units.
    Patch scene = AboutPatch();
    DrawPatch(p, pictures, scene, BoardNamed("normal"), QPointF(-10, -14), 52, {7, 2});
    // Title band.
    QLinearGradient band(QPointF(0, 196), QPointF(0, height));
    band.setColorAt(0, QColor(0, 0, 0, 0));
    band.setColorAt(0.35, QColor(10, 20, 10, 200));
    band.setColorAt(1, QColor(10, 20, 10, 235));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRect(QRectF(0, 190, width, height - 190));
    const QPainterPath title = CentredText(QStringLiteral("SKIRMARK"), ArtFont(44, true), QPointF(width / 2.0, 226));
    p.setPen(QPen(QColor(0, 0, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(title);
    QLinearGradient gold(QPointF(0, 208), QPointF(0, 244));
    gold.setColorAt(0, QColor(255, 240, 150));
    gold.setColorAt(1, QColor(230, 170, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(title);
    const QPainterPath sub =
        CentredText(QStringLiteral("M A P P I N G   S Y S T E M"), ArtFont(14, true), QPointF(width / 2.0, 258));
    p.setBrush(QColor(230, 235, 225));
    p.drawPath(sub);
    p.end();
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    out.setDotsPerMeterX(3780);
    out.setDotsPerMeterY(3780);
    return out;
}

}  // namespace art
