/*
 * Works out how a map printed at a chosen hex size in millimetres spreads over sheets of paper.
 * The hex size gives a scale, the scale gives the map's size on paper, and that size is cut into
 * overlapping cells, one to a page. PageGridFor only counts the pages, which lets FewestPagesNear
 * try many sizes cheaply, while PlanPages also lays out each page. Both must use the same cell and
 * the same limits, or a suggested page count would differ from the printed one.
 */
#include "PaperLayout.h"

#include <QtCore/QCoreApplication>

#include "MapGeometry.h"
#include "basFilenames.h"
#include "basMap.h"

#include <algorithm>
#include <cmath>

namespace {

std::string Millimetres(double mm) { return QString::number(mm, 'g', 6).toStdString() + " mm"; }

// Pages along one direction: the first starts at the map's edge, each next one
// a cell less the overlap further on, until the last reaches the map's end.
int PagesAlong(double map, double cell, double overlap) {
    // The small tolerances here and below keep rounding errors from adding a page for a sliver of
    // map.
    if (map <= cell + 1e-9) return 1;
    const double step = cell - overlap;
    // n pages cover n steps plus one overlap. A map of 500 with cell 200 and overlap 10 has step
    // 190, and 490 / 190 = 2.58 gives 3 pages. The callers make sure that the cell exceeds the
    // overlap, so the step is positive.
    return static_cast<int>(std::ceil((map - overlap) / step - 1e-9));
}

}  // namespace

// An empty string means that the size is accepted. NaN needs the isfinite test, as it would pass
// both comparisons.
std::string HexSizeProblem(double hexSizeMm) {
    if (!std::isfinite(hexSizeMm) || hexSizeMm < MinHexSizeMm || hexSizeMm > MaxHexSizeMm) {
        return QCoreApplication::translate("PaperLayout", "The hex size must be from %1 to %2.")
            .arg(QString::fromStdString(Millimetres(MinHexSizeMm)), QString::fromStdString(Millimetres(MaxHexSizeMm)))
            .toStdString();
    }
    return {};
}

std::string OverlapProblem(double overlapMm) {
    if (!std::isfinite(overlapMm) || overlapMm < 0 || overlapMm > MaxOverlapMm) {
        return QCoreApplication::translate("PaperLayout", "The overlap of the pages must be from 0 to %1.")
            .arg(QString::fromStdString(Millimetres(MaxOverlapMm)))
            .toStdString();
    }
    return {};
}

// Case and surrounding blanks don't matter, so " a4 " finds A4; an unknown name gives nullopt.
std::optional<QPageSize::PageSizeId> PaperByName(const QString& name) {
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("a4")) return QPageSize::A4;
    if (n == QLatin1String("a3")) return QPageSize::A3;
    if (n == QLatin1String("letter")) return QPageSize::Letter;
    if (n == QLatin1String("legal")) return QPageSize::Legal;
    return std::nullopt;
}

QString PaperName(QPageSize::PageSizeId paper) {
    switch (paper) {
        case QPageSize::A4: return QStringLiteral("A4");
        case QPageSize::A3: return QStringLiteral("A3");
        case QPageSize::Letter: return QStringLiteral("Letter");
        case QPageSize::Legal: return QStringLiteral("Legal");
        default: return QPageSize::name(paper);
    }
}

// The two directions scale differently, to make the hexes regular on paper. For 20 mm and 1000
// twips, Y is 0.02 and X about 0.0231, so a column step of 750 twips becomes 17.32 mm, which is 20
// * sqrt(3)/2. Without a positive hexTwips the default scale comes back.
PaperScale PaperScaleFor(double hexSizeMm, std::int32_t hexTwips) {
    PaperScale scale;
    if (hexTwips <= 0) return scale;
    scale.Y = hexSizeMm / hexTwips;
    // The column step (3/4 of the square) becomes sqrt(3)/2 hex sizes.
    scale.X = hexSizeMm * 2.0 / std::sqrt(3.0) / hexTwips;
    return scale;
}

QSizeF PaperMapSize(const Battlefield& m, double hexSizeMm) {
    // Any scale serves: the paper's size follows the proportions alone.
    const ZoomGeometry g = GeometryForScale(24);
    // The hex square must come from the same geometry as the map's width and height, or the zoom
    // scale would not cancel out.
    const PaperScale scale = PaperScaleFor(hexSizeMm, g.d);
    return QSizeF(static_cast<double>(MapWidth(g, m.TotalWidth)) * scale.X,
                  static_cast<double>(WholeMapHeight(g, m.TotalWidth, m.TotalHeight)) * scale.Y);
}

std::int64_t PageCount(const QSizeF& mapSize, const QSizeF& printable, double overlapMm) {
    return PageGridFor(mapSize, printable, overlapMm).Pages();
}

PageGrid PageGridFor(const QSizeF& mapSize, const QSizeF& printable, double overlapMm) {
    const QSizeF cell(printable.width() - 2 * MarkBandMm, printable.height() - 2 * MarkBandMm - InfoLineMm);
    // Keeps every step above 1 mm, which also rules out a division by zero in PagesAlong.
    if (cell.width() <= overlapMm + 1 || cell.height() <= overlapMm + 1) return {};
    if (mapSize.width() <= 0 || mapSize.height() <= 0) return {};
    return PageGrid{PagesAlong(mapSize.width(), cell.width(), overlapMm),
                    PagesAlong(mapSize.height(), cell.height(), overlapMm)};
}

double SmallestSuggestedHexSize(double hexSizeMm) {
    // Rounds up to a tenth of a millimetre: 12.34 becomes 12.4, while the 1e-6 keeps an exact 12.3
    // from rising to 12.4 through a rounding error.
    return std::ceil(std::max(MinHexSizeMm, hexSizeMm * SmallestSuggestedHexShare) * 10 - 1e-6) / 10;
}

