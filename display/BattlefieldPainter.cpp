#include "BattlefieldPainter.h"

#include "PictureLoader.h"
#include "TerrainCatalogue.h"
#include "basMap.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Terrain classes in the order they are drawn.
constexpr int kClassOrder[] = {LowPriority, MediumPriority, HighPriority, ElevationChange, Overlay};

QImage LoadAsset(const std::string& path) {
    QImage image = LoadPicture(path);
    if (image.isNull()) return image;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The original pictures of the catalogue, loaded once; a null image for a missing file.
struct Originals {
    std::vector<int> GroupOffset;
    std::vector<QImage> Terrain;          // by flat id
    std::array<QImage, 6> Outline;        // colour * 3 + part
    QImage Cursor;
    Originals() {
        int offset = 0;
        for (const TerrainGroupInfo& group : TerrainGroups()) {
            GroupOffset.push_back(offset);
            for (int i = 0; i < static_cast<int>(group.Pictures.size()); ++i) {
                Terrain.push_back(LoadAsset(TerrainAssetPath(group.Group, i)));
            }
            offset += static_cast<int>(group.Pictures.size());
        }
        for (int colour = 0; colour < 2; ++colour) {
            for (int part = 0; part < 3; ++part) {
                Outline[static_cast<std::size_t>(colour * 3 + part)] =
                    LoadAsset(OutlineAssetPath(static_cast<OutlineColour>(colour), static_cast<OutlinePart>(part)));
            }
        }
        Cursor = LoadAsset(HexCursorAsset);
    }
};

// Loaded again when the picture loader changes.
const Originals& Catalogue() {
    static std::unique_ptr<Originals> originals;
    static int generation = -1;
    if (!originals || generation != PictureGeneration()) {
        originals = std::make_unique<Originals>();
        generation = PictureGeneration();
    }
    return *originals;
}

QImage Scaled(const QImage& original, int size) {
    if (original.isNull() || size <= 0) return {};
    return original.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QRgb FromRgbValue(std::uint32_t value) {
    return qRgb(static_cast<int>(value & 0xff), static_cast<int>((value >> 8) & 0xff),
                static_cast<int>((value >> 16) & 0xff));
}

inline std::uint32_t ByteMul(std::uint32_t x, std::uint32_t a) {
    std::uint32_t t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

// Source-over of a small premultiplied image onto a 32-bit target, clipped.
void Blend(uchar* bits, qsizetype bytesPerLine, const QImage& source, int x, int y, const QRect& clip) {
    const QRect area = QRect(x, y, source.width(), source.height()).intersected(clip);
    if (area.isEmpty()) return;
    const uchar* sourceBits = source.constBits();
    const qsizetype sourceLine = source.bytesPerLine();
    for (int row = area.top(); row <= area.bottom(); ++row) {
        auto* d = reinterpret_cast<std::uint32_t*>(bits + row * bytesPerLine);
        const auto* s = reinterpret_cast<const std::uint32_t*>(sourceBits + (row - y) * sourceLine);
        for (int col = area.left(); col <= area.right(); ++col) {
            const std::uint32_t v = s[col - x];
            const std::uint32_t a = v >> 24;
            if (a == 255)
                d[col] = v;
            else if (a != 0)
                d[col] = v + ByteMul(d[col], 255 - a);
        }
    }
}

// A scaled picture with the runs of its visible pixels, row by row, so that
// drawing it touches only those (hex outlines are mostly transparent) and
// copies opaque runs whole.
struct Run {
    std::int16_t X0, X1;
    bool Opaque;
};
struct Sprite {
    QImage Image;
    std::vector<Run> Runs;
    std::vector<std::int32_t> RowStart;  // runs of row r: RowStart[r] .. RowStart[r + 1]
    bool Null() const { return Image.isNull(); }
};

Sprite MakeSprite(QImage image) {
    Sprite sprite;
    sprite.Image = std::move(image);
    if (sprite.Image.isNull()) return sprite;
    const int w = sprite.Image.width(), h = sprite.Image.height();
    sprite.RowStart.push_back(0);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(sprite.Image.constScanLine(y));
        int x = 0;
        while (x < w) {
            const std::uint32_t a = line[x] >> 24;
            if (a == 0) {
                ++x;
                continue;
            }
            const bool opaque = a == 255;
            const int start = x;
            while (x < w && (line[x] >> 24) != 0 && ((line[x] >> 24) == 255) == opaque) ++x;
            sprite.Runs.push_back({static_cast<std::int16_t>(start), static_cast<std::int16_t>(x), opaque});
        }
        sprite.RowStart.push_back(static_cast<std::int32_t>(sprite.Runs.size()));
    }
    return sprite;
}

// Source-over of a sprite at (x, y) onto 32-bit pixels, inside clip.
void DrawSprite(uchar* bits, qsizetype bytesPerLine, const Sprite& sprite, int x, int y, const QRect& clip) {
    const int h = sprite.Image.height();
    const int firstRow = std::max(0, clip.top() - y), lastRow = std::min(h, clip.bottom() + 1 - y);
    const int left = clip.left(), right = clip.right() + 1;
    const uchar* sourceBits = sprite.Image.constBits();
    const qsizetype sourceLine = sprite.Image.bytesPerLine();
    for (int r = firstRow; r < lastRow; ++r) {
        auto* d = reinterpret_cast<std::uint32_t*>(bits + (y + r) * bytesPerLine);
        const auto* s = reinterpret_cast<const std::uint32_t*>(sourceBits + r * sourceLine);
        for (std::int32_t i = sprite.RowStart[static_cast<std::size_t>(r)];
             i < sprite.RowStart[static_cast<std::size_t>(r) + 1]; ++i) {
            const Run& run = sprite.Runs[static_cast<std::size_t>(i)];
            const int xa = std::max(x + run.X0, left), xb = std::min(x + run.X1, right);
            if (xa >= xb) continue;
            if (run.Opaque) {
                std::memcpy(d + xa, s + (xa - x), static_cast<std::size_t>(xb - xa) * 4);
            } else {
                for (int c = xa; c < xb; ++c) {
                    const std::uint32_t v = s[c - x];
                    d[c] = v + ByteMul(d[c], 255 - (v >> 24));
                }
            }
        }
    }
}

// The font family standing in for the labels' fonts: a small sans-serif face.
QString LabelFamily(const std::string&) { return QStringLiteral("DejaVu Sans"); }

}  // namespace

struct BattlefieldRenderer::ScaledSet {
    int Size = 0;
    std::vector<Sprite> Terrain;
    std::vector<bool> Made;
    std::array<Sprite, 6> Outline;
    std::array<bool, 6> OutlineMade{};
};

struct BattlefieldRenderer::GlyphSet {
    int Height = 0;   // device pixels of one line
    int Ascent = 0;
    std::array<QImage, 128> Glyph;
    std::array<int, 128> Advance{};
    std::array<bool, 128> Made{};
    QFont Font;
    QRgb Colour = 0;
};

BattlefieldRenderer::BattlefieldRenderer() = default;

BattlefieldRenderer::~BattlefieldRenderer() {
    for (auto& entry : scaled_) delete entry.second;
    for (auto& entry : glyphs_) delete entry.second;
}

void BattlefieldRenderer::Invalidate() { indexValid_ = false; }

std::int64_t BattlefieldRenderer::ToDevice(std::int64_t twips, double pixelsPerTwip) {
    return static_cast<std::int64_t>(std::floor(static_cast<double>(twips) * pixelsPerTwip + 0.5));
}

QSize BattlefieldRenderer::MapDeviceSize(const RenderSettings& settings) {
    const Battlefield& m = basMap();
    const ZoomGeometry g = GeometryForLevel(settings.ZoomLevel);
    return QSize(static_cast<int>(ToDevice(MapWidth(g, m.TotalWidth), settings.PixelsPerTwip)),
                 static_cast<int>(ToDevice(MapHeight(g, m.TotalHeight), settings.PixelsPerTwip)));
}

void BattlefieldRenderer::EnsureIndex() {
    const Battlefield& m = basMap();
    if (indexValid_ && indexedWidth_ == m.TotalWidth && indexedHeight_ == m.TotalHeight &&
        indexedPictures_ == m.TerrainPictureCount() && indexedLabels_ == m.ElevationLabelCount()) {
        return;
    }
    const std::int32_t W = m.TotalWidth, H = m.TotalHeight;
    const std::int64_t hexes = static_cast<std::int64_t>(std::max(W, 0)) * std::max(H, 0);
    auto build = [&](HexLists& lists, std::int32_t count, auto&& hexOf, auto&& wanted) {
        lists.Start.assign(static_cast<std::size_t>(hexes) + 2, 0);
        for (std::int32_t k = 1; k <= count; ++k) {
            if (!wanted(k)) continue;
            const std::int64_t i = hexOf(k);
            if (i >= 1 && i <= hexes) ++lists.Start[static_cast<std::size_t>(i) + 1];
        }
        for (std::size_t i = 1; i < lists.Start.size(); ++i) lists.Start[i] += lists.Start[i - 1];
        lists.Items.assign(static_cast<std::size_t>(lists.Start.back()), 0);
        std::vector<std::int32_t> fill(lists.Start.begin(), lists.Start.end() - 1);
        for (std::int32_t k = 1; k <= count; ++k) {
            if (!wanted(k)) continue;
            const std::int64_t i = hexOf(k);
            if (i >= 1 && i <= hexes) lists.Items[static_cast<std::size_t>(fill[static_cast<std::size_t>(i)]++)] = k;
        }
    };
    auto inside = [&](const HexPosition& p) -> std::int64_t {
        if (p.Column < 0 || p.Column >= W || p.Row < 0 || p.Row >= H) return -1;
        return static_cast<std::int64_t>(p.Row) * W + p.Column + 1;
    };
    const std::int32_t pictures = std::min<std::int32_t>(m.TerrainPictureCount(),
                                                          static_cast<std::int32_t>(m.TerrainImageHexes.size()) - 1);
    for (int cls : kClassOrder) {
        build(
            terrainByClass_[static_cast<std::size_t>(cls)], pictures,
            [&](std::int32_t k) { return inside(m.TerrainImageHexes[static_cast<std::size_t>(k)]); },
            [&](std::int32_t k) { return m.TerrainPictures[static_cast<std::size_t>(k)].Layer == cls; });
    }
    const std::int32_t labels = std::min<std::int32_t>(m.ElevationLabelCount(),
                                                        static_cast<std::int32_t>(m.ElevationLabelHexes.size()) - 1);
    build(
        labelsByHex_, labels, [&](std::int32_t k) { return inside(m.ElevationLabelHexes[static_cast<std::size_t>(k)]); },
        [](std::int32_t) { return true; });
    indexValid_ = true;
    indexedWidth_ = W;
    indexedHeight_ = H;
    indexedPictures_ = m.TerrainPictureCount();
    indexedLabels_ = m.ElevationLabelCount();
}

void BattlefieldRenderer::EnsurePictures() {
    if (pictureGeneration_ == PictureGeneration()) return;
    for (auto& entry : scaled_) delete entry.second;
    scaled_.clear();
    scaledOrder_.clear();
    objects_.Clear();
    pictureGeneration_ = PictureGeneration();
}

BattlefieldRenderer::ScaledSet& BattlefieldRenderer::PicturesFor(int size) {
    auto it = scaled_.find(size);
    if (it != scaled_.end()) return *it->second;
    // Keep the pictures of the last three sizes, so that zooming back and forth scales nothing again.
    if (scaledOrder_.size() >= 3) {
        const int oldest = scaledOrder_.front();
        scaledOrder_.erase(scaledOrder_.begin());
        delete scaled_[oldest];
        scaled_.erase(oldest);
    }
    auto* set = new ScaledSet;
    set->Size = size;
    set->Terrain.resize(Catalogue().Terrain.size());
    set->Made.assign(Catalogue().Terrain.size(), false);
    scaled_[size] = set;
    scaledOrder_.push_back(size);
    return *set;
}

const void* BattlefieldRenderer::ScaledTerrain(ScaledSet& set, int group, int index) {
    const Originals& originals = Catalogue();
    if (group < 0 || group >= static_cast<int>(originals.GroupOffset.size())) return nullptr;
    if (index < 0 || index >= PictureCount(static_cast<TerrainGroup>(group))) return nullptr;
    const auto id = static_cast<std::size_t>(originals.GroupOffset[static_cast<std::size_t>(group)] + index);
    if (!set.Made[id]) {
        set.Terrain[id] = MakeSprite(Scaled(originals.Terrain[id], set.Size));
        set.Made[id] = true;
    }
    return set.Terrain[id].Null() ? nullptr : &set.Terrain[id];
}

std::size_t BattlefieldRenderer::ScaledPictureCount() const {
    std::size_t count = 0;
    for (const auto& entry : scaled_) {
        for (bool made : entry.second->Made) count += made ? 1 : 0;
        for (bool made : entry.second->OutlineMade) count += made ? 1 : 0;
    }
    return count;
}

BattlefieldRenderer::GlyphSet& BattlefieldRenderer::GlyphsFor(int level, double pixelsPerTwip, QRgb colour) {
    const auto key = std::make_tuple(level, static_cast<long long>(std::llround(pixelsPerTwip * 1e9)), colour);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return *it->second;
    const Battlefield& m = basMap();
    auto* set = new GlyphSet;
    // A font of p points is 20 p twips high.
    const int points = m.ZoomFontSizes[std::clamp(level, 1, 11)];
    set->Font = QFont(LabelFamily(m.ZoomFontNames[std::clamp(level, 1, 11)]));
    set->Font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20 * pixelsPerTwip))));
    set->Font.setHintingPreference(QFont::PreferFullHinting);
    const QFontMetrics metrics(set->Font);
    set->Height = metrics.height();
    set->Ascent = metrics.ascent();
    set->Colour = colour;
    glyphs_[key] = set;
    return *set;
}

