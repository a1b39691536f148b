#pragma once
// Draws the battlefield: one painter for the map view and the image export.
//
// The map is painted, not built of elements: for a rectangle of the map only
// the pictures and labels that meet it are drawn, in the stacking order of the
// map (terrain of classes 1, 2, 4, 3, 5, each in picture order; hex outlines;
// map-area border lines; objects in list order; elevation labels; hex numbers;
// a measurement being taken; the hex cursor). On paper (PaintPaper) the same
// layers are drawn in the same order through a QPainter instead: lines and
// text as vector drawing, pictures scaled for the printer's resolution.
// Pictures are scaled once per size and kept, ready to be drawn straight into
// the pixels; label characters are drawn once per font and colour and kept.
// The layers are drawn band by band of rows, so that each
// band's pixels stay in the processor's cache while all its layers are drawn.

#include "DisplayLayers.h"
#include "HexSides.h"
#include "LabelGlyphs.h"
#include "MapGeometry.h"
#include "ObjectImage.h"
#include "RowItemIndex.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtCore/QRectF>
#include <QtGui/QImage>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

class QPainter;
struct Battlefield;

struct RenderSettings {
    std::int32_t ZoomLevel = 8;
    // Device pixels per twip: 1/15 on a 96-dpi screen, twice that on a screen
    // with a device pixel ratio of 2.
    double PixelsPerTwip = 1.0 / TwipsPerPixel;
    DisplayLayers Layers;
    // The hex cursor, in map twips (its top-left corner).
    bool CursorVisible = false;
    std::int64_t CursorLeft = 0;
    std::int64_t CursorTop = 0;
    // A measurement being taken: the hexes of its line, first to last (empty
    // when none). Drawn above everything but the cursor.
    std::vector<HexCoord> Measurement;
    // Where sight along that line is blocked by the game's rules (an index
    // into Measurement): the hex is marked, and the line beyond it drawn broken.
    std::optional<std::size_t> MeasurementBlockedAt;
    // A move being planned: the hexes within reach, shaded, and the cheapest
    // path to the hex under the pointer, first to last (both empty when none).
    std::vector<HexCoord> Reachable;
    std::vector<HexCoord> PlannedPath;
    // Drawn where the rectangle lies outside the map.
    QColor Outside = QColor(128, 128, 128);
    // The map reaches down to the lower edge of the last hexes of the even
    // columns, which stand half a hex lower than the odd ones: pictures of the
    // whole battlefield show those hexes whole. The map view keeps the map
    // TotalHeight hexes high, as its scrolling and pointer tracking count it.
    bool WholeLastRow = false;
};

// A part of the map drawn on paper at a hex size (see PaperLayout.h).
struct PaperTarget {
    double HexSizeMm = 25.4;
    QRectF MapPart;         // millimetres of the paper map, from its top-left corner
    QPointF Origin;         // device point where MapPart's top-left corner goes
    double UnitsPerMm = 1;  // device units per millimetre
    // Pictures are drawn at this resolution or finer.
    double PictureDpi = 300;
    DisplayLayers Layers;
    // How a picture is put into its rectangle (device units): drawn there
    // unless this says otherwise (the PDF export puts a stand-in there and
    // embeds each picture once for all pages).
    std::function<void(QPainter&, const QRectF&, const QImage&)> DrawPicture;
    // Characters drawn in the labels' font off the paper before any label:
    // pages that all draw the same characters first embed the same glyphs
    // of the font in a PDF, which then holds it once for all of them.
    QString FixedGlyphs;
};

// Starts reading the pictures every painter draws with on a thread of their
// own, so that they are ready by the time the first battlefield is drawn
// (the window calls it as it opens). Call from the thread that paints.
void ReadMapPicturesAhead();
// Waits until a reading ahead is done (the window calls it as it closes, so
// that no thread still reads pictures while the program ends).
void FinishReadingMapPicturesAhead();

// Reads the pictures every painter draws with, here and now: pictures are
// read when first needed, by one thread at a time, so work that paints on
// several threads at once calls this first on the thread that starts it.
void ReadMapPicturesNow();

class PaperLabelGlyphs;

class BattlefieldRenderer {
public:
    // Draws map, which must outlive the renderer.
    explicit BattlefieldRenderer(const Battlefield& map);
    ~BattlefieldRenderer();
    BattlefieldRenderer(const BattlefieldRenderer&) = delete;
    BattlefieldRenderer& operator=(const BattlefieldRenderer&) = delete;

    // The battlefield was rebuilt (a load): the hex index is made again on the next draw.
    void Invalidate();
    // Draws from the index other painter made (of the same battlefield, as it
    // stands), instead of making one of its own; other may be on another thread.
    void ShareIndexOf(const BattlefieldRenderer& other);
    // Paints paper with other's index and pictures scaled for paper, which
    // both then share (the pictures under a lock), so that renderers drawing
    // pages on several threads at once hold one copy. other's index is made
    // here first.
    void SharePaperOf(BattlefieldRenderer& other);
    // Hands use every picture PaintPaper draws for target's hex size, each
    // once, as it draws them: the terrain pictures in picture order, then the
    // objects in object order.
    void ForEachPaperPicture(const PaperTarget& target, const std::function<void(const QImage&)>& use);

