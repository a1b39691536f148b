// Painting the map from kept pieces: sprites blend exactly as source-over does,
// labels put together from kept glyphs show their characters, and a painter
// that has drawn other zoom levels, screens, colours or battlefields before
// draws exactly what a fresh one draws, whatever its band and strip seams.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "BattlefieldPainter.h"
#include "LabelGlyphs.h"
#include "RowItemIndex.h"
#include "MapTestSupport.h"
#include "Sprite.h"
#include "TestSupport.h"
#include "basMap.h"

#include <QtGui/QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <tuple>

namespace {

// ---- Sprites ----

// A picture of width x height with transparent, partly transparent and opaque
// pixels, and opaque runs long enough to be copied whole.
QImage MixedPicture(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width;) {
            const int kind = static_cast<int>(random() % 4);
            const int length = 1 + static_cast<int>(random() % (kind == 3 ? 12 : 3));
            for (int i = 0; i < length && x < width; ++i, ++x) {
                const int alpha = kind == 0 ? 0 : kind == 3 ? 255 : 1 + static_cast<int>(random() % 254);
                const auto channel = [&] { return static_cast<int>(random() % 256) * alpha / 255; };
                line[x] = qRgba(channel(), channel(), channel(), alpha);
            }
        }
    }
    return image;
}

// The target: a different opaque colour in every pixel.
QImage Backdrop(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb((x * 7) % 256, (y * 11) % 256, (x * y) % 256));
    }
    return image;
}

// Source-over of a premultiplied picture at (x, y) inside clip, pixel by pixel.
QImage ReferenceDraw(QImage target, const QImage& picture, int x, int y, const QRect& clip) {
    for (int row = 0; row < picture.height(); ++row) {
        for (int column = 0; column < picture.width(); ++column) {
            const QPoint at(x + column, y + row);
            if (!clip.contains(at)) continue;
            const QRgb s = picture.pixel(column, row), d = target.pixel(at);
            const int inverse = 255 - qAlpha(s);
            auto mix = [&](int source, int below) {
                return source + static_cast<int>(std::lround(below * inverse / 255.0));
            };
            target.setPixel(at, qRgb(mix(qRed(s), qRed(d)), mix(qGreen(s), qGreen(d)), mix(qBlue(s), qBlue(d))));
        }
    }
    return target;
}

TEST(Sprite, DrawsTheSourceOverOfItsPictureInsideTheClip) {
    struct Case {
        int Width, Height;
        QPoint At;
        QRect Clip;
    };
    const QRect all(0, 0, 40, 30);
    const Case cases[] = {
        {22, 22, {5, 4}, all},                   // wholly inside
        {9, 9, {0, 0}, all},                     // at the corner
        {3, 5, {10, 10}, all},                   // narrower than a group
        {1, 4, {39, 2}, all},                    // one column at the right edge
        {5, 6, {34, 3}, all},                    // groups moved left at the right edge
        {22, 22, {-7, -5}, all},                 // cut at the top and left
        {22, 22, {25, 15}, all},                 // cut at the bottom and right
        {30, 20, {4, 4}, QRect(10, 9, 13, 7)},   // a clip in the middle
        {30, 20, {4, 4}, QRect(0, 12, 40, 1)},   // one row
        {17, 13, {2, 3}, QRect(11, 0, 1, 30)},   // one column
        {12, 12, {50, 5}, all},                  // wholly outside
    };
    unsigned seed = 1;
    for (const Case& c : cases) {
        const QImage picture = MixedPicture(c.Width, c.Height, seed++);
        QImage drawn = Backdrop(all.width(), all.height());
        Sprite(picture).Draw(drawn.bits(), drawn.bytesPerLine(), c.At.x(), c.At.y(), c.Clip);
        const QImage expected = ReferenceDraw(Backdrop(all.width(), all.height()), picture, c.At.x(), c.At.y(), c.Clip);
        EXPECT_EQ(drawn, expected) << c.Width << " x " << c.Height << " at " << c.At.x() << "," << c.At.y();
    }
}

