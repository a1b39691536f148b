#include "CommandLine.h"
#include "ConsoleUserInterface.h"
#include "DisplayLayers.h"
#include "BattlefieldPainter.h"
#include "ExportImage.h"
#include "LoadPipeline.h"
#include "basMap.h"

#include <QtCore/QSaveFile>
#include <QtGui/QImage>

#include <algorithm>
#include <cstdio>
#include <iostream>

// Loads FILE as Open Scenario would and draws the whole battlefield with
// every layer on, without the hex cursor.
int RunExportImage(const QString& output, int zoomLevel, const QString& file) {
    ConsoleUserInterface console(std::cout);
    SetMainWindow(&console);
    OpenScenario(ArgumentBytes(file));
    int status = 0;
    if (basMap().TotalWidth <= 0 || basMap().TotalHeight <= 0) {
        std::fprintf(stderr, "skirmark: '%s' gave no battlefield to export\n", qPrintable(file));
        status = 1;
    } else {
        const std::string problem = ExportBattlefieldImage(ArgumentBytes(output), zoomLevel, DisplayLayers{});
        if (!problem.empty()) {
            std::fprintf(stderr, "skirmark: %s\n", problem.c_str());
            status = 1;
        }
    }
    SetMainWindow(nullptr);
    return status;
}

namespace {

// The smallest zoom level whose image is at least `size` pixels on its longer
// side, so the picture is only ever shrunk; the largest level when none is.
int ThumbnailZoomLevel(int size) {
    int best = 1;
    for (int level = 1; level <= 11; ++level) {
        RenderSettings settings;
        settings.ZoomLevel = level;
        settings.PixelsPerTwip = 1.0 / TwipsPerPixel;
        const QSize device = BattlefieldRenderer::MapDeviceSize(settings);
        best = level;
        if (std::max(device.width(), device.height()) >= size) break;
    }
    return best;
}

}  // namespace

// The whole battlefield fitted into size x size pixels (its longer side is
// size), for file managers' previews.
int RunExportThumbnail(const QString& output, int size, const QString& file) {
    ConsoleUserInterface console(std::cout);
    SetMainWindow(&console);
    OpenScenario(ArgumentBytes(file));
    int status = 0;
    if (basMap().TotalWidth <= 0 || basMap().TotalHeight <= 0) {
        std::fprintf(stderr, "skirmark: '%s' gave no battlefield to export\n", qPrintable(file));
        status = 1;
    } else {
        std::string problem;
        const QImage drawn = RenderBattlefieldImage(ThumbnailZoomLevel(size), DisplayLayers{}, &problem);
        QSaveFile out(QString::fromStdString(ArgumentBytes(output)));
        if (drawn.isNull()) {
            std::fprintf(stderr, "skirmark: %s\n", problem.c_str());
            status = 1;
        } else if (const QImage picture = drawn.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                   !out.open(QIODevice::WriteOnly) || !picture.save(&out, "PNG") || !out.commit()) {
            std::fprintf(stderr, "skirmark: cannot write '%s'\n", qPrintable(output));
            status = 1;
        }
    }
    SetMainWindow(nullptr);
    return status;
}
