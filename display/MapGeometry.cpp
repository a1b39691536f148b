/*
 * Converts between hexes and twips, and fits the scroll bars, with functions that keep no state.
 * Callers first make a ZoomGeometry from a scale or level and pass it to the rest. HexSquare is
 * the base of the placement: labels, cursor, centres and corners are offsets from it, so a change
 * there moves them all. HexAtMapPoint and HexesMeeting do not call it but invert the same layout,
 * and must be kept in step with it. Positions are 64-bit, as products of hex counts and sizes can
 * outgrow 32 bits.
 */
#include "MapGeometry.h"

#include "basMap.h"

#include <algorithm>
#include <cmath>

ZoomGeometry GeometryForScale(std::int32_t s) {
    ZoomGeometry g;
    g.s = s;
    // Since d is a multiple of 64, the divisions below are exact: s = 15 gives d = 960, c = 720, h
    // = 480 and q = 240.
    g.d = 64 * s;
    g.c = 3 * g.d / 4;
    g.h = g.d / 2;
    g.q = g.d / 4;
    return g;
}

ZoomGeometry GeometryForLevel(const Battlefield& m, std::int32_t level) {
    // Levels outside the table are held at its ends, so 0 reads as 1 and 12 as 11.
    level = std::clamp(level, 1, 11);
    return GeometryForScale(m.ZoomHexSizes[level]);
}

std::int64_t MapWidth(const ZoomGeometry& g, std::int32_t W) {
    // Neighbouring columns overlap by q, so each adds only c and the last one's overhang adds q:
    // 10 columns at s = 15 take 240 + 7200 = 7440 twips.
    return W > 0 ? g.q + static_cast<std::int64_t>(W) * g.c : 0;
}

std::int64_t MapHeight(const ZoomGeometry& g, std::int32_t H) { return H > 0 ? static_cast<std::int64_t>(H) * g.d : 0; }

std::int64_t WholeMapHeight(const ZoomGeometry& g, std::int32_t W, std::int32_t H) {
    return MapHeight(g, H) + (W >= 2 && H > 0 ? g.h : 0);
}

TwipRect HexSquare(const ZoomGeometry& g, std::int32_t X, std::int32_t Y) {
    TwipRect r;
    r.Left = static_cast<std::int64_t>(X - 1) * g.c;
    // At s = 15, hex (2, 1) has its left at 720 and its top at 480.
    r.Top = static_cast<std::int64_t>(Y - 1) * g.d + (X % 2 == 0 ? g.h : 0);
    r.Width = g.d;
    r.Height = g.d;
    return r;
}

std::int64_t HorizontalBorderTop(const ZoomGeometry& g, std::int32_t k, std::int32_t SubmapHeight) {
    return static_cast<std::int64_t>(k) * SubmapHeight * g.d;
}

std::int64_t VerticalBorderLeft(const ZoomGeometry& g, std::int32_t k, std::int32_t SubmapStride) {
    // This is the centre line of column k * SubmapStride: with k = 1, stride 15 and s = 15 it is
    // 10800 - 240 = 10560, the same as 14 * 720 + 480.
    return static_cast<std::int64_t>(k) * SubmapStride * g.c - g.q;
}

std::int64_t HexNumberTop(const ZoomGeometry& g, std::int32_t X, std::int32_t Y) {
    return HexSquare(g, X, Y).Top + g.d / 16;
}

std::int64_t ElevationLabelBottom(const ZoomGeometry& g, std::int32_t X, std::int32_t Y) {
    return HexSquare(g, X, Y).Top + g.d - g.d / 32;
}

std::int64_t ElevationLabelTop(const ZoomGeometry& g, std::int32_t X, std::int32_t Y, std::int64_t labelHeight) {
    return ElevationLabelBottom(g, X, Y) - labelHeight;
}

std::int64_t CursorSize(const ZoomGeometry& g) { return 69LL * g.s; }

