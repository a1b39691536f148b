#pragma once
// The battlefield on paper at the table's scale: the hex size in millimetres,
// the paper, and how the map is cut into pages. Plain arithmetic, shared by
// printing, the PDF export and their tests.
//
// On paper the hexes are regular: one row of the battlefield is one hex size
// high (the distance between two opposite flat sides), and neighbouring
// columns stand sqrt(3)/2 hex sizes apart.

#include "DisplayLayers.h"

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QPageSize>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct Battlefield;

inline constexpr double DefaultHexSizeMm = 25.4;
inline constexpr double MinHexSizeMm = 10;
inline constexpr double MaxHexSizeMm = 60;
inline constexpr double DefaultOverlapMm = 10;
inline constexpr double MaxOverlapMm = 50;

// Room inside the printable area of each page: a band on every side for the
// crop marks, and a line at the bottom that names the page.
inline constexpr double MarkBandMm = 5;
inline constexpr double InfoLineMm = 5;

struct PaperSettings {
    double HexSizeMm = DefaultHexSizeMm;
    QPageSize::PageSizeId Paper = QPageSize::A4;
    bool Landscape = false;
    double OverlapMm = DefaultOverlapMm;
    DisplayLayers Layers;
};

// Why a hex size or an overlap cannot be used; empty when it can.
std::string HexSizeProblem(double hexSizeMm);
std::string OverlapProblem(double overlapMm);
// The papers offered by name (A4, A3, Letter, Legal; any case).
std::optional<QPageSize::PageSizeId> PaperByName(const QString& name);
QString PaperName(QPageSize::PageSizeId paper);

// Millimetres of paper per map twip across and down, for a hex size: a hex's
// square (d x d twips) becomes 2/sqrt(3) hex sizes wide and one hex size high.
struct PaperScale {
    double X = 0;
    double Y = 0;
};
PaperScale PaperScaleFor(double hexSizeMm, std::int32_t hexTwips);

// Size of the battlefield's whole map on paper, in millimetres.
QSizeF PaperMapSize(const Battlefield& m, double hexSizeMm);

// One page: its place in the grid of pages (from 1) and the part of the map
// it shows, in millimetres from the map's top-left corner.
struct PaperPage {
    int Number = 0;  // from 1, in reading order
    int Row = 0;
    int Column = 0;
    QRectF MapPart;
    // Joins with a neighbouring page along each edge (crop marks go there).
    bool JoinLeft = false, JoinRight = false, JoinTop = false, JoinBottom = false;
};

struct PaperPlan {
    // Where the map stands on every page, in millimetres from the printable
    // area's top-left corner; empty when the printable area is too small.
    QRectF Cell;
    int Rows = 0;
    int Columns = 0;
    double OverlapMm = 0;
    std::vector<PaperPage> Pages;  // reading order: rows top to bottom, each left to right
};

// The most pages printed or exported at once: the count is known before
// anything is drawn, and a battlefield that takes more is refused with it.
inline constexpr std::int64_t MaxPaperPages = 5000;
// How many pages PlanPages would cut the map into (without making them);
// 0 when the printable area is too small.
std::int64_t PageCount(const QSizeF& mapSize, const QSizeF& printable, double overlapMm);

// The grid of pages PlanPages would cut the map into: pages across and down
// (both 0 when the printable area is too small).
struct PageGrid {
    std::int64_t Columns = 0;
    std::int64_t Rows = 0;
    std::int64_t Pages() const { return Columns * Rows; }
};
PageGrid PageGridFor(const QSizeF& mapSize, const QSizeF& printable, double overlapMm);

// An orientation and a hex size, and the pages they take.
struct PaperChoice {
    bool Landscape = false;
    double HexSizeMm = 0;
    PageGrid Grid;
};
// How far below the chosen hex size a suggestion may go: a little smaller
// hexes often save a nearly empty row or column of pages, while much smaller
// ones would no longer fit the players' counters.
inline constexpr double SmallestSuggestedHexShare = 0.9;
// The smallest hex size suggested instead of hexSizeMm, in tenths of a millimetre.
double SmallestSuggestedHexSize(double hexSizeMm);
// The printable area of the paper in one orientation (mm).
using PrintableArea = std::function<QSizeF(QPageSize::PageSizeId paper, bool landscape)>;
// Among both orientations and the hex sizes from the chosen one down to
// SmallestSuggestedHexShare of it (in steps of 0.1 mm), the one that takes
// the fewest pages: the largest hex size of those, in the chosen orientation
// when both need as many. Nothing when none takes fewer pages than the
// settings as they are.
std::optional<PaperChoice> FewestPagesNear(const Battlefield& m, const PaperSettings& settings,
                                           const PrintableArea& printable);

// Cuts a map of mapSize (mm) into pages whose printable area is printable (mm);
// neighbouring pages show the same overlap (mm) of the map. A map that fits
// in one cell takes one page.
PaperPlan PlanPages(const QSizeF& mapSize, const QSizeF& printable, double overlapMm);

// The name a printed battlefield goes by: its scenario's, else that of its
// one map sheet; empty when it has neither.
QString PrintedName(const Battlefield& m);

// The small line at the foot of a page: its place, the scenario and the hex size.
QString PageInfoLine(const PaperPage& page, const PaperPlan& plan, const QString& scenario, double hexSizeMm);
