// The map display: geometry of the zoom levels, scroll-bar fitting, the map
// view's zoom, the layer toggles, the stacking order, elevation changes, the
// object pictures and the image export.
#include "TestLoad.h"
#include "ScopedRecording.h"
#include "BattlefieldPainter.h"
#include "DisplayBattlefield.h"
#include "DisplayLayers.h"
#include "ElevationChanges.h"
#include "ExportImage.h"
#include "HexSides.h"
#include "MapGeometry.h"
#include "MapView.h"
#include "ObjectImage.h"
#include "PictureLoader.h"
#include "PlatformFonts.h"
#include "RecordingUserInterface.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtGui/QAction>
#include <QtGui/QFontDatabase>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <map>
#include <random>

namespace {

// An empty battlefield of W x H hexes, one area, filled directly.
void MakeBattlefield(Battlefield& bf, int W, int H, const std::string& board = "normal") {
    Battlefield& m = bf;
    m.TotalWidth = W;
    m.TotalHeight = H;
    m.SubmapWidth = W;
    m.SubmapStride = W % 2 ? W + 1 : W;
    m.SubmapHeight = H;
    m.MapAreasAcross = m.MapAreasDown = 1;
    m.DisplayAreasAcross = m.DisplayAreasDown = 1;
    m.Hexes.assign(static_cast<std::size_t>(W * H) + 1, HexTerrain{});
    m.TerrainPictures.assign(1, {});
    m.TerrainImageHexes.assign(1, {});
    m.ElevationLabels.assign(1, {});
    m.ElevationLabelHexes.assign(1, {});
    m.Objects.assign(1, {});
    m.ObjectControls.assign(1, {});
    m.ObjectCount = 0;
    m.AreaType = {"", board};
    m.BackgroundColor = RGB(32, 128, 0);
    m.LabelColor = RGB(224, 224, 224);
    m.ScenarioLoaded = false;
    m.ZoomLevel = 8;
}

QRgb Colour(std::uint32_t value) {
    return qRgb(static_cast<int>(value & 0xff), static_cast<int>((value >> 8) & 0xff),
                static_cast<int>((value >> 16) & 0xff));
}

// Test pictures: each terrain group a colour; class 1 fills the whole square,
// higher classes ever smaller squares, so every layer shows at its own depth.
QColor GroupColour(const std::string& path) {
    if (path.rfind("terrain/water", 0) == 0) return QColor(255, 0, 0);
    if (path.rfind("terrain/creek", 0) == 0) return QColor(255, 255, 0);
    if (path.rfind("terrain/concrete", 0) == 0) return QColor(0, 255, 0);
    if (path.rfind("terrain/asteroid", 0) == 0) return QColor(0, 0, 255);
    if (path.rfind("terrain/elevation", 0) == 0) return QColor(255, 0, 255);
    if (path.rfind("terrain/woods", 0) == 0) return QColor(0, 255, 255);
    return QColor(100, 100, 100);
}
int GroupInset(const std::string& path) {
    if (path.rfind("terrain/concrete", 0) == 0) return 4;
    if (path.rfind("terrain/asteroid", 0) == 0) return 8;
    if (path.rfind("terrain/elevation", 0) == 0) return 12;
    if (path.rfind("terrain/woods", 0) == 0) return 16;
    return 0;
}

QImage TestPicture(const std::string& path) {
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    if (path.rfind("outline/", 0) == 0) {
        // The upper edges of the hex, white: from (0,32) to (16,0) to (48,0) to (64,32).
        p.setPen(QPen(QColor(255, 255, 255), 2));
        p.drawPolyline(QPolygon({QPoint(0, 32), QPoint(16, 0), QPoint(48, 0), QPoint(64, 32)}));
    } else if (path.rfind("objects/", 0) == 0) {
        image.fill(QColor(255, 128, 128));
        p.fillRect(QRect(24, 24, 16, 16), Qt::white);
    } else if (path.rfind("cursor/", 0) == 0) {
        p.fillRect(QRect(0, 0, 69, 4), QColor(255, 255, 0));
    } else if (path.rfind("terrain/elevation/", 0) == 0 && path != "terrain/elevation/123456.png") {
        // A band along side 4 (the bottom) for every set holding 4, else the centre.
        const bool bottom = path.find('4') != std::string::npos;
        p.fillRect(bottom ? QRect(16, 56, 32, 8) : QRect(28, 28, 8, 8), QColor(255, 0, 255));
    } else {
        const int inset = GroupInset(path);
        p.fillRect(QRect(inset, inset, 64 - 2 * inset, 64 - 2 * inset), GroupColour(path));
    }
    return image;
}

class DisplayTest : public ::testing::Test {
protected:
    Battlefield bf = TestBattlefield();
    void SetUp() override {
        SetPictureLoader(TestPicture);
        ShownLayers() = DisplayLayers{};
        MakeBattlefield(bf, 3, 3);
    }
    void TearDown() override {
        SetPictureLoader({});
        ShownLayers() = DisplayLayers{};
    }
    ScopedRecordingUserInterface ui;
};

// Renders the whole map with a hex of exactly 64 device pixels at level 8.
QImage RenderMap(Battlefield& bf, const DisplayLayers& layers = {}, int level = 8, double k = 1.0 / 12) {
    RenderSettings settings;
    settings.ZoomLevel = level;
    settings.PixelsPerTwip = k;
    settings.Layers = layers;
    QImage image(BattlefieldRenderer::MapDeviceSize(bf, settings), QImage::Format_RGB32);
    BattlefieldRenderer renderer(bf);
    renderer.Render(image, QPoint(0, 0), settings);
    return image;
}

// ---- Geometry ----

TEST(DisplayGeometry, ZoomLevelsGiveHexSizes) {
    Battlefield m;
    FillZoomTables(m);
    struct Row { int Level, s, d; };
    constexpr Row rows[] = {{1, 2, 128}, {2, 3, 192}, {4, 5, 320}, {8, 12, 768}, {11, 24, 1536}};
    for (const Row& row : rows) {
        const ZoomGeometry g = GeometryForLevel(m, row.Level);
        EXPECT_EQ(g.s, row.s) << row.Level;
        EXPECT_EQ(g.d, row.d) << row.Level;
        EXPECT_EQ(g.c * 4, 3 * g.d);
    }
    const ZoomGeometry g = GeometryForLevel(m, 8);
    EXPECT_EQ(g.c, 576);
    EXPECT_EQ(g.h, 384);
    EXPECT_EQ(g.q, 192);
    EXPECT_EQ(MapWidth(g, 15), 8832);
    EXPECT_EQ(MapHeight(g, 17), 13056);
    // Pictures of the whole battlefield reach half a hex lower when it has an even column.
    EXPECT_EQ(WholeMapHeight(g, 15, 17), 13056 + 384);
    EXPECT_EQ(WholeMapHeight(g, 1, 17), 13056);
}

TEST(DisplayGeometry, ElementsArePlacedByColumnParity) {
    const ZoomGeometry g = GeometryForScale(12);
    EXPECT_EQ(HexSquare(g, 1, 1), (TwipRect{0, 0, 768, 768}));
    EXPECT_EQ(HexSquare(g, 2, 1), (TwipRect{576, 384, 768, 768}));
    EXPECT_EQ(HexSquare(g, 3, 2), (TwipRect{1152, 768, 768, 768}));
    EXPECT_EQ(HorizontalBorderTop(g, 1, 17), 17 * 768);
    EXPECT_EQ(VerticalBorderLeft(g, 2, 16), 2 * 16 * 576 - 192);
    EXPECT_EQ(HexNumberTop(g, 2, 1), 384 + 48);
    EXPECT_EQ(ElevationLabelTop(g, 1, 1, 200), 768 - 24 - 200);
    EXPECT_EQ(ElevationLabelBottom(g, 2, 1), 384 + 768 - 24);
    EXPECT_EQ(CursorSize(g), 69 * 12);
}

TEST(DisplayGeometry, TheHexAtAHexCentreIsThatHex) {
    // Both column parities, at every zoom scale; the cursor's 69 s square
    // frames the hex's 64 s square from 2 s above and left of it.
    for (const int s : {2, 3, 5, 12, 24}) {
        const ZoomGeometry g = GeometryForScale(s);
        for (int c = 0; c < 6; ++c) {
            for (int r = 0; r < 4; ++r) {
                const TwipPoint place = HexPlace(g, c, r);
                const HexUnderPointer hex = HexAtMapPoint(g, static_cast<double>(place.Left + g.h),
                                                          static_cast<double>(place.Top + g.h), 6, 4);
                EXPECT_EQ(hex.Column, c) << s << ": " << c << "," << r;
                EXPECT_EQ(hex.Row, r) << s << ": " << c << "," << r;
                EXPECT_TRUE(hex.OverBattlefield);
                const TwipPoint cursor = CursorPlace(g, c, r);
                EXPECT_EQ(cursor.Left, place.Left - 2 * s) << s;
                EXPECT_EQ(cursor.Top, place.Top - 2 * s) << s;
            }
        }
    }
}

TEST(DisplayGeometry, HexesMeetingCoverTheSquaresThatTouchARectangle) {
    const ZoomGeometry g = GeometryForScale(12);
    // A point inside column 1's right quarter lies in the squares of columns 0 and 1.
    const HexRange range = HexesMeeting(g, 15, 17, TwipRect{700, 10, 1, 1});
    EXPECT_EQ(range.FirstColumn, 0);
    EXPECT_EQ(range.LastColumn, 1);
    EXPECT_EQ(range.FirstRow, 0);
    EXPECT_TRUE(HexesMeeting(g, 15, 17, TwipRect{100000, 0, 10, 10}).Empty());
}

// ---- Scroll bars ----

TEST(DisplayScrollBars, FitTheMapToTheFrame) {
    struct Case {
        const char* Name;
        double fw, fh, mw, mh;
        bool h, v, corner;
    };
    constexpr Case cases[] = {
        {"smaller both ways", 4000, 3000, 2000, 2000, false, false, false},
        {"wider only", 4000, 3000, 9000, 2000, true, false, false},
        {"as wide as frame less bar, taller", 4000, 3000, 4000 - 252, 9000, false, true, false},
        {"both", 4000, 3000, 9000, 9000, true, true, true},
    };
    for (const Case& c : cases) {
        ScrollFitInput in;
        in.FrameWidth = c.fw;
        in.FrameHeight = in.FrameOuterHeight = c.fh;
        in.MapWidth = c.mw;
        in.MapHeight = c.mh;
        const ScrollFit fit = FitScrollBars(in);
        EXPECT_EQ(fit.HorizontalShown, c.h) << c.Name;
        EXPECT_EQ(fit.VerticalShown, c.v) << c.Name;
        EXPECT_EQ(fit.CornerShown, c.corner) << c.Name;
    }
    ScrollFitInput in;
    in.FrameWidth = 4000;
    in.FrameHeight = in.FrameOuterHeight = 3000;
    in.MapWidth = 9000;
    in.MapHeight = 2000;
    ScrollFit fit = FitScrollBars(in);
    EXPECT_EQ(fit.HorizontalWidth, 4000);  // the full frame width without a vertical bar
    EXPECT_EQ(fit.HorizontalMaximum, 5000);
    EXPECT_EQ(fit.HorizontalScale, 1.0f);
    in.MapHeight = 9000;
    fit = FitScrollBars(in);
    EXPECT_EQ(fit.CornerLeft, 4000 - 252);
    EXPECT_EQ(fit.CornerTop, 3000 - 252);
    EXPECT_EQ(fit.HorizontalMaximum, 9000 + 252 - 4000);
}

TEST(DisplayScrollBars, AMapFarWiderThanTheFrameScrollsInLargerSteps) {
    ScrollFitInput in;
    in.FrameWidth = 4000;
    in.FrameHeight = in.FrameOuterHeight = 3000;
    in.MapWidth = 74000;  // 70000 twips wider than the frame
    in.MapHeight = 1000;
    const ScrollFit fit = FitScrollBars(in);
    ASSERT_TRUE(fit.HorizontalShown);
    EXPECT_NEAR(fit.HorizontalScale, 70000.0 / 32767.0, 1e-4);
    EXPECT_EQ(fit.HorizontalMaximum, 32767);
}

TEST(DisplayScrollBars, ZoomKeepsTheFractionOfTheScroll) {
    EXPECT_EQ(ZoomedScrollValue(300, 600, 1000), 500);
    EXPECT_EQ(ZoomedScrollValue(300, 0, 1000), 0);
    EXPECT_EQ(ZoomedScrollValue(1, 2, 5), 2);  // 2.5 rounds to even
    EXPECT_EQ(ZoomedScrollValue(1, 2, 3), 2);  // 1.5 rounds to even
    EXPECT_EQ(ZoomedScrollValue(600, 600, 1200), 1200);
}

// ---- The view: zoom, limits, statuses ----

TEST_F(DisplayTest, ZoomStepsStopAtTheLimitsAndKeepTheView) {
    MakeBattlefield(bf, 30, 34);
    QWidget frame;
    frame.resize(400, 300);
    MapView view(&frame, bf, ui);
    QAction in, out;
    view.SetZoomItems(&in, &out);
    view.ResizeBattlefield(false);
    view.ShowMap();
    ASSERT_FALSE(view.HorizontalBar()->isHidden());
    const int half = view.HorizontalBar()->maximum() / 2;
    view.HorizontalBar()->setValue(half);
    const double fraction = static_cast<double>(half) / view.HorizontalBar()->maximum();
    view.ZoomIn();
    EXPECT_EQ(bf.ZoomLevel, 9);
    EXPECT_TRUE(out.isEnabled());
    EXPECT_NEAR(static_cast<double>(view.HorizontalBar()->value()) / view.HorizontalBar()->maximum(), fraction, 1e-3);
    view.ZoomIn();
    view.ZoomIn();
    EXPECT_EQ(bf.ZoomLevel, 11);
    EXPECT_FALSE(in.isEnabled());
    in.setEnabled(true);  // a click at the limit changes nothing, not even the menus
    ui.Statuses.clear();
    view.ZoomIn();
    EXPECT_EQ(bf.ZoomLevel, 11);
    EXPECT_TRUE(in.isEnabled());
    EXPECT_TRUE(ui.Statuses.empty());
    bf.ZoomLevel = 2;
    view.ZoomOut();
    EXPECT_EQ(bf.ZoomLevel, 1);
    EXPECT_FALSE(out.isEnabled());
    view.ZoomOut();
    EXPECT_EQ(bf.ZoomLevel, 1);
}

TEST_F(DisplayTest, ResizingReportsItsStagesAndClearsTheStatus) {
    QWidget frame;
    frame.resize(400, 300);
    MapView view(&frame, bf, ui);
    view.ResizeBattlefield(true);
    const std::vector<std::string> expected = {"Resizing Hex Borders...", "Resizing Elevation Changes...",
                                               "Resizing Terrain...",     "Resizing Objects...",
                                               "Resizing Map Borders...", "Resizing Hex Cursor...",
                                               ""};
    EXPECT_EQ(ui.Statuses, expected);
    EXPECT_EQ(ui.Pointers.front(), PointerShape::Busy);
    EXPECT_EQ(ui.Pointers.back(), PointerShape::Map);
}

TEST_F(DisplayTest, ASmallMapSitsAtTheCornerWithoutBars) {
    QWidget frame;
    frame.resize(800, 600);
    MapView view(&frame, bf, ui);
    view.ResizeBattlefield(false);
    view.ShowMap();
    EXPECT_TRUE(view.HorizontalBar()->isHidden());
    EXPECT_TRUE(view.VerticalBar()->isHidden());
    EXPECT_TRUE(view.CornerFiller()->isHidden());
    EXPECT_EQ(view.MapLeft(), 0);
    EXPECT_EQ(view.MapTop(), 0);
}

// ---- Layers: stacking order, toggles and the zoom rules ----

TEST_F(DisplayTest, LayersStackInTheirFixedOrder) {
    Battlefield& m = bf;
    // Hex (1, 1), square at (0, 0) .. (64, 64) device pixels. Pictures added out of class order.
    AddTerrainPicture(bf, 1, 1, TerrainGroup::HeavyWoodsNormal, 0, Overlay);
    AddTerrainPicture(bf, 1, 1, TerrainGroup::Water, 0, LowPriority);
    AddTerrainPicture(bf, 1, 1, TerrainGroup::Elevation, FindPictureByTag(TerrainGroup::Elevation, "123456"), ElevationChange);
    AddTerrainPicture(bf, 1, 1, TerrainGroup::Asteroid, 0, HighPriority);
    AddTerrainPicture(bf, 1, 1, TerrainGroup::Concrete, 0, MediumPriority);
    DisplayLayers noOutlines;
    noOutlines.HexBorders = false;
    noOutlines.Numbers = false;
    QImage image = RenderMap(bf, noOutlines);
    EXPECT_EQ(image.pixel(2, 32), qRgb(255, 0, 0));    // class 1
    EXPECT_EQ(image.pixel(6, 32), qRgb(0, 255, 0));    // class 2
    EXPECT_EQ(image.pixel(10, 32), qRgb(0, 0, 255));   // class 4
    EXPECT_EQ(image.pixel(14, 32), qRgb(255, 0, 255)); // class 3 above class 4
    EXPECT_EQ(image.pixel(32, 32), qRgb(0, 255, 255)); // class 5 on top

    // Within a class, the later picture lies above.
    AddTerrainPicture(bf, 1, 1, TerrainGroup::Creek, FindPictureByTag(TerrainGroup::Creek, "123456"), LowPriority);
    image = RenderMap(bf, noOutlines);
    EXPECT_EQ(image.pixel(2, 32), qRgb(255, 255, 0));

    // Outlines above terrain, objects above outlines, labels above objects.
    m.Objects.push_back(clsMapObject{});
    m.Objects[1].X = 1;
    m.Objects[1].Y = 1;
    m.Objects[1].Color = RGB(255, 128, 0);
    ObjectControl control;
    control.MaskColor = RGB(255, 128, 0);
    m.ObjectControls.push_back(control);
    m.ObjectCount = 1;
    image = RenderMap(bf);
    EXPECT_EQ(image.pixel(32, 0), qRgb(255, 255, 255));  // the outline's top edge over the terrain
    EXPECT_EQ(image.pixel(32, 32), qRgb(255, 128, 0));   // the object over everything below
    // The hex number lies over the object's top.
    bool labelSeen = false;
    for (int y = 0; y < 24; ++y)
        for (int x = 16; x < 48; ++x) labelSeen |= image.pixel(x, y) == Colour(m.LabelColor);
    EXPECT_TRUE(labelSeen);
}

TEST_F(DisplayTest, ZoomRulesHideOutlinesAndLabelsWhateverTheCheckMarks) {
    auto countColour = [](const QImage& image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
        return n;
    };
    const QRgb white = qRgb(255, 255, 255);
    const QRgb label = Colour(bf.LabelColor);
    DisplayLayers outlinesOnly;
    outlinesOnly.Numbers = false;
    // Level 1 (s = 2) hides outlines; level 2 shows them.
    EXPECT_EQ(countColour(RenderMap(bf, outlinesOnly, 1, 0.5), white), 0);
    EXPECT_GT(countColour(RenderMap(bf, outlinesOnly, 2, 1.0 / 3), white), 0);
    DisplayLayers numbersOnly;
    numbersOnly.HexBorders = false;
    EXPECT_EQ(countColour(RenderMap(bf, numbersOnly, 3, 0.25), label), 0);
    EXPECT_GT(countColour(RenderMap(bf, numbersOnly, 4, 0.4), label), 0);
    numbersOnly.Numbers = false;
    EXPECT_EQ(countColour(RenderMap(bf, numbersOnly, 4, 0.4), label), 0);
}

TEST_F(DisplayTest, MenuTogglesFollowTheirCheckMarks) {
    // The window shows its document's battlefield.
    frmMap window;
    Battlefield& m = window.Map();
    MakeBattlefield(m, 3, 3);
    m.Objects.push_back(clsMapObject{});
    m.Objects[1].X = 2;
    m.Objects[1].Y = 2;
    m.ObjectControls.push_back(ObjectControl{});
    m.ObjectCount = 1;
    SetTestUi(&ui);
    window.resize(600, 700);
    window.View()->ResizeBattlefield(false);
    window.BattlefieldDisplayed();
    const ZoomGeometry g = GeometryForLevel(m, 8);
    const TwipRect square = HexSquare(g, 2, 2);
    const double cx = square.Left + g.d / 2.0, cy = square.Top + g.d / 2.0;
    EXPECT_EQ(window.View()->ObjectAt(cx, cy), 1);
    struct Toggle { const char* Item; bool DisplayLayers::*Field; };
    constexpr Toggle toggles[] = {
        {"mnuBattlefieldDisplayTerrain", &DisplayLayers::Terrain},
        {"mnuBattlefieldDisplayHexBorders", &DisplayLayers::HexBorders},
        {"mnuBattlefieldDisplayMapAreaBorders", &DisplayLayers::MapAreaBorders},
        {"mnuBattlefieldDisplayNumbers", &DisplayLayers::Numbers},
        {"mnuBattlefieldDisplayObjects", &DisplayLayers::Objects},
        {"mnuBattlefieldDisplayCursor", &DisplayLayers::Cursor},
    };
    for (const Toggle& t : toggles) {
        QAction* item = window.MenuItem(QString::fromLatin1(t.Item));
        ASSERT_TRUE(item->isEnabled()) << t.Item;
        item->trigger();
        EXPECT_FALSE(item->isChecked()) << t.Item;
        EXPECT_FALSE(ShownLayers().*t.Field) << t.Item;
        if (t.Field == &DisplayLayers::Objects) {
            EXPECT_FALSE(m.ObjectControls[1].Enabled);
            EXPECT_EQ(window.View()->ObjectAt(cx, cy), 0);  // hidden objects cannot be clicked
        }
        item->trigger();
        EXPECT_TRUE(ShownLayers().*t.Field) << t.Item;
    }
    EXPECT_TRUE(m.ObjectControls[1].Enabled);
    EXPECT_EQ(window.View()->ObjectAt(cx, cy), 1);
    SetTestUi(&ui);
}

// ---- Elevation changes ----

TEST_F(DisplayTest, ElevationChangesMarkTheHigherHexAlongItsDrops) {
    Battlefield& m = bf;
    MakeBattlefield(bf, 5, 5);
    auto set = [&](int X, int Y, int e) { m.Hexes[static_cast<std::size_t>(m.HexIndex(X, Y))].Elevation = static_cast<std::int16_t>(e); };
    set(3, 3, 2);  // higher than all six neighbours
    set(1, 5, -1); // a hollow: no marker on it, its neighbours at 0 get one
    set(5, 1, 1);  // odd last column, first row: only sides 4 and 5 exist, and (4, 1) is as high
    set(4, 1, 1);  // even column: (5, 1) across side 2 is as high, no side toward it
    FindElevationChanges(bf, ui);
    std::map<std::pair<int, int>, std::string> marks;
    for (int k = 1; k <= m.TerrainPictureCount(); ++k) {
        const ::TerrainPicture& p = m.TerrainPictures[static_cast<std::size_t>(k)];
        EXPECT_EQ(p.Group, TerrainGroup::Elevation);
        EXPECT_EQ(p.Layer, ElevationChange);
        EXPECT_TRUE(p.Feature().empty());
        const HexPosition& hex = m.TerrainImageHexes[static_cast<std::size_t>(k)];
        marks[{hex.Column + 1, hex.Row + 1}] = GroupInfo(TerrainGroup::Elevation).Pictures[static_cast<std::size_t>(p.Index)].Tag;
    }
    EXPECT_EQ(marks[std::make_pair(3, 3)], "123456");
    EXPECT_EQ(marks.count({1, 5}), 0u);
    EXPECT_EQ(marks[std::make_pair(5, 1)], "4");
    EXPECT_EQ(marks[std::make_pair(4, 1)], "3456");
    EXPECT_EQ(marks.size(), 3u);
}

TEST_F(DisplayTest, TheSidesOfARowAreTheSidesOfEachOfItsHexes) {
    Battlefield& m = bf;
    for (const auto& [W, H] : {std::pair{1, 1}, std::pair{1, 6}, std::pair{6, 1}, std::pair{2, 3}, std::pair{7, 6},
                               std::pair{30, 31}}) {
        MakeBattlefield(bf, W, H);
        std::mt19937 random(static_cast<unsigned>(W * 100 + H));
        for (std::size_t i = 1; i < m.Hexes.size(); ++i)
            m.Hexes[i].Elevation = static_cast<std::int16_t>(static_cast<int>(random() % 7) - 2);
        std::vector<std::uint8_t> row(static_cast<std::size_t>(W) + 1, 0xEE);
        for (std::int32_t Y = 1; Y <= H; ++Y) {
            DroppingSideSetsOfRow(m, Y, row.data());
            for (std::int32_t X = 1; X <= W; ++X) {
                // Every side whose neighbour stands lower, as Neighbour finds them.
                unsigned expected = 0;
                const int e = m.Hexes[static_cast<std::size_t>(m.HexIndex(X, Y))].Elevation;
                for (std::size_t i = 0; i < AllSides.size() && e != 0; ++i) {
                    const auto next = Neighbour(m, X, Y, AllSides[i]);
                    if (next && m.Hexes[static_cast<std::size_t>(m.HexIndex(next->X, next->Y))].Elevation < e)
                        expected |= 1u << i;
                }
                EXPECT_EQ(row[static_cast<std::size_t>(X - 1)], expected) << W << " x " << H << " at " << X << "," << Y;
                EXPECT_EQ(DroppingSideSet(m, X, Y), expected);
                EXPECT_EQ(DroppingSides(m, X, Y), SideSetText(expected));
            }
            EXPECT_EQ(row[static_cast<std::size_t>(W)], 0xEE) << "written past the row";
        }
    }
}

TEST_F(DisplayTest, ElevationChangesOfALargeBattlefieldComeInHexOrderWithTheSidesOfEachHex) {
    // Large enough to be searched on several threads.
    Battlefield& m = bf;
    MakeBattlefield(bf, 301, 467);
    std::mt19937 random(7);
    for (std::size_t i = 1; i < m.Hexes.size(); ++i)
        m.Hexes[i].Elevation = static_cast<std::int16_t>(random() % 3 == 0 ? static_cast<int>(random() % 5) - 1 : 0);
    const std::int32_t before = m.TerrainPictureCount();
    FindElevationChanges(m, ui);
    std::int32_t k = before;
    for (std::int32_t Y = 1; Y <= m.TotalHeight; ++Y) {
        for (std::int32_t X = 1; X <= m.TotalWidth; ++X) {
            const std::string sides = DroppingSides(m, X, Y);
            if (sides.empty()) continue;
            ASSERT_LT(k, m.TerrainPictureCount()) << X << "," << Y;
            ++k;
            const ::TerrainPicture& p = m.TerrainPictures[static_cast<std::size_t>(k)];
            ASSERT_EQ(m.TerrainImageHexes[static_cast<std::size_t>(k)], (HexPosition{X - 1, Y - 1}));
            EXPECT_EQ(p.Index, FindPictureByTag(TerrainGroup::Elevation, sides)) << X << "," << Y;
        }
    }
    EXPECT_EQ(k, m.TerrainPictureCount());
    EXPECT_GT(k - before, 10000);
}

// ---- The display step ----

TEST_F(DisplayTest, DisplayReportsItsPassesShowsTheMapAndNamesAScenario) {
    Battlefield& m = bf;
    m.ScenarioLoaded = true;
    m.MapFiles = {MapFileEntry{}, MapFileEntry{"C:\\Maps\\Ridge.scn", false, false}};
    DisplayBattlefield(bf, ui, nullptr);
    const std::vector<std::string> passes = {
        "Finding Elevation Changes...", "Displaying Low Priority Terrain...", "Displaying Medium Priority Terrain...",
        "Displaying High Priority Terrain...", "Displaying Elevation Changes...", "Displaying Overlaying Terrain...",
        "Displaying Hex Borders...", "Displaying Map Borders...", "Displaying Objects...",
        "Displaying Elevation Labels...", "Displaying Hex Numbers...", "Finalizing Map..."};
    std::vector<std::string> seen;
    for (const std::string& s : ui.Statuses)
        if (std::find(passes.begin(), passes.end(), s) != passes.end()) seen.push_back(s);
    EXPECT_EQ(seen, passes);
    EXPECT_EQ(ui.Displays, 1);
    EXPECT_EQ(m.ScenarioFileName, "C:\\Maps\\Ridge.scn");
    ASSERT_FALSE(ui.Captions.empty());
    EXPECT_EQ(ui.Captions.back(), "Skirmark Mapping System [Ridge]");
}

// Every stage's range starts at 1 and each item processed adds one, so a
// stage of n items ends at 1 + n (an empty stage stays at 1).
TEST_F(DisplayTest, EveryStageEndsOneStepPerItemBeyondItsStart) {
    struct StageValues : ScopedRecordingUserInterface {
        std::string Stage;
        std::map<std::string, float> Reached;
        void SetStatus(const std::string& s) override {
            Stage = s;
            ScopedRecordingUserInterface::SetStatus(s);
        }
        void SetProgressBarMinAndMax(float lo, float hi) override {
            ScopedRecordingUserInterface::SetProgressBarMinAndMax(lo, hi);
            Reached[Stage] = ProgressValue;
        }
        void SetProgressBarValue(float v) override {
            ScopedRecordingUserInterface::SetProgressBarValue(v);
            Reached[Stage] = ProgressValue;
        }
        void IncrementProgressBarValue() override {
            ScopedRecordingUserInterface::IncrementProgressBarValue();
            Reached[Stage] = ProgressValue;
        }
    } stages;
    Battlefield& m = bf;
    m.Hexes[static_cast<std::size_t>(m.HexIndex(2, 2))].Elevation = 1;  // one elevation-change picture
    DisplayBattlefield(bf, stages, nullptr);
    ASSERT_EQ(m.TerrainPictureCount(), 1);
    const std::map<std::string, float> expected = {
        {"Finding Elevation Changes...", 10},     {"Resizing Hex Borders...", 10},
        {"Resizing Elevation Changes...", 1},     {"Resizing Terrain...", 2},
        {"Resizing Objects...", 1},               {"Displaying Low Priority Terrain...", 2},
        {"Displaying Medium Priority Terrain...", 2}, {"Displaying High Priority Terrain...", 2},
        {"Displaying Elevation Changes...", 2},   {"Displaying Overlaying Terrain...", 2},
        {"Displaying Hex Borders...", 10},        {"Displaying Objects...", 1},
        {"Displaying Elevation Labels...", 1},    {"Displaying Hex Numbers...", 10},
    };
    EXPECT_EQ(stages.Reached, expected);
}

// ---- Object pictures ----

// A source area whose every pixel names its own place; (0, 0) is the key colour.
QImage PlaceCodedSource() {
    QImage area(65, 65, QImage::Format_RGB32);
    for (int y = 0; y < 65; ++y)
        for (int x = 0; x < 65; ++x) area.setPixel(x, y, qRgb(x * 3, y * 3, 7));
    area.setPixel(0, 0, qRgb(255, 128, 128));
    for (int i = 0; i < 65; ++i) {
        area.setPixel(64, i, qRgb(255, 128, 128));
        area.setPixel(i, 64, qRgb(255, 128, 128));
    }
    return area;
}
QRgb Place(int x, int y) { return qRgb(x * 3, y * 3, 7); }

TEST(DisplayObjectPicture, FacingTableMapsEveryPixelFromItsSource) {
    const QImage source = PlaceCodedSource();
    const QImage upright = DrawMapObject(source, 4, ColorWhite, 64, 64);
    EXPECT_EQ(upright.pixel(10, 20), Place(10, 20));
    EXPECT_EQ(qAlpha(upright.pixel(0, 0)), 0);  // the key colour is not drawn
    for (int facing : {0, 7}) EXPECT_EQ(DrawMapObject(source, facing, ColorWhite, 64, 64), upright) << facing;

    const QImage half = DrawMapObject(source, 1, ColorWhite, 64, 64);
    EXPECT_EQ(half.pixel(10, 20), Place(54, 44));
    EXPECT_EQ(qAlpha(half.pixel(0, 5)), 0);  // reads column 64, the key colour

    const QImage two = DrawMapObject(source, 2, ColorWhite, 64, 64);
    EXPECT_EQ(qAlpha(two.pixel(0, 0)), 0);  // reads (76, 20), outside the area
    EXPECT_EQ(two.pixel(32, 32), Place(32, 32));
    for (int facing : {3, 5, 6}) EXPECT_EQ(DrawMapObject(source, facing, ColorWhite, 64, 64).pixel(32, 32), Place(32, 32)) << facing;
}

TEST(DisplayObjectPicture, MaskColourIsAndedIntoEveryDrawnPixel) {
    QImage source(65, 65, QImage::Format_RGB32);
    source.fill(qRgb(255, 128, 128));
    source.fill(qRgb(255, 128, 128));
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x) source.setPixel(x, y, qRgb(200, 150, 100));
    source.setPixel(15, 15, qRgb(255, 128, 128));  // key colour inside the picture
    struct Case { std::uint32_t Mask; QRgb Expected; };
    const Case cases[] = {{ColorWhite, qRgb(200, 150, 100)}, {0, qRgb(0, 0, 0)}, {RGB(255, 0, 0), qRgb(200, 0, 0)},
                          {RGB(0x0f, 0xf0, 0xff), qRgb(200 & 0x0f, 150 & 0xf0, 100)}};
    for (const Case& c : cases) {
        const QImage image = DrawMapObject(source, 4, c.Mask, 64, 64);
        EXPECT_EQ(image.pixel(12, 12), c.Expected) << c.Mask;
        EXPECT_EQ(qAlpha(image.pixel(15, 15)), 0);
        EXPECT_EQ(qAlpha(image.pixel(40, 40)), 0);
    }
    // At f = 0.5 every source pixel covers two by two pixels.
    const QImage twice = DrawMapObject(source, 4, ColorWhite, 128, 128);
    EXPECT_EQ(twice.pixel(20, 20), qRgb(200, 150, 100));
    EXPECT_EQ(twice.pixel(21, 21), qRgb(200, 150, 100));
}

