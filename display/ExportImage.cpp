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

// Why the image cannot be made: empty when it can. The image is streamed to
// its file, so only a band of it is held at a time.
std::string SizeProblem(const Battlefield& m, int zoomLevel) {
    if (m.TotalWidth <= 0 || m.TotalHeight <= 0) return "There is no battlefield to export.";
    const QSize size = BattlefieldRenderer::MapDeviceSize(m, ExportSettings(zoomLevel, {}));
    const long long w = size.width(), h = size.height();
    if (w > MaxExportSide || h > MaxExportSide) {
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

std::string ExportImageProblem(const Battlefield& m, int zoomLevel) { return SizeProblem(m, zoomLevel); }

std::string ExportBattlefieldImage(const Battlefield& m, const std::string& path, int zoomLevel,
                                   const DisplayLayers& layers,
                                   const std::function<void(int rowsDone, int rowsInAll)>& progress) {
    const std::string why = SizeProblem(m, zoomLevel);
    if (!why.empty()) return why;
    const RenderSettings settings = ExportSettings(zoomLevel, layers);
    const QSize size = BattlefieldRenderer::MapDeviceSize(m, settings);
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
    BattlefieldRenderer renderer(m);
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
