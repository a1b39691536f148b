#include "BattlefieldPainter.h"

#include "ParallelWork.h"
#include "PictureLoader.h"
#include "PlatformFonts.h"
#include "Sprite.h"
#include "TerrainCatalogue.h"
#include "WorkerPool.h"
#include "basMap.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Terrain classes in the order they are drawn.
constexpr int kClassOrder[] = {LowPriority, MediumPriority, HighPriority, ElevationChange, Overlay};
// Kinds of the terrain index: the layer classes by their number (0 is none).
constexpr int kClassCount = Overlay + 1;

QImage Premultiplied(QImage image) {
    if (image.isNull()) return image;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
QImage LoadAsset(const std::string& path) { return Premultiplied(LoadPicture(path)); }

// The original pictures of the catalogue, loaded once; a null image for a missing file.
struct Originals {
    std::vector<int> GroupOffset;
    std::vector<QImage> Terrain;          // by flat id
    std::array<QImage, 6> Outline;        // colour * 3 + part
    QImage Cursor;
    // embedded: from the embedded assets, whatever loader is set (and on
    // several threads), else through LoadPicture on this thread alone.
    explicit Originals(bool embedded) {
        int offset = 0;
        std::vector<std::string> paths;
        for (const TerrainGroupInfo& group : TerrainGroups()) {
            GroupOffset.push_back(offset);
            for (int i = 0; i < static_cast<int>(group.Pictures.size()); ++i) paths.push_back(TerrainAssetPath(group.Group, i));
            offset += static_cast<int>(group.Pictures.size());
        }
        // The embedded pictures are read on several threads (a few hundred
        // small files, read before the first picture of a battlefield is
        // drawn); a loader given by a test is called on this thread alone.
        auto loadOne = [embedded](const std::string& path) {
            return embedded ? Premultiplied(LoadEmbeddedPicture(path)) : LoadAsset(path);
        };
        Terrain.resize(paths.size());
        const int threads = embedded ? std::clamp(WorkerThreads(), 1, 8) : 1;
        WorkerPool::Shared().Run(paths.size(), threads, [&](std::size_t i) { Terrain[i] = loadOne(paths[i]); });
        for (int colour = 0; colour < 2; ++colour) {
            for (int part = 0; part < 3; ++part) {
                Outline[static_cast<std::size_t>(colour * 3 + part)] =
                    loadOne(OutlineAssetPath(static_cast<OutlineColour>(colour), static_cast<OutlinePart>(part)));
            }
        }
        Cursor = loadOne(HexCursorAsset);
    }
};

// The catalogue as loaded, and one being read ahead on the worker pool.
struct CatalogueState {
    std::unique_ptr<Originals> Loaded;
    int Generation = -1;
    std::unique_ptr<Originals> Read;  // embedded pictures, read ahead for PendingGeneration
    WorkerPool::Batch Pending;        // the reading of Read
    int PendingGeneration = -1;
};
CatalogueState& Catalogues() {
    static CatalogueState state;
    return state;
}

// Loaded again when the picture loader changes.
const Originals& Catalogue() {
    CatalogueState& state = Catalogues();
    if (state.Pending.Valid()) {
        state.Pending.Wait();
        state.Pending = {};
        std::unique_ptr<Originals> read = std::move(state.Read);
        if (state.PendingGeneration == PictureGeneration() && PicturesAreAssets()) {
            state.Loaded = std::move(read);
            state.Generation = state.PendingGeneration;
        }
    }
    if (!state.Loaded || state.Generation != PictureGeneration()) {
        state.Loaded = std::make_unique<Originals>(PicturesAreAssets());
        state.Generation = PictureGeneration();
    }
    return *state.Loaded;
}

}  // namespace

void ReadMapPicturesNow() {
    Catalogue();
    ObjectPictureSource(0);
}

