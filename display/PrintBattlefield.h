#pragma once
// The battlefield on paper: every page of the plan (PaperLayout.h) drawn onto
// a printer or a PDF writer, with crop marks at the joins and a line naming
// each page; and the PDF export, written whole or not at all.

#include "PaperLayout.h"

#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtGui/QPageSize>

#include <functional>
#include <string>

class QPagedPaintDevice;
struct Battlefield;

// Hears the pages drawn so far and the pages in all, after each page.
using PaperProgress = std::function<void(int pagesDone, int pagesInAll)>;

// The page layout a PDF is written with: the paper, its orientation and the
// margins a printer cannot print into.
inline constexpr double PdfMarginMm = 6;

// The printable area (mm) of the PDF's pages: the paper in that orientation
// less the margins.
QSizeF PdfPrintableArea(QPageSize::PageSizeId paper, bool landscape);

// The pages m's battlefield takes on device's paper at settings' hex size and overlap.
PaperPlan PlanForDevice(const QPagedPaintDevice& device, const Battlefield& m, const PaperSettings& settings);

// Draws every page onto device (whose page layout is set); the scenario's name
// goes into each page's line. Returns an empty text, or why nothing could be
// drawn (among others a battlefield of more than MaxPaperPages pages).
std::string PrintBattlefield(QPagedPaintDevice& device, const Battlefield& m, const PaperSettings& settings,
                             const QString& scenario, const PaperProgress& progress = {});

// Draws the pages into a PDF on every worker thread and writes each to the
// file in order as soon as it is its turn, through one atomic save: a failure
// leaves no file and never replaces an older one. Each picture is embedded
// once. Returns an empty text on success, else what went wrong.
std::string ExportBattlefieldPdf(const std::string& path, const Battlefield& m, const PaperSettings& settings,
                                 const QString& scenario, const PaperProgress& progress = {});
