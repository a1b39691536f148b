// Object pictures (seen from above, front toward the bottom, facing 4) and
// the bridge pictures. Objects are drawn only in white, greys and black: the
// map's object control ANDs every pixel with the object's colour, so white
// parts show that colour and black stays black. Everything keeps within 31
// pixels of the centre so no facing turns a part out of the picture.

#include "ArtCommon.h"
#include "Artwork.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QRadialGradient>

#include <cmath>

namespace art {

namespace {

constexpr double Pi = 3.14159265358979323846;

QColor Grey(int level) { return QColor(level, level, level); }
const QColor White = Grey(255);
const QColor Light = Grey(214);
const QColor Mid = Grey(160);
const QColor Dark = Grey(92);
const QColor Ink = Grey(18);

// Fills a part and draws its black edge.
void Part(QPainter& p, const QPainterPath& path, const QColor& fill, double edge = 0.9) {
    p.setPen(edge > 0 ? QPen(Ink, edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath Rect(double x, double y, double w, double h, double round = 1.5) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), round, round);
    return path;
}

QPainterPath Ellipse(QPointF c, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

QPainterPath Poly(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// Mirror image of a path about the vertical centre line x = 32.
QPainterPath Mirrored(const QPainterPath& path) {
    QTransform t(-1, 0, 0, 1, 64, 0);
    return t.map(path);
}

void Symmetric(QPainter& p, const QPainterPath& path, const QColor& fill, double edge = 0.9) {
    Part(p, path, fill, edge);
    Part(p, Mirrored(path), fill, edge);
}

// A soft grey shade over the lower-right half of a part, for volume.
void Shade(QPainter& p, const QPainterPath& path, QPointF from, QPointF to) {
    p.save();
    p.setClipPath(path, Qt::IntersectClip);
    QLinearGradient g(from, to);
    g.setColorAt(0, QColor(0, 0, 0, 0));
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(0, 0, 64, 64));
    p.restore();
}

void Line(QPainter& p, QPointF a, QPointF b, double width, const QColor& colour = Ink) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

// ---------------------------------------------------------------------------

void DrawUnknown(QPainter& p) {
    // A flat-topped hex outline filling the picture, and a question mark.
    QPolygonF hex;
    for (int i = 0; i < 6; ++i) hex << HexCentre() + (HexCorner(i) - HexCentre()) * 0.93;
    hex << hex.first();
    QPainterPath outline;
    outline.addPolygon(hex);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ink, 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(outline);
    p.setPen(QPen(White, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(outline);
    const QPainterPath mark = CentredText(QStringLiteral("?"), ArtFont(38, true), QPointF(32, 33));
    p.setPen(QPen(Ink, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(White);
    p.drawPath(mark);
}

// One soldier seen from above, centred on c, facing down; s scales it.
void Soldier(QPainter& p, QPointF c, double s) {
    auto at = [&](double x, double y) { return c + QPointF(x * s, y * s); };
    // Pack behind (above), the rifle held forward, arms reaching to it,
    // broad shoulders and the helmet on top.
    Part(p, Rect(c.x() - 3.2 * s, c.y() - 5.8 * s, 6.4 * s, 3.4 * s, 0.8 * s), Mid, 0.7);
    Line(p, at(1.2, -1.5), at(1.2, 10.0), 1.9 * s, Ink);
    for (double side : {-1.0, 1.0}) {
        QPainterPath arm;
        arm.moveTo(at(5.0 * side, 0.4));
        arm.quadTo(at(5.2 * side, 4.0), at(1.2 + 1.4 * side, 6.0));
        Part(p, QPainterPathStroker(QPen(Qt::black, 2.4 * s, Qt::SolidLine, Qt::RoundCap)).createStroke(arm), White,
             0.7);
    }
    Part(p, Rect(c.x() - 6.6 * s, c.y() - 2.3 * s, 13.2 * s, 4.8 * s, 2.4 * s), White, 0.75);
    p.setPen(QPen(Ink, 0.75));
    p.setBrush(Mid);
    p.drawEllipse(at(0, 0), 3.1 * s, 3.1 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(Light);
    p.drawEllipse(at(-1.0, -0.9), 1.1 * s, 1.0 * s);
}

void DrawVanguards(QPainter& p, int units) {
    // A round base so the unit's colour reads at every zoom level.
    // The base in a lighter grey, the soldiers in white: both take the
    // unit's colour, the soldiers the brighter shade.
    QRadialGradient base(QPointF(28, 27), 30);
    base.setColorAt(0, Grey(206));
    base.setColorAt(1, Grey(176));
    p.setPen(QPen(Ink, 1.4));
    p.setBrush(base);
    p.drawEllipse(HexCentre(), 27.5, 27.5);
    p.setPen(QPen(Grey(120), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(HexCentre(), 24.5, 24.5);
    struct Layout { double s; QPointF at[5]; };
    static const Layout layouts[5] = {
        {2.0, {{32, 28}}},
        {1.4, {{21, 29}, {43, 29}}},
        {1.25, {{32, 17}, {20.5, 36}, {43.5, 36}}},
        {1.1, {{21.5, 19}, {42.5, 19}, {21.5, 38}, {42.5, 38}}},
        {0.95, {{20, 17}, {44, 17}, {32, 28}, {20, 39}, {44, 39}}},
    };
    const Layout& layout = layouts[units - 1];
    for (int k = 0; k < units; ++k) Soldier(p, layout.at[k], layout.s);
}

// --- The four walker units: distinct machines, all facing down. -------------

// Grendax: a wide, heavy assault walker with two missile boxes.
void DrawGrendax(QPainter& p) {
    // Big feet forward, heels behind.
    Symmetric(p, Rect(17, 41, 9, 13, 2.5), Dark);
    Symmetric(p, Rect(18.5, 9, 7, 7, 2), Dark);
    // Missile boxes on the shoulders.
    const QPainterPath box = Rect(5.5, 15, 13, 28, 2.5);
    Symmetric(p, box, White);
    Shade(p, box, QPointF(5, 15), QPointF(19, 43));
    Shade(p, Mirrored(box), QPointF(45, 15), QPointF(59, 43));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col) {
            const QPointF tube(9 + col * 6, 27 + row * 4.2);
            p.setPen(Qt::NoPen);
            p.setBrush(Ink);
            p.drawEllipse(tube, 1.7, 1.7);
            p.drawEllipse(QPointF(64 - tube.x(), tube.y()), 1.7, 1.7);
        }
    // Torso.
    const QPainterPath torso = Rect(17, 13, 30, 32, 5);
    Part(p, torso, White, 1.0);
    Shade(p, torso, QPointF(17, 13), QPointF(47, 45));
    Part(p, Rect(21, 16, 22, 10, 2), Light, 0.7);  // engine deck
    for (int k = 0; k < 4; ++k) Line(p, QPointF(24 + k * 5, 18), QPointF(24 + k * 5, 24), 0.9, Dark);
    // Cockpit at the front.
    Part(p, Poly({{24, 36}, {40, 36}, {37.5, 45}, {26.5, 45}}), Dark, 0.9);
    Line(p, QPointF(27, 38), QPointF(31, 38), 1.2, Light);
}

// Morvane: a fast, bird-legged walker with a pointed nose and two long guns.
void DrawMorvane(QPainter& p) {
    // Reverse-jointed legs trailing behind, three-toed feet.
    for (int m = 0; m < 2; ++m) {
        QPainterPath leg;
        leg.moveTo(27, 30);
        leg.lineTo(19, 18);
        leg.lineTo(21, 8);
        QPainterPath stroke = QPainterPathStroker(QPen(Qt::black, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin))
                                  .createStroke(leg);
        Part(p, m ? Mirrored(stroke) : stroke, Mid, 0.8);
        for (double a : {-0.5, 0.0, 0.5}) {
            QPointF from(21, 8), to = from + QPointF(std::sin(a), -std::cos(a)) * 4.0;
            if (m) from.setX(64 - from.x()), to.setX(64 - to.x());
            Line(p, from, to, 1.3, Ink);
        }
    }
    // Swept wings with the guns under them.
    const QPainterPath wing = Poly({{27, 24}, {10, 31}, {9, 37}, {27, 36}});
    Symmetric(p, wing, Light);
    const QPainterPath gun = Rect(12, 27, 4.2, 27, 1.6);
    Symmetric(p, gun, White);
    Symmetric(p, Rect(12.9, 50, 2.4, 6, 0.8), Ink, 0);
    // Teardrop body pointing forward.
    QPainterPath body;
    body.moveTo(32, 56);
    body.cubicTo(38, 48, 41, 36, 40, 27);
    body.cubicTo(39, 18, 25, 18, 24, 27);
    body.cubicTo(23, 36, 26, 48, 32, 56);
    Part(p, body, White, 1.0);
    Shade(p, body, QPointF(24, 20), QPointF(40, 56));
    // Canopy and a spine.
    Part(p, Ellipse(QPointF(32, 41), 3.6, 6.5), Dark, 0.8);
    Line(p, QPointF(30.8, 37.5), QPointF(30.8, 41.5), 1.0, Light);
    Line(p, QPointF(32, 21), QPointF(32, 32), 1.0, Mid);
}

// Thaldric: a round-bodied walker with a dome, two forward cannons and a dish.
void DrawThaldric(QPainter& p) {
    Symmetric(p, Ellipse(QPointF(23, 47), 4.5, 6), Dark);
    Symmetric(p, Ellipse(QPointF(24, 14), 4, 4), Dark);
    // Arms with long barrels.
    const QPainterPath arm = Rect(9, 20, 9, 20, 3);
    Symmetric(p, arm, White);
    Symmetric(p, Rect(11.5, 38, 4, 17, 1.2), Light);
    Symmetric(p, Rect(11.5, 52, 4, 3, 0.8), Ink, 0);
    Line(p, QPointF(17, 30), QPointF(19, 30), 3.0, Ink);
    Line(p, QPointF(45, 30), QPointF(47, 30), 3.0, Ink);
    // Round torso with panel ring and dome.
    const QPainterPath torso = Ellipse(QPointF(32, 31), 15.5, 15.5);
    Part(p, torso, White, 1.0);
    Shade(p, torso, QPointF(20, 19), QPointF(44, 46));
    p.setPen(QPen(Mid, 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(32, 31), 11.5, 11.5);
    for (int k = 0; k < 8; ++k) {
        const double a = Pi / 8 + k * Pi / 4;
        Line(p, QPointF(32, 31) + QPointF(std::cos(a), std::sin(a)) * 11.5,
             QPointF(32, 31) + QPointF(std::cos(a), std::sin(a)) * 15.0, 0.7, Mid);
    }
    QRadialGradient dome(QPointF(29.5, 28.5), 9);
    dome.setColorAt(0, White);
    dome.setColorAt(1, Mid);
    p.setPen(QPen(Ink, 0.9));
    p.setBrush(dome);
    p.drawEllipse(QPointF(32, 31), 7, 7);
    // Visor slit toward the front.
    Part(p, Rect(27, 40, 10, 3, 1.4), Ink, 0);
    // Sensor dish on a mast at the back.
    Line(p, QPointF(32, 16), QPointF(32, 10), 1.6, Ink);
    Part(p, Ellipse(QPointF(32, 7.5), 6.5, 3.2), Light, 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(32, 7.5), 1.2, 1.0);
}

// Vraxen: a humanoid walker, a heavy gun arm on its right, a shield on its left.
void DrawVraxen(QPainter& p) {
    // Feet.
    Part(p, Rect(21, 40, 7, 11, 2.5), Dark);
    Part(p, Rect(36, 40, 7, 11, 2.5), Dark);
    // Backpack with twin exhausts.
    Part(p, Rect(23, 9, 18, 12, 2.5), Light);
    p.setPen(QPen(Ink, 0.7));
    p.setBrush(Dark);
    p.drawEllipse(QPointF(28, 12.5), 2.2, 2.2);
    p.drawEllipse(QPointF(36, 12.5), 2.2, 2.2);
    // Gun arm (the unit's right, the picture's left): a long barrel forward.
    const QPainterPath gunArm = Rect(9, 17, 9.5, 22, 3);
    Part(p, gunArm, White);
    Part(p, Rect(11, 37, 5.5, 15, 1.2), Light);
    Part(p, Rect(10.5, 51, 6.5, 3.5, 1), Dark, 0.8);
    Line(p, QPointF(13.75, 40), QPointF(13.75, 50), 1.0, Dark);
    // Shield arm: a curved plate.
    QPainterPath shield;
    shield.moveTo(47, 22);
    shield.cubicTo(58, 24, 58, 44, 49, 51);
    shield.lineTo(45, 48);
    shield.cubicTo(51, 42, 51, 28, 45, 26);
    shield.closeSubpath();
    Part(p, shield, Light);
    Shade(p, shield, QPointF(45, 22), QPointF(57, 50));
    // Torso: broad shoulders over a narrow waist.
    const QPainterPath torso = Poly({{14, 22}, {24, 17}, {40, 17}, {50, 22}, {47, 32}, {38, 41}, {26, 41}, {17, 32}});
    Part(p, torso, White, 1.0);
    Shade(p, torso, QPointF(14, 17), QPointF(50, 41));
    Line(p, QPointF(32, 19), QPointF(32, 30), 0.8, Mid);
    Line(p, QPointF(21, 24), QPointF(27, 30), 0.8, Mid);
    Line(p, QPointF(43, 24), QPointF(37, 30), 0.8, Mid);
    // Head with a visor facing forward.
    Part(p, Poly({{28, 30}, {36, 30}, {37.5, 36}, {32, 40}, {26.5, 36}}), Light, 0.9);
    Part(p, Poly({{28.5, 35.5}, {35.5, 35.5}, {32, 38.5}}), Ink, 0);
}

// ---------------------------------------------------------------------------
// Bridges: a deck from one side midpoint to another, intact or broken.

QPainterPath DeckPath(int a, int b) {
    const QPointF ma = SideMidpoint(a), mb = SideMidpoint(b);
    QPainterPath path;
    path.moveTo(ma + SideDirection(a) * 3.0);
    path.lineTo(ma);
    path.quadTo(HexCentre(), mb);
    path.lineTo(mb + SideDirection(b) * 3.0);
    return path;
}

QImage DrawBridge(int a, int b, bool broken) {
    Canvas canvas(Frame, Frame);
    QPainter& p = canvas.Painter();
    p.setClipPath(HexPath(0));
    const QPainterPath centre = DeckPath(a, b);
    auto band = [&](double width) {
        return QPainterPathStroker(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin))
            .createStroke(centre);
    };
    const QPainterPath deck = band(13.0);
    const QPainterPath road = band(8.0);
    // Piers under the deck, shown as shadows at a third and two thirds.
    QPainterPath gap;
    if (broken) {
        // The middle span has fallen: cut a ragged gap out of the deck.
        const QPointF mid = centre.pointAtPercent(0.5);
        const double angle = centre.angleAtPercent(0.5) * Pi / 180.0;
        const QPointF along(std::cos(angle), -std::sin(angle));
        const QPointF across(-along.y(), along.x());
        Random rnd(static_cast<std::uint64_t>(a * 10 + b) * 7717ull);
        QPolygonF cut;
        for (int k = 0; k <= 6; ++k) {
            const double t = -9.0 + 18.0 * k / 6.0;
            cut << mid + across * t + along * (-4.5 + rnd.Range(-2.0, 1.5));
        }
        for (int k = 6; k >= 0; --k) {
            const double t = -9.0 + 18.0 * k / 6.0;
            cut << mid + across * t + along * (4.5 + rnd.Range(-1.5, 2.0));
        }
        gap.addPolygon(cut);
        gap.closeSubpath();
    }
    const QPainterPath deckLeft = broken ? deck.subtracted(gap) : deck;
    const QPainterPath roadLeft = broken ? road.subtracted(gap) : road;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPath(deckLeft.translated(1.5, 2.0));
    Part(p, deckLeft, Mid, 1.0);      // railings and kerbs
    Part(p, roadLeft, Light, 0.6);    // roadway
    // Railing posts along both edges.
    for (int k = 1; k < 12; ++k) {
        const double t = k / 12.0;
        const QPointF at = centre.pointAtPercent(t);
        const double angle = centre.angleAtPercent(t) * Pi / 180.0;
        const QPointF across(std::sin(angle), std::cos(angle));
        for (double side : {-5.25, 5.25}) {
            const QPointF post = at + across * side;
            if (broken && gap.contains(post)) continue;
            p.setPen(Qt::NoPen);
            p.setBrush(Ink);
            p.drawEllipse(post, 0.8, 0.8);
        }
    }
    if (broken) {
        // Rubble: slabs and chunks around the gap.
        Random rnd(static_cast<std::uint64_t>(a * 10 + b) * 3301ull);
        const QPointF mid = centre.pointAtPercent(0.5);
        for (int k = 0; k < 9; ++k) {
            const QPointF at = mid + QPointF(rnd.Range(-10, 10), rnd.Range(-10, 10));
            const double r = rnd.Range(1.2, 3.2);
            QPolygonF chunk;
            const double turn = rnd.Range(0, Pi);
            for (int v = 0; v < 5; ++v) {
                const double ang = turn + v * 2 * Pi / 5;
                chunk << at + QPointF(std::cos(ang), std::sin(ang)) * r * rnd.Range(0.7, 1.2);
            }
            QPainterPath path;
            path.addPolygon(chunk);
            path.closeSubpath();
            Part(p, path, rnd.Below(2) ? Light : Mid, 0.7);
        }
    }
    return canvas.Finish();
}

}  // namespace

QImage DrawObjectPicture(const std::string& tag) {
    Canvas canvas(Frame, Frame);
    QPainter& p = canvas.Painter();
    if (tag.rfind("vanguards", 0) == 0)
        DrawVanguards(p, tag.back() - '0');
    else if (tag == "grendax")
        DrawGrendax(p);
    else if (tag == "morvane")
        DrawMorvane(p);
    else if (tag == "thaldric")
        DrawThaldric(p);
    else if (tag == "vraxen")
        DrawVraxen(p);
    else
        DrawUnknown(p);
    return OnKeyColour(canvas.Finish());
}

QImage DrawBridgePicture(const std::string& tag) {
    // "roadbridge13", "roadbridgerubble46": the last two digits are the sides.
    const int a = tag[tag.size() - 2] - '0';
    const int b = tag[tag.size() - 1] - '0';
    const bool broken = tag.find("rubble") != std::string::npos;
    return OnKeyColour(DrawBridge(a, b, broken));
}

QImage TintObject(const QImage& picture, QRgb mask) {
    QImage out(picture.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    const QRgb key = picture.pixel(0, 0) & 0xFFFFFFu;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y) & 0xFFFFFFu;
            if (p == key) continue;
            out.setPixel(x, y, (p & mask & 0xFFFFFFu) | 0xFF000000u);
        }
    return out;
}

}  // namespace art