namespace {

QImage Scaled(const QImage& original, int size) {
    if (original.isNull() || size <= 0) return {};
    return original.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QRgb FromRgbValue(std::uint32_t value) {
    return qRgb(static_cast<int>(value & 0xff), static_cast<int>((value >> 8) & 0xff),
                static_cast<int>((value >> 16) & 0xff));
}

// The installed family standing in for the labels' fonts.
QString LabelFamily(const std::string& name) { return InstalledFontFamily(name); }

}  // namespace

void ReadMapPicturesAhead() {
    CatalogueState& state = Catalogues();
    if (state.Pending.Valid() || !PicturesAreAssets() ||
        (state.Loaded && state.Generation == PictureGeneration()))
        return;
    state.PendingGeneration = PictureGeneration();
    state.Pending = WorkerPool::Shared().Start(1, 1, [&state](std::size_t, std::stop_token) {
        state.Read = std::make_unique<Originals>(true);
    });
}

void FinishReadingMapPicturesAhead() {
    CatalogueState& state = Catalogues();
    if (state.Pending.Valid()) state.Pending.Wait();
}

struct BattlefieldRenderer::ScaledSet {
    int Size = 0;
    std::vector<int> GroupOffset;  // flat id of each group's first picture
    std::vector<int> GroupCount;
    std::vector<Sprite> Terrain;   // by flat id
    std::vector<bool> Made;
    std::array<Sprite, 6> Outline;
    std::array<bool, 6> OutlineMade{};
};

BattlefieldRenderer::BattlefieldRenderer(const Battlefield& map) : map_(map) {}

BattlefieldRenderer::~BattlefieldRenderer() {
    for (auto& entry : scaled_) delete entry.second;
}

void BattlefieldRenderer::Invalidate() { indexValid_ = false; }

void BattlefieldRenderer::ShareIndexOf(const BattlefieldRenderer& other) {
    index_ = other.index_;
    indexValid_ = index_ != nullptr && other.indexValid_;
}

bool BattlefieldRenderer::IndexFits(const HexIndex& index) const {
    const Battlefield& m = map_;
    return index.Width == m.TotalWidth && index.Height == m.TotalHeight && index.Pictures == m.TerrainPictureCount() &&
           index.Labels == m.ElevationLabelCount();
}

std::int64_t BattlefieldRenderer::ToDevice(std::int64_t twips, double pixelsPerTwip) {
    return static_cast<std::int64_t>(std::floor(static_cast<double>(twips) * pixelsPerTwip + 0.5));
}

QSize BattlefieldRenderer::MapDeviceSize(const Battlefield& m, const RenderSettings& settings) {
    const ZoomGeometry g = GeometryForLevel(m, settings.ZoomLevel);
    const std::int64_t height =
        settings.WholeLastRow ? WholeMapHeight(g, m.TotalWidth, m.TotalHeight) : MapHeight(g, m.TotalHeight);
    return QSize(static_cast<int>(ToDevice(MapWidth(g, m.TotalWidth), settings.PixelsPerTwip)),
                 static_cast<int>(ToDevice(height, settings.PixelsPerTwip)));
}

const QImage& BattlefieldRenderer::OriginalTerrain(int group, int index) {
    static const QImage none;
    const Originals& originals = Catalogue();
    if (group < 0 || group >= static_cast<int>(originals.GroupOffset.size())) return none;
    if (index < 0 || index >= PictureCount(static_cast<TerrainGroup>(group))) return none;
    const auto id = static_cast<std::size_t>(originals.GroupOffset[static_cast<std::size_t>(group)] + index);
    return id < originals.Terrain.size() ? originals.Terrain[id] : none;
}

void BattlefieldRenderer::EnsureIndex() {
    const Battlefield& m = map_;
    if (indexValid_ && index_ && IndexFits(*index_)) return;
    auto index = std::make_shared<HexIndex>();
    const std::int32_t W = m.TotalWidth, H = m.TotalHeight;
    const std::int32_t pictures = std::min<std::int32_t>(m.TerrainPictureCount(),
                                                          static_cast<std::int32_t>(m.TerrainPictures.size()) - 1);
    // A large battlefield's pictures are sorted into rows on several threads.
    const int threads = std::clamp(WorkerThreads(), 1, 8);
    index->TerrainByRow.Build(
        m.TerrainImageHexes, pictures, W, H, kClassCount,
        [&](std::int32_t k) {
            const int layer = m.TerrainPictures[static_cast<std::size_t>(k)].Layer;
            return layer >= LowPriority && layer <= Overlay ? layer : -1;
        },
        threads);
    index->LabelsByRow.Build(m.ElevationLabelHexes, m.ElevationLabelCount(), W, H, 1, [](std::int32_t) { return 0; },
                             threads);
    // A hex given an elevation on several lines keeps every label in the
    // list, but only its last one, which carries the elevation the hex ends
    // with (the one its hill picture and its description show), is drawn:
    // the others would lie under it in the same place.
    index->LabelsByRow.KeepLastOnEachHex(W);
    index->Width = W;
    index->Height = H;
    index->Pictures = m.TerrainPictureCount();
    index->Labels = m.ElevationLabelCount();
    index_ = std::move(index);
    indexValid_ = true;
}

void BattlefieldRenderer::EnsurePictures() {
    if (pictureGeneration_ == PictureGeneration()) return;
    for (auto& entry : scaled_) delete entry.second;
    scaled_.clear();
    scaledOrder_.clear();
    ClearObjectImages();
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
    set->GroupOffset = Catalogue().GroupOffset;
    for (std::size_t group = 0; group < set->GroupOffset.size(); ++group) {
        set->GroupCount.push_back(PictureCount(static_cast<TerrainGroup>(group)));
    }
    set->Terrain.resize(Catalogue().Terrain.size());
    set->Made.assign(Catalogue().Terrain.size(), false);
    scaled_[size] = set;
    scaledOrder_.push_back(size);
    return *set;
}

const void* BattlefieldRenderer::ScaledTerrain(ScaledSet& set, int group, int index) {
    if (group < 0 || group >= static_cast<int>(set.GroupOffset.size())) return nullptr;
    if (index < 0 || index >= set.GroupCount[static_cast<std::size_t>(group)]) return nullptr;
    const auto id = static_cast<std::size_t>(set.GroupOffset[static_cast<std::size_t>(group)] + index);
    if (!set.Made[id]) {
        set.Terrain[id] = Sprite(Scaled(Catalogue().Terrain[id], set.Size));
        set.Made[id] = true;
    }
    // A picture that shows nothing at this size is not drawn at all.
    return set.Terrain[id].Empty() ? nullptr : &set.Terrain[id];
}

LabelGlyphs& BattlefieldRenderer::GlyphsFor(int level, double pixelsPerTwip, QRgb colour) {
    level = std::clamp(level, 1, 11);
    const auto key = std::make_tuple(level, static_cast<long long>(std::llround(pixelsPerTwip * 1e9)), colour);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return *it->second;
    // Zooming back and forth keeps a few sets; a change of colour or screen makes the old ones idle.
    if (glyphs_.size() >= 16) glyphs_.clear();
    const Battlefield& m = map_;
    // A font of p points is 20 p twips high.
    QFont font(LabelFamily(m.ZoomFontNames[level]));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(m.ZoomFontSizes[level] * 20 * pixelsPerTwip))));
    font.setHintingPreference(QFont::PreferFullHinting);
    auto& set = glyphs_[key];
    set = std::make_unique<LabelGlyphs>(font, colour, LabelGlyphs::Halo::Contrasting);
    return *set;
}