void BattlefieldRenderer::DrawLabel(QImage& target, const QRect& clip, GlyphSet& glyphs, const std::string& text,
                                    int boxLeft, int boxWidth, int boxTop) {
    int width = 0;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch) & 0x7f;
        if (!glyphs.Made[c]) {
            const QFontMetrics metrics(glyphs.Font);
            const QChar qc(static_cast<char16_t>(c));
            glyphs.Advance[c] = metrics.horizontalAdvance(qc);
            // A margin on both sides catches the glyph's overhang.
            const int margin = std::max(1, glyphs.Height / 4);
            QImage image(glyphs.Advance[c] + 2 * margin, glyphs.Height, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setFont(glyphs.Font);
            painter.setPen(QColor::fromRgb(glyphs.Colour));
            painter.drawText(QPoint(margin, glyphs.Ascent), QString(qc));
            painter.end();
            glyphs.Glyph[c] = image;
            glyphs.Made[c] = true;
        }
        width += glyphs.Advance[c];
    }
    // The label is a box of the hex's width; its text is centred and clipped to it.
    const QRect box = QRect(boxLeft, boxTop, boxWidth, glyphs.Height).intersected(clip);
    if (box.isEmpty()) return;
    int x = boxLeft + (boxWidth - width) / 2;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch) & 0x7f;
        const int margin = (glyphs.Glyph[c].width() - glyphs.Advance[c]) / 2;
        Blend(target.bits(), target.bytesPerLine(), glyphs.Glyph[c], x - margin, boxTop, box);
        x += glyphs.Advance[c];
    }
}