TEST(Sprite, KnowsNullAndEmptyPictures) {
    EXPECT_TRUE(Sprite().Null());
    EXPECT_TRUE(Sprite(QImage()).Null());
    QImage clear(8, 8, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    const Sprite blank(clear);
    EXPECT_FALSE(blank.Null());
    EXPECT_TRUE(blank.Empty());
    QImage target = Backdrop(8, 8);
    blank.Draw(target.bits(), target.bytesPerLine(), 0, 0, target.rect());
    EXPECT_EQ(target, Backdrop(8, 8));
}

// ---- Label glyphs ----

QFont LabelFont(int pixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The largest difference of any channel of any pixel.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

TEST(LabelGlyphs, LabelsShowTheirCharactersCentredInTheirBox) {
    const QRgb colour = qRgb(224, 224, 224);
    for (int pixels : {5, 11, 19}) {
        LabelGlyphs glyphs(LabelFont(pixels), colour);
        for (const std::string text : {"AB0312", "MM1608", "-9", "1", "ZQ4765"}) {
            const int boxWidth = pixels * 6;
            QImage drawn(boxWidth + 10, glyphs.Height() + 4, QImage::Format_RGB32);
            drawn.fill(qRgb(32, 128, 0));
            QImage expected = drawn.copy();
            glyphs.Draw(drawn.bits(), drawn.bytesPerLine(), drawn.rect(), text, 5, boxWidth, 2);
            // The same characters written one after another with the font, from the
            // left edge that centres them in the box.
            QPainter painter(&expected);
            painter.setFont(LabelFont(pixels));
            painter.setPen(QColor::fromRgb(colour));
            const QFontMetrics metrics(painter.font());
            int width = 0;
            for (char ch : text) width += metrics.horizontalAdvance(QChar(ch));
            EXPECT_EQ(glyphs.TextWidth(text), width) << text;
            int x = 5 + (boxWidth - width) / 2;
            for (char ch : text) {
                painter.drawText(QPoint(x, 2 + metrics.ascent()), QString(QChar(ch)));
                x += metrics.horizontalAdvance(QChar(ch));
            }
            painter.end();
            EXPECT_LE(LargestDifference(drawn, expected), 2) << text << " at " << pixels << " pixels";
        }
    }
}

TEST(LabelGlyphs, TheHaloSetsLabelsApartFromEveryBoardColour) {
    // Light labels on the grey moonscape and on the other boards, dark ones on
    // snow: beside the ink there is always a ring of the opposite lightness.
    const struct {
        QRgb Board;
        QRgb Ink;
    } cases[] = {
        {qRgb(144, 144, 144), qRgb(224, 224, 224)},  // moonscape
        {qRgb(32, 128, 0), qRgb(224, 224, 224)},     // normal
        {qRgb(0, 0, 0), qRgb(224, 224, 224)},        // space
        {qRgb(240, 240, 240), qRgb(0, 0, 0)},        // snowfield
    };
    for (const auto& c : cases) {
        LabelGlyphs glyphs(LabelFont(11), c.Ink, LabelGlyphs::Halo::Contrasting);
        QImage drawn(80, glyphs.Height() + 4, QImage::Format_RGB32);
        drawn.fill(c.Board);
        glyphs.Draw(drawn.bits(), drawn.bytesPerLine(), drawn.rect(), "0101", 5, 70, 2);
        const bool lightInk = qGray(c.Ink) >= 128;
        int inked = 0, ringed = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const int grey = qGray(drawn.pixel(x, y));
                if (grey == qGray(c.Ink)) ++inked;
                // Darker than a dark board or lighter than a light one: only the halo does that.
                if (lightInk ? grey < qGray(c.Board) - 40 : grey > qGray(c.Board) + 10) ++ringed;
            }
        }
        EXPECT_GT(inked, 4) << std::hex << c.Board;
        if (qGray(c.Board) > 50 && qGray(c.Board) < 230) {
            EXPECT_GT(ringed, inked / 2) << std::hex << c.Board;
        }
    }
}