std::string_view BattlefieldRenderer::HexNumber(std::int32_t column, std::int32_t row) {
    const Battlefield& m = map_;
    const std::array<std::int32_t, 6> shape = {m.TotalWidth,    m.TotalHeight,        m.SubmapStride,
                                               m.SubmapHeight, m.DisplayAreasAcross, m.DisplayAreasDown};
    if (shape != hexNumbersShape_ || hexNumbers_.size() != static_cast<std::size_t>(std::max(m.TotalHeight, 0))) {
        hexNumbers_.assign(static_cast<std::size_t>(std::max(m.TotalHeight, 0)), {});
        hexNumbersShape_ = shape;
    }
    // A row's numbers are made room for when the row is first drawn.
    std::vector<std::array<char, 8>>& numbers = hexNumbers_[static_cast<std::size_t>(row)];
    if (numbers.empty()) numbers.assign(static_cast<std::size_t>(std::max(m.TotalWidth, 0)), std::array<char, 8>{});
    std::array<char, 8>& kept = numbers[static_cast<std::size_t>(column)];
    if (kept[0] == 0) {
        const std::string text = HexLabel(m, column + 1, row + 1);
        if (text.empty() || text.size() >= kept.size()) {
            // Too long to keep (or empty): made each time.
            spareNumber_ = text;
            return spareNumber_;
        }
        kept[0] = static_cast<char>(text.size());
        std::copy(text.begin(), text.end(), kept.begin() + 1);
    }
    return std::string_view(kept.data() + 1, static_cast<std::size_t>(kept[0]));
}

int BattlefieldRenderer::ObjectSize(const RenderSettings& settings) const {
    const ZoomGeometry g = GeometryForLevel(map_, settings.ZoomLevel);
    return static_cast<int>(std::ceil(g.d * settings.PixelsPerTwip - 1e-9));
}

// Everything one Render works from, worked out once and shared by its bands.
struct BattlefieldRenderer::Frame {
    uchar* Bits = nullptr;
    qsizetype BytesPerLine = 0;
    QPoint Origin;
    double PixelsPerTwip = 0;
    ZoomGeometry Geometry;
    QSize MapSize;
    QRect Target;   // the whole target
    QRect Map;      // the map's part of the target
    std::uint32_t Outside = 0, Board = 0;
    HexRange Range;  // the hexes that meet the target
    // Device places of the hexes in range: each column's left and right edge,
    // and per row the tops of the squares and hex numbers and the bottom of the
    // elevation labels, for odd (0) and even (1) columns.
    struct RowPlaces {
        int Top = 0, NumberTop = 0, LabelBottom = 0;
    };
    std::vector<int> ColumnLeft, ColumnRight;
    std::vector<RowPlaces> Rows;   // (row - FirstRow) * 2 + parity
    std::vector<int> RowReach;     // device row below the lowest pixel any hex of the row draws
    std::vector<int> RowStart;     // device row of the highest such pixel
    ScaledSet* Pictures = nullptr;
    const Sprite* Outline[3] = {};  // left, normal, right column; null when outlines are hidden
    bool Terrain = false;
    bool Borders = false;
    LabelGlyphs* Glyphs = nullptr;  // null when labels are hidden
    int Pen = 1;
    // The objects in view, in list order.
    std::vector<std::pair<QRect, const Sprite*>> Objects;

