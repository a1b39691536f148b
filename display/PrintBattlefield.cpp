#include "PrintBattlefield.h"

#include "BattlefieldPainter.h"
#include "ExportImage.h"
#include "ParallelWork.h"
#include "PdfAssembly.h"
#include "PlatformFonts.h"
#include "SaveFile.h"
#include "basMap.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtGui/QPageLayout>
#include <QtGui/QPagedPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// A text of this file (marked with QT_TRANSLATE_NOOP) in the user's language.
std::string Tr(const char* text) { return QCoreApplication::translate("PrintBattlefield", text).toStdString(); }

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

void SetInfoLineFont(QPainter& painter, double u) {
    QFont font(InstalledFontFamily(QStringLiteral("Arial")));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(2.8 * u))));
    painter.setFont(font);
    painter.setPen(Qt::black);
}

void DrawInfoLine(QPainter& painter, const QString& text, const QSizeF& printable, double u) {
    SetInfoLineFont(painter, u);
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

namespace {

// Why the battlefield cannot be put on pages of device, or nothing.
std::string PagesProblem(const QPagedPaintDevice& device, const Battlefield& m, const PaperSettings& settings,
                         PaperPlan& plan) {
    if (std::string problem = HexSizeProblem(settings.HexSizeMm); !problem.empty()) return problem;
    if (std::string problem = OverlapProblem(settings.OverlapMm); !problem.empty()) return problem;
    if (m.TotalWidth <= 0 || m.TotalHeight <= 0)
        return Tr(QT_TRANSLATE_NOOP("PrintBattlefield", "There is no battlefield to print."));
    // Counted before a single page is drawn.
    const std::int64_t pages = PageCount(PaperMapSize(m, settings.HexSizeMm),
                                         device.pageLayout().paintRect(QPageLayout::Millimeter).size(), settings.OverlapMm);
    if (pages > MaxPaperPages) {
        return QCoreApplication::translate("PrintBattlefield",
                                           "The battlefield takes %1 pages at %2 mm on %3; at most %4 pages can be "
                                           "printed or exported at once.")
            .arg(pages)
            .arg(QString::number(settings.HexSizeMm), PaperName(settings.Paper))
            .arg(MaxPaperPages)
            .toStdString();
    }
    plan = PlanForDevice(device, m, settings);
    if (plan.Pages.empty())
        return Tr(QT_TRANSLATE_NOOP("PrintBattlefield",
                                    "The paper's printable area is too small for the overlap of the pages."));
    return {};
}

// What every page is drawn with, the same for each.
struct PageDrawing {
    const PaperPlan& Plan;
    QSizeF Printable;  // mm
    double UnitsPerMm;
    const PaperSettings& Settings;
    QString Scenario;
    // Drawn off the paper in the font of the page's line before anything
    // else, and in the labels' font before the labels: every page of a PDF
    // then embeds the same glyphs of each font, which it holds once.
    QString LineGlyphs;
    QString LabelGlyphs;
};

// Draws page onto painter: its part of the map, the crop marks and its line.
void DrawPage(QPainter& painter, BattlefieldRenderer& renderer, PaperTarget& target, const PageDrawing& drawing,
              const PaperPage& page) {
    target.MapPart = page.MapPart;
    if (!drawing.LineGlyphs.isEmpty()) {
        SetInfoLineFont(painter, drawing.UnitsPerMm);
        painter.drawText(QPointF(-1000 * drawing.UnitsPerMm, -1000 * drawing.UnitsPerMm), drawing.LineGlyphs);
    }
    target.FixedGlyphs = drawing.LabelGlyphs;
    renderer.PaintPaper(painter, target);
    DrawCropMarks(painter, drawing.Plan, page, drawing.UnitsPerMm);
    DrawInfoLine(painter, PageInfoLine(page, drawing.Plan, drawing.Scenario, drawing.Settings.HexSizeMm),
                 drawing.Printable, drawing.UnitsPerMm);
}

PaperTarget TargetFor(const PageDrawing& drawing) {
    PaperTarget target;
    target.HexSizeMm = drawing.Settings.HexSizeMm;
    target.UnitsPerMm = drawing.UnitsPerMm;
    target.Layers = drawing.Settings.Layers;
    target.Origin = drawing.Plan.Cell.topLeft() * drawing.UnitsPerMm;
    return target;
}

QPageLayout PdfLayout(const PaperSettings& settings) {
    return QPageLayout(QPageSize(settings.Paper), settings.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(PdfMarginMm, PdfMarginMm, PdfMarginMm, PdfMarginMm), QPageLayout::Millimeter);
}

}  // namespace

QSizeF PdfPrintableArea(QPageSize::PageSizeId paper, bool landscape) {
    PaperSettings settings;
    settings.Paper = paper;
    settings.Landscape = landscape;
    return PdfLayout(settings).paintRect(QPageLayout::Millimeter).size();
}

namespace {

void SetUpPdfWriter(QPdfWriter& writer, const QString& scenario, const QPageLayout& layout) {
    writer.setResolution(kPdfResolution);
    writer.setCreator(QString::fromUtf8(ProgramName));
    writer.setTitle(scenario);
    writer.setPageLayout(layout);
}

}  // namespace

std::string PrintBattlefield(QPagedPaintDevice& device, const Battlefield& m, const PaperSettings& settings,
                             const QString& scenario, const PaperProgress& progress) {
    PaperPlan plan;
    if (std::string problem = PagesProblem(device, m, settings, plan); !problem.empty()) return problem;
    QPainter painter;
    if (!painter.begin(&device)) return Tr(QT_TRANSLATE_NOOP("PrintBattlefield", "The printer could not be started."));
    // Device units per millimetre: the painter's origin is the printable area's top-left corner.
    const PageDrawing drawing{plan, device.pageLayout().paintRect(QPageLayout::Millimeter).size(),
                              device.logicalDpiY() / 25.4, settings, scenario, {}, {}};
    BattlefieldRenderer renderer(m);
    PaperTarget target = TargetFor(drawing);
    const int pages = static_cast<int>(plan.Pages.size());
    for (const PaperPage& page : plan.Pages) {
        if (page.Number > 1 && !device.newPage()) {
            painter.end();
            return Tr(QT_TRANSLATE_NOOP("PrintBattlefield", "A new page could not be started."));
        }
        DrawPage(painter, renderer, target, drawing, page);
        if (progress) progress(page.Number, pages);
    }
    if (!painter.end()) return Tr(QT_TRANSLATE_NOOP("PrintBattlefield", "The pages could not be finished."));
    return {};
}

std::string ExportBattlefieldPdf(const std::string& path, const Battlefield& m, const PaperSettings& settings,
                                 const QString& scenario, const PaperProgress& progress) {
    if (std::string problem = HexSizeProblem(settings.HexSizeMm); !problem.empty()) return problem;
    if (std::string problem = OverlapProblem(settings.OverlapMm); !problem.empty()) return problem;
    const QPageLayout layout = PdfLayout(settings);
    PaperPlan plan;
    QSizeF printable;
    double unitsPerMm = 0;
    {
        // The plan, from the paper as the PDF writer sees it.
        QBuffer nowhere;
        QPdfWriter probe(&nowhere);
        SetUpPdfWriter(probe, scenario, layout);
        if (!probe.setPageLayout(layout))
            return QCoreApplication::translate("PrintBattlefield", "The paper %1 cannot be used.")
                .arg(PaperName(settings.Paper))
                .toStdString();
        if (std::string problem = PagesProblem(probe, m, settings, plan); !problem.empty()) return problem;
        printable = probe.pageLayout().paintRect(QPageLayout::Millimeter).size();
        unitsPerMm = probe.logicalDpiY() / 25.4;
    }
    // The characters the pages' lines show (the lines differ only in their
    // numbers) and those the labels may show (hex numbers with their sheet's
    // letters, elevations): few, since every page embeds their glyphs.
    QString lineGlyphs = QStringLiteral("0123456789");
    QString labelGlyphs = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ+-");
    auto addAll = [](QString& glyphs, const QString& text) {
        for (const QChar ch : text)
            if (!glyphs.contains(ch)) glyphs += ch;
    };
    addAll(lineGlyphs, PageInfoLine(plan.Pages.front(), plan, scenario, settings.HexSizeMm));
    addAll(lineGlyphs, PageInfoLine(plan.Pages.back(), plan, scenario, settings.HexSizeMm));
    const PageDrawing drawing{plan, printable, unitsPerMm, settings, scenario, lineGlyphs, labelGlyphs};

    // The file is written as the pages come, through one atomic save: a
    // failure leaves no file and never replaces an older one.
    SaveFile file(path);
    auto couldNotSave = [&] { return CouldNotSave(path, file.Error()); };
    if (!file.Open()) return couldNotSave();
    PdfAssembly pdf([&file](std::string_view bytes) { return file.Write(bytes.data(), bytes.size()); });
    PdfPictures pictures;

    // Each page is drawn into a PDF of its own by whichever thread is free,
    // with a renderer of that thread's own (fonts and their glyphs belong to
    // the thread that made them); the pages join the file in order.
    struct Drawer {
        explicit Drawer(const Battlefield& m) : Renderer(m) {}
        BattlefieldRenderer Renderer;
        PdfPictures::StandIns Seen;
    };
    // The pictures scaled for paper and the index of the map are shared by all.
    BattlefieldRenderer shared(m);
    std::mutex drawersMutex;
    std::map<decltype(std::this_thread::get_id()), std::unique_ptr<Drawer>> drawers;
    auto drawerHere = [&]() -> Drawer& {
        std::lock_guard<std::mutex> lock(drawersMutex);
        std::unique_ptr<Drawer>& drawer = drawers[std::this_thread::get_id()];
        if (!drawer) {
            drawer = std::make_unique<Drawer>(m);
            drawer->Renderer.SharePaperOf(shared);
        }
        return *drawer;
    };
    struct DrawnPage {
        QByteArray Bytes;
        std::string Problem;
    };
    ReadMapPicturesNow();
    // Every picture numbered here, in the battlefield's order, so that the
    // file does not depend on which thread draws which page first.
    {
        std::vector<QImage> inOrder;
        shared.ForEachPaperPicture(TargetFor(drawing), [&inOrder](const QImage& image) { inOrder.push_back(image); });
        pictures.Number(inOrder);
    }
    const std::size_t count = plan.Pages.size();
    const std::size_t ahead = 2 * static_cast<std::size_t>(WorkerThreads()) + 2;
    std::string problem;
    try {
        RunJobsInOrder<DrawnPage>(
            count, ahead,
            [&](std::size_t k, DrawnPage& drawn) {
                drawn = DrawnPage{};
                Drawer& drawer = drawerHere();
                QBuffer buffer(&drawn.Bytes);
                buffer.open(QIODevice::WriteOnly);
                {
                    QPdfWriter writer(&buffer);
                    SetUpPdfWriter(writer, scenario, layout);
                    QPainter painter;
                    if (!painter.begin(&writer)) {
                        drawn.Problem =
                            Tr(QT_TRANSLATE_NOOP("PrintBattlefield", "The PDF writer could not be started."));
                    } else {
                        PaperTarget target = TargetFor(drawing);
                        target.DrawPicture = [&](QPainter& p, const QRectF& rect, const QImage& image) {
                            pictures.DrawStandIn(p, rect, image, drawer.Seen);
                        };
                        DrawPage(painter, drawer.Renderer, target, drawing, plan.Pages[k]);
                        if (!painter.end())
                            drawn.Problem =
                                Tr(QT_TRANSLATE_NOOP("PrintBattlefield", "The pages could not be finished."));
                    }
                }
                buffer.close();
            },
            [&](std::size_t k, DrawnPage& drawn) {
                if (!drawn.Problem.empty()) throw std::runtime_error(drawn.Problem);
                if (!pdf.AddPage(drawn.Bytes, pictures)) throw std::runtime_error(pdf.Error());
                drawn.Bytes.clear();
                if (progress) progress(static_cast<int>(k) + 1, static_cast<int>(count));
            });
        if (!pdf.Finish()) problem = pdf.Error();
    } catch (const std::bad_alloc&) {
        problem = Tr(QT_TRANSLATE_NOOP("PrintBattlefield", "Not enough memory for the PDF."));
    } catch (const std::exception& failure) {
        problem = failure.what();
    }
    if (!problem.empty()) {
        file.Cancel();
        // A failed write is the file's own failure, with the system's reason.
        if (!file.Error().empty()) return couldNotSave();
        return problem;
    }
    if (!file.Commit()) return couldNotSave();
    return {};
}