TEST(DisplayObjectPicture, DrawnPicturesAreKeptUntilTheirLookChanges) {
    ObjectImageCache cache;
    const QImage& first = cache.Image(1, 2, ColorWhite, 51);
    EXPECT_EQ(&cache.Image(1, 2, ColorWhite, 51), &first);
    EXPECT_EQ(cache.Count(), 1u);
    cache.Image(1, 3, ColorWhite, 51);
    cache.Image(1, 3, 0, 51);
    cache.Image(1, 3, 0, 64);
    EXPECT_EQ(cache.Count(), 4u);
}

// ---- Image export ----

// The picture the export saves of m, read back; a null image when it failed.
QImage ExportedImage(const Battlefield& m, int level, const DisplayLayers& layers) {
    const QString path =
        QDir::tempPath() + QStringLiteral("/skirmark_exported_%1.png").arg(QCoreApplication::applicationPid());
    if (!ExportBattlefieldImage(m, path.toStdString(), level, layers).empty()) return {};
    const QImage image(path);
    QFile::remove(path);
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST_F(DisplayTest, ExportShowsBoardOutlinesAndTheMarkerOnTheHigherSide) {
    Battlefield& m = bf;
    MakeBattlefield(bf, 4, 4);
    m.Hexes[static_cast<std::size_t>(m.HexIndex(1, 2))].Elevation = 1;  // drops to (1, 3) across side 4
    FindElevationChanges(bf, ui);
    DisplayLayers layers;
    layers.Numbers = false;
    const QImage image = ExportedImage(m, 8, layers);
    ASSERT_FALSE(image.isNull());
    // Level 8 at 15 twips per pixel: hexes of 51.2 pixels, columns every 38.4.
    // The picture reaches down to the lower edge of the last hexes of the even
    // columns, half a hex below the last row of the odd ones.
    EXPECT_EQ(image.size(), QSize(qRound((192 + 4 * 576) / 15.0), qRound((4 * 768 + 384) / 15.0)));
    auto at = [&](double twipsX, double twipsY) { return image.pixel(static_cast<int>(twipsX / 15), static_cast<int>(twipsY / 15)); };
    EXPECT_EQ(at(576 * 2 + 384, 768 * 2 + 384), Colour(m.BackgroundColor));  // centre of a clear hex (3, 3)
    const QRgb edge = at(576 * 2 + 384, 768 + 8);                             // top edge of hex (3, 2)
    EXPECT_GT(qGreen(edge), 200);
    EXPECT_GT(qRed(edge), 200);
    EXPECT_GT(qBlue(edge), 200);
    EXPECT_EQ(at(384, 768 + 768 - 40), qRgb(255, 0, 255));                   // the drop's band on (1, 2)
    EXPECT_NE(at(384, 2 * 768 + 40), qRgb(255, 0, 255));                     // nothing on the lower hex
    // Hex (2, 4) is whole: board at its centre and down to its lower edge,
    // the image's last row.
    EXPECT_EQ(at(576 + 384, 3 * 768 + 384 + 384), Colour(m.BackgroundColor));
    EXPECT_EQ(image.pixel((576 + 384) / 15, image.height() - 1), Colour(m.BackgroundColor));
}

// The saved picture is drawn band by band straight into the file: it must be
// the picture drawn whole, pixel for pixel, across the bands' joins.
TEST_F(DisplayTest, SavedImageIsTheDrawnImage) {
    Battlefield& m = bf;
    MakeBattlefield(bf, 5, 23);  // 23 hexes of 51.2 pixels: three bands of rows
    m.Hexes[static_cast<std::size_t>(m.HexIndex(2, 10))].Elevation = 2;
    FindElevationChanges(m, ui);
    // The whole map drawn at once by the painter, at the export's 15 twips per pixel.
    RenderSettings settings;
    settings.ZoomLevel = 8;
    settings.PixelsPerTwip = 1.0 / TwipsPerPixel;
    settings.WholeLastRow = true;
    QImage drawn(BattlefieldRenderer::MapDeviceSize(m, settings), QImage::Format_RGB32);
    BattlefieldRenderer(m).Render(drawn, QPoint(0, 0), settings);
    ASSERT_GT(drawn.height(), 1024);

    const QString folder = QDir::tempPath() + QStringLiteral("/skirmark_export_%1").arg(QCoreApplication::applicationPid());
    QDir().mkpath(folder);
    const std::string path = (folder + QStringLiteral("/map.png")).toStdString();
    EXPECT_EQ(ExportBattlefieldImage(m, path, 8, {}), "");
    const QImage saved(QString::fromStdString(path));
    ASSERT_EQ(saved.size(), drawn.size());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), drawn);

    // A folder that does not exist: a clear message, no file.
    const std::string nowhere = (folder + QStringLiteral("/missing/map.png")).toStdString();
    EXPECT_EQ(ExportBattlefieldImage(m, nowhere, 8, {}).rfind("Could not save '" + nowhere + "'", 0), 0u);
    QDir(folder).removeRecursively();
}

