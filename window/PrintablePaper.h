#pragma once
// The printable area of the printer's paper, as Print sets the printer up.
#include <QtCore/QSizeF>
#include <QtGui/QPageSize>

// The printable area (mm) of paper in that orientation on the printer.
QSizeF PrinterPrintableArea(QPageSize::PageSizeId paper, bool landscape);
