// The battlefield painter's paper target: the layers of the map view, in its
// order and from its index of pictures and labels, drawn through a QPainter
// for a printer or a PDF writer. Hex outlines and map-area borders are lines,
// hex numbers and elevation labels are text, so that they stay sharp at any
// size and the text can be found in a PDF; pictures are scaled once per paper
// size to the printer's resolution.
#include "BattlefieldPainter.h"

#include "ObjectImage.h"
#include "PaperLayout.h"
#include "PictureLoader.h"
#include "PlatformFonts.h"
#include "TerrainCatalogue.h"
#include "basMap.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QGlyphRun>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRawFont>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <tuple>

namespace {

// Terrain classes in the order they are drawn (as on screen).
constexpr int kPaperClassOrder[] = {LowPriority, MediumPriority, HighPriority, ElevationChange, Overlay};

// The geometry paper positions are worked out in: the largest zoom level's
// scale, whose lengths (d, d/16, d/32, ...) are all whole twips.
constexpr std::int32_t kPaperScale = 24;
// The labels keep the proportions of the largest zoom level: a font of 14
// points on a hex of 64 x 24 twips, unless the battlefield's tables say otherwise.
constexpr int kPaperLevel = 11;
constexpr int kFallbackFontPoints = 14;

QColor FromRgbValue(std::uint32_t value) {
    return QColor(static_cast<int>(value & 0xff), static_cast<int>((value >> 8) & 0xff),
                  static_cast<int>((value >> 16) & 0xff));
}

}  // namespace

// The glyphs of the labels' characters in one font, looked up once: a label
// is then laid out from these, one advance after another, without shaping
// its text again (labels are letters, digits and signs, drawn without kerning).
class PaperLabelGlyphs {
public:
    explicit PaperLabelGlyphs(const QFont& font) : font_(font), raw_(QRawFont::fromFont(font)) {}
    const QFont& Font() const { return font_; }

    // The glyphs and pen positions (from the label's start) of text; false
    // when a character has no glyph of its own here (then the label is drawn as text).
    bool Lay(std::string_view text, QList<quint32>& glyphs, QList<QPointF>& positions, double& width) {
        glyphs.clear();
        positions.clear();
        width = 0;
        if (!raw_.isValid()) return false;
        for (const char ch : text) {
            const auto code = static_cast<unsigned char>(ch);
            if (code >= kCharacters) return false;
            Glyph& glyph = glyphs_[code];
            if (!glyph.Looked) Look(ch, glyph);
            if (!glyph.Found) return false;
            glyphs << glyph.Index;
            positions << QPointF(width, 0);
            width += glyph.Advance;
        }
        return true;
    }
    const QRawFont& Raw() const { return raw_; }

private:
    static constexpr int kCharacters = 128;
    struct Glyph {
        quint32 Index = 0;
        double Advance = 0;
        bool Looked = false;
        bool Found = false;
    };
    void Look(char ch, Glyph& glyph) {
        glyph.Looked = true;
        const QList<quint32> indexes = raw_.glyphIndexesForString(QString(QLatin1Char(ch)));
        if (indexes.size() != 1 || indexes[0] == 0) return;
        const QList<QPointF> advances = raw_.advancesForGlyphIndexes(indexes);
        if (advances.size() != 1) return;
        glyph.Index = indexes[0];
        glyph.Advance = advances[0].x();
        glyph.Found = true;
    }
    QFont font_;
    QRawFont raw_;
    std::array<Glyph, kCharacters> glyphs_;
};

// Pictures scaled for paper; renderers on several threads may share them,
// each look-up under the lock.
struct BattlefieldRenderer::PaperPictures {
    std::mutex Lock;
    int Width = 0, Height = 0;  // pixels of a hex square's pictures
    int Generation = -1;
    std::map<std::pair<int, int>, QImage> Terrain;  // by group and index
    ObjectImageCache Objects;
};