// Only PNG's own limit refuses an image for its size: every battlefield the
// format allows is exported at every level. An empty battlefield is refused.
TEST_F(DisplayTest, ExportRefusesOnlyWhatPngCannotHold) {
    struct Case {
        long long Width, Height;
        bool Refused;
    };
    const Case cases[] = {
        {1178, 43520, false}, {30669, 43520, false}, {2147483647, 1, false}, {1, 2147483647, false},
        {2147483648, 1, true}, {5, 2147483648, true},
    };
    for (const Case& c : cases) {
        const std::string problem = ExportSizeProblem(c.Width, c.Height, 11);
        EXPECT_EQ(!problem.empty(), c.Refused) << c.Width << " x " << c.Height;
        if (c.Refused) { EXPECT_NE(problem.find("too large"), std::string::npos); }
    }
    Battlefield& m = bf;
    MakeBattlefield(bf, 2000, 2000);
    EXPECT_EQ(ExportImageProblem(m, 11), "");
    MakeBattlefield(bf, 0, 0);
    EXPECT_FALSE(ExportImageProblem(m, 8).empty());
}

// A tall battlefield at the largest level (1178 x 43571 pixels, far past the
// 32767 pixels a painter can address) is saved whole: the file passes the PNG
// checker, and its last rows are what the painter draws there. Every filter
// and one or many threads give the same picture.
TEST_F(DisplayTest, ATallImageAtTheLargestLevelIsSavedWhole) {
    Battlefield& m = bf;
    MakeBattlefield(bf, 15, 425);
    m.Hexes[static_cast<std::size_t>(m.HexIndex(3, 420))].Elevation = 2;
    AddElevationLabel(bf, 3, 420, "2");
    FindElevationChanges(m, ui);
    RenderSettings settings;
    settings.ZoomLevel = 11;
    settings.PixelsPerTwip = 1.0 / TwipsPerPixel;
    settings.WholeLastRow = true;
    const QSize size = BattlefieldRenderer::MapDeviceSize(m, settings);
    ASSERT_EQ(size, QSize(1178, 43571));  // 425 rows and the even columns' lower halves
    QImage bottom(size.width(), 700, QImage::Format_RGB32);
    BattlefieldRenderer(m).Render(bottom, QPoint(0, size.height() - bottom.height()), settings);

    const QString folder = QDir::tempPath() + QStringLiteral("/skirmark_tall_%1").arg(QCoreApplication::applicationPid());
    QDir().mkpath(folder);
    struct Case {
        PngRowFilter Filter;
        int Threads;
    };
    for (const Case& c : {Case{PngRowFilter::None, 0}, Case{PngRowFilter::None, 1}, Case{PngRowFilter::Up, 0},
                          Case{PngRowFilter::Sub, 3}, Case{PngRowFilter::Up, 1}}) {
        const QString path = folder + QStringLiteral("/tall.png");
        std::vector<std::pair<int, int>> steps;
        ExportOptions options;
        options.Filter = c.Filter;
        options.Threads = c.Threads;
        ASSERT_EQ(ExportBattlefieldImage(
                      m, path.toStdString(), 11, {}, [&](int done, int all) { steps.emplace_back(done, all); }, options),
                  "");
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.back(), std::make_pair(43571, 43571));
        EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
        EXPECT_EQ(QProcess::execute(QStringLiteral("pngcheck"), {QStringLiteral("-q"), path}), 0);
        QImageReader reader(path);
        reader.setClipRect(QRect(0, size.height() - bottom.height(), size.width(), bottom.height()));
        reader.setAllocationLimit(1024);
        const QImage read = reader.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
        EXPECT_TRUE(read == bottom);
    }
    QDir(folder).removeRecursively();
}