    const RowPlaces& Places(std::int32_t column, std::int32_t row) const {
        return Rows[static_cast<std::size_t>(row - Range.FirstRow) * 2 + static_cast<std::size_t>(column & 1)];
    }
    int Left(std::int32_t column) const { return ColumnLeft[static_cast<std::size_t>(column - Range.FirstColumn)]; }
    int Right(std::int32_t column) const { return ColumnRight[static_cast<std::size_t>(column - Range.FirstColumn)]; }
    int DeviceX(std::int64_t twips) const { return static_cast<int>(ToDevice(twips, PixelsPerTwip) - Origin.x()); }
    int DeviceY(std::int64_t twips) const { return static_cast<int>(ToDevice(twips, PixelsPerTwip) - Origin.y()); }
};

namespace {

// Rows of the target drawn together: every layer of a band is drawn while its
// pixels are still in the processor's cache, instead of going over the whole
// picture once per layer.
constexpr qsizetype kBandBytes = 192 * 1024;

}  // namespace

void BattlefieldRenderer::Render(QImage& target, QPoint origin, const RenderSettings& settings) {
    if (target.format() != QImage::Format_RGB32) {
        // Everything below writes 32-bit opaque pixels.
        QImage direct(target.size(), QImage::Format_RGB32);
        Render(direct, origin, settings);
        QPainter painter(&target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), direct);
        return;
    }
    if (target.isNull()) return;
    const Battlefield& m = map_;
    Frame f;
    f.Bits = target.bits();
    f.BytesPerLine = target.bytesPerLine();
    f.Origin = origin;
    f.PixelsPerTwip = settings.PixelsPerTwip;
    const double k = settings.PixelsPerTwip;
    const ZoomGeometry g = f.Geometry = GeometryForLevel(map_, settings.ZoomLevel);
    const std::int32_t W = m.TotalWidth, H = m.TotalHeight;
    f.MapSize = MapDeviceSize(settings);
    f.Target = QRect(0, 0, target.width(), target.height());
    // The map in target coordinates: everything is clipped to it.
    f.Map = QRect(-origin.x(), -origin.y(), f.MapSize.width(), f.MapSize.height()).intersected(f.Target);
    f.Outside = settings.Outside.rgb() | 0xff000000u;
    f.Board = FromRgbValue(m.BackgroundColor) | 0xff000000u;
    if (f.Map.isEmpty() || W <= 0 || H <= 0) {
        FillPixels(f.Bits, f.BytesPerLine, f.Target, f.Target, f.Outside);
        return;
    }

    EnsureIndex();
    EnsurePictures();
    // The map twips this target shows, with a pixel to spare on every side.
    TwipRect area;
    area.Left = static_cast<std::int64_t>(std::floor((origin.x() - 1) / k));
    area.Top = static_cast<std::int64_t>(std::floor((origin.y() - 1) / k));
    area.Width = static_cast<std::int64_t>(std::ceil((target.width() + 2) / k)) + 1;
    area.Height = static_cast<std::int64_t>(std::ceil((target.height() + 2) / k)) + 1;
    f.Range = HexesMeeting(g, W, H, area);
    const int size = static_cast<int>(std::ceil(g.d * k - 1e-9));
    f.Pictures = &PicturesFor(size);
    f.Terrain = settings.Layers.Terrain;
    f.Borders = settings.Layers.MapAreaBorders;
    f.Pen = std::max(1, static_cast<int>(std::lround(k * TwipsPerPixel)));

    if (OutlinesShown(settings.Layers, g.s) && !f.Range.Empty()) {
        const bool snow = m.AreaType.size() > 1 && m.AreaType[1] == "snowfield";
        const int colour = snow ? static_cast<int>(OutlineColour::Black) : static_cast<int>(OutlineColour::White);
        for (int part = 0; part < 3; ++part) {
            const auto id = static_cast<std::size_t>(colour * 3 + part);
            if (!f.Pictures->OutlineMade[id]) {
                f.Pictures->Outline[id] = Sprite(Scaled(Catalogue().Outline[id], size));
                f.Pictures->OutlineMade[id] = true;
            }
            f.Outline[part] = f.Pictures->Outline[id].Empty() ? nullptr : &f.Pictures->Outline[id];
        }
    }
    const int level = std::clamp(settings.ZoomLevel, 1, 11);
    if (LabelsShown(settings.Layers, m.ZoomFontSizes[level]) && !f.Range.Empty()) {
        f.Glyphs = &GlyphsFor(level, k, FromRgbValue(m.LabelColor));
    }

    if (!f.Range.Empty()) {
        for (std::int32_t column = f.Range.FirstColumn; column <= f.Range.LastColumn; ++column) {
            const TwipRect square = HexSquare(g, column + 1, 1);
            f.ColumnLeft.push_back(f.DeviceX(square.Left));
            f.ColumnRight.push_back(f.DeviceX(square.Left + g.d));
        }
        const int labelHeight = f.Glyphs ? f.Glyphs->Height() : 0;
        for (std::int32_t row = f.Range.FirstRow; row <= f.Range.LastRow; ++row) {
            int start = INT_MAX, reach = INT_MIN;
            for (std::int32_t parity = 0; parity < 2; ++parity) {
                const std::int32_t X = parity + 1, Y = row + 1;
                const Frame::RowPlaces places{f.DeviceY(HexSquare(g, X, Y).Top), f.DeviceY(HexNumberTop(g, X, Y)),
                                              f.DeviceY(ElevationLabelBottom(g, X, Y))};
                f.Rows.push_back(places);
                start = std::min({start, places.Top, places.NumberTop, places.LabelBottom - labelHeight});
                reach = std::max({reach, places.Top + size, places.NumberTop + labelHeight, places.LabelBottom});
            }
            f.RowStart.push_back(start);
            f.RowReach.push_back(reach);
        }
    }

    if (settings.Layers.Objects && m.ObjectCount > 0) {
        if (objectSize_ != size) {
            ClearObjectImages();
            objectSize_ = size;
        }
        for (std::int32_t object = 1; object <= m.ObjectCount && object < static_cast<std::int32_t>(m.Objects.size());
             ++object) {
            const QRect rect = ObjectSquare(g, k, size, object).translated(-origin);
            if (rect.intersects(f.Map)) f.Objects.emplace_back(rect, &ObjectSprite(object, size));
        }
    }

    const int bandRows = static_cast<int>(std::max<qsizetype>(16, kBandBytes / std::max<qsizetype>(f.BytesPerLine, 1)));
    for (int top = 0; top < f.Target.height(); top += bandRows) {
        RenderBand(f, QRect(0, top, f.Target.width(), std::min(bandRows, f.Target.height() - top)));
    }
}

