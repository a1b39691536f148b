#pragma once
// Shared pieces of the artwork generator: the hex geometry of the 64 x 64
// picture frame, a supersampled drawing canvas, a seeded random source and
// value noise for textures, and PNG output. Everything here is deterministic:
// the same program gives byte-identical pictures on every run.

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace art {

inline constexpr int Frame = 64;      // every catalogue picture is Frame x Frame
inline constexpr int Supersample = 4; // drawn this many times larger, then box-filtered down

// Hex geometry in the 64 x 64 frame. Corners 0 to 5 clockwise from the top
// left: (16,0), (48,0), (64,32), (48,64), (16,64), (0,32). Side n (1 top, 2
// upper right, ... 6 upper left) runs clockwise from corner n - 1 to the
// first corner of the next side.
QPointF HexCorner(int index);
// The two ends of side n, clockwise.
std::pair<QPointF, QPointF> SideEnds(int side);
QPointF SideMidpoint(int side);
// Centre of the neighbouring hex across side n, relative to this hex's centre.
QPointF NeighbourOffset(int side);
inline QPointF HexCentre() { return {32.0, 32.0}; }
// The hex, grown outward by about `grow` pixels (negative shrinks it), moved by `offset`.
QPolygonF HexPolygon(double grow = 0.0, QPointF offset = {});
QPainterPath HexPath(double grow = 0.0, QPointF offset = {});
// Unit vector from the centre toward the midpoint of side n.
QPointF SideDirection(int side);
// Signed distance of p from the hex boundary: positive inside.
double HexInsideDistance(QPointF p);

// xorshift64* generator seeded from a text, so every picture has its own stream.
class Random {
public:
    explicit Random(std::uint64_t seed);
    explicit Random(const std::string& name);
    std::uint64_t NextBits();
    double Next();                         // [0, 1)
    double Range(double low, double high); // [low, high)
    int Below(int n);                      // 0 .. n - 1
private:
    std::uint64_t state_;
};
std::uint64_t HashText(const std::string& text);

// Smooth value noise in [0, 1] and its fractal sum (also in [0, 1]).
double ValueNoise(double x, double y, double z, std::uint32_t seed);
double FractalNoise(double x, double y, double z, std::uint32_t seed, int octaves);

double Clamp01(double v);
double SmoothStep(double edge0, double edge1, double x);
QColor Mix(const QColor& a, const QColor& b, double t);
QColor WithAlpha(const QColor& c, double alpha);

// A drawing surface of width x height logical pixels held `super` times
// larger. Painter() draws in logical coordinates with anti-aliasing; Shade()
// blends a colour function over every fine pixel; Finish() box-filters the
// result down to the logical size as straight (non-premultiplied) ARGB32.
class Canvas {
public:
    Canvas(int width, int height, int super = Supersample);
    ~Canvas();
    QPainter& Painter();
    // colour(x, y) at each fine pixel centre (logical coordinates), composed over what is there.
    void Shade(const std::function<QColor(double x, double y)>& colour);
    QImage Finish();
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    void EndPainter();
    int width_, height_, super_;
    QImage big_;
    std::unique_ptr<QPainter> painter_;
};

// Object pictures: every pixel that the drawing covers at least half becomes
// opaque in its own colour, every other pixel the key colour RGB(255, 128, 128).
QImage OnKeyColour(const QImage& drawn);
inline const QColor KeyColour(255, 128, 128);

// Fonts: DejaVu Sans, loaded from its file so the look does not depend on the
// system's font configuration.
void LoadFonts();
QFont ArtFont(double pixelSize, bool bold = true);
// Text outline centred on `centre`, as a path (fill it, stroke it for a halo).
QPainterPath CentredText(const QString& text, const QFont& font, QPointF centre);

// Writes a PNG (creating folders), with a fixed resolution and no text chunks.
bool SavePng(const QImage& image, const std::string& path);

}  // namespace art
