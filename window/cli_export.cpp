#include "CommandLine.h"
#include "ConsoleUserInterface.h"
#include "DisplayLayers.h"
#include "BattlefieldPainter.h"
#include "ExportImage.h"
#include "SaveFile.h"
#include "LoadPipeline.h"
#include "basMap.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include <algorithm>
#include <cstdio>
#include <iostream>

// Loads FILE as Open Scenario would and draws the whole battlefield with
// every layer on, without the hex cursor.
int RunExportImage(const QString& output, int zoomLevel, const QString& file) {
    ConsoleUserInterface console(std::cout);
    SetMainWindow(&console);
    int status = 0;
    if (!OpenBattlefieldArgument(file, "export")) {
        status = 1;
    } else {
        const std::string problem = ExportBattlefieldImage(basMap(), ArgumentBytes(output), zoomLevel, DisplayLayers{});
        if (!problem.empty()) {
            std::fprintf(stderr, "skirmark: %s\n", problem.c_str());
            status = 1;
        }
    }
    SetMainWindow(nullptr);
    return status;
}

namespace {

// The picture of battlefield m that a preview of `size` pixels is shrunk
// from: at the smallest zoom level whose image is at least that large (the
// largest level when none is), and, for a battlefield so large that even
// that image would be more than twice the size, drawn at a smaller scale.
QImage PreviewSource(const Battlefield& m, int size) {
    RenderSettings settings;
    settings.CursorVisible = false;
    settings.WholeLastRow = true;
    QSize device;
    for (int level = 1; level <= 11; ++level) {
        settings.ZoomLevel = level;
        device = BattlefieldRenderer::MapDeviceSize(m, settings);
        if (std::max(device.width(), device.height()) >= size) break;
    }
    const int longer = std::max(device.width(), device.height());
    if (longer > 2 * size) {
        settings.PixelsPerTwip *= 2.0 * size / longer;
        device = BattlefieldRenderer::MapDeviceSize(m, settings);
    }
    QImage image(device, QImage::Format_RGB32);
    if (image.isNull()) return image;
    BattlefieldRenderer renderer(m);
    renderer.Render(image, QPoint(0, 0), settings);
    return image;
}

}  // namespace

// The whole battlefield fitted into size x size pixels (its longer side is
// size), for file managers' previews.
int RunExportThumbnail(const QString& output, int size, const QString& file) {
    ConsoleUserInterface console(std::cout);
    SetMainWindow(&console);
    int status = 0;
    if (!OpenBattlefieldArgument(file, "export")) {
        status = 1;
    } else {
        const QImage drawn = PreviewSource(basMap(), size);
        QByteArray png;
        QBuffer buffer(&png);
        SaveFile out(ArgumentBytes(output));
        if (drawn.isNull()) {
            std::fprintf(stderr, "skirmark: not enough memory for a preview of %d pixels\n", size);
            status = 1;
        } else if (!buffer.open(QIODevice::WriteOnly) ||
                   !drawn.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(&buffer, "PNG")) {
            std::fprintf(stderr, "skirmark: the preview could not be made\n");
            status = 1;
        } else if (!out.Open() || !out.Write(png.constData(), static_cast<std::size_t>(png.size())) || !out.Commit()) {
            std::fprintf(stderr, "skirmark: cannot write '%s': %s\n", qPrintable(output), out.Error().c_str());
            status = 1;
        }
    }
    SetMainWindow(nullptr);
    return status;
}