TwipPoint HexPlace(const ZoomGeometry& g, std::int32_t c, std::int32_t r) {
    const TwipRect square = HexSquare(g, c + 1, r + 1);
    return TwipPoint{square.Left, square.Top};
}

TwipPoint CursorPlace(const ZoomGeometry& g, std::int32_t c, std::int32_t r) {
    const TwipPoint hex = HexPlace(g, c, r);
    // The cursor is 69 s wide and the square 64 s, so it reaches 2 s beyond the left and top edges
    // and 3 s beyond the right and bottom.
    return TwipPoint{hex.Left - 2LL * g.s, hex.Top - 2LL * g.s};
}

HexUnderPointer HexAtMapPoint(const ZoomGeometry& g, double X, double Y, std::int32_t W, std::int32_t H) {
    HexUnderPointer hex;
    if (g.c <= 0 || g.d <= 0) return hex;
    // Integer division truncates toward zero, so small excursions left of the
    // map still give column 0; larger ones are held at 0 as well.
    std::int64_t c = RoundToEven(X) / g.c;
    if (X < 0) c = 0;
    // Odd zero-based columns are the even ones of HexSquare, so their shift is taken off first. At
    // s = 15, point (800, 1000) is in column 1; 1000 - 480 = 520 gives row 0.
    const double shifted = (c % 2 != 0) ? Y - static_cast<double>(g.h) : Y;
    std::int64_t r = RoundToEven(shifted) / g.d;
    if (Y < 0 || r < 0) r = 0;
    hex.Column = static_cast<std::int32_t>(c);
    hex.Row = static_cast<std::int32_t>(r);
    // Tested on the 64-bit values before they are held inside the map. The strip above the first
    // hex of a shifted column still counts as row 0 on the battlefield.
    hex.OverBattlefield = X >= 0 && Y >= 0 && c < W && r < H;
    hex.ShownColumn = c < W ? hex.Column : W - 1;
    hex.ShownRow = r < H ? hex.Row : H - 1;
    // An empty battlefield makes W - 1 or H - 1 negative, which ends as 0 here.
    if (hex.ShownColumn < 0) hex.ShownColumn = 0;
    if (hex.ShownRow < 0) hex.ShownRow = 0;
    return hex;
}

