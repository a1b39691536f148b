/*
 * Supplies the hex geometry, repeatable noise, drawing surface, fonts and file output that
 * pictures are built from. The geometry rests on one corner table, so a change there moves the
 * midpoints, neighbour offsets and distances with it. A picture is painted or shaded on an
 * enlarged Canvas, averaged down by Finish, put on the key colour where needed and written by
 * SavePng. Painting and direct pixel access take turns on the same image, so the painter is closed
 * before pixels are touched. The font family is shared state: LoadFonts sets it and ArtFont reads
 * it, so loading comes first.
 */
#include "ArtCommon.h"

#include "HexSides.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace art {

namespace {
// The clockwise order matters: SideEnds takes neighbouring entries as the ends of a side, and
// HexInsideDistance relies on it for the sign of its normals.
constexpr double Corners[6][2] = {{16, 0}, {48, 0}, {64, 32}, {48, 64}, {16, 64}, {0, 32}};
QString g_family = QStringLiteral("DejaVu Sans");
}  // namespace

QPointF HexCorner(int index) { return {Corners[index][0], Corners[index][1]}; }

// A digit that names no side falls back to the top side instead of failing. Side 2 gives corners 1
// and 2, which are (48,0) and (64,32).
std::pair<QPointF, QPointF> SideEnds(int side) {
    const Side first = SideFromDigit(side).value_or(Side::Top);
    return {HexCorner(SideDigit(first) - 1), HexCorner(SideDigit(Rotate(first, 1)) - 1)};
}

QPointF SideMidpoint(int side) {
    const auto [a, b] = SideEnds(side);
    return (a + b) / 2.0;
}

// The shared side lies halfway between the two centres, hence the doubling. Side 2 has its
// midpoint at (56,16), which is (24,-16) from the centre, so the neighbour is at (48,-32).
QPointF NeighbourOffset(int side) { return (SideMidpoint(side) - HexCentre()) * 2.0; }

QPointF SideDirection(int side) {
    const QPointF d = SideMidpoint(side) - HexCentre();
    return d / std::hypot(d.x(), d.y());
}

QPolygonF HexPolygon(double grow, QPointF offset) {
    // Grow every side outward by `grow` along its normal: scale about the
    // centre by the ratio of the inradii (the sides are not all equally far
    // from the centre, so this is exact only on the slanted ones; close enough
    // for sub-pixel bleeds).
    const double scale = 1.0 + grow / 28.62;
    // 28.62 is the distance from the centre to a slanted side. Top and bottom are 32 away, so with
    // `grow` 1 they move out by about 1.12 pixels.
    QPolygonF polygon;
    for (int i = 0; i < 6; ++i) {
        const QPointF c = HexCorner(i) - HexCentre();
        polygon << HexCentre() + c * scale + offset;
    }
    // Repeating the first corner closes the outline, so the polygon holds seven points.
    polygon << polygon.first();
    return polygon;
}

QPainterPath HexPath(double grow, QPointF offset) {
    QPainterPath path;
    path.addPolygon(HexPolygon(grow, offset));
    path.closeSubpath();
    return path;
}

// Takes the smallest signed distance to the six side lines; the centre gives about 28.62. Outside,
// near a corner, this is the distance to a line and can be less than the distance to the corner
// itself.
double HexInsideDistance(QPointF p) {
    double best = 1e9;
    for (Side each : AllSides) {
        const auto [a, b] = SideEnds(SideDigit(each));
        const QPointF e = b - a;
        const double len = std::hypot(e.x(), e.y());
        // Inward normal of a clockwise polygon in y-down coordinates.
        const QPointF n(-e.y() / len, e.x() / len);
        best = std::min(best, (p.x() - a.x()) * n.x() + (p.y() - a.y()) * n.y());
    }
    return best;
}

// ---------------------------------------------------------------------------

std::uint64_t HashText(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    // Reading bytes as unsigned keeps values above 127 from being sign-extended into the upper
    // bits of the hash.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h ? h : 1;
}