void BattlefieldRenderer::RenderBand(Frame& f, const QRect& band) {
    const Battlefield& m = map_;
    const ZoomGeometry& g = f.Geometry;
    const std::int32_t W = m.TotalWidth;
    // The outside around the map (above, below, left and right), then the board.
    FillPixels(f.Bits, f.BytesPerLine, QRect(0, 0, f.Target.width(), f.Map.top()), band, f.Outside);
    FillPixels(f.Bits, f.BytesPerLine, QRect(0, f.Map.bottom() + 1, f.Target.width(), f.Target.height()), band,
               f.Outside);
    FillPixels(f.Bits, f.BytesPerLine, QRect(0, f.Map.top(), f.Map.left(), f.Map.height()), band, f.Outside);
    FillPixels(f.Bits, f.BytesPerLine, QRect(f.Map.right() + 1, f.Map.top(), f.Target.width(), f.Map.height()), band,
               f.Outside);
    const QRect clip = f.Map.intersected(band);
    if (clip.isEmpty()) return;
    FillPixels(f.Bits, f.BytesPerLine, clip, clip, f.Board);

    // The rows of hexes that draw into this band.
    HexRange range = f.Range;
    if (!range.Empty()) {
        while (range.FirstRow <= range.LastRow &&
               f.RowReach[static_cast<std::size_t>(range.FirstRow - f.Range.FirstRow)] <= clip.top()) {
            ++range.FirstRow;
        }
        while (range.LastRow >= range.FirstRow &&
               f.RowStart[static_cast<std::size_t>(range.LastRow - f.Range.FirstRow)] > clip.bottom()) {
            --range.LastRow;
        }
    }
    // Items of the hexes in range, in item order.
    auto gather = [&](const RowItemIndex& index, int kind) -> const std::vector<std::int32_t>& {
        gather_.clear();
        index.Gather(kind, range, gather_);
        return gather_;
    };

    if (f.Terrain) {
        for (int cls : kClassOrder) {
            for (std::int32_t item : gather(index_->TerrainByRow, cls)) {
                const ::TerrainPicture& picture = m.TerrainPictures[static_cast<std::size_t>(item)];
                const auto* sprite = static_cast<const Sprite*>(
                    ScaledTerrain(*f.Pictures, static_cast<int>(picture.Group), picture.Index));
                if (!sprite) continue;
                const HexPosition& hex = m.TerrainImageHexes[static_cast<std::size_t>(item)];
                sprite->Draw(f.Bits, f.BytesPerLine, f.Left(hex.Column), f.Places(hex.Column, hex.Row).Top, clip);
            }
        }
    }

    if (!range.Empty() && (f.Outline[0] || f.Outline[1] || f.Outline[2])) {
        for (std::int32_t row = range.FirstRow; row <= range.LastRow; ++row) {
            for (std::int32_t column = range.FirstColumn; column <= range.LastColumn; ++column) {
                const OutlinePart part = column == 0 ? OutlinePart::Left
                                         : column == W - 1 ? OutlinePart::Right
                                                           : OutlinePart::Normal;
                if (const Sprite* sprite = f.Outline[static_cast<int>(part)]) {
                    sprite->Draw(f.Bits, f.BytesPerLine, f.Left(column), f.Places(column, row).Top, clip);
                }
            }
        }
    }

    if (f.Borders) {
        // Yellow dashes, laid out from the map's edge so that neighbouring parts meet.
        const int pen = f.Pen;
        const int dash = 6 * pen, gap = 3 * pen;
        const std::uint32_t yellow = qRgb(255, 255, 0);
        auto dashes = [&](bool horizontal, int at, int length) {
            const int start = horizontal ? -f.Origin.x() : -f.Origin.y();
            const int lo = horizontal ? clip.left() : clip.top();
            const int hi = horizontal ? clip.right() + 1 : clip.bottom() + 1;
            int first = start + std::max(0, (lo - start) / (dash + gap) - 1) * (dash + gap);
            for (int p = first; p < std::min(hi, start + length); p += dash + gap) {
                const int len = std::min(dash, start + length - p);
                const QRect rect = horizontal ? QRect(p, at, len, pen) : QRect(at, p, pen, len);
                FillPixels(f.Bits, f.BytesPerLine, rect, clip, yellow);
            }
        };
        for (std::int32_t line = 1; line <= m.DisplayAreasDown - 1; ++line) {
            const int y = f.DeviceY(HorizontalBorderTop(g, line, m.SubmapHeight));
            if (y + pen > clip.top() && y <= clip.bottom()) dashes(true, y, f.MapSize.width());
        }
        for (std::int32_t line = 1; line <= m.DisplayAreasAcross - 1; ++line) {
            const int x = f.DeviceX(VerticalBorderLeft(g, line, m.SubmapStride));
            if (x + pen > clip.left() && x <= clip.right()) dashes(false, x, f.MapSize.height());
        }
    }

    for (const auto& [rect, sprite] : f.Objects) {
        if (rect.top() <= clip.bottom() && rect.bottom() >= clip.top()) {
            sprite->Draw(f.Bits, f.BytesPerLine, rect.left(), rect.top(), clip);
        }
    }

    if (f.Glyphs && !range.Empty()) {
        // Each label is a box of its hex's width; its text is centred and cut off at the box.
        LabelGlyphs& glyphs = *f.Glyphs;
        const int height = glyphs.Height();
        for (std::int32_t item : gather(index_->LabelsByRow, 0)) {
            const HexPosition& hex = m.ElevationLabelHexes[static_cast<std::size_t>(item)];
            glyphs.Draw(f.Bits, f.BytesPerLine, clip, m.ElevationLabels[static_cast<std::size_t>(item)],
                        f.Left(hex.Column), f.Right(hex.Column) - f.Left(hex.Column),
                        f.Places(hex.Column, hex.Row).LabelBottom - height);
        }
        for (std::int32_t row = range.FirstRow; row <= range.LastRow; ++row) {
            // Columns of each parity whose numbers meet this band.
            bool meets[2];
            for (int parity = 0; parity < 2; ++parity) {
                const int top = f.Places(parity, row).NumberTop;
                meets[parity] = top + height > clip.top() && top <= clip.bottom();
            }
            if (!meets[0] && !meets[1]) continue;
            for (std::int32_t column = range.FirstColumn; column <= range.LastColumn; ++column) {
                if (!meets[column & 1]) continue;
                glyphs.Draw(f.Bits, f.BytesPerLine, clip, HexNumber(column, row), f.Left(column),
                            f.Right(column) - f.Left(column), f.Places(column, row).NumberTop);
            }
        }
    }
}