namespace {

// Pixels of a hex square's pictures on paper at target's hex size and resolution.
QSize PaperPictureSize(const PaperTarget& target) {
    const ZoomGeometry g = GeometryForScale(kPaperScale);
    const PaperScale scale = PaperScaleFor(target.HexSizeMm, g.d);
    const double dpmm = target.PictureDpi / 25.4;
    return QSize(static_cast<int>(std::ceil(g.d * scale.X * dpmm - 1e-9)),
                 static_cast<int>(std::ceil(g.d * scale.Y * dpmm - 1e-9)));
}

}  // namespace

void BattlefieldRenderer::FitPaperPictures(int width, int height) {
    if (!paper_) paper_ = std::make_shared<PaperPictures>();
    std::lock_guard<std::mutex> lock(paper_->Lock);
    if (paper_->Width != width || paper_->Height != height || paper_->Generation != PictureGeneration()) {
        paper_->Terrain.clear();
        paper_->Objects.Clear();
        paper_->Width = width;
        paper_->Height = height;
        paper_->Generation = PictureGeneration();
    }
}

QImage BattlefieldRenderer::PaperTerrain(int group, int index) {
    std::lock_guard<std::mutex> lock(paper_->Lock);
    const auto key = std::make_pair(group, index);
    auto it = paper_->Terrain.find(key);
    if (it == paper_->Terrain.end()) {
        const QImage& original = OriginalTerrain(group, index);
        QImage scaled = original.isNull() ? QImage()
                                          : original.scaled(paper_->Width, paper_->Height, Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation);
        it = paper_->Terrain.emplace(key, std::move(scaled)).first;
    }
    return it->second;
}

namespace {

// The source, facing and colour object k (an object) is drawn with on paper.
std::tuple<int, int, std::uint32_t> PaperObjectKey(const Battlefield& m, std::int32_t k) {
    if (k < static_cast<std::int32_t>(m.ObjectControls.size())) {
        const ObjectControl& control = m.ObjectControls[static_cast<std::size_t>(k)];
        return {control.Source, control.Facing, control.MaskColor};
    }
    const clsMapObject& record = m.Objects[static_cast<std::size_t>(k)];
    return {record.ImageNumber(), record.Facing, record.Color};
}

}  // namespace

QImage BattlefieldRenderer::PaperObject(std::int32_t k) {
    std::lock_guard<std::mutex> lock(paper_->Lock);
    // Objects fill their hex's square; drawn at least as fine as the pictures across and down.
    const int size = std::max(paper_->Width, paper_->Height);
    const auto [source, facing, maskColor] = PaperObjectKey(map_, k);
    return paper_->Objects.Image(source, facing, maskColor, size);
}

void BattlefieldRenderer::ForEachPaperPicture(const PaperTarget& target, const std::function<void(const QImage&)>& use) {
    const Battlefield& m = map_;
    EnsurePictures();
    const QSize size = PaperPictureSize(target);
    FitPaperPictures(size.width(), size.height());
    std::set<std::pair<int, int>> terrain;
    if (target.Layers.Terrain) {
        const std::int32_t pictures = std::min<std::int32_t>(m.TerrainPictureCount(),
                                                              static_cast<std::int32_t>(m.TerrainPictures.size()) - 1);
        for (std::int32_t k = 1; k <= pictures; ++k) {
            const ::TerrainPicture& picture = m.TerrainPictures[static_cast<std::size_t>(k)];
            const auto key = std::make_pair(static_cast<int>(picture.Group), static_cast<int>(picture.Index));
            if (!terrain.insert(key).second) continue;
            const QImage image = PaperTerrain(key.first, key.second);
            if (!image.isNull()) use(image);
        }
    }
    if (target.Layers.Objects) {
        // Every object's picture is drawn first, on every worker thread.
        std::vector<std::tuple<int, int, std::uint32_t>> wanted;
        for (std::int32_t k = 1; k <= m.ObjectCount && k < static_cast<std::int32_t>(m.Objects.size()); ++k)
            wanted.push_back(PaperObjectKey(m, k));
        {
            std::lock_guard<std::mutex> lock(paper_->Lock);
            paper_->Objects.Prepare(wanted, std::max(paper_->Width, paper_->Height));
        }
        std::set<qint64> objects;
        for (std::int32_t k = 1; k <= m.ObjectCount && k < static_cast<std::int32_t>(m.Objects.size()); ++k) {
            const QImage image = PaperObject(k);
            if (!image.isNull() && objects.insert(image.cacheKey()).second) use(image);
        }
    }
}