// A zero state would stay zero through every shift and xor and yield nothing but zeros, so a zero
// seed is replaced.
Random::Random(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
Random::Random(const std::string& name) : Random(HashText(name)) {}

std::uint64_t Random::NextBits() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    // The multiplication scrambles the returned value but is not stored, so the state itself
    // advances by the shifts alone.
    return state_ * 2685821657736338717ull;
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2 to the 53rd, so the
// largest result stays just below 1.
double Random::Next() { return static_cast<double>(NextBits() >> 11) * (1.0 / 9007199254740992.0); }
double Random::Range(double low, double high) { return low + (high - low) * Next(); }
// `n` must be positive: zero would divide by zero, and a negative value would turn into a huge
// unsigned one.
int Random::Below(int n) { return static_cast<int>(NextBits() % static_cast<std::uint64_t>(n)); }

namespace {
// Hashes a grid point to a fixed value from 0 to 1, both included. The casts to unsigned make
// negative coordinates wrap in a defined way.
double Lattice(int x, int y, int z, std::uint32_t seed) {
    std::uint32_t h = seed * 0x27d4eb2du;
    h ^= static_cast<std::uint32_t>(x) * 0x8da6b343u;
    h ^= static_cast<std::uint32_t>(y) * 0xd8163841u;
    h ^= static_cast<std::uint32_t>(z) * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return static_cast<double>(h & 0xFFFFFFu) / static_cast<double>(0xFFFFFFu);
}
// The slope is zero at 0 and 1, so neighbouring noise cells meet without a visible crease.
double Fade(double t) { return t * t * (3.0 - 2.0 * t); }
}  // namespace

double ValueNoise(double x, double y, double z, std::uint32_t seed) {
    // Rounding down rather than toward zero keeps cells even across the origin: -0.25 falls in
    // cell -1 with fraction 0.75.
    const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
    const double tx = Fade(x - fx), ty = Fade(y - fy), tz = Fade(z - fz);
    auto lerp = [](double a, double b, double t) { return a + (b - a) * t; };
    double c[2][2];
    for (int dz = 0; dz < 2; ++dz)
        for (int dy = 0; dy < 2; ++dy)
            c[dz][dy] = lerp(Lattice(ix, iy + dy, iz + dz, seed), Lattice(ix + 1, iy + dy, iz + dz, seed), tx);
    return lerp(lerp(c[0][0], c[0][1], ty), lerp(c[1][0], c[1][1], ty), tz);
}

double FractalNoise(double x, double y, double z, std::uint32_t seed, int octaves) {
    double sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * ValueNoise(x, y, z, seed + static_cast<std::uint32_t>(i) * 101u);
        total += weight;
        weight *= 0.5;
        x *= 2.03;
        y *= 2.03;
        z *= 2.03;
    }
    return sum / total;
}

double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

double SmoothStep(double edge0, double edge1, double x) {
    // The edges must differ. They may be reversed for a falling ramp: edges 4 and 0 with x = 1
    // give t = 0.75 and a result of about 0.84.
    const double t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    t = Clamp01(t);
    auto m = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()), m(a.alpha(), b.alpha()));
}

QColor WithAlpha(const QColor& c, double alpha) {
    QColor r = c;
    // Replaces the colour's alpha instead of multiplying it; 0.5 becomes 128.
    r.setAlpha(static_cast<int>(std::lround(Clamp01(alpha) * 255.0)));
    return r;
}

// ---------------------------------------------------------------------------

Canvas::Canvas(int width, int height, int super)
    : width_(width), height_(height), super_(super),
      big_(width * super, height * super, QImage::Format_ARGB32_Premultiplied) {
    // A new QImage holds undefined pixels, so it must be cleared before anything is blended over
    // it.
    big_.fill(Qt::transparent);
}

Canvas::~Canvas() { EndPainter(); }

// The painter is made on demand and scaled to logical units. Shade and Finish destroy it, so a
// reference obtained earlier is then dangling, and the next call starts with default pen, brush,
// clip and transform.
QPainter& Canvas::Painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&big_);
        painter_->setRenderHint(QPainter::Antialiasing, true);
        painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter_->scale(super_, super_);
    }
    return *painter_;
}

void Canvas::EndPainter() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

