// Terrain, elevation-change and hex-outline pictures.
//
// Pictures that run to a hex side (creeks, roads) are built so that the two
// hexes sharing the side draw the same strip: a band for side n is defined
// from the side midpoint toward the centre, and the band of the neighbour
// across that side is its point reflection about the midpoint. Fills that
// cover the hex bleed a little past the hex edge so neighbours overlap
// instead of leaving a hairline seam.

#include "ArtCommon.h"
#include "Artwork.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QRadialGradient>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace art {

namespace {

constexpr double Pi = 3.14159265358979323846;
// A positive inside distance means inside the hex, so hex-covering fills are cut at -Bleed, and
// strokes that must run on into the neighbour are clipped with HexPath(Bleed). Pictures that have
// to stop at the edge use 0 in both places.
constexpr double Bleed = 0.6;  // pixels a hex fill reaches past the hex edge

// Keeps the digits 1 to 6 in the order given and skips other characters, so "1-4" gives {1, 4} and
// an empty string gives no sides. Repeated digits are kept, which matters to DrawCreek because it
// counts the entries.
std::vector<int> SidesOf(const std::string& sideSet) {
    std::vector<int> sides;
    for (char c : sideSet)
        if (c >= '1' && c <= '6') sides.push_back(c - '0');
    return sides;
}

QColor Rgb(int r, int g, int b, int a = 255) { return QColor(r, g, b, a); }

// ---------------------------------------------------------------------------
// Water

QColor WaterColour(double x, double y, std::uint32_t seed) {
    // SmoothStep spreads the noise range 0.25 to 0.8 over the full blend between the two blues;
    // values outside that range settle on one end colour.
    const double n = FractalNoise(x / 13.0, y / 13.0, 0.5, seed, 3);
    return Mix(Rgb(28, 82, 158), Rgb(58, 122, 198), SmoothStep(0.25, 0.8, n));
}

// Shared by the water group and by the creek that touches all six sides. The seed shapes only the
// colour field, while the variant decides only the ripples.
void PaintWater(Canvas& canvas, std::uint32_t seed, int variant) {
    canvas.Shade([seed](double x, double y) {
        if (HexInsideDistance({x, y}) < -Bleed) return QColor(0, 0, 0, 0);
        return WaterColour(x, y, seed);
    });
    // Ripples: short light arcs, different in every variant.
    QPainter& p = canvas.Painter();
    p.setClipPath(HexPath(Bleed));
    // The generator depends on the variant alone, so two calls with the same variant but different
    // seeds get identical ripples over different water.
    Random rnd(0x5A17E4ull + static_cast<std::uint64_t>(variant) * 7919ull);
    std::vector<QPointF> placed;
    // Ripples are found by trial and rejection. The cap of 200 tries ends the loop even if nine
    // never fit, in which case the picture simply has fewer.
    for (int tries = 0; tries < 200 && placed.size() < 9; ++tries) {
        const QPointF c(rnd.Range(6, 58), rnd.Range(6, 58));
        // Only the centre is kept 5 pixels inside. A ripple reaches up to 8 pixels to each side,
        // so it can still cross the edge, and the clip path trims it.
        if (HexInsideDistance(c) < 5) continue;
        bool near = false;
        for (const QPointF& q : placed)
            if (std::hypot(q.x() - c.x(), q.y() - c.y()) < 11) near = true;
        if (near) continue;
        placed.push_back(c);
        const double w = rnd.Range(5, 8);
        QPainterPath wave;
        wave.moveTo(c.x() - w, c.y());
        // Two mirrored curves make a flat S. A quadratic curve reaches half its control offset, so
        // each 2.2 offset gives a bend of 1.1 pixels.
        wave.quadTo(c.x() - w / 2, c.y() - 2.2, c.x(), c.y());
        wave.quadTo(c.x() + w / 2, c.y() + 2.2, c.x() + w, c.y());
        p.setPen(QPen(Rgb(150, 198, 240, 190), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
    }
}

// ---------------------------------------------------------------------------
// Bands from the centre to a side: creeks meander, roads run straight.

QPainterPath SideBand(int side, double amplitude) {
    // Builds a centre line from the side midpoint to the hex centre, swaying to one side by
    // amplitude * sin². Both the offset and its slope are zero at each end, so the line crosses
    // the side without a kink. With amplitude 2.6 the sway is 1.3 at a quarter of the way and 2.6
    // halfway. An amplitude of 0 gives the straight line used for roads.
    const QPointF m = SideMidpoint(side);
    const QPointF c = HexCentre();
    const QPointF toCentre = c - m;
    const double length = std::hypot(toCentre.x(), toCentre.y());
    const QPointF d = toCentre / length;
    // The sway direction is derived from the direction of travel. Seen from the neighbour both are
    // reversed, which gives the point reflection the shared strip needs; a fixed or per-side
    // direction would break the match.
    const QPointF left(d.y(), -d.x());
    QPainterPath path;
    path.moveTo(m - d * 4.0);  // past the side; clipped off at the hex edge
    constexpr int steps = 40;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double s = std::sin(Pi * t);
        path.lineTo(m + toCentre * t + left * (amplitude * s * s));
    }
    return path;
}

// Each side is its own stroke, so a translucent pen builds up where bands overlap near the centre.
// The painter is left with this pen and no brush, and callers that draw shapes afterwards must set
// their own.
void StrokeBands(QPainter& p, const std::vector<int>& sides, double amplitude, const QPen& pen) {
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (int side : sides) p.drawPath(SideBand(side, amplitude));
}

QImage DrawCreek(const std::string& sideSet, int index) {
    Canvas canvas(Frame, Frame);
    const std::vector<int> sides = SidesOf(sideSet);
    // The count stands for "all sides", which relies on the set naming each side once. Only this
    // branch uses the index, taking one of four ripple patterns.
    if (sides.size() == 6) {
        // All six sides: the stream fills the hex.
        PaintWater(canvas, 0xC0EE1u, index % 4);
        return canvas.Finish();
    }
    QPainter& p = canvas.Painter();
    p.setClipPath(HexPath(Bleed));
    constexpr double amplitude = 2.6;
    constexpr double width = 6.0;
    const QColor bank = Rgb(26, 58, 112);
    const QColor water = Rgb(60, 126, 204);
    const QColor shine = Rgb(140, 192, 240, 150);
    // A pool where three or more streams meet.
    const bool pool = sides.size() >= 3;
    // The layers go down for all sides at once: banks, then water, then shine. Finishing one side
    // before starting the next would lay the later side's dark bank across the earlier side's
    // water at the centre. The bank is 8.4 wide under 6.0 of water, so 1.2 pixels show on each
    // side.
    StrokeBands(p, sides, amplitude, QPen(bank, width + 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (pool) {
        p.setPen(Qt::NoPen);
        p.setBrush(bank);
        // The pool's bank measures 6.6 by 6.2 and its water 5.4 by 5.0, so its rim is the same 1.2
        // pixels as along the streams. Both are drawn within their own layer so the rim opens
        // where streams enter.
        p.drawEllipse(HexCentre(), width / 2 + 3.6, width / 2 + 3.2);
    }
    StrokeBands(p, sides, amplitude, QPen(water, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (pool) {
        p.setPen(Qt::NoPen);
        p.setBrush(water);
        p.drawEllipse(HexCentre(), width / 2 + 2.4, width / 2 + 2.0);
    }
    StrokeBands(p, sides, amplitude, QPen(shine, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return canvas.Finish();
}

// Uses the creek's layering with amplitude 0: a 7.6 wide dark band under a 5.6 wide light one
// leaves a 1 pixel edge on each side. With no sides listed, only the small centre disc is drawn.
QImage DrawRoad(const std::string& sideSet) {
    Canvas canvas(Frame, Frame);
    const std::vector<int> sides = SidesOf(sideSet);
    QPainter& p = canvas.Painter();
    p.setClipPath(HexPath(Bleed));
    constexpr double width = 5.6;
    StrokeBands(p, sides, 0.0, QPen(Rgb(72, 54, 34), width + 2.0, Qt::SolidLine, Qt::RoundCap));
    StrokeBands(p, sides, 0.0, QPen(Rgb(214, 190, 138), width, Qt::SolidLine, Qt::RoundCap));
    // Wheel ruts: two faint darker lines along each band.
    for (int side : sides) {
        const QPointF d = SideDirection(side);
        const QPointF n(d.y(), -d.x());
        for (double off : {-1.4, 1.4}) {
            p.setPen(QPen(Rgb(170, 144, 96, 150), 0.6, Qt::SolidLine, Qt::FlatCap));
            // The ruts run 1.4 pixels either side of the axis and continue 3 pixels past the side,
            // where the clip cuts them, so they reach the edge at full strength.
            p.drawLine(HexCentre() + n * off, SideMidpoint(side) + d * 3.0 + n * off);
        }
    }
    // Clean crossing at the centre, over the ruts.
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(214, 190, 138));
    // The radius of 2.6 hides the rut ends at 1.4 from the axis, yet stays inside the road's half
    // width of 2.8 so it doesn't bulge over the dark edge.
    p.drawEllipse(HexCentre(), width / 2 - 0.2, width / 2 - 0.2);
    return canvas.Finish();
}

// ---------------------------------------------------------------------------
// Gravity-well arrows

QImage DrawArrow(const std::string& tag) {
    // "12red3": strength, colour word, side.
    const bool red = tag.find("red") != std::string::npos;
    // Everything before the colour word is the strength and the last character is the side:
    // "12red3" has the word at position 2, giving "12" and side 3. The tag must not be empty, must
    // contain one of the two words and must end in the side digit.
    const std::size_t colourAt = tag.find(red ? "red" : "blue");
    const std::string strength = tag.substr(0, colourAt);
    const int side = tag.back() - '0';

    Canvas canvas(Frame, Frame);
    QPainter& p = canvas.Painter();
    p.setClipPath(HexPath(0));
    const QColor fill = red ? Rgb(218, 38, 32) : Rgb(36, 98, 230);
    const QColor dark = red ? Rgb(96, 10, 8) : Rgb(8, 30, 96);
    const QPointF u = SideDirection(side);  // outward, toward the side
    const QPointF n(-u.y(), u.x());
    // The 2.5 pixel gap leaves room for the halo, which reaches 1.5 pixels beyond the outline, so
    // the point is not cut by the clip at the hex edge.
    const QPointF tip = SideMidpoint(side) - u * 2.5;
    // The disc is set 5 pixels back from the centre, away from the side, so more of the shaft
    // shows between the disc and the head.
    const QPointF hub = HexCentre() - u * 5.0;
    const double headLength = 11.0, headHalf = 7.5, shaftHalf = 2.6;
    const QPointF base = tip - u * headLength;

    // One polygon runs up one side of the shaft, round the head and back down. Its closing edge
    // passes through the hub and disappears inside the disc.
    QPainterPath arrow;
    arrow.moveTo(hub + n * shaftHalf);
    arrow.lineTo(base + n * shaftHalf);
    arrow.lineTo(base + n * headHalf);
    arrow.lineTo(tip);
    arrow.lineTo(base - n * headHalf);
    arrow.lineTo(base - n * shaftHalf);
    arrow.lineTo(hub - n * shaftHalf);
    arrow.closeSubpath();
    QPainterPath disc;
    disc.addEllipse(hub, 11.5, 11.5);
    // Merging the two shapes gives a single outline. Drawn separately, the halo and the dark edge
    // would also run across the place where the shaft enters the disc.
    const QPainterPath shape = arrow.united(disc).simplified();

    // A light halo keeps the arrow clear on black space and dark boards.
    p.setPen(QPen(Rgb(255, 255, 255, 200), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    // The gradient runs across the shaft rather than along it, and it turns with the arrow, so the
    // lighter flank depends on the side pointed at.
    QLinearGradient shade(hub - n * 11, hub + n * 11);
    shade.setColorAt(0, fill.lighter(125));
    shade.setColorAt(1, fill.darker(115));
    p.setPen(QPen(dark, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shade);
    p.drawPath(shape);

    // The strength, upright and bold in the disc.
    const QFont font = ArtFont(strength.size() > 1 ? 14.5 : 16.5, true);
    const QPainterPath text = CentredText(QString::fromStdString(strength), font, hub);
    // The dark stroke goes under the white fill, so only its outer 0.8 pixels remain as a rim.
    // Stroking last would eat into the digits.
    p.setPen(QPen(dark, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(text);
    return canvas.Finish();
}

// ---------------------------------------------------------------------------
// Atmosphere: one glow centred on the core hex; the core shows its middle,
// ring part n the piece that falls into the neighbour on side n.

QColor AtmosphereAt(QPointF fromCore, bool opaque) {
    // Measured so that the six neighbour centres are all 64 away.
    const double dx = fromCore.x() * 1.1547, dy = fromCore.y();
    const double r = std::hypot(dx, dy);
    // Noise is sampled in coordinates measured from the core centre with a fixed seed, so the core
    // and the six ring pictures read one continuous field and the swirls carry on across the
    // shared sides.
    const double swirl = FractalNoise(dx / 16.0 + 3.0, dy / 16.0, 1.7, 0xA7305u, 3);
    // The glow is strongest within 10 of the core centre and gone at 112. The swirl scales it by
    // 0.82 to 1.18 for noise from 0 to 1, so near the middle the product can pass 1, as 0.97 *
    // 1.18 = 1.14; that is why the opaque branch clamps it.
    const double alpha = 0.97 * (1.0 - SmoothStep(10.0, 112.0, r)) * (0.82 + 0.36 * swirl);
    const QColor glow = Mix(Rgb(168, 214, 255), Rgb(40, 96, 214), SmoothStep(0.0, 90.0, r));
    if (opaque) return Mix(Rgb(4, 8, 26), glow, Clamp01(alpha));
    return WithAlpha(glow, alpha);
}

QImage DrawAtmosphere(const std::string& tag) {
    Canvas canvas(Frame, Frame);
    const bool core = tag == "core";
    // A ring picture places the core centre outside its own frame, one hex back from the side it
    // lies on. Any tag other than "core" must start with that side's digit.
    const QPointF coreCentre = core ? HexCentre() : HexCentre() - NeighbourOffset(tag[0] - '0');
    canvas.Shade([&](double x, double y) {
        // The core fills the hex exactly: it is the one opaque picture.
        if (HexInsideDistance({x, y}) < (core ? 0.0 : -Bleed)) return QColor(0, 0, 0, 0);
        return AtmosphereAt(QPointF(x, y) - coreCentre, core);
    });
    return canvas.Finish();
}

// ---------------------------------------------------------------------------
// Paved ground

QImage DrawConcrete(int variant) {
    Canvas canvas(Frame, Frame);
    const std::uint32_t seed = 0xC0C0u + static_cast<std::uint32_t>(variant) * 31u;
    canvas.Shade([seed](double x, double y) {
        if (HexInsideDistance({x, y}) < -Bleed) return QColor(0, 0, 0, 0);
        const double n = FractalNoise(x / 5.0, y / 5.0, 2.0, seed, 3);
        return Mix(Rgb(150, 150, 144), Rgb(186, 186, 178), n);
    });
    QPainter& p = canvas.Painter();
    p.setClipPath(HexPath(Bleed));
    Random rnd(0xC0C7E7Eull + static_cast<std::uint64_t>(variant));
    // Slabs in staggered rows; each variant shifts and sizes the pattern.
    const double slabH = 10.0 + (variant % 2) * 2.0;
    const double slabW = 15.0 + (variant / 2) * 3.0;
    const double offY = rnd.Range(0, slabH);
    // Starting at row -1 covers the strip above the random offset, which can be almost a whole
    // slab. Odd rows are staggered, and -1 counts as one because -1 % 2 is non-zero.
    for (int row = -1; row * slabH < 70; ++row) {
        const double y = row * slabH + offY;
        const double shift = (row % 2 ? slabW / 2 : 0) + variant * 3.0;
        // The fmod keeps the start between -slabW and 0, so no gap opens on the left. For variant
        // 3 an odd row shifts by 9 + 9 = 18, which wraps to 0 for an 18 wide slab, and the row
        // starts at -18.
        for (double x = -slabW + std::fmod(shift, slabW); x < 70; x += slabW) {
            const QRectF slab(x, y, slabW, slabH);
            // Tone 0 leaves the slab as it is, 1 lightens it and 2 darkens it. Each slab takes one
            // random draw, so changing the slab size or loop bounds also moves the cracks and the
            // stain below.
            const int tone = rnd.Below(3);
            if (tone) {
                p.setPen(Qt::NoPen);
                p.setBrush(tone == 1 ? Rgb(255, 255, 250, 28) : Rgb(60, 60, 55, 24));
                p.drawRect(slab);
            }
            p.setPen(QPen(Rgb(104, 104, 98, 210), 0.75));
            p.setBrush(Qt::NoBrush);
            p.drawRect(slab);
        }
    }
    // A crack or two and an oil stain.
    for (int k = 0; k < 2; ++k) {
        QPointF at(rnd.Range(14, 50), rnd.Range(12, 52));
        QPainterPath crack;
        crack.moveTo(at);
        double angle = rnd.Range(0, 2 * Pi);
        for (int s = 0; s < 4; ++s) {
            // The heading turns by at most 0.7 radians per step, so the crack wanders without
            // doubling back sharply. Four steps of 2 to 4 pixels make it 8 to 16 long.
            angle += rnd.Range(-0.7, 0.7);
            at += QPointF(std::cos(angle), std::sin(angle)) * rnd.Range(2.0, 4.0);
            crack.lineTo(at);
        }
        p.setPen(QPen(Rgb(90, 90, 84, 200), 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The brush is still Qt::NoBrush from the last slab. With a brush set, drawPath would fill
        // the open crack as if it were closed.
        p.drawPath(crack);
    }
    const QPointF stain(rnd.Range(18, 46), rnd.Range(16, 48));
    QRadialGradient oil(stain, rnd.Range(4, 7));
    oil.setColorAt(0, Rgb(70, 70, 66, 70));
    oil.setColorAt(1, Rgb(70, 70, 66, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(oil);
    // The ellipse is fixed at the largest possible gradient radius. When the gradient is smaller,
    // the remainder takes its transparent end colour and does not show.
    p.drawEllipse(stain, 7, 7);
    return canvas.Finish();
}

// ---------------------------------------------------------------------------
// Hills: raised ground with contour lines.

QPainterPath Blob(QPointF centre, double rx, double ry, double wobble, std::uint32_t seed) {
    // The noise is read along a circle, so the last point returns to the value of the first and
    // the outline closes without a step. For noise from 0 to 1 the radius varies by the wobble
    // either way: 0.16 gives 0.84 to 1.16 times the nominal size.
    QPainterPath path;
    constexpr int steps = 72;
    for (int i = 0; i <= steps; ++i) {
        const double a = 2 * Pi * i / steps;
        const double n = ValueNoise(std::cos(a) * 1.6 + 5, std::sin(a) * 1.6 + 5, 0.3, seed);
        const double k = 1.0 + wobble * (n - 0.5) * 2.0;
        const QPointF pt = centre + QPointF(std::cos(a) * rx * k, std::sin(a) * ry * k);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QImage DrawHill(int variant) {
    Canvas canvas(Frame, Frame);
    const std::uint32_t seed = 0x4177u + static_cast<std::uint32_t>(variant) * 17u;
    Random rnd(0x41770000ull + static_cast<std::uint64_t>(variant));
    // The shading, both contours and the hachures are all placed from this point, so they move
    // together when the crest shifts.
    const QPointF top(32 + rnd.Range(-6, 6), 32 + rnd.Range(-6, 6));
    canvas.Shade([&](double x, double y) {
        if (HexInsideDistance({x, y}) < -Bleed) return QColor(0, 0, 0, 0);
        const double n = FractalNoise(x / 9.0, y / 9.0, 4.0, seed, 3);
        // Lighter toward the crest, lit from the upper left.
        const double crest = 1.0 - SmoothStep(0, 30, std::hypot(x - top.x(), y - top.y()));
        // Equals 0.5 at the crest and reaches 1 at 20 pixels left and 20 up from it. The weights
        // below add up to 1 (0.45 + 0.35 + 0.2), so the blend stays in range as long as each part
        // does.
        const double light = 0.5 + 0.5 * ((top.x() - x) + (top.y() - y)) / 40.0;
        QColor c = Mix(Rgb(132, 112, 60), Rgb(176, 154, 92), 0.45 * n + 0.35 * crest + 0.2 * Clamp01(light));
        return c;
    });
    QPainter& p = canvas.Painter();
    p.setClipPath(HexPath(Bleed));
    const QColor contour = Rgb(104, 80, 40, 200);
    const double rx = 21 + rnd.Range(-2, 3), ry = 17 + rnd.Range(-2, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(contour, 0.9));
    // The two contours use different seeds so that the inner one is not merely a shrunken copy.
    // Variants are 17 apart, which keeps these small additions from colliding.
    p.drawPath(Blob(top, rx, ry, 0.16, seed + 1));
    p.setPen(QPen(contour, 0.8));
    p.drawPath(Blob(top + QPointF(rnd.Range(-2, 2), rnd.Range(-2, 2)), rx * 0.55, ry * 0.55, 0.18, seed + 2));
    // A few hachures on the shaded (lower right) flank.
    p.setPen(QPen(Rgb(96, 74, 36, 150), 0.6, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 7; ++k) {
        // With y pointing down, these angles cover the lower right quadrant: k = 0 gives 0.1 and k
        // = 6 gives 1.42 radians, and the jitter keeps them below a right angle. The marks start
        // just outside the plain ellipse, not on the wobbling contour.
        const double a = 0.1 + k * 0.22 + rnd.Range(-0.05, 0.05);
        const QPointF from = top + QPointF(std::cos(a) * rx * 1.03, std::sin(a) * ry * 1.03);
        p.drawLine(from, from + QPointF(std::cos(a), std::sin(a)) * 3.0);
    }
    return canvas.Finish();
}

// ---------------------------------------------------------------------------
// Elevation change: a dotted band inside the hex along each listed side.

QImage DrawElevation(const std::string& sideSet) {
    Canvas canvas(Frame, Frame);
    QPainter& p = canvas.Painter();
    p.setClipPath(HexPath(0));
    for (int side : SidesOf(sideSet)) {
        const auto [a, b] = SideEnds(side);
        const QPointF e = b - a;
        const double len = std::hypot(e.x(), e.y());
        const QPointF along = e / len;
        // This normal points into the hex only if SideEnds returns the ends clockwise as seen on
        // screen: along the top edge, left to right (1, 0) becomes (0, 1), which is down. Swapped
        // ends would put the band outside, where the clip removes it.
        const QPointF inward(-along.y(), along.x());
        // A soft shadow strip marks the drop, the dots make it readable on every board.
        QPainterPath strip;
        strip.moveTo(a);
        strip.lineTo(b);
        // The inner edge is 3.5 shorter at each end, close to the line halving the corner (7 * tan
        // 30° is about 4), so strips on adjacent sides meet there with little overlap.
        strip.lineTo(b + inward * 7.0 - along * 3.5);
        strip.lineTo(a + inward * 7.0 + along * 3.5);
        strip.closeSubpath();
        // The gradient runs at right angles to the side, so the shadow depends on depth alone and
        // is even along the whole length.
        QLinearGradient fade(a, a + inward * 7.0);
        fade.setColorAt(0, Rgb(40, 20, 0, 90));
        fade.setColorAt(1, Rgb(40, 20, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(fade);
        p.drawPath(strip);
        // Two staggered rows of dots.
        for (int row = 0; row < 2; ++row) {
            const double depth = row == 0 ? 2.6 : 5.6;
            const int count = row == 0 ? 7 : 6;
            const double radius = row == 0 ? 1.45 : 1.15;
            for (int k = 0; k < count; ++k) {
                // The outer row places 7 dots from 0.1 to 0.9 of the side and the inner row 6 from
                // 0.18 to 0.82, so inner dots fall between outer ones. The margins at the ends
                // keep dots of adjacent sides apart at the corner. The leading double factor
                // prevents integer division.
                const double t = row == 0 ? 0.1 + 0.8 * k / (count - 1) : 0.18 + 0.64 * k / (count - 1);
                const QPointF dot = a + e * t + inward * depth;
                p.setPen(QPen(Rgb(58, 30, 4), 0.7));
                p.setBrush(Rgb(250, 196, 54));
                p.drawEllipse(dot, radius, radius);
            }
        }
    }
    return canvas.Finish();
}

// ---------------------------------------------------------------------------
// Rocks and stones

QPainterPath RockShape(QPointF centre, double radius, std::uint32_t seed, double roughness) {
    QPainterPath path;
    constexpr int steps = 16;
    for (int i = 0; i <= steps; ++i) {
        // The modulo makes the last point use exactly the angle of the first, so the outline
        // closes on itself. For noise from 0 to 1 the radius runs from 1 - roughness to 1 +
        // roughness times the nominal one, and the height is then flattened to 0.85.
        const double a = 2 * Pi * (i % steps) / steps;
        const double n = ValueNoise(std::cos(a) * 1.8 + 9, std::sin(a) * 1.8 + 9, seed * 0.37, seed);
        const double r = radius * (1.0 - roughness + 2.0 * roughness * n);
        const QPointF pt = centre + QPointF(std::cos(a) * r, std::sin(a) * r * 0.85);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Places up to `count` circles of the given radius range inside the hex, apart.
std::vector<std::pair<QPointF, double>> Scatter(Random& rnd, int count, double rMin, double rMax, double margin,
                                                double spacing) {
    std::vector<std::pair<QPointF, double>> items;
    // Fills by trial and rejection, so it can return fewer than `count` when space runs out before
    // 3000 tries.
    for (int tries = 0; tries < 3000 && static_cast<int>(items.size()) < count; ++tries) {
        const double r = rnd.Range(rMin, rMax);
        const QPointF c(rnd.Range(2, 62), rnd.Range(2, 62));
        // A negative margin lets circles cross the edge: with radius 5.2 and margin -1.5, a centre
        // only 3.7 inside is accepted.
        if (HexInsideDistance(c) < r + margin) continue;
        bool clear = true;
        for (const auto& [q, qr] : items)
            if (std::hypot(q.x() - c.x(), q.y() - c.y()) < (r + qr) * spacing) clear = false;
        if (clear) items.push_back({c, r});
    }
    // Sorted top to bottom, so items lower in the picture are drawn later and overlap those above
    // them. Callers also take their random tones in this order.
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first.y() < b.first.y(); });
    return items;
}

void DrawRock(QPainter& p, QPointF c, double r, std::uint32_t seed, QColor light, QColor dark, QColor edge,
              double roughness, int craters, Random& rnd) {
    // One outline serves for the shadow, the body and the crater clip. It can reach past r by the
    // roughness, whereas the callers' spacing tests use r itself.
    const QPainterPath rock = RockShape(c, r, seed, roughness);
    // Shadow to the lower right.
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(0, 0, 0, 80));
    p.drawPath(rock.translated(r * 0.16 + 0.5, r * 0.2 + 0.5));
    QRadialGradient shade(c, r * 1.25, c - QPointF(r * 0.45, r * 0.5));
    shade.setColorAt(0, light);
    shade.setColorAt(1, dark);
    p.setPen(QPen(edge, std::max(0.55, r * 0.08), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shade);
    p.drawPath(rock);
    // The clip is narrowed to the rock so that craters near its rim don't spill over. Restoring
    // brings back the hex clip; otherwise the next rock would be cut to the shape of this one.
    p.save();
    p.setClipPath(rock, Qt::IntersectClip);
    for (int k = 0; k < craters; ++k) {
        const double cr = r * rnd.Range(0.16, 0.3);
        const QPointF at = c + QPointF(rnd.Range(-0.45, 0.45) * r, rnd.Range(-0.4, 0.4) * r);
        p.setPen(Qt::NoPen);
        p.setBrush(WithAlpha(dark.darker(130), 0.75));
        p.drawEllipse(at, cr, cr * 0.85);
        p.setPen(QPen(WithAlpha(light.lighter(115), 0.8), std::max(0.4, cr * 0.25)));
        p.setBrush(Qt::NoBrush);
        // Qt measures arcs in sixteenths of a degree, with negative values clockwise from three
        // o'clock. This runs from the lower right through the bottom to the left, lighting the lip
        // that faces the light from the upper left.
        p.drawArc(QRectF(at.x() - cr, at.y() - cr * 0.85, 2 * cr, 1.7 * cr), -30 * 16, -150 * 16);
    }
    p.restore();
}

QImage DrawAsteroid(int variant) {
    Canvas canvas(Frame, Frame);
    QPainter& p = canvas.Painter();
    p.setClipPath(HexPath(0));
    Random rnd(0xA57E0ull + static_cast<std::uint64_t>(variant) * 977ull);
    // One large rock and a handful of smaller ones, different in every variant.
    std::vector<std::pair<QPointF, double>> rocks;
    const double bigR = 14.5 + variant % 2 * 2.5;
    // The large rock goes in first without an edge test, so the smaller ones are fitted around it
    // and it is drawn beneath them. Where it reaches over the edge, the clip cuts it.
    rocks.push_back({QPointF(32 + rnd.Range(-7, 7), 32 + rnd.Range(-6, 6)), bigR});
    // The target includes the large rock, so variant 0 looks for three small ones and each later
    // variant for one more.
    for (int tries = 0; tries < 4000 && static_cast<int>(rocks.size()) < 4 + variant; ++tries) {
        const double r = rnd.Range(3.2, 8.0);
        const QPointF c(rnd.Range(3, 61), rnd.Range(3, 61));
        if (HexInsideDistance(c) < r + 1.5) continue;
        bool clear = true;
        for (const auto& [q, qr] : rocks)
            if (std::hypot(q.x() - c.x(), q.y() - c.y()) < r + qr + 2.0) clear = false;
        if (clear) rocks.push_back({c, r});
    }
    for (std::size_t i = 0; i < rocks.size(); ++i) {
        const auto& [c, r] = rocks[i];
        const int tone = rnd.Below(3);
        const QColor light = tone == 0 ? Rgb(190, 176, 156) : (tone == 1 ? Rgb(172, 166, 160) : Rgb(184, 160, 132));
        // The stride of 10 keeps the outline seeds of different variants apart as long as a
        // picture holds no more than ten rocks. Rocks above 6 in radius get three craters, those
        // above 4 one, and the rest none.
        DrawRock(p, c, r, 0xA5u + static_cast<std::uint32_t>(variant * 10 + i), light, Rgb(70, 60, 52),
                 Rgb(30, 24, 20), 0.2, r > 6 ? 3 : (r > 4 ? 1 : 0), rnd);
    }
    return canvas.Finish();
}

QImage DrawRough(int variant) {
    Canvas canvas(Frame, Frame);
    QPainter& p = canvas.Painter();
    p.setClipPath(HexPath(0));
    Random rnd(0x2006ull + static_cast<std::uint64_t>(variant) * 131ull);
    const auto stones = Scatter(rnd, 11 + variant * 2, 2.2, 4.6, 1.5, 1.3);
    int i = 0;
    for (const auto& [c, r] : stones) {
        const int tone = rnd.Below(3);
        const QColor light = tone == 0 ? Rgb(196, 186, 170) : (tone == 1 ? Rgb(176, 170, 160) : Rgb(200, 178, 150));
        DrawRock(p, c, r, 0x57u + static_cast<std::uint32_t>(variant * 40 + i++), light, Rgb(92, 84, 74),
                 Rgb(40, 34, 28), 0.28, 0, rnd);
    }
    // Gravel between the stones.
    for (int k = 0; k < 16; ++k) {
        const QPointF c(rnd.Range(4, 60), rnd.Range(4, 60));
        // Grains are tested against the hex edge alone, so a skipped one is not replaced and some
        // may land on a stone.
        if (HexInsideDistance(c) < 2) continue;
        p.setPen(Qt::NoPen);
        p.setBrush(Rgb(60, 52, 44, 200));
        p.drawEllipse(c, 0.75, 0.65);
    }
    return canvas.Finish();
}

// ---------------------------------------------------------------------------
// Planets: a lit sphere with a surface function of the unit normal.

using Surface = std::function<QColor(double nx, double ny, double nz)>;

// For each pixel inside the disc, the offset from the centre gives the x and y of the unit normal,
// and nz, toward the viewer, follows from its unit length. The surface function colours that
// normal, and light and rim tint are applied afterwards, so surfaces return unlit colours.
QImage DrawSphere(const Surface& surface, double radius, QColor rim) {
    Canvas canvas(Frame, Frame);
    // This is a unit vector to within rounding, pointing up, left and toward the viewer, so the
    // dot product with the normal is directly the cosine of the angle of light.
    const double lx = -0.55, ly = -0.62, lz = 0.56;
    canvas.Shade([&](double x, double y) {
        if (HexInsideDistance({x, y}) < 0) return QColor(0, 0, 0, 0);
        const double dx = (x - 32) / radius, dy = (y - 32) / radius;
        const double rr = dx * dx + dy * dy;
        if (rr > 1.0) {
            // A thin glow outside the limb.
            const double out = std::sqrt(rr) - 1.0;
            // A rim with zero alpha means no atmosphere, as for the moon. Otherwise the glow fades
            // out over 6% of the radius: 29.6 * 0.06 is about 1.8 pixels, ending at 31.4 from the
            // centre.
            if (rim.alpha() == 0 || out > 0.06) return QColor(0, 0, 0, 0);
            return WithAlpha(rim, rim.alphaF() * (1.0 - out / 0.06));
        }
        const double nz = std::sqrt(1.0 - rr);
        const double lambert = std::max(0.0, dx * lx + dy * ly + nz * lz);
        // The unlit side keeps 0.16 of its colour, and full light reaches 1.08, so the channels
        // have to be capped at 255 below.
        const double light = 0.16 + 0.92 * std::pow(lambert, 0.85);
        QColor c = surface(dx, dy, nz);
        c = QColor(std::min(255, static_cast<int>(c.red() * light)), std::min(255, static_cast<int>(c.green() * light)),
                   std::min(255, static_cast<int>(c.blue() * light)));
        // The cubed term keeps the haze at the limb: the blend is 0 at the centre, about 0.07 at
        // nz = 0.5 and 0.55 at the edge. It is added after the lighting, so it also shows on the
        // dark side.
        if (rim.alpha() > 0) c = Mix(c, rim, 0.55 * std::pow(1.0 - nz, 3.0));
        return c;
    });
    return canvas.Finish();
}

QImage DrawPlanet(int index) {
    switch (index) {
    case GreenPlanet:
        return DrawSphere(
            [](double x, double y, double z) {
                // Like the other planets, this samples noise on the three-dimensional normal, so
                // the pattern narrows toward the limb as on a real ball and has no seam.
                const double n = FractalNoise(x * 2.2, y * 2.2 + 4, z * 2.2, 0x6EEu, 4);
                const double band = 0.5 + 0.5 * std::sin(y * 9.0 + n * 5.0);
                return Mix(Mix(Rgb(40, 112, 56), Rgb(120, 190, 90), n), Rgb(70, 150, 110), band * 0.4);
            },
            29.6, Rgb(150, 230, 160, 160));
    case LifePlanet:
        return DrawSphere(
            [](double x, double y, double z) {
                const double land = FractalNoise(x * 1.8 + 1, y * 1.8, z * 1.8, 0x11FEu, 5);
                const double cloud = FractalNoise(x * 3.0, y * 5.0, z * 3.0 + 7, 0xC10Du, 4);
                QColor c = land > 0.52 ? Mix(Rgb(58, 130, 48), Rgb(150, 128, 72), SmoothStep(0.58, 0.7, land))
                                       : Mix(Rgb(18, 58, 150), Rgb(40, 104, 196), SmoothStep(0.3, 0.52, land));
                // The caps are set before the clouds are mixed in, so clouds also pass over the
                // ice.
                if (std::abs(y) > 0.84) c = Rgb(236, 242, 250);  // ice caps
                return Mix(c, Rgb(250, 252, 255), SmoothStep(0.56, 0.72, cloud) * 0.85);
            },
            29.6, Rgb(140, 200, 255, 200));
    case Moon:
        return DrawSphere(
            [](double x, double y, double z) {
                double v = 0.55 + 0.35 * FractalNoise(x * 3 + 2, y * 3, z * 3, 0x300u, 4);
                // Craters: darker floors with a lit rim.
                Random rnd(0x3003ull);
                for (int k = 0; k < 14; ++k) {
                    // Keeping cz at 0.1 or more puts the crater centres on the visible half and
                    // keeps the length away from zero for the division below.
                    double cx = rnd.Range(-1, 1), cy = rnd.Range(-1, 1), cz = rnd.Range(0.1, 1);
                    const double l = std::sqrt(cx * cx + cy * cy + cz * cz);
                    cx /= l;
                    cy /= l;
                    cz /= l;
                    const double size = rnd.Range(0.1, 0.28);
                    // Rounding can push the dot product just past 1, where acos would return NaN,
                    // hence the clamp. The distance is an angle, so craters look squashed near the
                    // limb. A size of 0.2 has its floor out to 0.16 and its rim from there to 0.2.
                    const double dist = std::acos(std::clamp(x * cx + y * cy + z * cz, -1.0, 1.0));
                    if (dist < size * 0.8)
                        v *= 0.78;
                    else if (dist < size)
                        v *= 1.15;
                }
                const int g = std::clamp(static_cast<int>(v * 230), 0, 255);
                return Rgb(g, g, std::min(255, g + 6));
            },
            27.0, QColor(0, 0, 0, 0));
    case RedPlanet:
        return DrawSphere(
            [](double x, double y, double z) {
                const double n = FractalNoise(x * 2.4 + 3, y * 2.4, z * 2.4, 0x2EDu, 5);
                QColor c = Mix(Rgb(150, 58, 30), Rgb(222, 120, 60), n);
                if (n < 0.38) c = Mix(c, Rgb(96, 40, 26), 0.6);
                // Only the upper pole gets a cap, because negative y is up.
                if (y < -0.86) c = Rgb(240, 232, 226);
                return c;
            },
            29.6, Rgb(240, 170, 130, 110));
    default:  // YellowPlanet: a banded gas giant
        return DrawSphere(
            [](double x, double y, double z) {
                // The higher frequency in y stretches the noise into horizontal streaks that
                // follow the bands.
                const double n = FractalNoise(x * 1.5, y * 7.0, z * 1.5, 0x7E11u, 3);
                const double band = 0.5 + 0.5 * std::sin(y * 13.0 + n * 3.5);
                QColor c = Mix(Rgb(214, 168, 70), Rgb(250, 226, 140), band);
                // A storm spot.
                const double sx = x - 0.32, sy = (y - 0.3) * 1.8;
                // The 1.8 factor flattens the spot into an ellipse about 0.17 wide and 0.10 high,
                // measured as half axes in units of the planet's radius.
                if (sx * sx + sy * sy < 0.03 && z > 0) c = Mix(c, Rgb(196, 110, 50), 0.8);
                return c;
            },
            29.6, Rgb(255, 230, 160, 110));
    }
}

// ---------------------------------------------------------------------------
// Woods: trees seen from above.

struct TreePalette {
    // The first four colours shade the crowns; `under` is a translucent ground tint that only
    // heavy woods paint.
    QColor edge, dark, mid, light, under;
    bool snow;
};

QPainterPath Canopy(QPointF c, double r, Random& rnd) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(c, r * 0.62, r * 0.62);
    const int lobes = 5 + rnd.Below(3);
    const double turn = rnd.Range(0, 2 * Pi);
    for (int k = 0; k < lobes; ++k) {
        const double a = turn + 2 * Pi * k / lobes;
        const double lr = r * rnd.Range(0.36, 0.48);
        QPainterPath lobe;
        // Each lobe's centre is set in by its own radius, so it just touches the circle of radius
        // r and the crown never grows beyond it. The spacing and margins used by Scatter therefore
        // hold for the drawn shape.
        lobe.addEllipse(c + QPointF(std::cos(a), std::sin(a)) * (r - lr), lr, lr);
        // Uniting the lobes removes the inner edges, so the pen in DrawTree follows only the
        // outside of the crown.
        path = path.united(lobe);
    }
    return path.simplified();
}

void DrawTree(QPainter& p, QPointF c, double r, const TreePalette& pal, Random& rnd) {
    const QPainterPath canopy = Canopy(c, r, rnd);
    p.setPen(Qt::NoPen);
    p.setBrush(Rgb(0, 0, 0, 95));
    p.drawPath(canopy.translated(1.3, 1.6));
    QRadialGradient shade(c, r * 1.15, c - QPointF(r * 0.4, r * 0.45));
    shade.setColorAt(0, pal.light);
    shade.setColorAt(0.55, pal.mid);
    shade.setColorAt(1, pal.dark);
    p.setPen(QPen(pal.edge, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shade);
    p.drawPath(canopy);
    p.save();
    // Keeps the snow and leaf dabs on this crown; the matching restore returns to the hex clip for
    // the next tree.
    p.setClipPath(canopy, Qt::IntersectClip);
    if (pal.snow) {
        // Snow lies on the upper-left of every lobe.
        p.setPen(Qt::NoPen);
        p.setBrush(Rgb(244, 248, 252, 235));
        for (int k = 0; k < 4; ++k) {
            const QPointF at = c + QPointF(rnd.Range(-0.6, 0.25) * r, rnd.Range(-0.6, 0.25) * r);
            p.drawEllipse(at, r * rnd.Range(0.22, 0.34), r * rnd.Range(0.16, 0.26));
        }
    } else {
        // Leaf clusters: small lighter dabs.
        p.setPen(Qt::NoPen);
        p.setBrush(WithAlpha(pal.light, 0.55));
        for (int k = 0; k < 3; ++k) {
            const QPointF at = c + QPointF(rnd.Range(-0.55, 0.2) * r, rnd.Range(-0.55, 0.2) * r);
            p.drawEllipse(at, r * 0.16, r * 0.14);
        }
    }
    p.restore();
}

QImage DrawWoods(bool heavy, bool snow, int variant) {
    Canvas canvas(Frame, Frame);
    const std::uint64_t seed = (heavy ? 0x4EA7ull : 0x1167ull) + (snow ? 0x5000ull : 0) + variant * 1013ull;
    Random rnd(seed);
    const TreePalette pal =
        snow ? TreePalette{Rgb(14, 34, 28), Rgb(26, 56, 46), Rgb(44, 84, 66), Rgb(96, 130, 110), Rgb(150, 168, 178, 120), true}
             : TreePalette{Rgb(6, 34, 6), Rgb(12, 60, 14), Rgb(34, 108, 30), Rgb(124, 184, 72), Rgb(8, 46, 8, 130), false};
    if (heavy) {
        // Dense undergrowth between the crowns.
        const std::uint32_t nseed = static_cast<std::uint32_t>(seed);
        canvas.Shade([&](double x, double y) {
            const double inside = HexInsideDistance({x, y});
            if (inside < -Bleed) return QColor(0, 0, 0, 0);
            const double n = FractalNoise(x / 6.0, y / 6.0, 1.0, nseed, 2);
            // Noise from 0 to 1 varies the tint from 0.7 to 1.3 times its own alpha, leaving
            // patches of ground showing through.
            return WithAlpha(pal.under, pal.under.alphaF() * (0.7 + 0.6 * n));
        });
    }
    QPainter& p = canvas.Painter();
    p.setClipPath(HexPath(heavy ? Bleed : 0));
    // Heavy woods overlap their crowns and let them cross the edge by up to 1.5, so adjoining
    // hexes merge into one forest, and they clip with the bleed for the same reason. Light woods
    // keep the crowns apart and 1 pixel inside.
    const auto trees = heavy ? Scatter(rnd, 22, 5.2, 7.6, -1.5, 0.78) : Scatter(rnd, 6, 5.8, 8.0, 1.0, 1.2);
    for (const auto& [c, r] : trees) {
        TreePalette own = pal;
        // Mixed stands: some crowns bluer, some more olive.
        const int kind = rnd.Below(3);
        // The comma joins both assignments under the one condition. `own` is a copy for each tree,
        // so a tint does not carry over to the next one, and snow keeps the plain palette.
        if (!snow && kind == 1) own.mid = Rgb(26, 88, 44), own.light = Rgb(80, 150, 84);
        if (!snow && kind == 2) own.mid = Rgb(52, 98, 22), own.light = Rgb(130, 168, 60);
        DrawTree(p, c, r, own, rnd);
    }
    return canvas.Finish();
}

}  // namespace

// The index must be a valid position in the group's picture list, because the entry is looked up
// for every group. Groups whose pictures depend on sides, strength or position use its tag; the
// others use the index as a variant, so the order of the list determines what is drawn.
QImage DrawTerrainPicture(TerrainGroup group, int index) {
    const CataloguePicture& picture = GroupInfo(group).Pictures[static_cast<std::size_t>(index)];
    switch (group) {
    case TerrainGroup::Water: {
        Canvas canvas(Frame, Frame);
        PaintWater(canvas, 0x3A7E2u + static_cast<std::uint32_t>(index) * 53u, index);
        return canvas.Finish();
    }
    case TerrainGroup::Creek: return DrawCreek(picture.Tag, index);
    case TerrainGroup::Arrow: return DrawArrow(picture.Tag);
    case TerrainGroup::Atmosphere: return DrawAtmosphere(picture.Tag);
    case TerrainGroup::Concrete: return DrawConcrete(index);
    case TerrainGroup::Hill: return DrawHill(index);
    case TerrainGroup::Elevation: return DrawElevation(picture.Tag);
    case TerrainGroup::Asteroid: return DrawAsteroid(index);
    case TerrainGroup::Rough: return DrawRough(index);
    case TerrainGroup::Road: return DrawRoad(picture.Tag);
    case TerrainGroup::Planet: return DrawPlanet(index);
    case TerrainGroup::HeavyWoodsNormal: return DrawWoods(true, false, index);
    case TerrainGroup::LightWoodsNormal: return DrawWoods(false, false, index);
    case TerrainGroup::HeavyWoodsSnow: return DrawWoods(true, true, index);
    case TerrainGroup::LightWoodsSnow: return DrawWoods(false, true, index);
    }
    // Reached only for a group value with no case above; the caller then gets a null image.
    return QImage();
}

QImage DrawOutline(OutlineColour colour, OutlinePart part) {
    // Upper edges (sides 6, 1, 2), plus side 5 on the left or side 3 on the
    // right. The line lies inside the hex along each edge it draws.
    Canvas canvas(Frame, Frame);
    QPainter& p = canvas.Painter();
    p.setClipPath(HexPath(0));
    QPainterPath edges;
    if (part == OutlinePart::Left) {
        // Side n joins corners n - 1 and n, with corner 6 wrapping to 0, so 4 to 5 is side 5 and 5
        // to 0 is side 6.
        edges.moveTo(HexCorner(4));
        edges.lineTo(HexCorner(5));
    } else {
        edges.moveTo(HexCorner(5));
    }
    edges.lineTo(HexCorner(0));
    edges.lineTo(HexCorner(1));
    edges.lineTo(HexCorner(2));
    if (part == OutlinePart::Right) edges.lineTo(HexCorner(3));
    const QColor ink = colour == OutlineColour::White ? Rgb(255, 255, 255, 235) : Rgb(0, 0, 0, 235);
    // The pen is centred on the edge and the clip removes its outer half, leaving a 1.3 pixel line
    // inside. Because the edges form one path, the mitred joins keep the corners sharp, and the
    // square caps carry the ends fully into their corners.
    p.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(edges);
    return canvas.Finish();
}

}  // namespace art