const QImage& BattlefieldRenderer::ObjectImage(std::int32_t k, int size) {
    // The control's appearance, or the record's own when it has no control.
    const Battlefield& m = map_;
    const clsMapObject& record = m.Objects[static_cast<std::size_t>(k)];
    if (k < static_cast<std::int32_t>(m.ObjectControls.size())) {
        const ObjectControl& control = m.ObjectControls[static_cast<std::size_t>(k)];
        return objects_.Image(control.Source, control.Facing, control.MaskColor, size);
    }
    return objects_.Image(record.ImageNumber(), record.Facing, record.Color, size);
}

const Sprite& BattlefieldRenderer::ObjectSprite(std::int32_t k, int size) {
    const QImage& image = ObjectImage(k, size);
    auto it = objectSprites_.find(image.cacheKey());
    if (it == objectSprites_.end()) it = objectSprites_.emplace(image.cacheKey(), Sprite(image)).first;
    return it->second;
}

void BattlefieldRenderer::ClearObjectImages() {
    objects_.Clear();
    objectSprites_.clear();
}

QRect BattlefieldRenderer::ObjectDeviceRect(std::int32_t k, const RenderSettings& settings) const {
    if (k < 1 || k >= static_cast<std::int32_t>(map_.Objects.size())) return {};
    return ObjectSquare(GeometryForLevel(map_, settings.ZoomLevel), settings.PixelsPerTwip, ObjectSize(settings), k);
}