std::optional<PaperChoice> FewestPagesNear(const Battlefield& m, const PaperSettings& settings,
                                           const PrintableArea& printable) {
    if (!HexSizeProblem(settings.HexSizeMm).empty() || !OverlapProblem(settings.OverlapMm).empty()) return {};
    const QSizeF areas[2] = {printable(settings.Paper, false), printable(settings.Paper, true)};
    const auto gridAt = [&](bool landscape, double hexSizeMm) {
        return PageGridFor(PaperMapSize(m, hexSizeMm), areas[landscape ? 1 : 0], settings.OverlapMm);
    };
    // Zero or less when the present settings fit no page; any layout that fits is then an
    // improvement.
    const std::int64_t now = gridAt(settings.Landscape, settings.HexSizeMm).Pages();
    // The chosen size, then every tenth of a millimetre below it (as the
    // dialogs offer them) down to the smallest suggested.
    std::vector<double> sizes{settings.HexSizeMm};
    // A chosen 15.27 goes on with 15.2, 15.1 and so on; a chosen 15.2 is not tried twice, because
    // the loop takes only smaller sizes.
    const auto top = static_cast<int>(std::floor(settings.HexSizeMm * 10 + 1e-6));
    const auto bottom = static_cast<int>(std::lround(SmallestSuggestedHexSize(settings.HexSizeMm) * 10));
    for (int tenths = top; tenths >= bottom; --tenths)
        if (tenths / 10.0 < settings.HexSizeMm - 1e-9) sizes.push_back(tenths / 10.0);
    // The first of the fewest: the largest size, the chosen orientation before the other.
    std::optional<PaperChoice> best;
    for (const double hexSizeMm : sizes) {
        for (const bool landscape : {settings.Landscape, !settings.Landscape}) {
            const PageGrid grid = gridAt(landscape, hexSizeMm);
            if (grid.Pages() <= 0) continue;
            // The strict comparison keeps the earlier candidate on a tie, so the order of both
            // loops sets the preference.
            if (!best || grid.Pages() < best->Grid.Pages()) best = PaperChoice{landscape, hexSizeMm, grid};
        }
    }
    // Only a layout with strictly fewer pages than now is worth suggesting.
    if (!best || (now > 0 && best->Grid.Pages() >= now)) return {};
    return best;
}

// Pages are numbered from 1, row by row: with 3 columns, page 5 is row 2, column 2. When the cell
// is too small or the map has no size, the plan comes back without pages.
PaperPlan PlanPages(const QSizeF& mapSize, const QSizeF& printable, double overlapMm) {
    PaperPlan plan;
    plan.OverlapMm = overlapMm;
    // The info line's height comes off the bottom, below the cell; the mark band lies on all four
    // sides.
    const QRectF cell(MarkBandMm, MarkBandMm, printable.width() - 2 * MarkBandMm,
                      printable.height() - 2 * MarkBandMm - InfoLineMm);
    // The map needs room beyond the overlap on every page to move on.
    if (cell.width() <= overlapMm + 1 || cell.height() <= overlapMm + 1) return plan;
    if (mapSize.width() <= 0 || mapSize.height() <= 0) return plan;
    plan.Cell = cell;
    plan.Columns = PagesAlong(mapSize.width(), cell.width(), overlapMm);
    plan.Rows = PagesAlong(mapSize.height(), cell.height(), overlapMm);
    const double stepX = cell.width() - overlapMm, stepY = cell.height() - overlapMm;
    for (int row = 1; row <= plan.Rows; ++row) {
        for (int column = 1; column <= plan.Columns; ++column) {
            PaperPage page;
            page.Number = static_cast<int>(plan.Pages.size()) + 1;
            page.Row = row;
            page.Column = column;
            const double left = (column - 1) * stepX, top = (row - 1) * stepY;
            // The last column and row are cut at the map's end: with map 500, cell 200 and overlap
            // 10, column 3 starts at 380 and is 120 wide.
            page.MapPart = QRectF(left, top, std::min(cell.width(), mapSize.width() - left),
                                  std::min(cell.height(), mapSize.height() - top));
            page.JoinLeft = column > 1;
            page.JoinRight = column < plan.Columns;
            page.JoinTop = row > 1;
            page.JoinBottom = row < plan.Rows;
            plan.Pages.push_back(page);
        }
    }
    return plan;
}

// The scenario's name goes first. Failing that, entry 1 of MapFiles names the print, but only when
// the list holds exactly two entries; otherwise the name is empty.
QString PrintedName(const Battlefield& m) {
    const QString scenario = QString::fromStdString(BareFileName(m.ScenarioFileName)).trimmed();
    if (!scenario.isEmpty()) return scenario;
    if (m.MapFiles.size() == 2) return QString::fromStdString(BareFileName(m.MapFiles[1].FileName)).trimmed();
    return {};
}

QString PageInfoLine(const PaperPage& page, const PaperPlan& plan, const QString& scenario, double hexSizeMm) {
    QString line = QCoreApplication::translate("PaperLayout", "Page %1 of %2: row %3, column %4")
                       .arg(page.Number)
                       .arg(plan.Pages.size())
                       .arg(page.Row)
                       .arg(page.Column);
    // Appended rather than passed through arg, so a percent sign in the name is never taken for a
    // placeholder.
    if (!scenario.isEmpty()) line += QStringLiteral("   ") + scenario;
    line += QCoreApplication::translate("PaperLayout", "   Hex size %1 mm").arg(QString::number(hexSizeMm, 'g', 6));
    return line;
}
