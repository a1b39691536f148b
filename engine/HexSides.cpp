#include "HexSides.h"

#include "basMap.h"

#include <cmath>
#include <cstdlib>

namespace {

// Cube coordinates of a hex: q runs along the columns, r down the map, and
// q + r + s = 0. Every move to a neighbour changes two of them by one.
struct Cube {
    std::int32_t q = 0;
    std::int32_t r = 0;
    std::int32_t s() const { return -q - r; }
};

// Column X - 1 is q; an odd battlefield column has an even q and stands
// higher, so going right from it the rows of the cube grid shift up.
Cube ToCube(HexCoord hex) {
    const std::int32_t q = hex.X - 1;
    const std::int32_t row = hex.Y - 1;
    return {q, row - (q - (q & 1)) / 2};
}

HexCoord FromCube(Cube cube) {
    const std::int32_t row = cube.r + (cube.q - (cube.q & 1)) / 2;
    return {cube.q + 1, row + 1};
}

// The cube step across each side, in side order 1 to 6.
constexpr std::array<Cube, 6> kSideSteps{{{0, -1}, {1, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}}};

Cube Step(Side side) { return kSideSteps[static_cast<std::size_t>(SideDigit(side) - 1)]; }

// The cube hex nearest a point given in fractional cube coordinates.
Cube RoundCube(double q, double r, double s) {
    double rq = std::round(q), rr = std::round(r), rs = std::round(s);
    const double dq = std::abs(rq - q), dr = std::abs(rr - r), ds = std::abs(rs - s);
    if (dq > dr && dq > ds) {
        rq = -rr - rs;
    } else if (dr > ds) {
        rr = -rq - rs;
    }
    return {static_cast<std::int32_t>(rq), static_cast<std::int32_t>(rr)};
}

}  // namespace

std::optional<HexCoord> Neighbour(std::int32_t W, std::int32_t H, std::int32_t X, std::int32_t Y, Side side) {
    const Cube from = ToCube({X, Y});
    const Cube step = Step(side);
    const HexCoord to = FromCube({from.q + step.q, from.r + step.r});
    if (to.X < 1 || to.X > W || to.Y < 1 || to.Y > H) return std::nullopt;
    return to;
}

std::optional<HexCoord> Neighbour(const Battlefield& battlefield, std::int32_t X, std::int32_t Y, Side side) {
    return Neighbour(battlefield.TotalWidth, battlefield.TotalHeight, X, Y, side);
}

std::optional<Side> SideTowards(HexCoord from, HexCoord to) {
    const Cube a = ToCube(from), b = ToCube(to);
    for (Side side : AllSides) {
        const Cube step = Step(side);
        if (a.q + step.q == b.q && a.r + step.r == b.r) return side;
    }
    return std::nullopt;
}

namespace {

// A cube step as a way between centres: a column is 3/2 radii across, and a
// step of r moves a whole hex height (two half heights) down, a step of q half of one.
CentreWay WayOfStep(std::int64_t q, std::int64_t r) { return {3 * q, 2 * r + q}; }

}  // namespace

CentreWay WayBetween(HexCoord from, HexCoord to) {
    const Cube a = ToCube(from), b = ToCube(to);
    return WayOfStep(static_cast<std::int64_t>(b.q) - a.q, static_cast<std::int64_t>(b.r) - a.r);
}

CentreWay WayOfSide(Side side) {
    const Cube step = Step(side);
    return WayOfStep(step.q, step.r);
}

std::int32_t HexDistance(HexCoord a, HexCoord b) {
    const Cube ca = ToCube(a), cb = ToCube(b);
    const std::int32_t dq = std::abs(ca.q - cb.q), dr = std::abs(ca.r - cb.r), ds = std::abs(ca.s() - cb.s());
    return (dq + dr + ds) / 2;
}

HexCoord Translated(HexCoord hex, HexCoord from, HexCoord to) {
    const Cube h = ToCube(hex), a = ToCube(from), b = ToCube(to);
    return FromCube({h.q + b.q - a.q, h.r + b.r - a.r});
}

namespace {

// The line with the start and the end moved by `nudge` times a tiny step, so
// that no point of it lies exactly between two hexes.
std::vector<HexCoord> NudgedLine(HexCoord a, HexCoord b, double nudge) {
    const std::int32_t n = HexDistance(a, b);
    std::vector<HexCoord> line;
    line.reserve(static_cast<std::size_t>(n) + 1);
    const Cube ca = ToCube(a), cb = ToCube(b);
    // The nudge moves the whole segment by far less than a hex, so only the
    // points that lie exactly between two hexes are decided by it, and always
    // towards the same side.
    const double kNudgeQ = 1e-6 * nudge, kNudgeR = 2e-6 * nudge;
    const double q0 = ca.q + kNudgeQ, r0 = ca.r + kNudgeR, s0 = ca.s() - kNudgeQ - kNudgeR;
    const double q1 = cb.q + kNudgeQ, r1 = cb.r + kNudgeR, s1 = cb.s() - kNudgeQ - kNudgeR;
    for (std::int32_t i = 0; i <= n; ++i) {
        const double t = n == 0 ? 0.0 : static_cast<double>(i) / n;
        line.push_back(FromCube(RoundCube(q0 + (q1 - q0) * t, r0 + (r1 - r0) * t, s0 + (s1 - s0) * t)));
    }
    return line;
}

}  // namespace

std::vector<HexCoord> HexLine(HexCoord a, HexCoord b) { return NudgedLine(a, b, 1.0); }

std::vector<HexCoord> HexLine(HexCoord a, HexCoord b, std::int32_t W, std::int32_t H) {
    std::vector<HexCoord> line = NudgedLine(a, b, 1.0);
    for (const HexCoord& hex : line) {
        if (hex.X < 1 || hex.X > W || hex.Y < 1 || hex.Y > H) return NudgedLine(a, b, -1.0);
    }
    return line;
}
