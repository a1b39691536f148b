#include "ExportImage.h"

#include "BattlefieldPainter.h"
#include "basMap.h"

#include <QtGui/QImageWriter>

#include <algorithm>

namespace {

RenderSettings ExportSettings(int zoomLevel, const DisplayLayers& layers) {
    RenderSettings settings;
    settings.ZoomLevel = std::clamp(zoomLevel, 1, 11);
    settings.PixelsPerTwip = 1.0 / TwipsPerPixel;
    settings.Layers = layers;
    settings.CursorVisible = false;
    return settings;
}

}  // namespace

std::string ExportImageProblem(int zoomLevel) {
    const Battlefield& m = basMap();
    if (m.TotalWidth <= 0 || m.TotalHeight <= 0) return "There is no battlefield to export.";
    const QSize size = BattlefieldRenderer::MapDeviceSize(ExportSettings(zoomLevel, {}));
    const long long w = size.width(), h = size.height();
    if (w > MaxExportSide || h > MaxExportSide || w * h * 4 > MaxExportBytes) {
        return "The image of this battlefield at zoom level " + std::to_string(std::clamp(zoomLevel, 1, 11)) +
               " would be " + std::to_string(w) + " x " + std::to_string(h) +
               " pixels, too large to export. Choose a lower zoom level.";
    }
    return {};
}

QImage RenderBattlefieldImage(int zoomLevel, const DisplayLayers& layers, std::string* problem) {
    const std::string why = ExportImageProblem(zoomLevel);
    if (!why.empty()) {
        if (problem) *problem = why;
        return {};
    }
    const RenderSettings settings = ExportSettings(zoomLevel, layers);
    const QSize size = BattlefieldRenderer::MapDeviceSize(settings);
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) {
        if (problem) *problem = "Not enough free memory for an image of " + std::to_string(size.width()) + " x " +
                                std::to_string(size.height()) + " pixels. Choose a lower zoom level.";
        return {};
    }
    BattlefieldRenderer renderer;
    // Drawn in bands that share the image's pixels, so that the painter's
    // coordinates stay small and its working lists short.
    constexpr int band = 2048;
    for (int top = 0; top < size.height(); top += band) {
        const int rows = std::min(band, size.height() - top);
        QImage strip(image.scanLine(top), size.width(), rows, image.bytesPerLine(), QImage::Format_RGB32);
        renderer.Render(strip, QPoint(0, top), settings);
    }
    return image;
}

std::string ExportBattlefieldImage(const std::string& path, int zoomLevel, const DisplayLayers& layers) {
    std::string problem;
    const QImage image = RenderBattlefieldImage(zoomLevel, layers, &problem);
    if (image.isNull()) return problem;
    QImageWriter writer(QString::fromStdString(path), "png");
    // Light compression: large maps are saved in a fraction of the default's time.
    writer.setQuality(80);
    if (!writer.write(image)) return "Could not save '" + path + "': " + writer.errorString().toStdString();
    return {};
}