int BattlefieldRenderer::ObjectSize(const RenderSettings& settings) const {
    const ZoomGeometry g = GeometryForLevel(settings.ZoomLevel);
    return static_cast<int>(std::ceil(g.d * settings.PixelsPerTwip - 1e-9));
}

void BattlefieldRenderer::Render(QImage& target, QPoint origin, const RenderSettings& settings) {
    const Battlefield& m = basMap();
    const double k = settings.PixelsPerTwip;
    const ZoomGeometry g = GeometryForLevel(settings.ZoomLevel);
    const std::int32_t W = m.TotalWidth, H = m.TotalHeight;
    const QSize mapSize = MapDeviceSize(settings);
    const QRect targetRect(0, 0, target.width(), target.height());
    // The map in target coordinates: everything is clipped to it.
    const QRect mapRect = QRect(-origin.x(), -origin.y(), mapSize.width(), mapSize.height()).intersected(targetRect);

    uchar* const bits = target.bits();
    const qsizetype bytesPerLine = target.bytesPerLine();
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(targetRect, settings.Outside);
    if (mapRect.isEmpty() || W <= 0 || H <= 0) return;
    painter.fillRect(mapRect, QColor::fromRgb(FromRgbValue(m.BackgroundColor)));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipRect(mapRect);

    EnsureIndex();
    EnsurePictures();
    // The map twips this target shows, with a pixel to spare on every side.
    TwipRect area;
    area.Left = static_cast<std::int64_t>(std::floor((origin.x() - 1) / k));
    area.Top = static_cast<std::int64_t>(std::floor((origin.y() - 1) / k));
    area.Width = static_cast<std::int64_t>(std::ceil((target.width() + 2) / k)) + 1;
    area.Height = static_cast<std::int64_t>(std::ceil((target.height() + 2) / k)) + 1;
    const HexRange range = HexesMeeting(g, W, H, area);
    const int size = static_cast<int>(std::ceil(g.d * k - 1e-9));
    auto devX = [&](std::int64_t twips) { return static_cast<int>(ToDevice(twips, k) - origin.x()); };
    auto devY = [&](std::int64_t twips) { return static_cast<int>(ToDevice(twips, k) - origin.y()); };
    auto hexOrigin = [&](std::int32_t column, std::int32_t row) {
        const TwipRect square = HexSquare(g, column + 1, row + 1);
        return QPoint(devX(square.Left), devY(square.Top));
    };
    // Items of the hexes in range from one hex index, in item order.
    auto gather = [&](const HexLists& lists) -> const std::vector<std::int32_t>& {
        gather_.clear();
        if (range.Empty() || lists.Start.empty()) return gather_;
        for (std::int32_t row = range.FirstRow; row <= range.LastRow; ++row) {
            const std::size_t base = static_cast<std::size_t>(row) * W + 1;
            const auto from = static_cast<std::size_t>(lists.Start[base + range.FirstColumn]);
            const auto to = static_cast<std::size_t>(lists.Start[base + range.LastColumn + 1]);
            gather_.insert(gather_.end(), lists.Items.begin() + static_cast<std::ptrdiff_t>(from),
                           lists.Items.begin() + static_cast<std::ptrdiff_t>(to));
        }
        if (!std::is_sorted(gather_.begin(), gather_.end())) std::sort(gather_.begin(), gather_.end());
        return gather_;
    };

    ScaledSet& pictures = PicturesFor(size);
    if (settings.Layers.Terrain) {
        for (int cls : kClassOrder) {
            for (std::int32_t item : gather(terrainByClass_[static_cast<std::size_t>(cls)])) {
                const ::TerrainPicture& picture = m.TerrainPictures[static_cast<std::size_t>(item)];
                const auto* sprite = static_cast<const Sprite*>(
                    ScaledTerrain(pictures, static_cast<int>(picture.Group), picture.Index));
                if (!sprite) continue;
                const HexPosition& hex = m.TerrainImageHexes[static_cast<std::size_t>(item)];
                const QPoint at = hexOrigin(hex.Column, hex.Row);
                DrawSprite(bits, bytesPerLine, *sprite, at.x(), at.y(), mapRect);
            }
        }
    }

    if (OutlinesShown(settings.Layers, g.s) && !range.Empty()) {
        const bool snow = m.AreaType.size() > 1 && m.AreaType[1] == "snowfield";
        const int colour = snow ? static_cast<int>(OutlineColour::Black) : static_cast<int>(OutlineColour::White);
        const Sprite* parts[3] = {};
        for (int part = 0; part < 3; ++part) {
            const auto id = static_cast<std::size_t>(colour * 3 + part);
            if (!pictures.OutlineMade[id]) {
                pictures.Outline[id] = MakeSprite(Scaled(Catalogue().Outline[id], size));
                pictures.OutlineMade[id] = true;
            }
            parts[part] = pictures.Outline[id].Null() ? nullptr : &pictures.Outline[id];
        }
        for (std::int32_t row = range.FirstRow; row <= range.LastRow; ++row) {
            for (std::int32_t column = range.FirstColumn; column <= range.LastColumn; ++column) {
                const OutlinePart part = column == 0 ? OutlinePart::Left
                                         : column == W - 1 ? OutlinePart::Right
                                                           : OutlinePart::Normal;
                if (const Sprite* sprite = parts[static_cast<int>(part)]) {
                    const QPoint at = hexOrigin(column, row);
                    DrawSprite(bits, bytesPerLine, *sprite, at.x(), at.y(), mapRect);
                }
            }
        }
    }

    if (settings.Layers.MapAreaBorders) {
        // Yellow dashes, laid out from the map's edge so that neighbouring parts meet.
        const int pen = std::max(1, static_cast<int>(std::lround(k * TwipsPerPixel)));
        const int dash = 6 * pen, gap = 3 * pen;
        const QColor yellow(255, 255, 0);
        auto dashes = [&](bool horizontal, int at, int length) {
            const int start = horizontal ? -origin.x() : -origin.y();
            const int lo = horizontal ? mapRect.left() : mapRect.top();
            const int hi = horizontal ? mapRect.right() + 1 : mapRect.bottom() + 1;
            int first = start + std::max(0, (lo - start) / (dash + gap) - 1) * (dash + gap);
            for (int p = first; p < std::min(hi, start + length); p += dash + gap) {
                const int len = std::min(dash, start + length - p);
                if (horizontal)
                    painter.fillRect(QRect(p, at, len, pen), yellow);
                else
                    painter.fillRect(QRect(at, p, pen, len), yellow);
            }
        };
        for (std::int32_t line = 1; line <= m.DisplayAreasDown - 1; ++line) {
            const int y = devY(HorizontalBorderTop(g, line, m.SubmapHeight));
            if (y + pen > mapRect.top() && y <= mapRect.bottom()) dashes(true, y, mapSize.width());
        }
        for (std::int32_t line = 1; line <= m.DisplayAreasAcross - 1; ++line) {
            const int x = devX(VerticalBorderLeft(g, line, m.SubmapStride));
            if (x + pen > mapRect.left() && x <= mapRect.right()) dashes(false, x, mapSize.height());
        }
    }

    if (settings.Layers.Objects && m.ObjectCount > 0) {
        if (objectSize_ != size) {
            objects_.Clear();
            objectSize_ = size;
        }
        for (std::int32_t object = 1; object <= m.ObjectCount && object < static_cast<std::int32_t>(m.Objects.size());
             ++object) {
            const QRect rect = ObjectDeviceRect(object, settings).translated(-origin);
            if (!rect.intersects(mapRect)) continue;
            const clsMapObject& record = m.Objects[static_cast<std::size_t>(object)];
            int source = record.ImageNumber(), facing = record.Facing;
            std::uint32_t mask = record.Color;
            if (object < static_cast<std::int32_t>(m.ObjectControls.size())) {
                const ObjectControl& control = m.ObjectControls[static_cast<std::size_t>(object)];
                source = control.Source;
                facing = control.Facing;
                mask = control.MaskColor;
            }
            painter.drawImage(rect.topLeft(), objects_.Image(source, facing, mask, size));
        }
    }

    const int level = std::clamp(settings.ZoomLevel, 1, 11);
    if (LabelsShown(settings.Layers, m.ZoomFontSizes[level]) && !range.Empty()) {
        painter.end();  // the labels are blended straight into the pixels
        GlyphSet& glyphs = GlyphsFor(level, k, FromRgbValue(m.LabelColor));
        for (std::int32_t item : gather(labelsByHex_)) {
            const HexPosition& hex = m.ElevationLabelHexes[static_cast<std::size_t>(item)];
            const TwipRect square = HexSquare(g, hex.Column + 1, hex.Row + 1);
            const int left = devX(square.Left);
            const int bottom = devY(square.Top + g.d - g.d / 32);
            DrawLabel(target, mapRect, glyphs, m.ElevationLabels[static_cast<std::size_t>(item)], left,
                      devX(square.Left + g.d) - left, bottom - glyphs.Height);
        }
        for (std::int32_t row = range.FirstRow; row <= range.LastRow; ++row) {
            for (std::int32_t column = range.FirstColumn; column <= range.LastColumn; ++column) {
                const TwipRect square = HexSquare(g, column + 1, row + 1);
                const int left = devX(square.Left);
                DrawLabel(target, mapRect, glyphs, HexLabel(column + 1, row + 1), left,
                          devX(square.Left + g.d) - left, devY(square.Top + g.d / 16));
            }
        }
    }
}

