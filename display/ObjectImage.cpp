/*
 * Turns catalogue pictures into the images that stand for objects on the map and keeps them for
 * reuse. Each picture is first laid on a key-coloured square; DrawMapObject then finds the source
 * pixel for every pixel of the result, skips the key colour and masks the rest. The cache does
 * this for one image on demand, or for many at once on worker threads, which must find the shared
 * list of sources already built.
 */
#include "ObjectImage.h"
#include "ParallelWork.h"

#include "ObjectCatalogue.h"
#include "PictureLoader.h"
#include "Twips.h"

#include <QtGui/QPainter>

#include <cmath>
#include <vector>

namespace {

// Red sits in the lowest byte: 255 gives pure red, 65280 (255 * 256) pure green.
QColor FromRgbValue(std::uint32_t value) {
    return QColor(static_cast<int>(value & 0xff), static_cast<int>((value >> 8) & 0xff),
                  static_cast<int>((value >> 16) & 0xff));
}

constexpr double kCos30 = 0.866025403784438;

}  // namespace

// A null picture leaves the whole area in the key colour, and DrawMapObject then draws nothing
// from it.
QImage ObjectSourceArea(const QImage& picture, std::uint32_t keyColor) {
    QImage area(65, 65, QImage::Format_RGB32);
    area.fill(FromRgbValue(keyColor));
    if (!picture.isNull()) {
        QPainter painter(&area);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(QRect(0, 0, 64, 64), picture);
    }
    return area;
}

QImage DrawMapObject(const QImage& sourceArea, int facing, std::uint32_t maskColor, int innerWidth, int innerHeight) {
    QImage result(std::max(innerWidth, 0), std::max(innerHeight, 0), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    if (innerWidth <= 0 || innerHeight <= 0 || sourceArea.isNull()) return result;
    const QImage source = sourceArea.format() == QImage::Format_RGB32 ? sourceArea
                                                                       : sourceArea.convertToFormat(QImage::Format_RGB32);
    const int sw = source.width(), sh = source.height();
    const QRgb key = source.pixel(0, 0) | 0xff000000u;
    // The object's colour as a pixel mask: red in the low byte of maskColor.
    const QRgb mask = qRgb(static_cast<int>(maskColor & 0xff), static_cast<int>((maskColor >> 8) & 0xff),
                           static_cast<int>((maskColor >> 16) & 0xff));
    // Source pixels per drawn pixel, taken from the width but used in both directions: 32 wide
    // gives 2, so unturned pixel j = 10 reads column 20.
    const float f = 64.0f / static_cast<float>(innerWidth);
    const bool bounded = facing == 2 || facing == 3 || facing == 5 || facing == 6;
    for (int i = 0; i < innerHeight; ++i) {
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(i));
        for (int j = 0; j < innerWidth; ++j) {
            double x, y;
            // Maps a drawn pixel back to the source, so turning leaves no holes. The slanted
            // facings turn about the middle: at 64 x 64, facing 2 takes i = j = 32 to x = 76 -
            // 43.71 = 32.29 and y = 20 + 11.71 = 31.71. Facing 4 falls to the default.
            switch (facing) {
                case 1: x = 64 - f * j; y = 64 - f * i; break;
                case 2: x = 76 - (kCos30 * i + 0.5 * j) * f; y = 20 + (kCos30 * j - 0.5 * i) * f; break;
                case 3: x = 44 + (0.5 * j - kCos30 * i) * f; y = (0.5 * i + kCos30 * j) * f - 12; break;
                case 5: x = (kCos30 * i + 0.5 * j) * f - 12; y = 44 + (0.5 * i - kCos30 * j) * f; break;
                case 6: x = 20 + (kCos30 * i - 0.5 * j) * f; y = 76 - (0.5 * i + kCos30 * j) * f; break;
                default: x = f * j; y = f * i; break;
            }
            const int xs = static_cast<int>(RoundToEven(x)), ys = static_cast<int>(RoundToEven(y));
            if (bounded && (xs < 0 || xs > 64 || ys < 0 || ys > 64)) continue;
            // Outside the read area (a smaller source, or a rounding past 64) is key colour.
            if (xs < 0 || ys < 0 || xs >= sw || ys >= sh) continue;
            const QRgb pixel = reinterpret_cast<const QRgb*>(source.constScanLine(ys))[xs] | 0xff000000u;
            // Compared before masking, since the mask could turn other colours into the key.
            if (pixel == key) continue;
            out[j] = (pixel & mask) | 0xff000000u;
        }
    }
    return result;
}

// An index out of range falls back to picture 0. The reference holds only until a new picture
// generation rebuilds the list.
const QImage& ObjectPictureSource(int k) {
    static std::vector<QImage> sources;
    static int generation = -1;
    if (generation != PictureGeneration()) {
        sources.clear();
        for (const ObjectPicture& picture : ObjectPictures())
            sources.push_back(ObjectSourceArea(LoadPicture(picture.AssetPath), ObjectKeyColor));
        generation = PictureGeneration();
    }
    if (k < 0 || k >= static_cast<int>(sources.size())) k = 0;
    return sources[static_cast<std::size_t>(k)];
}

void ObjectImageCache::Prepare(const std::vector<std::tuple<int, int, std::uint32_t>>& wanted, int size) {
    std::vector<std::tuple<int, int, std::uint32_t, int>> missing;
    for (const auto& [source, facing, maskColor] : wanted) {
        const auto key = std::make_tuple(source, facing, maskColor, size);
        // The empty entry reserves the key, so a combination listed twice in wanted is drawn once.
        if (images_.emplace(key, QImage()).second) missing.push_back(key);
    }
    if (missing.empty()) return;
    ObjectPictureSource(0);  // the sources, read here before the threads use them
    std::vector<QImage> drawn(missing.size());
    RunJobs(missing.size(), [&](std::size_t k) {
        const auto& [source, facing, maskColor, side] = missing[k];
        // Each job writes only its own slot; the map itself is filled after RunJobs returns.
        drawn[k] = DrawMapObject(ObjectPictureSource(source), facing, maskColor, side, side);
    });
    for (std::size_t k = 0; k < missing.size(); ++k) images_[missing[k]] = std::move(drawn[k]);
}

const QImage& ObjectImageCache::Image(int source, int facing, std::uint32_t maskColor, int size) {
    const auto key = std::make_tuple(source, facing, maskColor, size);
    auto it = images_.find(key);
    if (it == images_.end()) {
        it = images_.emplace(key, DrawMapObject(ObjectPictureSource(source), facing, maskColor, size, size)).first;
    }
    // Later insertions into a std::map leave this reference valid; Clear ends it.
    return it->second;
}