void Canvas::Shade(const std::function<QColor(double x, double y)>& colour) {
    EndPainter();
    const double step = 1.0 / super_;
    for (int y = 0; y < big_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(big_.scanLine(y));
        for (int x = 0; x < big_.width(); ++x) {
            // The half steps sample pixel centres: at four times enlargement the first sample lies
            // at 0.125.
            const QColor c = colour((x + 0.5) * step, (y + 0.5) * step);
            const int a = c.alpha();
            if (a == 0) continue;
            const QRgb under = line[x];
            // Source-over in premultiplied form.
            auto over = [&](int src, int dst) { return (src * a + 127) / 255 + (dst * (255 - a) + 127) / 255; };
            line[x] = qRgba(over(c.red(), qRed(under)), over(c.green(), qGreen(under)), over(c.blue(), qBlue(under)),
                            a + (qAlpha(under) * (255 - a) + 127) / 255);
        }
    }
}

QImage Canvas::Finish() {
    EndPainter();
    QImage out(width_, height_, QImage::Format_ARGB32);
    const int n = super_ * super_;
    for (int y = 0; y < height_; ++y) {
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width_; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < super_; ++sy) {
                const auto* src = reinterpret_cast<const QRgb*>(big_.constScanLine(y * super_ + sy));
                for (int sx = 0; sx < super_; ++sx) {
                    const QRgb p = src[x * super_ + sx];
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                    a += qAlpha(p);
                }
            }
            // Average in premultiplied form, then un-premultiply.
            const int alpha = (a + n / 2) / n;
            if (alpha == 0) {
                dst[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            // Dividing by the summed alpha, not the rounded average, keeps edge colours true. With
            // 8 of 16 fine pixels opaque white, both sums are 2040, so the result is full white at
            // alpha 128 with no dark fringe.
            auto straight = [&](int sum) { return std::min(255, (sum * 255 + a / 2) / a); };
            dst[x] = qRgba(straight(r), straight(g), straight(b), alpha);
        }
    }
    out.setDotsPerMeterX(3780);
    out.setDotsPerMeterY(3780);
    return out;
}

QImage OnKeyColour(const QImage& drawn) {
    QImage out = drawn.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = KeyColour.rgb();
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            QRgb value = qAlpha(p) >= 128 ? qRgb(qRed(p), qGreen(p), qBlue(p)) : key;
            // The key colour marks "not drawn"; a drawn pixel must never match it.
            if (qAlpha(p) >= 128 && value == key) value = qRgb(254, 128, 128);
            line[x] = value | 0xFF000000u;
        }
    }
    // The key also fills the top-left pixel: the object control reads it as the transparent colour.
    out.setPixel(0, 0, key);
    return out;
}

// ---------------------------------------------------------------------------

void LoadFonts() {
    static bool loaded = false;
    if (loaded) return;
    // Set before the attempt, so a font that fails to load is not tried again and the default
    // family name remains.
    loaded = true;
    for (const char* file : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(file));
        if (id >= 0) {
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty()) g_family = families.first();
        }
    }
}

QFont ArtFont(double pixelSize, bool bold) {
    QFont font(g_family);
    // Qt wants a whole pixel size above zero, so 12.5 becomes 13 and tiny sizes become 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without font merging, a missing glyph is not borrowed from another installed font, which
    // would make pictures differ between machines.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoFontMerging));
    font.setKerning(true);
    return font;
}

QPainterPath CentredText(const QString& text, const QFont& font, QPointF centre) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Centres the visible outline rather than the baseline or advance width, so text with
    // descenders is also centred by its ink.
    const QRectF box = path.boundingRect();
    path.translate(centre - box.center());
    return path;
}

bool SavePng(const QImage& image, const std::string& path) {
    const QString file = QString::fromStdString(path);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QImage copy = image;
    copy.setDotsPerMeterX(3780);
    copy.setDotsPerMeterY(3780);
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed save
    // leaves an existing picture untouched. A folder that could not be created shows up as a
    // failed open.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    // The low quality value asks for strong compression; PNG is lossless, so the pixels do not
    // change.
    if (!copy.save(&out, "PNG", 9)) return false;
    return out.commit();
}

}  // namespace art