QRect BattlefieldRenderer::ObjectDeviceRect(std::int32_t k, const RenderSettings& settings) const {
    const Battlefield& m = basMap();
    if (k < 1 || k >= static_cast<std::int32_t>(m.Objects.size())) return {};
    const ZoomGeometry g = GeometryForLevel(settings.ZoomLevel);
    const clsMapObject& record = m.Objects[static_cast<std::size_t>(k)];
    const TwipRect square = HexSquare(g, record.X, record.Y);
    const int size = ObjectSize(settings);
    return QRect(static_cast<int>(ToDevice(square.Left, settings.PixelsPerTwip)),
                 static_cast<int>(ToDevice(square.Top, settings.PixelsPerTwip)), size, size);
}

void BattlefieldRenderer::PaintCursor(QPainter& painter, QPoint origin, const RenderSettings& settings) {
    if (!settings.CursorVisible || !settings.Layers.Cursor) return;
    const ZoomGeometry g = GeometryForLevel(settings.ZoomLevel);
    const int size = static_cast<int>(std::ceil(CursorSize(g) * settings.PixelsPerTwip - 1e-9));
    static std::map<int, QImage> cursors;
    static int generation = -1;
    if (generation != PictureGeneration()) {
        cursors.clear();
        generation = PictureGeneration();
    }
    auto it = cursors.find(size);
    if (it == cursors.end()) it = cursors.emplace(size, Scaled(Catalogue().Cursor, size)).first;
    if (it->second.isNull()) return;
    const QPoint at(static_cast<int>(ToDevice(settings.CursorLeft, settings.PixelsPerTwip)) - origin.x(),
                    static_cast<int>(ToDevice(settings.CursorTop, settings.PixelsPerTwip)) - origin.y());
    painter.drawImage(at, it->second);
}