#ifdef __linux__
// A disk that fills up during the export: the message names the system's
// reason, no file is left and nothing is printed. (A file size limit stands
// in for the full disk here; the message is made the same way.)
TEST_F(DisplayTest, AnExportThatCannotBeWrittenNamesTheReason) {
    Battlefield& m = bf;
    MakeBattlefield(bf, 40, 40);
    const QString folder = QDir::tempPath() + QStringLiteral("/skirmark_limit_%1").arg(QCoreApplication::applicationPid());
    QDir().mkpath(folder);
    const std::string path = (folder + QStringLiteral("/map.png")).toStdString();
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    testing::internal::CaptureStderr();
    const std::string problem = ExportBattlefieldImage(m, path, 8, {});
    const std::string printed = testing::internal::GetCapturedStderr();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(problem, "Could not save '" + path + "': " + std::strerror(EFBIG));
    EXPECT_EQ(printed, "");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
    QDir(folder).removeRecursively();
}
#endif

}  // namespace

// Font names of the program stand for installed faces.
TEST(PlatformFonts, NamesStandForInstalledFaces) {
    struct Case { const char* Name; const char* Family; } cases[] = {
        {"Small Fonts", "DejaVu Sans"}, {"MS Sans Serif", "DejaVu Sans"}, {"Arial", "Liberation Sans"},
        {"Wingdings", "DejaVu Sans"}, {"DejaVu Serif", "DejaVu Serif"},
    };
    for (const Case& c : cases) {
        if (!QFontDatabase::families().contains(QString::fromLatin1(c.Family))) continue;  // package not installed
        EXPECT_EQ(InstalledFontFamily(QString::fromLatin1(c.Name)), QString::fromLatin1(c.Family)) << c.Name;
    }
}

// A hex given an elevation on two lines keeps both labels in its list, but
// shows one: the last, as if it had been given that elevation alone.
TEST_F(DisplayTest, AHexGivenTwoElevationsShowsOneLabelTheLast) {
    struct Case {
        std::vector<std::string> Labels;  // on hex (2, 2), in order
        std::string Alone;                // the one label it looks like
    };
    const Case cases[] = {{{"1", "2"}, "2"}, {{"2", "1"}, "1"}, {{"-1", "3", "-2"}, "-2"}};
    auto render = [this](const std::vector<std::string>& labels) {
        MakeBattlefield(bf, 3, 3);
        for (const std::string& label : labels) AddElevationLabel(bf, 2, 2, label);
        AddElevationLabel(bf, 3, 1, "4");  // another hex's label stays
        return RenderMap(bf);
    };
    for (const Case& c : cases) {
        const QImage given = render(c.Labels);
        EXPECT_EQ(bf.ElevationLabelCount(), static_cast<std::int32_t>(c.Labels.size()) + 1);
        EXPECT_EQ(given, render({c.Alone})) << c.Alone;
        EXPECT_NE(given, render({})) << "the label is drawn";
        EXPECT_NE(render({c.Labels.front()}), render({})) << "and so is the first alone";
    }
}