QRect BattlefieldRenderer::ObjectSquare(const ZoomGeometry& g, double pixelsPerTwip, int size, std::int32_t k) const {
    const clsMapObject& record = map_.Objects[static_cast<std::size_t>(k)];
    const TwipRect square = HexSquare(g, record.X, record.Y);
    return QRect(static_cast<int>(ToDevice(square.Left, pixelsPerTwip)), static_cast<int>(ToDevice(square.Top, pixelsPerTwip)),
                 size, size);
}

void BattlefieldRenderer::PaintObjectSelection(QPainter& painter, QPoint origin,
                                               const std::vector<std::int32_t>& selected, std::int32_t raised,
                                               const RenderSettings& settings) {
    if (!settings.Layers.Objects) return;
    const Battlefield& m = map_;
    auto valid = [&m](std::int32_t k) {
        return k >= 1 && k <= m.ObjectCount && k < static_cast<std::int32_t>(m.Objects.size());
    };
    if (selected.empty() && !valid(raised)) return;
    EnsurePictures();
    const int size = ObjectSize(settings);
    if (objectSize_ != size) {
        ClearObjectImages();
        objectSize_ = size;
    }
    if (valid(raised)) painter.drawImage(ObjectDeviceRect(raised, settings).topLeft() - origin, ObjectImage(raised, size));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    for (const std::int32_t k : selected) {
        if (!valid(k)) continue;
        // The hex inside the object's square: flat top and bottom, corners at the sides.
        const QRectF r = QRectF(ObjectDeviceRect(k, settings).translated(-origin)).adjusted(1.5, 1.5, -1.5, -1.5);
        const QPolygonF hex({QPointF(r.left() + r.width() / 4, r.top()), QPointF(r.right() - r.width() / 4, r.top()),
                             QPointF(r.right(), r.center().y()), QPointF(r.right() - r.width() / 4, r.bottom()),
                             QPointF(r.left() + r.width() / 4, r.bottom()), QPointF(r.left(), r.center().y())});
        // Dark under light, to be seen on every terrain; sky blue, apart
        // from the hex cursor's yellow.
        painter.setPen(QPen(QColor(0, 0, 0), std::max(3.0, size / 16.0)));
        painter.drawPolygon(hex);
        painter.setPen(QPen(QColor(60, 210, 255), std::max(1.5, size / 32.0)));
        painter.drawPolygon(hex);
    }
    painter.restore();
}