void BattlefieldRenderer::Paint(QPainter& painter, const QRect& mapDeviceRect, const RenderSettings& settings) {
    if (mapDeviceRect.isEmpty()) return;
    QImage image(mapDeviceRect.size(), QImage::Format_RGB32);
    Render(image, mapDeviceRect.topLeft(), settings);
    {
        QPainter overlay(&image);
        PaintCursor(overlay, mapDeviceRect.topLeft(), settings);
    }
    painter.drawImage(QPoint(0, 0), image);
}

std::int32_t BattlefieldRenderer::ObjectAt(double X, double Y, const RenderSettings& settings) {
    const Battlefield& m = basMap();
    if (!settings.Layers.Objects) return 0;
    EnsurePictures();
    const double k = settings.PixelsPerTwip;
    const QPoint device(static_cast<int>(std::floor(X * k)), static_cast<int>(std::floor(Y * k)));
    const int size = ObjectSize(settings);
    if (objectSize_ != size) {
        objects_.Clear();
        objectSize_ = size;
    }
    for (std::int32_t object = std::min<std::int32_t>(m.ObjectCount, static_cast<std::int32_t>(m.Objects.size()) - 1);
         object >= 1; --object) {
        const QRect rect = ObjectDeviceRect(object, settings);
        if (!rect.contains(device)) continue;
        const clsMapObject& record = m.Objects[static_cast<std::size_t>(object)];
        int source = record.ImageNumber(), facing = record.Facing;
        std::uint32_t mask = record.Color;
        if (object < static_cast<std::int32_t>(m.ObjectControls.size())) {
            const ObjectControl& control = m.ObjectControls[static_cast<std::size_t>(object)];
            source = control.Source;
            facing = control.Facing;
            mask = control.MaskColor;
        }
        const QImage& image = objects_.Image(source, facing, mask, size);
        const QPoint local = device - rect.topLeft();
        if (image.valid(local) && qAlpha(image.pixel(local)) != 0) return object;
    }
    return 0;
}
