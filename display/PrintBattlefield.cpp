/*
 * Draws a planned set of pages onto a paged Qt device: PrintBattlefield checks the settings, plans
 * from the device's printable area, then paints each page's part of the map, its crop marks and
 * its information line with one shared painter. Lengths are kept in millimetres and multiplied by
 * u, the device units per millimetre, when drawn. The PDF export runs the same routine on a writer
 * over a memory buffer and saves the bytes once it has succeeded. Errors travel back as text,
 * empty meaning success.
 */
#include "PrintBattlefield.h"

#include "BattlefieldPainter.h"
#include "PlatformFonts.h"
#include "SaveFile.h"
#include "basMap.h"

#include <QtCore/QBuffer>
#include <QtGui/QPageLayout>
#include <QtGui/QPagedPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <cmath>
#include <string_view>

namespace {

// Resolution of the PDF's drawing units; pictures are embedded at 300 dpi or better.
constexpr int kPdfResolution = 1200;
constexpr double kMarkLengthMm = 4;
constexpr double kMarkGapMm = 0.5;

// Short lines in the band around the cell, in line with each join: a vertical
// join is marked above and below the map, a horizontal one left and right of it.
// The join lies in the middle of the overlap that both pages show.
void DrawCropMarks(QPainter& painter, const PaperPlan& plan, const PaperPage& page, double u) {
    const QRectF cell = plan.Cell;
    // The marks hug the part of the map on this page, which starts at the cell's corner but has
    // its own size.
    const QRectF map(cell.topLeft(), page.MapPart.size());
    QPen pen(Qt::black);
    pen.setWidthF(0.2 * u);
    painter.setPen(pen);
    auto vertical = [&](double x) {
        painter.drawLine(QPointF(x * u, (map.top() - kMarkGapMm) * u),
                         QPointF(x * u, (map.top() - kMarkGapMm - kMarkLengthMm) * u));
        painter.drawLine(QPointF(x * u, (map.bottom() + kMarkGapMm) * u),
                         QPointF(x * u, (map.bottom() + kMarkGapMm + kMarkLengthMm) * u));
    };
    auto horizontal = [&](double y) {
        painter.drawLine(QPointF((map.left() - kMarkGapMm) * u, y * u),
                         QPointF((map.left() - kMarkGapMm - kMarkLengthMm) * u, y * u));
        painter.drawLine(QPointF((map.right() + kMarkGapMm) * u, y * u),
                         QPointF((map.right() + kMarkGapMm + kMarkLengthMm) * u, y * u));
    };
    // With a 10 mm overlap the left page's mark sits 5 mm inside its right edge and the right
    // page's mark 5 mm inside its left edge, so both name the same line of the map.
    const double half = plan.OverlapMm / 2;
    if (page.JoinLeft) vertical(map.left() + half);
    if (page.JoinRight) vertical(map.right() - half);
    if (page.JoinTop) horizontal(map.top() + half);
    if (page.JoinBottom) horizontal(map.bottom() - half);
}

void DrawInfoLine(QPainter& painter, const QString& text, const QSizeF& printable, double u) {
    QFont font(InstalledFontFamily(QStringLiteral("Arial")));
    // At 1200 dpi u is about 47.24, so the text is 132 units high; at least 1, because QFont takes
    // no pixel size of zero.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(2.8 * u))));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRectF line(MarkBandMm * u, (printable.height() - InfoLineMm) * u, (printable.width() - 2 * MarkBandMm) * u,
                      InfoLineMm * u);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

}  // namespace

// The settings are not checked here; PrintBattlefield does so before calling.
PaperPlan PlanForDevice(const QPagedPaintDevice& device, const Battlefield& m, const PaperSettings& settings) {
    const QRectF printable = device.pageLayout().paintRect(QPageLayout::Millimeter);
    return PlanPages(PaperMapSize(m, settings.HexSizeMm), printable.size(), settings.OverlapMm);
}

std::string PrintBattlefield(QPagedPaintDevice& device, const Battlefield& m, const PaperSettings& settings,
                             const QString& scenario, const PaperProgress& progress) {
    // The checks and the plan come before the painter begins, so that bad settings or an empty map
    // start no print job.
    if (std::string problem = HexSizeProblem(settings.HexSizeMm); !problem.empty()) return problem;
    if (std::string problem = OverlapProblem(settings.OverlapMm); !problem.empty()) return problem;
    if (m.TotalWidth <= 0 || m.TotalHeight <= 0) return "There is no battlefield to print.";
    const PaperPlan plan = PlanForDevice(device, m, settings);
    if (plan.Pages.empty()) return "The paper's printable area is too small for the overlap of the pages.";
    const QSizeF printable = device.pageLayout().paintRect(QPageLayout::Millimeter).size();

    QPainter painter;
    if (!painter.begin(&device)) return "The printer could not be started.";
    // Device units per millimetre: the painter's origin is the printable area's top-left corner.
    const double u = device.logicalDpiY() / 25.4;
    BattlefieldRenderer renderer(m);
    PaperTarget target;
    target.HexSizeMm = settings.HexSizeMm;
    target.UnitsPerMm = u;
    target.Layers = settings.Layers;
    target.Origin = plan.Cell.topLeft() * u;
    const int pages = static_cast<int>(plan.Pages.size());
    for (const PaperPage& page : plan.Pages) {
        // begin() already opened the first page, so 4 pages take 3 calls of newPage(); this relies
        // on the plan numbering its pages from 1.
        if (page.Number > 1 && !device.newPage()) {
            painter.end();
            return "A new page could not be started.";
        }
        target.MapPart = page.MapPart;
        renderer.PaintPaper(painter, target);
        DrawCropMarks(painter, plan, page, u);
        DrawInfoLine(painter, PageInfoLine(page, plan, scenario, settings.HexSizeMm), printable, u);
        if (progress) progress(page.Number, pages);
    }
    // Ended by hand rather than by the destructor, so that a failure while finishing the document
    // is reported.
    if (!painter.end()) return "The pages could not be finished.";
    return {};
}

std::string ExportBattlefieldPdf(const std::string& path, const Battlefield& m, const PaperSettings& settings,
                                 const QString& scenario, const PaperProgress& progress) {
    if (std::string problem = HexSizeProblem(settings.HexSizeMm); !problem.empty()) return problem;
    if (std::string problem = OverlapProblem(settings.OverlapMm); !problem.empty()) return problem;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer it writes to is closed and read.
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setCreator(QString::fromUtf8(ProgramName));
        writer.setTitle(scenario);
        // A4 upright, 210 by 297 mm, leaves 198 by 285 mm printable with the 6 mm margins.
        const QPageLayout layout(QPageSize(settings.Paper),
                                 settings.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                 QMarginsF(PdfMarginMm, PdfMarginMm, PdfMarginMm, PdfMarginMm), QPageLayout::Millimeter);
        if (!writer.setPageLayout(layout)) return "The paper " + PaperName(settings.Paper).toStdString() + " cannot be used.";
        // Returning here leaves path untouched, as nothing has been saved yet.
        if (std::string problem = PrintBattlefield(writer, m, settings, scenario, progress); !problem.empty()) {
            return problem;
        }
    }
    buffer.close();
    // A reference to the buffer's own bytes, not a copy, so buffer must live until the save
    // returns.
    const QByteArray& pdf = buffer.data();
    std::string reason;
    if (!SaveWholeFile(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), reason)) {
        return "Could not save '" + path + "'" + (reason.empty() ? "." : ": " + reason);
    }
    return {};
}
