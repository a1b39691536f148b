#include "ExportImage.h"

#include "BattlefieldPainter.h"
#include "basMap.h"

#include <QtCore/QSaveFile>
#include <QtCore/QString>

#include <png.h>

#include <algorithm>
#include <csetjmp>

namespace {

RenderSettings ExportSettings(int zoomLevel, const DisplayLayers& layers) {
    RenderSettings settings;
    settings.ZoomLevel = std::clamp(zoomLevel, 1, 11);
    settings.PixelsPerTwip = 1.0 / TwipsPerPixel;
    settings.Layers = layers;
    settings.CursorVisible = false;
    return settings;
}

// Why the image cannot be made: empty when it can. An image held in memory
// also stays within MaxExportBytes; one streamed to a file needs only a band.
std::string SizeProblem(int zoomLevel, bool inMemory) {
    const Battlefield& m = basMap();
    if (m.TotalWidth <= 0 || m.TotalHeight <= 0) return "There is no battlefield to export.";
    const QSize size = BattlefieldRenderer::MapDeviceSize(ExportSettings(zoomLevel, {}));
    const long long w = size.width(), h = size.height();
    if (w > MaxExportSide || h > MaxExportSide || (inMemory && w * h * 4 > MaxExportBytes)) {
        const int level = std::clamp(zoomLevel, 1, 11);
        return "The image of this battlefield at zoom level " + std::to_string(level) + " would be " +
               std::to_string(w) + " x " + std::to_string(h) + " pixels, too large to export." +
               (level > 1 ? " Choose a lower zoom level." : "");
    }
    return {};
}

// Rows of the image are drawn a band at a time and handed to libpng, so even
// the largest image never has to be held whole.
constexpr int kBandRows = 512;

// libpng reports errors by jumping back to the last setjmp; each call into it
// sits in a small function of its own that holds no objects with destructors.
struct PngSink {
    QSaveFile* File = nullptr;
};

void WritePngData(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    if (sink->File->write(reinterpret_cast<const char*>(data), static_cast<qint64>(length)) !=
        static_cast<qint64>(length))
        png_error(png, "write failed");
}

void FlushPngData(png_structp) {}

bool StartPng(png_structp png, png_infop info, PngSink* sink, png_uint_32 width, png_uint_32 height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, sink, WritePngData, FlushPngData);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Light compression: large maps are saved in a fraction of the default's time.
    png_set_compression_level(png, 2);
    png_write_info(png, info);
    // The bands hold 32-bit pixels, blue first in memory with an unused fourth
    // byte: libpng swaps them to red first and drops the fourth byte.
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    return true;
}

bool WritePngRows(png_structp png, png_bytep first, std::size_t bytesPerLine, int rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    for (int r = 0; r < rows; ++r) png_write_row(png, first + static_cast<std::size_t>(r) * bytesPerLine);
    return true;
}

bool EndPng(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_write_end(png, info);
    return true;
}

// Quietly ignores libpng's warnings; errors come back as a false result.
void IgnorePngWarning(png_structp, png_const_charp) {}

}  // namespace

std::string ExportImageProblem(int zoomLevel) { return SizeProblem(zoomLevel, false); }

QImage RenderBattlefieldImage(int zoomLevel, const DisplayLayers& layers, std::string* problem) {
    const std::string why = SizeProblem(zoomLevel, true);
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

std::string ExportBattlefieldImage(const std::string& path, int zoomLevel, const DisplayLayers& layers,
                                   const std::function<void(int rowsDone, int rowsInAll)>& progress) {
    const std::string why = SizeProblem(zoomLevel, false);
    if (!why.empty()) return why;
    const RenderSettings settings = ExportSettings(zoomLevel, layers);
    const QSize size = BattlefieldRenderer::MapDeviceSize(settings);
    QImage band(size.width(), std::min(kBandRows, size.height()), QImage::Format_RGB32);
    if (band.isNull()) return "Not enough free memory to draw the image.";

    // Written beside the target and put in its place only when complete, so a
    // failed export never leaves half a picture or destroys an older one.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return "Could not save '" + path + "': " + file.errorString().toStdString();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, IgnorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return "Not enough free memory to draw the image.";
    }
    PngSink sink{&file};
    bool ok = StartPng(png, info, &sink, static_cast<png_uint_32>(size.width()), static_cast<png_uint_32>(size.height()));
    BattlefieldRenderer renderer;
    for (int top = 0; ok && top < size.height(); top += band.height()) {
        const int rows = std::min(band.height(), size.height() - top);
        QImage strip(band.bits(), size.width(), rows, band.bytesPerLine(), QImage::Format_RGB32);
        renderer.Render(strip, QPoint(0, top), settings);
        ok = WritePngRows(png, strip.bits(), static_cast<std::size_t>(strip.bytesPerLine()), rows);
        if (progress) progress(top + rows, size.height());
    }
    ok = ok && EndPng(png, info);
    png_destroy_write_struct(&png, &info);
    if (!ok || !file.commit()) {
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        return "Could not save '" + path + "'" + (reason.empty() ? "." : ": " + reason);
    }
    return {};
}