HexRange HexesMeeting(const ZoomGeometry& g, std::int32_t W, std::int32_t H, const TwipRect& area) {
    HexRange range;
    if (W <= 0 || H <= 0 || g.d <= 0 || area.Width <= 0 || area.Height <= 0) return range;
    const std::int64_t right = area.Left + area.Width;    // exclusive
    const std::int64_t bottom = area.Top + area.Height;  // exclusive
    // Column j (zero-based) spans [j c, j c + d).
    auto floorDiv = [](std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    // The first column whose right edge lies beyond area.Left. At s = 15 and Left = 960 this is 0
    // + 1 = 1, because column 0 ends at 960 exclusive.
    std::int64_t first = floorDiv(area.Left - g.d, g.c) + 1;
    std::int64_t last = floorDiv(right - 1, g.c);
    // Rows: a square of row r spans [r d, r d + d) plus h in even columns; take
    // the rows that can meet the band in either kind of column.
    std::int64_t firstRow = floorDiv(area.Top - g.h - g.d, g.d) + 1;
    std::int64_t lastRow = floorDiv(bottom - 1, g.d);
    // An area wholly outside the map leaves a First above its Last, which Empty() reports.
    range.FirstColumn = static_cast<std::int32_t>(std::max<std::int64_t>(first, 0));
    range.LastColumn = static_cast<std::int32_t>(std::min<std::int64_t>(last, W - 1));
    range.FirstRow = static_cast<std::int32_t>(std::max<std::int64_t>(firstRow, 0));
    range.LastRow = static_cast<std::int32_t>(std::min<std::int64_t>(lastRow, H - 1));
    return range;
}

namespace {

// Scale and maximum of one bar for an excess of map beyond the frame.
void FitOne(double excess, float& scale, std::int32_t& maximum) {
    // A bar counts to 32767 at most, so larger excesses get more twips per unit: 5000 keeps scale
    // 1 and maximum 5000, while 100000 gets a scale of about 3.05 and maximum 32767.
    scale = std::max(1.0f, static_cast<float>(excess) / 32767.0f);
    maximum = static_cast<std::int32_t>(RoundToEven(static_cast<float>(excess) / scale));
    maximum = std::clamp(maximum, 0, 32767);
}

}  // namespace

ScrollFit FitScrollBars(const ScrollFitInput& in) {
    ScrollFit fit;
    const double fw = in.FrameWidth, fh = in.FrameHeight;
    const double mw = in.MapWidth, mh = in.MapHeight;
    const double vw = in.VerticalBarWidth, hh = in.HorizontalBarHeight, sh = in.StatusHeight;
    // Each bar takes room from the other direction, so both are needed when the map overflows with
    // both thicknesses counted. A map 9800 wide in a frame of 10000 overflows by 52 once a bar of
    // 252 is added.
    if (vw + mw > fw && hh + mh > fh) {
        FitOne(vw + mw - fw, fit.HorizontalScale, fit.HorizontalMaximum);
        FitOne(hh + mh - fh, fit.VerticalScale, fit.VerticalMaximum);
        fit.HorizontalShown = fit.VerticalShown = true;
    } else {
        // With bar and status sizes of zero or more, at most one of these two tests can hold,
        // since both together would have met the one above.
        if (mw > fw) {
            FitOne(mw - fw, fit.HorizontalScale, fit.HorizontalMaximum);
            fit.HorizontalShown = true;
        }
        if (hh + mh - sh > fh) {
            FitOne(hh + mh - sh - fh, fit.VerticalScale, fit.VerticalMaximum);
            fit.VerticalShown = true;
        }
    }
    if (fit.HorizontalShown) {
        fit.HorizontalTop = fh - hh;
        fit.HorizontalWidth = fit.VerticalShown ? std::max(0.0, fw - vw) : std::max(0.0, fw);
    }
    if (fit.VerticalShown) {
        fit.VerticalLeft = fw - vw;
        if (fit.HorizontalShown)
            fit.VerticalHeight = std::max(0.0, fh - hh);
        else
            fit.VerticalHeight = in.FrameOuterHeight > 0 ? fh : 0;
    }
    if (fit.HorizontalShown && fit.VerticalShown) {
        fit.CornerShown = true;
        fit.CornerLeft = fit.VerticalLeft;
        fit.CornerTop = fit.HorizontalTop;
        fit.CornerWidth = vw;
        fit.CornerHeight = hh;
    }
    return fit;
}

std::int32_t ZoomedScrollValue(std::int32_t oldValue, std::int32_t oldMaximum, std::int32_t newMaximum) {
    // Without this the fraction below would divide by zero.
    if (oldMaximum == 0) return 0;
    const float value = static_cast<float>(oldValue) / static_cast<float>(oldMaximum) * static_cast<float>(newMaximum);
    // newMaximum must not be negative, as clamp needs ordered bounds. A value of 100 out of 400
    // becomes 200 out of 800.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(RoundToEven(value), 0, newMaximum));
}

TwipPoint HexCentre(const ZoomGeometry& g, std::int32_t X, std::int32_t Y) {
    const TwipRect square = HexSquare(g, X, Y);
    return {square.Left + g.h, square.Top + g.h};
}

std::array<TwipPoint, 6> HexCorners(const ZoomGeometry& g, std::int32_t X, std::int32_t Y) {
    const TwipRect r = HexSquare(g, X, Y);
    // Neighbours share corners exactly: at s = 15 the lower right side of hex (1, 1), from (960,
    // 480) to (720, 960), is the upper left side of hex (2, 1).
    return {{{r.Left + g.q, r.Top},
             {r.Left + g.d - g.q, r.Top},
             {r.Left + g.d, r.Top + g.h},
             {r.Left + g.d - g.q, r.Top + g.d},
             {r.Left + g.q, r.Top + g.d},
             {r.Left, r.Top + g.h}}};
}