void BattlefieldRenderer::PaintCursor(QPainter& painter, QPoint origin, const RenderSettings& settings) {
    if (!settings.CursorVisible || !settings.Layers.Cursor) return;
    const ZoomGeometry g = GeometryForLevel(map_, settings.ZoomLevel);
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

void BattlefieldRenderer::PaintMeasurement(QPainter& painter, QPoint origin, const RenderSettings& settings) const {
    if (settings.Measurement.empty()) return;
    const ZoomGeometry g = GeometryForLevel(map_, settings.ZoomLevel);
    const double k = settings.PixelsPerTwip;
    auto device = [&](TwipPoint p) { return QPointF(p.Left * k - origin.x(), p.Top * k - origin.y()); };
    // Strokes scale with the hex a little, so that they read at every zoom level.
    const double width = std::clamp(g.d * k / 24.0, 1.5, 4.0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // The hexes of the line, outlined in orange with a dark edge under it, so
    // that it stands out on light and dark ground alike.
    QPolygonF hexagon(6);
    auto outline = [&](const HexCoord& hex) {
        const std::array<TwipPoint, 6> corners = HexCorners(g, hex.X, hex.Y);
        for (int i = 0; i < 6; ++i) hexagon[i] = device(corners[static_cast<std::size_t>(i)]);
        painter.drawPolygon(hexagon);
    };
    for (int pass = 0; pass < 2; ++pass) {
        painter.setPen(pass == 0 ? QPen(QColor(0, 0, 0, 160), width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                                 : QPen(QColor(255, 140, 0), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const HexCoord& hex : settings.Measurement) outline(hex);
    }
    const std::optional<std::size_t> blocked =
        settings.MeasurementBlockedAt && *settings.MeasurementBlockedAt < settings.Measurement.size()
            ? settings.MeasurementBlockedAt
            : std::nullopt;
    // The hex that blocks sight, in red over the orange.
    if (blocked) {
        painter.setPen(QPen(QColor(220, 0, 0), width * 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        outline(settings.Measurement[*blocked]);
    }
    // The line from centre to centre, white on a dark edge, with a dot at each
    // end; where sight is blocked, broken and red from the blocking hex on.
    const HexCoord first = settings.Measurement.front(), last = settings.Measurement.back();
    const QPointF from = device(HexCentre(g, first.X, first.Y)), to = device(HexCentre(g, last.X, last.Y));
    QPointF seen = to;
    if (blocked) {
        const HexCoord stop = settings.Measurement[*blocked];
        const QPointF centre = device(HexCentre(g, stop.X, stop.Y));
        // The point of the line nearest the blocking hex's centre.
        const QPointF along = to - from;
        const double length2 = along.x() * along.x() + along.y() * along.y();
        const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(centre - from, along) / length2, 0.0, 1.0) : 0.0;
        seen = from + along * t;
    }
    painter.setPen(QPen(QColor(0, 0, 0, 200), width + 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    painter.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, seen);
    if (blocked) {
        painter.setPen(QPen(QColor(255, 60, 60), width, Qt::DashLine, Qt::FlatCap));
        painter.drawLine(seen, to);
    }
    painter.setPen(QPen(QColor(0, 0, 0, 200), 1.5));
    painter.setBrush(Qt::white);
    const double dot = width * 1.6;
    painter.drawEllipse(from, dot, dot);
    painter.setBrush(blocked ? QColor(255, 60, 60) : QColor(Qt::white));
    painter.drawEllipse(to, dot, dot);
    painter.restore();
}

void BattlefieldRenderer::PaintMovePlan(QPainter& painter, QPoint origin, const QRect& visible,
                                        const RenderSettings& settings) const {
    if (settings.Reachable.empty() && settings.PlannedPath.empty()) return;
    const ZoomGeometry g = GeometryForLevel(map_, settings.ZoomLevel);
    const double k = settings.PixelsPerTwip;
    auto device = [&](TwipPoint p) { return QPointF(p.Left * k - origin.x(), p.Top * k - origin.y()); };
    const double width = std::clamp(g.d * k / 24.0, 1.5, 4.0);
    QPolygonF hexagon(6);
    auto place = [&](const HexCoord& hex) {
        const std::array<TwipPoint, 6> corners = HexCorners(g, hex.X, hex.Y);
        for (int i = 0; i < 6; ++i) hexagon[i] = device(corners[static_cast<std::size_t>(i)]);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The hexes within reach: a light blue wash with a thin edge.
    painter.setPen(QPen(QColor(20, 70, 200, 150), 1.0));
    painter.setBrush(QColor(70, 150, 255, 80));
    const QRectF shown = QRectF(visible).adjusted(-g.d * k, -g.d * k, g.d * k, g.d * k);
    for (const HexCoord& hex : settings.Reachable) {
        if (!shown.contains(device(HexCentre(g, hex.X, hex.Y)))) continue;
        place(hex);
        painter.drawPolygon(hexagon);
    }
    // The path: its hexes outlined in green on a dark edge, the line through
    // their centres, a dot where it starts and a ring where it ends.
    if (!settings.PlannedPath.empty()) {
        painter.setBrush(Qt::NoBrush);
        for (int pass = 0; pass < 2; ++pass) {
            painter.setPen(pass == 0 ? QPen(QColor(0, 0, 0, 160), width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                                     : QPen(QColor(40, 220, 90), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            for (const HexCoord& hex : settings.PlannedPath) {
                place(hex);
                painter.drawPolygon(hexagon);
            }
        }
        QPolygonF line;
        for (const HexCoord& hex : settings.PlannedPath) line << device(HexCentre(g, hex.X, hex.Y));
        painter.setPen(QPen(QColor(0, 0, 0, 200), width + 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(line);
        painter.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(line);
        const double dot = width * 1.6;
        painter.setPen(QPen(QColor(0, 0, 0, 200), 1.5));
        painter.setBrush(Qt::white);
        painter.drawEllipse(line.front(), dot, dot);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, width));
        painter.drawEllipse(line.back(), dot * 2, dot * 2);
    }
    painter.restore();
}

std::int32_t BattlefieldRenderer::ObjectAt(double X, double Y, const RenderSettings& settings) {
    const Battlefield& m = map_;
    if (!settings.Layers.Objects) return 0;
    EnsurePictures();
    const double k = settings.PixelsPerTwip;
    const QPoint device(static_cast<int>(std::floor(X * k)), static_cast<int>(std::floor(Y * k)));
    const int size = ObjectSize(settings);
    if (objectSize_ != size) {
        ClearObjectImages();
        objectSize_ = size;
    }
    const ZoomGeometry g = GeometryForLevel(map_, settings.ZoomLevel);
    for (std::int32_t object = std::min<std::int32_t>(m.ObjectCount, static_cast<std::int32_t>(m.Objects.size()) - 1);
         object >= 1; --object) {
        const QRect rect = ObjectSquare(g, k, size, object);
        if (!rect.contains(device)) continue;
        const QImage& image = ObjectImage(object, size);
        const QPoint local = device - rect.topLeft();
        if (image.valid(local) && qAlpha(image.pixel(local)) != 0) return object;
    }
    return 0;
}