    // Size of the whole map of battlefield m in device pixels.
    static QSize MapDeviceSize(const Battlefield& m, const RenderSettings& settings);
    QSize MapDeviceSize(const RenderSettings& settings) const { return MapDeviceSize(map_, settings); }
    // The device pixel of a map position in twips.
    static std::int64_t ToDevice(std::int64_t twips, double pixelsPerTwip);

    // Draws into the whole of target the part of the map whose top-left
    // device pixel is origin (map device coordinates). Everything but the
    // cursor. An RGB32 target is drawn into directly; others through a copy.
    void Render(QImage& target, QPoint origin, const RenderSettings& settings);
    // Draws the part of the map that target names onto a painter of a printer
    // or PDF writer, clipped to that part. The hex cursor is never drawn.
    void PaintPaper(QPainter& painter, const PaperTarget& target);
    // Draws the hex cursor (when visible) onto painter, whose (0, 0) is the map device pixel origin.
    void PaintCursor(QPainter& painter, QPoint origin, const RenderSettings& settings);
    // Draws the measurement (when there is one) the same way: every hex of its
    // line outlined, and the line from the centre of the first to the last.
    void PaintMeasurement(QPainter& painter, QPoint origin, const RenderSettings& settings) const;
    // Draws a move being planned the same way: the hexes within reach shaded
    // (those whose squares meet `visible`, device pixels from origin), and the
    // planned path outlined with a line through the centres of its hexes.
    void PaintMovePlan(QPainter& painter, QPoint origin, const QRect& visible, const RenderSettings& settings) const;

    // Draws the units the player selected together the same way, each hex
    // framed, and object `raised` (0: none) once more above all the others,
    // so that a unit low in a stack can be seen.
    void PaintObjectSelection(QPainter& painter, QPoint origin, const std::vector<std::int32_t>& selected,
                              std::int32_t raised, const RenderSettings& settings);

    // The topmost object whose drawn picture covers map point (X, Y) in twips;
    // 0 when none or when objects are not shown.
    std::int32_t ObjectAt(double X, double Y, const RenderSettings& settings);
    // Device rectangle (map coordinates) of object k's square.
    QRect ObjectDeviceRect(std::int32_t k, const RenderSettings& settings) const;

    // The label glyphs the labels of this zoom level, scale and colour are drawn with.
    LabelGlyphs& GlyphsFor(int level, double pixelsPerTwip, QRgb colour);

private:
    struct ScaledSet;
    struct Frame;
    struct PaperPictures;

    void EnsureIndex();
    // The catalogue's own picture of terrain group, index (null when there is none).
    static const QImage& OriginalTerrain(int group, int index);
    void EnsurePictures();
    ScaledSet& PicturesFor(int size);
    const void* ScaledTerrain(ScaledSet& set, int group, int index);
    // The number of hex (column, row), both from 0, as HexLabel gives it; kept once made.
    std::string_view HexNumber(std::int32_t column, std::int32_t row);
    int ObjectSize(const RenderSettings& settings) const;
    // Device rectangle of object k's square (k must be an object) at geometry g.
    QRect ObjectSquare(const ZoomGeometry& g, double pixelsPerTwip, int size, std::int32_t k) const;
    // Draws one band of rows of the target (all its layers) from the frame's places.
    void RenderBand(Frame& frame, const QRect& band);
    // The drawn picture of object k at size, as a sprite.
    const QImage& ObjectImage(std::int32_t k, int size);
    const Sprite& ObjectSprite(std::int32_t k, int size);
    void ClearObjectImages();
    // Pictures scaled for paper, width x height pixels for a hex's square:
    // made ready for that size, then each looked up (and scaled the first time).
    void FitPaperPictures(int width, int height);
    QImage PaperTerrain(int group, int index);
    QImage PaperObject(std::int32_t k);

    const Battlefield& map_;
    // Terrain pictures by row, one list per layer class, each in picture
    // order; elevation labels by row; and the shape and counts they were made
    // for. Never changed once made, so painters may share one.
    struct HexIndex {
        RowItemIndex TerrainByRow;
        RowItemIndex LabelsByRow;
        std::int32_t Width = -1, Height = -1;
        std::int32_t Pictures = -1, Labels = -1;
    };
    bool IndexFits(const HexIndex& index) const;
    std::shared_ptr<const HexIndex> index_;
    bool indexValid_ = false;

    std::map<int, ScaledSet*> scaled_;  // by picture size, the last few sizes
    std::vector<int> scaledOrder_;
    std::map<std::tuple<int, long long, QRgb>, std::unique_ptr<LabelGlyphs>> glyphs_;
    // Hex numbers by row and column (from 0): a length byte, then the text; a
    // length of 0 is a number not yet made. A row is given room when it is
    // first drawn; all are let go when the battlefield's shape changes.
    std::vector<std::vector<std::array<char, 8>>> hexNumbers_;
    std::array<std::int32_t, 6> hexNumbersShape_{};
    std::string spareNumber_;
    ObjectImageCache objects_;
    std::map<qint64, Sprite> objectSprites_;  // by the cache key of the object's drawn picture
    int objectSize_ = -1;
    int pictureGeneration_ = -1;
    std::vector<std::int32_t> gather_;
    std::shared_ptr<PaperPictures> paper_;  // pictures scaled for paper, at the last paper size
    // The glyphs of the paper labels' font (fonts belong to the thread that made them).
    std::shared_ptr<PaperLabelGlyphs> paperLabels_;
};
