#pragma once
// The geometry of the map at one zoom level: hex sizes, where every element
// of the battlefield lies (in twips, from the map's top-left corner), which
// hex a point of the map falls in, and the scroll-bar fitting of the map view.
// Plain arithmetic, shared by the view, the painter, the image export, the
// objects and the pointer tracking.

#include "Twips.h"

#include <array>
#include <cstdint>

struct Battlefield;

// The lengths of one zoom level: s twips per picture pixel, hex size d = 64 s,
// column step c = 3d/4, half hex h = d/2, quarter hex q = d/4.
struct ZoomGeometry {
    std::int32_t s = 0;
    std::int32_t d = 0;
    std::int32_t c = 0;
    std::int32_t h = 0;
    std::int32_t q = 0;
};

ZoomGeometry GeometryForScale(std::int32_t s);
// The geometry of a zoom level from the battlefield's zoom tables (1 .. 11).
ZoomGeometry GeometryForLevel(const Battlefield& m, std::int32_t level);

struct TwipRect {
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Width = 0;
    std::int64_t Height = 0;
    bool operator==(const TwipRect&) const = default;
};

// Width and height of the whole map of a W x H battlefield.
std::int64_t MapWidth(const ZoomGeometry& g, std::int32_t W);
std::int64_t MapHeight(const ZoomGeometry& g, std::int32_t H);
// The height down to the lower edge of the last hexes of the even columns,
// half a hex below MapHeight when the battlefield has an even column: what a
// picture of the whole battlefield (image, paper) shows.
std::int64_t WholeMapHeight(const ZoomGeometry& g, std::int32_t W, std::int32_t H);

// The square (d x d) of battlefield hex (X, Y), both from 1: outline, terrain
// pictures and objects of the hex fill it. Even columns sit half a hex lower.
TwipRect HexSquare(const ZoomGeometry& g, std::int32_t X, std::int32_t Y);

// Map-area border lines: horizontal line k lies at this top, vertical line k at this left.
std::int64_t HorizontalBorderTop(const ZoomGeometry& g, std::int32_t k, std::int32_t SubmapHeight);
std::int64_t VerticalBorderLeft(const ZoomGeometry& g, std::int32_t k, std::int32_t SubmapStride);

// Places of the labels of hex (X, Y): the hex number's top d/16 below the hex
// top; the elevation label's bottom d/32 above the hex bottom, so that a label
// labelHeight high has its top at ElevationLabelTop.
std::int64_t HexNumberTop(const ZoomGeometry& g, std::int32_t X, std::int32_t Y);
std::int64_t ElevationLabelBottom(const ZoomGeometry& g, std::int32_t X, std::int32_t Y);
std::int64_t ElevationLabelTop(const ZoomGeometry& g, std::int32_t X, std::int32_t Y, std::int64_t labelHeight);

// Edge of the hex cursor square (69 s).
std::int64_t CursorSize(const ZoomGeometry& g);

// A point of the map in twips.
struct TwipPoint {
    std::int64_t Left = 0;
    std::int64_t Top = 0;
};
// Top-left corner of the hex cursor framing zero-based hex (c, r): centred
// on the hex's square, 2 s up and to the left of it.
TwipPoint CursorPlace(const ZoomGeometry& g, std::int32_t c, std::int32_t r);
// Top-left corner of the square of zero-based hex (c, r): where objects stand.
TwipPoint HexPlace(const ZoomGeometry& g, std::int32_t c, std::int32_t r);

// The hex under a point of the map.
struct HexUnderPointer {
    std::int32_t Column = 0;   // zero-based column and row of the point
    std::int32_t Row = 0;
    std::int32_t ShownColumn = 0;  // the same, kept inside the battlefield (cursor, status)
    std::int32_t ShownRow = 0;
    bool OverBattlefield = false;  // the point lies on the battlefield
};

// The hex at map point (X, Y) on a W x H battlefield. Columns own bands c
// wide from their left edge; odd zero-based columns sit h lower. Points left
// of or above the map count as column or row 0 and are not over the
// battlefield; points beyond the right or bottom edge show the last column or row.
HexUnderPointer HexAtMapPoint(const ZoomGeometry& g, double X, double Y, std::int32_t W, std::int32_t H);

// The columns and rows whose squares meet a rectangle of the map (zero-based,
// inclusive, kept inside the battlefield); empty when First > Last.
struct HexRange {
    std::int32_t FirstColumn = 0, LastColumn = -1;
    std::int32_t FirstRow = 0, LastRow = -1;
    bool Empty() const { return FirstColumn > LastColumn || FirstRow > LastRow; }
};
HexRange HexesMeeting(const ZoomGeometry& g, std::int32_t W, std::int32_t H, const TwipRect& area);

// The scroll bars of the map view, fitted to the frame and the map (all in twips).
struct ScrollFitInput {
    double FrameWidth = 0;        // fw: inner width of the frame
    double FrameHeight = 0;       // fh
    double FrameOuterHeight = 0;  // the frame's outer height
    double MapWidth = 0;          // mw
    double MapHeight = 0;         // mh
    double VerticalBarWidth = 252;     // vw
    double HorizontalBarHeight = 252;  // hh
    double StatusHeight = 252;         // sh
};
struct ScrollFit {
    bool HorizontalShown = false;
    bool VerticalShown = false;
    bool CornerShown = false;
    float HorizontalScale = 1;  // twips of map per scroll-bar unit
    float VerticalScale = 1;
    std::int32_t HorizontalMaximum = 0;
    std::int32_t VerticalMaximum = 0;
    // Places of the bars inside the frame (twips); the horizontal bar's left and
    // the vertical bar's top are 0.
    double HorizontalTop = 0, HorizontalWidth = 0;
    double VerticalLeft = 0, VerticalHeight = 0;
    // The corner filler where the two bars meet.
    double CornerLeft = 0, CornerTop = 0, CornerWidth = 0, CornerHeight = 0;
};
ScrollFit FitScrollBars(const ScrollFitInput& in);

// The value a scroll bar takes after a zoom step: the same fraction of the
// new maximum as the old value was of the old maximum (0 when the old maximum was 0).
std::int32_t ZoomedScrollValue(std::int32_t oldValue, std::int32_t oldMaximum, std::int32_t newMaximum);

// The centre of battlefield hex (X, Y), and the six corners of its hexagon,
// from the upper left clockwise: the flat top runs from d/4 to 3d/4 across
// the hex square, the left and right corners stand at half its height.
TwipPoint HexCentre(const ZoomGeometry& g, std::int32_t X, std::int32_t Y);
std::array<TwipPoint, 6> HexCorners(const ZoomGeometry& g, std::int32_t X, std::int32_t Y);