TEST(LabelGlyphs, ALabelIsCutOffAtItsBoxAndTheClip) {
    LabelGlyphs glyphs(LabelFont(11), qRgb(255, 255, 255));
    const QRgb board = qRgb(0, 0, 0);
    QImage image(60, glyphs.Height() + 10, QImage::Format_RGB32);
    image.fill(board);
    // A box of 12 pixels for text much wider, and a clip that ends above the box's bottom.
    const QRect clip(0, 0, 60, 5 + glyphs.Height() / 2);
    glyphs.Draw(image.bits(), image.bytesPerLine(), clip, "WWWWWW", 20, 12, 5);
    bool inked = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inside = QRect(20, 5, 12, glyphs.Height()).contains(x, y) && clip.contains(x, y);
            if (!inside) { EXPECT_EQ(image.pixel(x, y), board) << x << "," << y; }
            inked = inked || image.pixel(x, y) != board;
        }
    }
    EXPECT_TRUE(inked);
}

// ---- The painter's kept pieces ----

class PaintingTest : public ::testing::Test {
protected:
    Battlefield bf = TestBattlefield();
    void SetUp() override { Load(2, 2); }
    // A battlefield of example sheets, across x down areas.
    void Load(int across, int down) {
        const char* const sheets[] = {"Hillcrest.map", "Lowmarsh.map", "Riverford.map"};
        std::vector<GridArea> areas;
        for (int a = 0; a < across * down; ++a) {
            areas.push_back({std::string(SKIRMARK_SOURCE_DIR) + "/examples/maps/" + sheets[a % 3]});
        }
        LoadGrid(bf, across, down, areas);
        ASSERT_GT(bf.TotalWidth, 0);
    }
    ScopedRecordingUserInterface ui;
};

struct View {
    int Level;
    double Ratio;  // device pixels per logical pixel
    QSize Size;
    QPoint Origin;
};