void BattlefieldRenderer::SharePaperOf(BattlefieldRenderer& other) {
    other.EnsureIndex();
    ShareIndexOf(other);
    if (!other.paper_) other.paper_ = std::make_shared<PaperPictures>();
    paper_ = other.paper_;
}

void BattlefieldRenderer::PaintPaper(QPainter& painter, const PaperTarget& target) {
    const Battlefield& m = map_;
    const std::int32_t W = m.TotalWidth, H = m.TotalHeight;
    if (W <= 0 || H <= 0 || target.MapPart.isEmpty() || target.UnitsPerMm <= 0) return;
    EnsureIndex();
    EnsurePictures();

    const ZoomGeometry g = GeometryForScale(kPaperScale);
    const PaperScale scale = PaperScaleFor(target.HexSizeMm, g.d);
    const double u = target.UnitsPerMm;
    const QRectF part = target.MapPart;
    auto deviceX = [&](double twips) { return target.Origin.x() + (twips * scale.X - part.left()) * u; };
    auto deviceY = [&](double twips) { return target.Origin.y() + (twips * scale.Y - part.top()) * u; };
    const double squareWidth = g.d * scale.X * u, squareHeight = g.d * scale.Y * u;

    // The part of the map this target shows, in twips, and the hexes that meet it.
    TwipRect area;
    area.Left = static_cast<std::int64_t>(std::floor(part.left() / scale.X)) - 1;
    area.Top = static_cast<std::int64_t>(std::floor(part.top() / scale.Y)) - 1;
    area.Width = static_cast<std::int64_t>(std::ceil(part.width() / scale.X)) + 2;
    area.Height = static_cast<std::int64_t>(std::ceil(part.height() / scale.Y)) + 2;
    const HexRange range = HexesMeeting(g, W, H, area);

    const QSizeF mapSize(static_cast<double>(MapWidth(g, W)) * scale.X, static_cast<double>(WholeMapHeight(g, W, H)) * scale.Y);
    const QRectF shown = part.intersected(QRectF(QPointF(0, 0), mapSize));
    if (shown.isEmpty()) return;
    const QRectF clip(target.Origin + (shown.topLeft() - part.topLeft()) * u, shown.size() * u);

    auto drawPicture = [&](const QRectF& rect, const QImage& image) {
        if (target.DrawPicture)
            target.DrawPicture(painter, rect, image);
        else
            painter.drawImage(rect, image);
    };

    painter.save();
    painter.setClipRect(clip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(clip, FromRgbValue(m.BackgroundColor));

    // Pictures of a hex square at the resolution asked for, made again when the size changes.
    const QSize pictureSize = PaperPictureSize(target);
    FitPaperPictures(pictureSize.width(), pictureSize.height());
    // Each picture is looked up under the lock once per page (the copies share pixels).
    std::map<std::pair<int, int>, QImage> terrainHere;
    auto terrainPicture = [&](int group, int index) {
        const auto key = std::make_pair(group, index);
        auto here = terrainHere.find(key);
        if (here == terrainHere.end()) here = terrainHere.emplace(key, PaperTerrain(group, index)).first;
        return here->second;
    };

    // Items of the hexes in range, in item order.
    std::vector<std::int32_t> items;
    auto gather = [&](const RowItemIndex& index, int kind) -> const std::vector<std::int32_t>& {
        items.clear();
        index.Gather(kind, range, items);
        return items;
    };
    auto squareAt = [&](std::int32_t column, std::int32_t row) {
        const TwipRect square = HexSquare(g, column + 1, row + 1);
        return QRectF(deviceX(static_cast<double>(square.Left)), deviceY(static_cast<double>(square.Top)), squareWidth,
                      squareHeight);
    };

    if (target.Layers.Terrain) {
        for (int cls : kPaperClassOrder) {
            for (std::int32_t item : gather(index_->TerrainByRow, cls)) {
                const ::TerrainPicture& picture = m.TerrainPictures[static_cast<std::size_t>(item)];
                const QImage image = terrainPicture(static_cast<int>(picture.Group), static_cast<int>(picture.Index));
                if (image.isNull()) continue;
                const HexPosition& hex = m.TerrainImageHexes[static_cast<std::size_t>(item)];
                drawPicture(squareAt(hex.Column, hex.Row), image);
            }
        }
    }

    if (target.Layers.HexBorders && !range.Empty()) {
        // The outline of each hex: its top and its two upper sides; the first
        // and last columns close their lower sides too (the pictures' parts).
        QPainterPath path;
        for (std::int32_t row = range.FirstRow; row <= range.LastRow; ++row) {
            for (std::int32_t column = range.FirstColumn; column <= range.LastColumn; ++column) {
                const TwipRect square = HexSquare(g, column + 1, row + 1);
                const double L = static_cast<double>(square.Left), T = static_cast<double>(square.Top);
                const QPointF topLeft(deviceX(L + g.q), deviceY(T)), topRight(deviceX(L + 3 * g.q), deviceY(T));
                const QPointF left(deviceX(L), deviceY(T + g.h)), right(deviceX(L + g.d), deviceY(T + g.h));
                path.moveTo(left);
                path.lineTo(topLeft);
                path.lineTo(topRight);
                path.lineTo(right);
                if (column == 0) {
                    path.moveTo(left);
                    path.lineTo(deviceX(L + g.q), deviceY(T + g.d));
                }
                if (column == W - 1) {
                    path.moveTo(right);
                    path.lineTo(deviceX(L + 3 * g.q), deviceY(T + g.d));
                }
            }
        }
        const bool snow = m.AreaType.size() > 1 && m.AreaType[1] == "snowfield";
        QPen pen(snow ? QColor(0, 0, 0) : QColor(255, 255, 255));
        // One picture pixel of the outline pictures: 1/64 of the hex size.
        pen.setWidthF(target.HexSizeMm / 64 * u);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.strokePath(path, pen);
    }

    if (target.Layers.MapAreaBorders) {
        // Yellow dashes of six pens and gaps of three, laid out from the map's
        // edge so that neighbouring pages meet, as on screen.
        const double pen = std::max(0.25, target.HexSizeMm / 64);
        const double dash = 6 * pen, gap = 3 * pen;
        const QColor yellow(255, 255, 0);
        auto dashes = [&](bool horizontal, double at, double length) {
            const double lo = horizontal ? shown.left() : shown.top();
            const double hi = horizontal ? shown.right() : shown.bottom();
            const double first = std::max(0.0, std::floor(lo / (dash + gap)) - 1) * (dash + gap);
            for (double p = first; p < std::min(hi, length); p += dash + gap) {
                const double len = std::min(dash, length - p);
                const QRectF rect = horizontal ? QRectF(p, at, len, pen) : QRectF(at, p, pen, len);
                painter.fillRect(QRectF(target.Origin + (rect.topLeft() - part.topLeft()) * u, rect.size() * u), yellow);
            }
        };
        for (std::int32_t line = 1; line <= m.DisplayAreasDown - 1; ++line) {
            const double y = static_cast<double>(HorizontalBorderTop(g, line, m.SubmapHeight)) * scale.Y;
            if (y + pen > shown.top() && y < shown.bottom()) dashes(true, y, mapSize.width());
        }
        for (std::int32_t line = 1; line <= m.DisplayAreasAcross - 1; ++line) {
            const double x = static_cast<double>(VerticalBorderLeft(g, line, m.SubmapStride)) * scale.X;
            if (x + pen > shown.left() && x < shown.right()) dashes(false, x, mapSize.height());
        }
    }

    if (target.Layers.Objects && m.ObjectCount > 0) {
        // Objects fill their hex's square; drawn at least as fine as the pictures across and down.
        for (std::int32_t k = 1; k <= m.ObjectCount && k < static_cast<std::int32_t>(m.Objects.size()); ++k) {
            const clsMapObject& record = m.Objects[static_cast<std::size_t>(k)];
            const QRectF rect = squareAt(record.X - 1, record.Y - 1);
            if (!rect.intersects(clip)) continue;
            const QImage image = PaperObject(k);
            if (!image.isNull()) drawPicture(rect, image);
        }
    }

    const int fontPoints = m.ZoomFontSizes[kPaperLevel] > 0 ? m.ZoomFontSizes[kPaperLevel] : kFallbackFontPoints;
    if (LabelsShown(target.Layers, fontPoints) && !range.Empty()) {
        // A font of p points is 20 p twips high, in proportion to the hex as on screen.
        const std::int32_t levelScale = m.ZoomHexSizes[kPaperLevel] > 0 ? m.ZoomHexSizes[kPaperLevel] : kPaperScale;
        const double fontMm = target.HexSizeMm * (fontPoints * 20.0) / (64.0 * levelScale);
        QFont font(InstalledFontFamily(m.ZoomFontNames[kPaperLevel].empty() ? std::string("MS Sans Serif")
                                                                             : m.ZoomFontNames[kPaperLevel]));
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(fontMm * u))));
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setKerning(false);
        painter.setFont(font);
        painter.setPen(FromRgbValue(m.LabelColor));
        if (!target.FixedGlyphs.isEmpty()) painter.drawText(QPointF(-1000 * u, -1000 * u), target.FixedGlyphs);
        const QFontMetricsF metrics(font, painter.device());
        if (!paperLabels_ || paperLabels_->Font() != font) paperLabels_ = std::make_shared<PaperLabelGlyphs>(font);
        PaperLabelGlyphs& glyphs = *paperLabels_;
        QList<quint32> indexes;
        QList<QPointF> positions;
        QGlyphRun run;
        run.setRawFont(glyphs.Raw());
        // Each label is centred in its hex's width.
        // Labels wholly outside this part are left out, so that a PDF holds
        // only the text its page shows.
        auto label = [&](std::string_view text, const QRectF& square, double baseline) {
            double width = 0;
            const bool laid = glyphs.Lay(text, indexes, positions, width);
            const QString shaped = laid ? QString() : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
            if (!laid) width = metrics.horizontalAdvance(shaped);
            const QPointF at(square.left() + (square.width() - width) / 2, baseline);
            if (!clip.intersects(QRectF(at.x(), at.y() - metrics.ascent(), width, metrics.height()))) return;
            if (!laid) {
                painter.drawText(at, shaped);
                return;
            }
            run.setGlyphIndexes(indexes);
            run.setPositions(positions);
            painter.drawGlyphRun(at, run);
        };
        for (std::int32_t item : gather(index_->LabelsByRow, 0)) {
            const HexPosition& hex = m.ElevationLabelHexes[static_cast<std::size_t>(item)];
            const QRectF square = squareAt(hex.Column, hex.Row);
            const double bottom = deviceY(static_cast<double>(HexSquare(g, hex.Column + 1, hex.Row + 1).Top + g.d - g.d / 32));
            label(m.ElevationLabels[static_cast<std::size_t>(item)], square, bottom - metrics.descent());
        }
        for (std::int32_t row = range.FirstRow; row <= range.LastRow; ++row) {
            for (std::int32_t column = range.FirstColumn; column <= range.LastColumn; ++column) {
                const QRectF square = squareAt(column, row);
                const double top = deviceY(static_cast<double>(HexNumberTop(g, column + 1, row + 1)));
                label(HexLabel(m, column + 1, row + 1), square, top + metrics.ascent());
            }
        }
    }
    painter.restore();
}