QImage Draw(BattlefieldRenderer& renderer, const View& view, QImage::Format format = QImage::Format_RGB32) {
    RenderSettings settings;
    settings.ZoomLevel = view.Level;
    settings.PixelsPerTwip = view.Ratio / TwipsPerPixel;
    QImage image(view.Size, format);
    renderer.Render(image, view.Origin, settings);
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage Fresh(Battlefield& bf, const View& view) {
    BattlefieldRenderer renderer(bf);
    return Draw(renderer, view);
}

TEST_F(PaintingTest, APainterThatDrewOtherViewsDrawsWhatAFreshOneDraws) {
    // Levels with labels of different fonts, screens of different ratios, and
    // views that go past the map's edges.
    const View views[] = {
        {8, 1.0, {500, 300}, {100, 80}},   {11, 1.0, {500, 300}, {400, 200}}, {4, 1.0, {500, 300}, {-20, -10}},
        {8, 2.0, {640, 360}, {300, 500}},  {5, 1.25, {400, 300}, {50, 40}},   {8, 1.0, {500, 300}, {100, 80}},
        {1, 1.0, {300, 200}, {-40, -40}},  {11, 2.0, {500, 400}, {900, 700}},
    };
    BattlefieldRenderer warm(bf);
    for (const View& view : views) {
        EXPECT_EQ(Draw(warm, view), Fresh(bf, view)) << "level " << view.Level << " ratio " << view.Ratio;
    }
}

TEST_F(PaintingTest, LabelsTakeANewColourAtOnce) {
    const View view{8, 1.0, {500, 300}, {100, 80}};
    BattlefieldRenderer renderer(bf);
    const QImage light = Draw(renderer, view);
    bf.LabelColor = RGB(200, 0, 0);
    const QImage red = Draw(renderer, view);
    EXPECT_NE(red, light);
    EXPECT_EQ(red, Fresh(bf, view));
}

TEST_F(PaintingTest, HexNumbersFollowANewBattlefield) {
    // Hexes numbered with one letter per area, with two, with none, and two
    // battlefields of the same size numbered differently (one wide sheet, two
    // narrow ones side by side).
    MemoryMapFiles files;
    files.Files["Sheet.map"] = SheetHeader();
    files.Files["Wide.map"] = SheetHeader("normal", 31, 17);
    struct Layout {
        int Across, Down;
        const char* Sheet;
    };
    const Layout layouts[] = {{2, 2, "Sheet.map"}, {6, 5, "Sheet.map"}, {1, 1, "Wide.map"}, {2, 1, "Sheet.map"},
                              {1, 1, "Wide.map"}};
    const View view{4, 1.0, {520, 400}, {0, 0}};
    BattlefieldRenderer renderer(bf);
    for (const Layout& layout : layouts) {
        LoadGrid(bf, layout.Across, layout.Down,
                 std::vector<GridArea>(static_cast<std::size_t>(layout.Across * layout.Down), GridArea{layout.Sheet}));
        ASSERT_GT(bf.TotalWidth, 0);
        EXPECT_EQ(Draw(renderer, view), Fresh(bf, view)) << layout.Across << " x " << layout.Down << " " << layout.Sheet;
    }
}

TEST_F(PaintingTest, SeamsOfBandsAndStripsDoNotShow) {
    // The same part of the map drawn whole, as part of a wider picture (whose
    // bands of rows fall elsewhere), in strips of rows and in strips of columns.
    const QRect part(0, 0, 700, 460);
    for (const int level : {4, 8, 11}) {
        const View view{level, 1.0, part.size(), {37, 29}};
        const QImage whole = Fresh(bf, view);
        EXPECT_EQ(Fresh(bf, {level, 1.0, {1900, 460}, view.Origin}).copy(part), whole) << "level " << level;
        BattlefieldRenderer renderer(bf);
        QImage rows(part.size(), QImage::Format_RGB32), columns(part.size(), QImage::Format_RGB32);
        for (int top = 0; top < part.height(); top += 23) {
            const QImage strip = Draw(renderer, {level, 1.0, {part.width(), 23}, view.Origin + QPoint(0, top)});
            QPainter(&rows).drawImage(0, top, strip);
        }
        for (int left = 0; left < part.width(); left += 61) {
            const QImage strip = Draw(renderer, {level, 1.0, {61, part.height()}, view.Origin + QPoint(left, 0)});
            QPainter(&columns).drawImage(left, 0, strip);
        }
        EXPECT_EQ(rows, whole) << "level " << level;
        EXPECT_EQ(columns, whole) << "level " << level;
    }
}

TEST_F(PaintingTest, AnyPictureFormatGetsTheSamePicture) {
    const View view{8, 1.0, {300, 200}, {60, 40}};
    BattlefieldRenderer renderer(bf);
    EXPECT_EQ(Draw(renderer, view, QImage::Format_ARGB32_Premultiplied), Fresh(bf, view));
    EXPECT_EQ(Draw(renderer, view, QImage::Format_RGB888), Fresh(bf, view));
}

// ---- A painter of its own battlefield ----

// A battlefield of W x H clear hexes on a board of the given colour.
Battlefield PlainBattlefield(int W, int H, std::uint32_t board) {
    Battlefield m;
    FillZoomTables(m);
    m.TotalWidth = W;
    m.TotalHeight = H;
    m.Hexes.resize(static_cast<std::size_t>(W * H) + 1);
    m.BackgroundColor = board;
    return m;
}

TEST(OwnBattlefield, EachPainterDrawsTheBattlefieldItWasGiven) {
    Battlefield bf = TestBattlefield();
    const Battlefield green = PlainBattlefield(4, 3, RGB(20, 160, 40));
    const Battlefield grey = PlainBattlefield(6, 5, RGB(120, 120, 120));
    RenderSettings settings;
    settings.ZoomLevel = 8;
    settings.PixelsPerTwip = 1.0 / TwipsPerPixel;
    settings.Layers.HexBorders = false;
    settings.Layers.Numbers = false;
    BattlefieldRenderer first(green), second(grey);
    auto draw = [&](BattlefieldRenderer& renderer, const Battlefield& m) {
        QImage image(BattlefieldRenderer::MapDeviceSize(m, settings), QImage::Format_RGB32);
        renderer.Render(image, QPoint(0, 0), settings);
        return image;
    };
    // Level 8: 12 twips a picture pixel, columns 576 twips apart, hexes 768 high.
    const QImage a = draw(first, green), b = draw(second, grey);
    EXPECT_EQ(a.size(), QSize(qRound((192 + 4 * 576) / 15.0), qRound(3 * 768 / 15.0)));
    EXPECT_EQ(b.size(), QSize(qRound((192 + 6 * 576) / 15.0), qRound(5 * 768 / 15.0)));
    EXPECT_EQ(a.pixel(a.width() / 2, a.height() / 2), qRgb(20, 160, 40));
    EXPECT_EQ(b.pixel(b.width() / 2, b.height() / 2), qRgb(120, 120, 120));
    // Whatever another battlefield holds meanwhile, each draws its own again.
    ScopedRecordingUserInterface ui;
    EmptyBattlefield(bf, 1, 1, 3, 3);
    EXPECT_EQ(draw(first, green), a);
    EXPECT_EQ(draw(second, grey), b);
}

// ---- The painter's index of pictures by row ----

// Items scattered over a W x H battlefield, some off it, of kinds 0 to 6 (the
// index is told of kinds 0 to 5; 6 and negative ones are never drawn).
struct ScatteredItems {
    std::vector<HexPosition> Hexes{1};
    std::vector<int> Kinds{0};
};
ScatteredItems Scatter(std::int32_t W, std::int32_t H, int count, unsigned seed) {
    std::mt19937 random(seed);
    ScatteredItems items;
    for (int k = 1; k <= count; ++k) {
        // Mostly in area order (as a load adds them), with strays anywhere and off the map.
        const int r = static_cast<int>(random() % 10);
        HexPosition at{static_cast<std::int32_t>(random() % (W + 2)) - 1, static_cast<std::int32_t>(random() % (H + 2)) - 1};
        if (r < 7) at = HexPosition{(k / 3) % W, ((k / 3) / W) % H};
        items.Hexes.push_back(at);
        items.Kinds.push_back(static_cast<int>(random() % 8) - 1);
    }
    return items;
}

TEST(RowItemIndex, GathersEveryItemOfAKindOnARectangleInNumberOrder) {
    constexpr std::int32_t W = 23, H = 17;
    const ScatteredItems items = Scatter(W, H, 3000, 11);
    RowItemIndex index;
    index.Build(items.Hexes, 3000, W, H, 6, [&](std::int32_t k) { return items.Kinds[static_cast<std::size_t>(k)]; });
    const struct {
        const char* What;
        HexRange Range;
    } cases[] = {
        {"all", {0, W - 1, 0, H - 1}},
        {"one hex", {4, 4, 7, 7}},
        {"one row", {0, W - 1, 3, 3}},
        {"one column", {5, 5, 0, H - 1}},
        {"a corner", {W - 3, W - 1, H - 2, H - 1}},
        {"inside", {3, 11, 2, 9}},
        {"past the edges", {-4, W + 5, -2, H + 3}},
        {"empty", {6, 5, 0, H - 1}},
    };
    for (const auto& c : cases) {
        for (int kind = -1; kind <= 6; ++kind) {
            // What the painter drew before the index: every item on the rectangle, by number.
            std::vector<std::int32_t> expected;
            for (std::int32_t k = 1; k <= 3000; ++k) {
                const HexPosition& at = items.Hexes[static_cast<std::size_t>(k)];
                const bool onMap = at.Column >= 0 && at.Column < W && at.Row >= 0 && at.Row < H;
                if (onMap && items.Kinds[static_cast<std::size_t>(k)] == kind && kind >= 0 && kind < 6 &&
                    at.Column >= c.Range.FirstColumn && at.Column <= c.Range.LastColumn &&
                    at.Row >= c.Range.FirstRow && at.Row <= c.Range.LastRow)
                    expected.push_back(k);
            }
            std::vector<std::int32_t> gathered{-7};  // what was there before stays
            index.Gather(kind, c.Range, gathered);
            ASSERT_FALSE(gathered.empty());
            EXPECT_EQ(gathered.front(), -7) << c.What;
            gathered.erase(gathered.begin());
            EXPECT_EQ(gathered, expected) << c.What << ", kind " << kind;
        }
    }
}

TEST(RowItemIndex, AnEmptyOrShapelessBattlefieldGathersNothing) {
    const ScatteredItems items = Scatter(5, 5, 40, 3);
    for (const auto& [W, H, count] : {std::tuple{5, 5, 0}, std::tuple{0, 5, 40}, std::tuple{5, 0, 40}}) {
        RowItemIndex index;
        index.Build(items.Hexes, count, W, H, 6, [&](std::int32_t k) { return items.Kinds[static_cast<std::size_t>(k)]; });
        std::vector<std::int32_t> gathered;
        for (int kind = 0; kind < 6; ++kind) index.Gather(kind, HexRange{0, 4, 0, 4}, gathered);
        EXPECT_TRUE(gathered.empty()) << W << " x " << H << ", " << count << " items";
    }
    RowItemIndex never;
    std::vector<std::int32_t> gathered;
    never.Gather(0, HexRange{0, 4, 0, 4}, gathered);
    EXPECT_TRUE(gathered.empty());
}

TEST(RowItemIndex, KeepingTheLastOnEachHexLeavesOutOnlyTheItemsUnderIt) {
    constexpr std::int32_t W = 9, H = 7;
    for (const unsigned seed : {1u, 2u, 3u}) {
        // Many items on few hexes: most hexes hold several of each kind.
        const ScatteredItems items = Scatter(W, H, 400, seed);
        RowItemIndex index;
        auto kindOf = [&](std::int32_t k) { return std::clamp(items.Kinds[static_cast<std::size_t>(k)], 0, 2) - 1; };
        index.Build(items.Hexes, 400, W, H, 2, kindOf);
        index.KeepLastOnEachHex(W);
        for (const HexRange& range : {HexRange{0, W - 1, 0, H - 1}, HexRange{2, 5, 1, 4}, HexRange{8, 8, 6, 6}}) {
            for (int kind = 0; kind < 2; ++kind) {
                std::vector<std::int32_t> expected;
                for (std::int32_t k = 1; k <= 400; ++k) {
                    const HexPosition& at = items.Hexes[static_cast<std::size_t>(k)];
                    if (kindOf(k) != kind || at.Column < range.FirstColumn || at.Column > range.LastColumn ||
                        at.Row < range.FirstRow || at.Row > range.LastRow || at.Column >= W || at.Row >= H)
                        continue;
                    bool later = false;  // a later item of the kind on the same hex
                    for (std::int32_t j = k + 1; j <= 400 && !later; ++j)
                        later = kindOf(j) == kind && items.Hexes[static_cast<std::size_t>(j)] == at;
                    if (!later) expected.push_back(k);
                }
                std::vector<std::int32_t> gathered;
                index.Gather(kind, range, gathered);
                EXPECT_EQ(gathered, expected) << "seed " << seed << ", kind " << kind;
            }
        }
    }
}

TEST(RowItemIndex, ManyItemsSortedOnSeveralThreadsLieInTheSameOrder) {
    constexpr std::int32_t W = 40, H = 30;
    constexpr int count = 700000;  // enough for several parts
    const ScatteredItems items = Scatter(W, H, count, 5);
    auto kindOf = [&](std::int32_t k) { return items.Kinds[static_cast<std::size_t>(k)]; };
    RowItemIndex one, several;
    one.Build(items.Hexes, count, W, H, 6, kindOf, 1);
    several.Build(items.Hexes, count, W, H, 6, kindOf, 5);
    for (const HexRange& range : {HexRange{0, W - 1, 0, H - 1}, HexRange{7, 19, 3, 8}, HexRange{0, 0, 29, 29}}) {
        for (int kind = 0; kind < 6; ++kind) {
            std::vector<std::int32_t> a, b;
            one.Gather(kind, range, a);
            several.Gather(kind, range, b);
            EXPECT_FALSE(a.empty());
            EXPECT_EQ(a, b) << "kind " << kind;
        }
    }
}

}  // namespace
