// The main window as a player meets it while a battlefield loads and is
// looked at: the status texts and progress ranges of every stage, the
// battlefield menus after a display and at the zoom limits, the scroll
// position kept across zoom steps, the layer toggles' pointer, the caption,
// the window's layout and the elevation-change markers.
#include "ScopedRecording.h"
#include "TestLoad.h"
#include "DisplayBattlefield.h"
#include "DisplayLayers.h"
#include "LoadPipeline.h"
#include "MapGeometry.h"
#include "MapView.h"
#include "PointerTracking.h"
#include "RecordingUserInterface.h"
#include "TerrainCatalogue.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QAction>
#include <QtGui/QCursor>
#include <QtGui/QDropEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// The path ends in a slash, so tests append a relative name to it. The caption and drop tests also
// compare ScenarioFileName with this prefix plus the relative name, so the engine has to keep the
// path exactly as it was handed over.
const std::string kExamples = std::string(SKIRMARK_SOURCE_DIR) + "/examples/";

// A real main window that notes what the engine reports through it; the clock
// stands still, so only the first value of each range is drawn.
class RecordingMap : public frmMap {
public:
    // The base is built first, with a clock that returns 1000 on every call, and only then is this
    // window's interface registered as the test interface.
    RecordingMap() : frmMap([] { return std::int64_t{1000}; }) { SetTestUi(&Ui()); }
    // The destructor body runs before frmMap is torn down, so the registered pointer is cleared
    // while the interface it points to still exists.
    ~RecordingMap() override { SetTestUi(nullptr); }

    // Holds the texts alone, including the empty strings that clear the line. Tests compare the
    // whole sequence, so a repeated or extra clear makes them fail.
    std::vector<std::string> Statuses;
    // Status texts with the progress ranges and hides between them.
    std::vector<std::string> Log;
    // Shapes in the order they were set. A busy stage is expected to leave exactly Busy followed
    // by Map.
    std::vector<PointerShape> Pointers;

    // Notes the text and then passes it to the real window, so a test can check both the history
    // and what StatusText() shows at the end.
    void SetStatus(const std::string& s) override {
        Statuses.push_back(s);
        Log.push_back(s);
        frmMap::SetStatus(s);
    }
    // The casts drop the fraction, so a range of 1 to 200 is logged as "[1..200]", the form
    // DisplayLog builds. Without them std::to_string would write six decimals and no entry would
    // match.
    void SetProgressBarMinAndMax(float lo, float hi) override {
        Log.push_back("[" + std::to_string(static_cast<long long>(lo)) + ".." + std::to_string(static_cast<long long>(hi)) + "]");
        frmMap::SetProgressBarMinAndMax(lo, hi);
    }
    void HideProgressBar() override {
        Log.push_back("[hide]");
        frmMap::HideProgressBar();
    }
    void SetPointer(PointerShape p) override {
        Pointers.push_back(p);
        frmMap::SetPointer(p);
    }
    std::vector<std::string> Messages;
    // Answers Ok at once and opens no box, so a load that reports a fault cannot block the test in
    // a modal loop. Only the text is kept; the title, icon and buttons are ignored.
    MessageAnswer ShowMessage(const std::string&, const std::string& text, MessageIcon, MessageButtons) override {
        Messages.push_back(text);
        return MessageAnswer::Ok;
    }
    // Messages is left alone on purpose of its use: a test that compares it sees every message
    // since the window was built, including those shown during Open.
    void Clear() {
        Statuses.clear();
        Log.clear();
        Pointers.clear();
    }
    // The action is dereferenced without a check, so the name must be that of an existing menu
    // item.
    bool Enabled(const char* item) const { return MenuItem(QString::fromLatin1(item))->isEnabled(); }

protected:
    // Does nothing, so a call to it leaves the test process running.
    void EndProgram() override {}
};

// GoogleTest builds a new fixture, and so a new window, for every test. The layer settings come
// from a function outside the window, which is why they are reset on both sides of a test. A
// typical test calls Open, acts on the window or its view, and then compares what RecordingMap
// noted.
class ViewConformance : public ::testing::Test {
protected:
    // The layers, zoom level and modified flag are set before the window is sized and shown. Level
    // 8 is the starting point the zoom tests count from, and the size decides which maps need
    // scroll bars.
    void SetUp() override {
        ShownLayers() = DisplayLayers{};
        window.Map().ZoomLevel = 8;
        window.Map().ScenarioModified = false;
        window.resize(600, 800);
        window.show();
    }
    // Puts back the same values as SetUp, so a test that hid a layer or changed the level leaves
    // nothing behind for tests that do not use this fixture.
    void TearDown() override {
        ShownLayers() = DisplayLayers{};
        window.Map().ZoomLevel = 8;
        window.Map().ScenarioModified = false;
    }
    // Loads with the modified flag cleared, then forgets everything the load reported. What a test
    // finds in Statuses, Log and Pointers afterwards therefore comes from its own actions. Tests
    // that check the load itself call OpenScenario directly instead.
    void Open(const std::string& relative) {
        window.Map().ScenarioModified = false;
        OpenScenario(window.Map(), window.Ui(), kExamples + relative, TestLoadSettings());
        window.Clear();
    }
    RecordingMap window;
};

// What a display reports after its set-up: the elevation search, the
// placement stages (whose scroll-bar fit clears the line), the five terrain
// passes and the other layers, each with its progress range.
std::vector<std::string> DisplayLog(int hexes, int pictures, int labels, int objects) {
    // Builds the same "[1..n]" text that RecordingMap logs for a range, so the two lists can be
    // compared entry by entry.
    const auto range = [](int n) { return "[1.." + std::to_string(n) + "]"; };
    return {"Finding Elevation Changes...", range(hexes),
            "Resizing Hex Borders...", range(hexes),
            "Resizing Elevation Changes...", range(labels),
            "Resizing Terrain...", range(pictures),
            "Resizing Objects...", range(objects),
            "[hide]", "Resizing Map Borders...", "Resizing Hex Cursor...", "",
            "Displaying Low Priority Terrain...", range(pictures),
            "Displaying Medium Priority Terrain...", range(pictures),
            "Displaying High Priority Terrain...", range(pictures),
            "Displaying Elevation Changes...", range(pictures),
            "Displaying Overlaying Terrain...", range(pictures),
            "Displaying Hex Borders...", range(hexes),
            "[hide]", "Displaying Map Borders...",
            "Displaying Objects...", range(objects),
            "Displaying Elevation Labels...", range(labels),
            "Displaying Hex Numbers...", range(hexes),
            "[hide]", "Finalizing Map..."};
}

// Splits a log in two: with statuses true it keeps the texts, otherwise the bracketed ranges and
// hides. An empty text counts as a status, and it is tested first because front() on an empty
// string is undefined. A status that began with '[' would be taken for a range.
std::vector<std::string> Only(const std::vector<std::string>& log, bool statuses) {
    std::vector<std::string> out;
    for (const std::string& s : log)
        if (statuses == (s.empty() || s.front() != '[')) out.push_back(s);
    return out;
}

}  // namespace

// ---- A load, stage by stage ----

TEST_F(ViewConformance, LoadingASheetReportsEveryStageInOrder) {
    // Drops whatever building and showing the window reported, since the status list is compared
    // from its first entry.
    window.Clear();
    OpenScenario(window.Map(), window.Ui(), kExamples + "maps/Hillcrest.map", TestLoadSettings());
    const Battlefield& m = window.Map();
    // The stages before the display starts. Each empty string is a clearing of the line and takes
    // a place in the sequence like any other text.
    const std::vector<std::string> head = {
        "Resetting Map...", "Clearing Map Borders...", "Clearing Objects...", "Clearing Hex Borders...", "",
        "Reading Map: 'Hillcrest'...", "Checking Map: 'Hillcrest'...",
        "Setting Up Map...", "Allocating Memory for Terrain...", "Allocating Memory for Map Borders...", "",
        "Decoding Map: 'Hillcrest'...", ""};
    std::vector<std::string> expected = head;
    // The counts are read from the loaded battlefield, so the expected list follows the sheet's
    // contents. Only the texts are taken here, because Statuses holds no ranges.
    for (const std::string& s : Only(DisplayLog(m.HexCount(), m.TerrainPictureCount(), m.ElevationLabelCount(), m.ObjectCount), true))
        expected.push_back(s);
    expected.push_back("");
    EXPECT_EQ(window.Statuses, expected);
    EXPECT_EQ(window.StatusText(), QString());
    EXPECT_FALSE(window.ProgressVisible());

    // The display's own stages with their progress ranges.
    const std::vector<std::string>& log = window.Log;
    // The stages before the display also write ranges and hides that this test does not pin down,
    // so only the stretch from the first to the last display stage is cut out of the log.
    auto from = std::find(log.begin(), log.end(), std::string("Finding Elevation Changes..."));
    ASSERT_NE(from, log.end());
    auto to = std::find(from, log.end(), std::string("Finalizing Map..."));
    ASSERT_NE(to, log.end());
    // The end of an iterator range is exclusive, so one is added to take in "Finalizing Map..."
    // itself. The assertions above make sure that neither iterator is the end of the log.
    EXPECT_EQ(std::vector<std::string>(from, to + 1),
              DisplayLog(m.HexCount(), m.TerrainPictureCount(), m.ElevationLabelCount(), m.ObjectCount));
    // The load ran under the hourglass and ends with the map's pointer.
    ASSERT_FALSE(window.Pointers.empty());
    EXPECT_EQ(window.Pointers.front(), PointerShape::Busy);
    EXPECT_EQ(window.Pointers.back(), PointerShape::Map);
}

TEST_F(ViewConformance, WithoutAWindowALoadReportsTheSameTexts) {
    window.Clear();
    OpenScenario(window.Map(), window.Ui(), kExamples + "maps/Hillcrest.map", TestLoadSettings());
    // The window's texts are copied as the reference, and the same sheet is then loaded again with
    // a recorder in the window's place.
    const std::vector<std::string> shown = window.Statuses;
    {
        ScopedRecordingUserInterface recording;
        // No view: the headless display reports the placement stages itself.
        MapView* view = window.View();
        // The view is detached from its parent and deleted, and the assertion below confirms that
        // no active view remains. From here on the local pointer is dangling and must not be used.
        view->setParent(nullptr);
        delete view;
        ASSERT_EQ(ActiveMapView(), nullptr);
        // The first load ran on this same battlefield, so the flag is cleared again to start the
        // second one from the same state.
        window.Map().ScenarioModified = false;
        OpenScenario(window.Map(), recording, kExamples + "maps/Hillcrest.map", TestLoadSettings());
        EXPECT_EQ(recording.Statuses, shown);
    }
}

TEST_F(ViewConformance, SeveralAreasAreMergedBeforeTheDisplay) {
    ClearMapFiles(window.Map());
    // The same sheet is added twice, which makes two areas. They have to match the grid set below,
    // 2 across times 1 down.
    AddMapFile(window.Map(), kExamples + "maps/Hillcrest.map", false, false);
    AddMapFile(window.Map(), kExamples + "maps/Hillcrest.map", false, false);
    window.Map().MapAreasAcross = 2;
    window.Map().MapAreasDown = 1;
    // Calls the loading step directly, because the file list and the grid were filled by hand and
    // not read from a scenario.
    LoadBattlefield(window.Map(), window.Ui(), TestLoadSettings());
    const std::vector<std::string>& s = window.Statuses;
    auto merging = std::find(s.begin(), s.end(), std::string("Merging Maps..."));
    ASSERT_NE(merging, s.end());
    EXPECT_EQ(*(merging - 1), "");  // the decoder cleared the line
    // With several areas the text carries the area's letter, B for the second. A single sheet is
    // reported without one, as in "Decoding Map: 'Hillcrest'...".
    EXPECT_EQ(*(merging - 2), "Decoding Map B: 'Hillcrest'...");
    EXPECT_EQ(*(merging + 1), "");
    EXPECT_EQ(*(merging + 2), "Finding Elevation Changes...");
    EXPECT_EQ(s.back(), "");
}

// ---- Zoom ----

TEST_F(ViewConformance, ZoomingReportsThePlacementStagesUnderTheHourglass) {
    Open("maps/Hillcrest.map");
    window.View()->ZoomIn();
    const Battlefield& m = window.Map();
    const std::vector<std::string> display = DisplayLog(m.HexCount(), m.TerrainPictureCount(), m.ElevationLabelCount(), m.ObjectCount);
    // A zoom repeats only the placement part of a display. The slice starts after the elevation
    // search and stops just before the first terrain pass, so its last entry is the empty text
    // that clears the line.
    auto from = std::find(display.begin(), display.end(), std::string("Resizing Hex Borders..."));
    auto to = std::find(display.begin(), display.end(), std::string("Displaying Low Priority Terrain..."));
    EXPECT_EQ(window.Log, std::vector<std::string>(from, to));
    EXPECT_EQ(window.Pointers, (std::vector<PointerShape>{PointerShape::Busy, PointerShape::Map}));
}

TEST_F(ViewConformance, ZoomItemsAfterADisplayAndAtTheLimits) {
    struct Case {
        int LoadLevel;
        int Steps;  // + in, - out, after the load
        int Level;
        bool In, Out;
    };
    // Two rules are pinned here. A display enables both items, even at level 1 or 11. Only a step
    // that really changes the level updates them: from 10, one step in reaches 11 and disables
    // Zoom In, while a load at 11 followed by a step in leaves both enabled.
    const Case cases[] = {
        {8, 0, 8, true, true},     {11, 0, 11, true, true}, {1, 0, 1, true, true},  // a display enables both
        {11, +1, 11, true, true},  {1, -1, 1, true, true},                            // a step at the limit does nothing
        {10, +1, 11, false, true}, {2, -1, 1, true, false},
        {10, +2, 11, false, true}, {11, -1, 10, true, true}, {1, +1, 2, true, true},
        {9, -8, 1, true, false},
    };
    for (const Case& c : cases) {
        window.Map().ZoomLevel = c.LoadLevel;
        Open("maps/Hillcrest.map");
        // At most one of the two loops runs, depending on the sign of Steps. For 9 and -8 the
        // second loop triggers Zoom Out eight times and ends at level 1.
        for (int i = 0; i < c.Steps; ++i) window.MenuItem("mnuBattlefieldZoomIn")->trigger();
        for (int i = 0; i > c.Steps; --i) window.MenuItem("mnuBattlefieldZoomOut")->trigger();
        EXPECT_EQ(window.Map().ZoomLevel, c.Level) << c.LoadLevel << " " << c.Steps;
        EXPECT_EQ(window.Enabled("mnuBattlefieldZoomIn"), c.In) << c.LoadLevel << " " << c.Steps;
        EXPECT_EQ(window.Enabled("mnuBattlefieldZoomOut"), c.Out) << c.LoadLevel << " " << c.Steps;
        // Open emptied the log after the load, so an empty log here shows that the refused step
        // redrew nothing.
        if (c.Steps != 0 && c.Level == c.LoadLevel) { EXPECT_TRUE(window.Log.empty()) << "a step at the limit reports nothing"; }
    }
    for (const char* item : {"mnuFileSave", "mnuFileSaveAs", "mnuBattlefieldAddObject", "mnuBattlefieldDisplayCursor",
                             "mnuBattlefieldDisplayHexBorders", "mnuBattlefieldDisplayMapAreaBorders",
                             "mnuBattlefieldDisplayNumbers", "mnuBattlefieldDisplayObjects", "mnuBattlefieldDisplayTerrain"})
        EXPECT_TRUE(window.Enabled(item)) << item;
}

TEST_F(ViewConformance, ZoomKeepsTheScrolledFractionOfTheMap) {
    // Fractions of the old maximum, zooming in and out from level 8.
    struct Case {
        double Fraction;
        int Step;
    };
    const Case cases[] = {{0.5, +1}, {0.5, -1}, {0.25, +1}, {1.0, +1}, {1.0, -1}, {0.0, +1}, {0.33, -1}};
    for (const Case& c : cases) {
        window.Map().ZoomLevel = 8;
        Open("scenarios/Crossing.scn");
        MapView* view = window.View();
        QScrollBar* bars[] = {view->HorizontalBar(), view->VerticalBar()};
        int oldMax[2], oldValue[2];
        for (int i = 0; i < 2; ++i) {
            // A hidden bar would mean there is nothing to scroll in that direction, and its
            // maximum could be zero, which is the divisor further down.
            ASSERT_FALSE(bars[i]->isHidden());
            oldMax[i] = bars[i]->maximum();
            // The product is cut to a whole number, so the position is read back and the
            // expectation is built from the real value, not from the fraction asked for.
            bars[i]->setValue(static_cast<int>(c.Fraction * oldMax[i]));
            oldValue[i] = bars[i]->value();
        }
        if (c.Step > 0) view->ZoomIn(); else view->ZoomOut();
        for (int i = 0; i < 2; ++i) {
            // The share of the old range is carried over to the new one: 50 of 100 with a new
            // maximum of 180 expects 90. The steps are done in float and in this order because
            // another precision or order could round to a neighbouring value.
            const float expected = static_cast<float>(oldValue[i]) / static_cast<float>(oldMax[i]) * static_cast<float>(bars[i]->maximum());
            EXPECT_EQ(bars[i]->value(), RoundToEven(expected)) << c.Fraction << " " << c.Step << " bar " << i;
        }
        // The map's offset has to agree with the bar after the zoom, otherwise the picture and the
        // bar would show different positions.
        EXPECT_DOUBLE_EQ(view->MapLeft(), view->HorizontalBar()->value() * static_cast<double>(view->HorizontalScrollScale()));
        EXPECT_DOUBLE_EQ(view->MapTop(), view->VerticalBar()->value() * static_cast<double>(view->VerticalScrollScale()));
    }
}

// Keys pressed in the window scroll the map, through its scroll bars, so the
// view follows as it does for a click on a bar.
TEST_F(ViewConformance, KeysScrollTheMap) {
    window.Map().ZoomLevel = 8;
    Open("scenarios/Crossing.scn");
    MapView* view = window.View();
    QScrollBar* h = view->HorizontalBar();
    QScrollBar* v = view->VerticalBar();
    ASSERT_FALSE(h->isHidden());
    ASSERT_FALSE(v->isHidden());
    // Each key from the middle of both bars; kMin and kMax stand for the ends.
    constexpr int kMin = -1000000, kMax = 1000000;
    struct Case {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int DH, DV;
    };
    // The steps are read once for all cases, which works because the zoom level and window size
    // stay the same throughout the loop.
    const int hs = h->singleStep(), vs = v->singleStep(), hp = h->pageStep(), vp = v->pageStep();
    const Case cases[] = {
        {Qt::Key_Right, Qt::NoModifier, hs, 0},       {Qt::Key_Left, Qt::NoModifier, -hs, 0},
        {Qt::Key_Down, Qt::NoModifier, 0, vs},        {Qt::Key_Up, Qt::NoModifier, 0, -vs},
        {Qt::Key_PageDown, Qt::NoModifier, 0, vp},    {Qt::Key_PageUp, Qt::NoModifier, 0, -vp},
        {Qt::Key_PageDown, Qt::ShiftModifier, hp, 0}, {Qt::Key_Home, Qt::NoModifier, 0, kMin},
        {Qt::Key_End, Qt::NoModifier, 0, kMax},       {Qt::Key_Home, Qt::ControlModifier, kMin, kMin},
        {Qt::Key_End, Qt::ControlModifier, kMax, kMax},
    };
    for (const Case& c : cases) {
        // Starting from the middle leaves room on both sides, so a key that moves the wrong way
        // cannot go unnoticed at an end of the bar.
        const int h0 = h->maximum() / 2, v0 = v->maximum() / 2;
        h->setValue(h0);
        v->setValue(v0);
        // The event goes straight to the window and is handled before sendEvent returns, so the
        // bars can be read on the next lines.
        QKeyEvent press(QEvent::KeyPress, c.Key, c.Modifiers);
        QCoreApplication::sendEvent(&window, &press);
        EXPECT_TRUE(press.isAccepted()) << c.Key;
        // The clamp turns the two end markers into the bar's real limits: half the range minus
        // 1000000 becomes the minimum. It also covers a page step larger than the room that is
        // left.
        EXPECT_EQ(h->value(), std::clamp(h0 + c.DH, h->minimum(), h->maximum())) << c.Key;
        EXPECT_EQ(v->value(), std::clamp(v0 + c.DV, v->minimum(), v->maximum())) << c.Key;
        EXPECT_DOUBLE_EQ(view->MapTop(), v->value() * static_cast<double>(view->VerticalScrollScale()));
    }
    // Other keys, and any key once nothing can scroll, are left to others.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &letter);
    EXPECT_FALSE(letter.isAccepted());
    while (window.Map().ZoomLevel > 1) view->ZoomOut();
    // At level 1 the map fits the window's height, so the vertical bar is hidden and a key that
    // scrolled before must now be reported as not used.
    ASSERT_TRUE(v->isHidden());
    EXPECT_FALSE(view->ScrollForKey(Qt::Key_Down, Qt::NoModifier));
}

// A scroll moves the map under a pointer that stays where it is: the status
// line and the hex cursor follow to the hex now under it.
TEST_F(ViewConformance, TheStatusFollowsThePointerAfterAScroll) {
    window.Map().ZoomLevel = 8;
    Open("scenarios/Crossing.scn");
    MapView* view = window.View();
    QWidget* canvas = view->Canvas();
    const QPoint at(40, 40);
    QCursor::setPos(canvas->mapToGlobal(at));
    // Some platforms do not let a program move the pointer. The position is read back, and the
    // test is skipped where it did not take effect.
    if (canvas->mapFromGlobal(QCursor::pos()) != at) GTEST_SKIP() << "the pointer cannot be placed here";
    // Works out the hex independently of the status line: canvas point to map point, map point to
    // hex, hex to label. It reads the view's current offset, so calling it before and after the
    // scroll gives different hexes. The columns and rows found count from 0 and the label counts
    // from 1, hence the + 1.
    auto hexAt = [&] {
        const QPointF map = view->MapPoint(QPointF(at));
        const Battlefield& m = window.Map();
        const HexUnderPointer hex = HexAtMapPoint(GeometryForLevel(m, m.ZoomLevel), map.x(), map.y(), m.TotalWidth, m.TotalHeight);
        return HexLabel(window.Map(), hex.ShownColumn + 1, hex.ShownRow + 1);
    };
    const std::string before = hexAt();
    QCoreApplication::processEvents();  // whatever placing the pointer sends
    // Empties the line, so any text found later was written after this point.
    window.SetStatus("");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    const std::string after = hexAt();
    // If the scroll left the same hex under the pointer, the check below could not tell an updated
    // line from an old one.
    ASSERT_NE(after, before);
    QCoreApplication::processEvents();
    // rfind with position 0 matches only at the start of the text. The four spaces mark the end of
    // the label, so a longer label that begins with the same characters does not pass.
    EXPECT_EQ(window.StatusText().toStdString().rfind(after + "    ", 0), 0u) << window.StatusText().toStdString();
}

TEST_F(ViewConformance, AMapThatFittedTheWindowStartsAtItsCornerAfterAZoom) {
    // Scrolled down at a large level, zoomed out until the map fits, then in
    // again: the view showed the map's corner, so it stays there.
    window.Map().ZoomLevel = 8;
    Open("maps/Hillcrest.map");
    MapView* view = window.View();
    // Both bars are moved off zero first, so the zeros checked later can only come from the view
    // returning to the corner.
    view->VerticalBar()->setValue(view->VerticalBar()->maximum() / 2);
    view->HorizontalBar()->setValue(view->HorizontalBar()->maximum() / 2);
    while (window.Map().ZoomLevel > 1) view->ZoomOut();
    ASSERT_TRUE(view->VerticalBar()->isHidden());
    ASSERT_TRUE(view->HorizontalBar()->isHidden());
    EXPECT_EQ(view->MapLeft(), 0);
    EXPECT_EQ(view->MapTop(), 0);
    while (view->VerticalBar()->isHidden() && window.Map().ZoomLevel < 11) view->ZoomIn();
    // The loop above also ends at level 11, so this makes sure it stopped because the bar
    // appeared.
    ASSERT_FALSE(view->VerticalBar()->isHidden());
    // The position from before the map fitted must not come back: the zoom in starts from the
    // corner that was on view, not from the old half-way mark.
    EXPECT_EQ(view->VerticalBar()->value(), 0);
    EXPECT_EQ(view->MapTop(), 0);
    EXPECT_EQ(view->MapLeft(), 0);
}

TEST_F(ViewConformance, TheWorkspaceBesideASmallMapIsNotPartOfIt) {
    window.Map().ZoomLevel = 1;
    Open("maps/Hillcrest.map");
    QWidget* canvas = window.View()->Canvas();
    const ZoomGeometry g = GeometryForLevel(window.Map(), 1);
    // The map's size is in twips and mouse positions are in pixels, so both edges are converted
    // before points are placed around them.
    const double mapRight = static_cast<double>(MapWidth(g, window.Map().TotalWidth)) / TwipsPerPixel;
    const double mapBottom = static_cast<double>(MapHeight(g, window.Map().TotalHeight)) / TwipsPerPixel;
    // The points tested lie 10 pixels beyond the map's edges. The margin of 20 guarantees that
    // they are still on the canvas.
    ASSERT_GT(canvas->width(), mapRight + 20);
    ASSERT_GT(canvas->height(), mapBottom + 20);
    // Sends a mouse event straight to the canvas. The button is the one that changed and held is
    // the state afterwards, so a move has neither and a release passes the left button with none
    // held.
    auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, canvas->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    };
    struct Case {
        QPointF At;
        bool OnMap;
    };
    const Case cases[] = {{{mapRight + 10, 10}, false}, {{10, mapBottom + 10}, false}, {{mapRight + 10, mapBottom + 10}, false},
                          {{10, 10}, true}};
    for (const Case& c : cases) {
        // A click on the map zooms in, so the level is set back and the battlefield laid out again
        // for each case. The status line is emptied after that, because the layout writes to it.
        window.Map().ZoomLevel = 1;
        window.View()->ResizeBattlefield(true);
        window.SetStatus("");
        window.Clear();
        send(QEvent::MouseMove, c.At, Qt::NoButton, Qt::NoButton);
        // A move over the map writes a status, and one over the workspace must leave the line
        // empty.
        EXPECT_EQ(window.StatusText().isEmpty(), !c.OnMap) << c.At.x() << "," << c.At.y();
        send(QEvent::MouseButtonPress, c.At, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, c.At, Qt::LeftButton, Qt::NoButton);
        // A click on the map goes from level 1 to 2; beside it the level has to stay at 1.
        EXPECT_EQ(window.Map().ZoomLevel, c.OnMap ? 2 : 1) << c.At.x() << "," << c.At.y();
    }
}

TEST_F(ViewConformance, AfterAFailedLoadTheZoomItemsStayUsableOnAnEmptyMap) {
    Open("maps/Hillcrest.map");
    // Scrolls to the bottom before the failing load, so the zero offset at the end shows that the
    // old position was dropped.
    window.View()->VerticalBar()->setValue(window.View()->VerticalBar()->maximum());
    window.Map().ScenarioModified = false;
    OpenScenario(window.Map(), window.Ui(), kExamples + "maps/NoSuchSheet.map", TestLoadSettings());
    ASSERT_EQ(window.Messages, std::vector<std::string>{"Unknown error while loading map(s)."});
    EXPECT_FALSE(window.View()->MapShown());
    EXPECT_TRUE(window.View()->Canvas()->isHidden());
    EXPECT_TRUE(window.View()->HorizontalBar()->isHidden());
    EXPECT_TRUE(window.View()->VerticalBar()->isHidden());
    EXPECT_TRUE(window.View()->CornerFiller()->isHidden());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Skirmark Mapping System"));
    // The battlefield items stay enabled once a battlefield was shown.
    EXPECT_TRUE(window.Enabled("mnuBattlefieldZoomIn"));
    window.MenuItem("mnuBattlefieldZoomIn")->trigger();
    window.MenuItem("mnuBattlefieldZoomOut")->trigger();
    // Both items are enabled and can be triggered, but with no map shown neither may change the
    // level or bring the bars back.
    EXPECT_EQ(window.Map().ZoomLevel, 8);
    EXPECT_FALSE(window.View()->MapShown());
    EXPECT_TRUE(window.View()->VerticalBar()->isHidden());
    EXPECT_EQ(window.View()->MapTop(), 0);
}

// ---- Layer toggles ----

TEST_F(ViewConformance, TogglesReverseTheirMarkUnderTheHourglassButTheCursor) {
    Open("maps/Hillcrest.map");
    struct Case {
        const char* Item;
        // A pointer to a member lets one loop check a different field of DisplayLayers in each
        // case.
        bool DisplayLayers::*Field;
        bool Hourglass;
    };
    const Case cases[] = {
        {"mnuBattlefieldDisplayCursor", &DisplayLayers::Cursor, false},
        {"mnuBattlefieldDisplayHexBorders", &DisplayLayers::HexBorders, true},
        {"mnuBattlefieldDisplayMapAreaBorders", &DisplayLayers::MapAreaBorders, true},
        {"mnuBattlefieldDisplayNumbers", &DisplayLayers::Numbers, true},
        {"mnuBattlefieldDisplayObjects", &DisplayLayers::Objects, true},
        {"mnuBattlefieldDisplayTerrain", &DisplayLayers::Terrain, true},
    };
    for (const Case& c : cases) {
        // The marks start set, so the first trigger must clear the mark and its field and the
        // second must set both again. Each case therefore leaves its layer on for the next one.
        for (bool expected : {false, true}) {
            window.Clear();
            QAction* item = window.MenuItem(QString::fromLatin1(c.Item));
            item->trigger();
            EXPECT_EQ(item->isChecked(), expected) << c.Item;
            EXPECT_EQ(ShownLayers().*c.Field, expected) << c.Item;
            const std::vector<PointerShape> pointers =
                c.Hourglass ? std::vector<PointerShape>{PointerShape::Busy, PointerShape::Map} : std::vector<PointerShape>{};
            EXPECT_EQ(window.Pointers, pointers) << c.Item;
        }
    }
    // The cursor's blink follows its mark.
    window.MenuItem("mnuBattlefieldDisplayCursor")->trigger();
    EXPECT_FALSE(window.View()->HexCursorVisible());
    EXPECT_FALSE(window.CursorTimer()->isActive());
    window.MenuItem("mnuBattlefieldDisplayCursor")->trigger();
    EXPECT_TRUE(window.View()->HexCursorVisible());
    EXPECT_TRUE(window.CursorTimer()->isActive());
    EXPECT_EQ(window.CursorTimer()->interval(), 250);
}

TEST_F(ViewConformance, HiddenObjectsCannotBeClickedAfterALoad) {
    ShownLayers().Objects = false;
    // The mark is set along with the field, so that the later trigger flips both from off to on.
    window.MenuItem("mnuBattlefieldDisplayObjects")->setChecked(false);
    Open("maps/Hillcrest.map");
    const Battlefield& m = window.Map();
    // Without any object both loops below would pass without checking anything.
    ASSERT_GT(m.ObjectCount, 0);
    // Objects are counted from 1 up to and including ObjectCount, so the loops start at 1.
    for (int k = 1; k <= m.ObjectCount; ++k) EXPECT_FALSE(m.ObjectControls[static_cast<std::size_t>(k)].Enabled) << k;
    window.MenuItem("mnuBattlefieldDisplayObjects")->trigger();
    for (int k = 1; k <= m.ObjectCount; ++k) EXPECT_TRUE(m.ObjectControls[static_cast<std::size_t>(k)].Enabled) << k;
}

// ---- Caption ----

TEST_F(ViewConformance, AScenarioNamesTheWindowUntilTheNextLoad) {
    struct Case {
        const char* File;
        const char* Caption;
    };
    // The order matters: the plain sheet follows a scenario to show that the bracketed name goes
    // away, and a second scenario follows to show that it returns.
    const Case cases[] = {
        {"scenarios/Crossing.scn", "Skirmark Mapping System [Crossing]"},
        {"maps/Hillcrest.map", "Skirmark Mapping System"},
        {"scenarios/TwinWorlds.scn", "Skirmark Mapping System [TwinWorlds]"},
    };
    for (const Case& c : cases) {
        Open(c.File);
        EXPECT_EQ(window.windowTitle().toStdString(), c.Caption) << c.File;
        if (std::string(c.File).ends_with(".scn")) { EXPECT_EQ(window.Map().ScenarioFileName, kExamples + c.File); }
    }
}

// A file dropped on the window opens as Open Scenario would; a drop of
// several files, or of something that is not a local file, is refused.
TEST_F(ViewConformance, ADroppedFileOpens) {
    Open("maps/Hillcrest.map");
    // Plays the two steps of a drag. The drop is sent only if the window accepted the drag's
    // entry, and the result tells whether it did. The mime data lives in the lambda because both
    // events only point to it.
    auto drop = [&](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &enter);
        const bool accepted = enter.isAccepted();
        if (accepted) {
            QDropEvent dropped(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&window, &dropped);
        }
        return accepted;
    };
    const QUrl crossing = QUrl::fromLocalFile(QString::fromStdString(kExamples + "scenarios/Crossing.scn"));
    EXPECT_FALSE(drop({crossing, crossing}));
    EXPECT_FALSE(drop({QUrl(QStringLiteral("https://example.org/Crossing.scn"))}));
    // Neither refused drop may have loaded anything, so the plain sheet's caption is still there.
    EXPECT_EQ(window.windowTitle().toStdString(), "Skirmark Mapping System");
    EXPECT_TRUE(drop({crossing}));
    EXPECT_EQ(window.windowTitle().toStdString(), "Skirmark Mapping System [Crossing]");
    EXPECT_EQ(window.Map().ScenarioFileName, kExamples + "scenarios/Crossing.scn");
}

// ---- Window layout ----

TEST_F(ViewConformance, StatusLineAndProgressBarSitAlongTheBottom) {
    struct Case {
        int Width, Height;
    };
    // The sizes run from roomy to too low for the status line. The odd width of 301 shows that
    // half the width is cut to a whole pixel.
    const Case cases[] = {{600, 800}, {301, 500}, {200, 40}, {200, 20}};
    for (const Case& c : cases) {
        window.resize(c.Width, c.Height);
        const QWidget* central = window.centralWidget();
        // The measurements come from the central widget, since the window's own height also covers
        // the menu.
        const int w = central->width(), ht = central->height();
        const QLabel* status = window.findChild<QLabel*>(QStringLiteral("lblStatus"));
        const QWidget* bar = window.findChild<QWidget*>(QStringLiteral("picProgressBarFrame"));
        ASSERT_NE(status, nullptr);
        ASSERT_NE(bar, nullptr);
        const int sh = 17;  // 252 twips
        // With 17 pixels for the status line, a central height of 40 gives the map frame 23 and
        // puts the line at 26. At 20 or less the frame shrinks to nothing and the line sits 3
        // pixels below the frame's top.
        if (3 >= ht - sh) {
            EXPECT_EQ(window.MapFrame()->height(), 0) << c.Height;
            EXPECT_EQ(status->y(), window.MapFrame()->y() + 3) << c.Height;
        } else {
            EXPECT_EQ(window.MapFrame()->height(), ht - sh) << c.Height;
            EXPECT_EQ(status->y(), ht - sh + 3) << c.Height;
            EXPECT_LE(status->geometry().bottom(), ht - 1) << "the status line is not cut off";
        }
        EXPECT_EQ(window.MapFrame()->width(), w);
        EXPECT_EQ(bar->x(), w / 2);
        EXPECT_EQ(bar->y(), status->y());
        EXPECT_LE(bar->geometry().right(), w - 1);
    }
}

TEST_F(ViewConformance, WindowIsPlacedFromTheScreenHeight) {
    frmMap fresh;
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const double h = screen->geometry().height();
    // Both offsets are 1.5 percent of the screen's height, not of its width, cut to whole pixels:
    // a height of 1080 gives 16.
    EXPECT_EQ(fresh.x(), static_cast<int>(h * 0.015));
    EXPECT_EQ(fresh.y(), static_cast<int>(h * 0.015));
    const int height = fresh.frameGeometry().height();
    EXPECT_NEAR(height, h * 0.92, 1.0);
    // The width follows from the window's real height, about two thirds of it. The tolerance of
    // one pixel allows for the cut to whole pixels.
    EXPECT_NEAR(fresh.frameGeometry().width(), height * 0.66667, 1.0);
    // Registers the fixture's window as the test interface again before the second window goes out
    // of scope.
    SetTestUi(&window.Ui());
}

TEST(ViewProgressBar, ShowsTheFractionReachedAtMostOncePerSecond) {
    // The clock reads this variable by reference, so a Tick step moves time on by one second for
    // the window.
    std::int64_t now = 100;
    frmMap window([&] { return now; });
    window.resize(600, 400);
    window.show();
    // One call on the window, or one tick of the clock, with the bar's state expected right after
    // it.
    struct Step {
        enum { Range, Value, Increment, Hide, Tick } Kind;
        float A = 0, B = 0;
        const char* Text;  // the percentage shown afterwards
        double Fraction;   // of the inner width filled
        bool Visible = true;
    };
    // The steps share one window and build on each other, so their order is fixed. In the range 1
    // to 200 the value 100.5 is 99.5 / 199, or 50.0%. The first increment is stored but not shown
    // within the same second; after the tick the second one reaches 102.5, which is 101.5 / 199,
    // or 51.0%. In the range 10 to 5.05 the value 12 gives 2 / -4.95, or -40.4%.
    const std::vector<Step> steps = {
        {Step::Range, 1, 1, "0.0%", 0.0},         // an equal pair widens to 1 .. 1.01
        {Step::Value, 1.01f, 0, "0.0%", 0.0},     // same second: stored, not shown
        {Step::Tick, 0, 0, "0.0%", 0.0},
        {Step::Value, 1.01f, 0, "100.0%", 1.0},
        {Step::Range, 1, 200, "0.0%", 0.0},       // a new range is shown at once
        {Step::Value, 100.5f, 0, "0.0%", 0.0},
        {Step::Hide, 0, 0, "0.0%", 0.0, false},
        {Step::Value, 100.5f, 0, "50.0%", 0.5, false},   // after a hide, at once (the bar stays hidden)
        {Step::Increment, 0, 0, "50.0%", 0.5, false},
        {Step::Tick, 0, 0, "50.0%", 0.5, false},
        {Step::Increment, 0, 0, "51.0%", 0.51, false},
        {Step::Range, 10, 5, nullptr, 0.0},       // a range running backwards: 10 .. 5.05
        {Step::Tick, 0, 0, nullptr, 0.0},
        {Step::Value, 12, 0, "-40.4%", 0.0},      // beyond the minimum the fraction is negative, the fill empty
        {Step::Range, 0, 0, "0.0%", 0.0},         // no range at all: an empty bar, no failure
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        switch (step.Kind) {
            case Step::Range: window.SetProgressBarMinAndMax(step.A, step.B); break;
            case Step::Value: window.SetProgressBarValue(step.A); break;
            case Step::Increment: window.IncrementProgressBarValue(); break;
            case Step::Hide: window.HideProgressBar(); break;
            case Step::Tick: ++now; break;
        }
        // A step without a text leaves the percentage unchecked and still checks the visibility
        // and the fill.
        if (step.Text) { EXPECT_EQ(window.ProgressText().toStdString(), step.Text) << "step " << i; }
        EXPECT_EQ(window.ProgressVisible(), step.Visible) << "step " << i;
        const QWidget* bar = window.findChild<QWidget*>(QStringLiteral("picProgressBarFrame"));
        // The fill is measured against the frame's width less 4 pixels. The tolerance below allows
        // for rounding to the nearest whole pixel.
        const int inner = bar->width() - 4;
        EXPECT_NEAR(window.ProgressFillWidth(), inner * step.Fraction, 0.51) << "step " << i;
    }
}

// ---- Elevation changes ----

namespace {

// Makes a level map of the given size with no markers on it. Hexes gets one slot more than there
// are hexes, and both picture lists keep a single entry at index 0, because the test reads markers
// from index 1.
void Flat(Battlefield& m, int W, int H) {
    m.TotalWidth = W;
    m.TotalHeight = H;
    m.Hexes.assign(static_cast<std::size_t>(W * H) + 1, HexTerrain{});
    m.TerrainPictures.assign(1, {});
    m.TerrainImageHexes.assign(1, {});
}

}  // namespace

TEST(ViewElevationChanges, MarkersSitOnTheHigherHexAlongItsDrops) {
    ScopedRecordingUserInterface ui;
    struct Raise {
        int X, Y, E;
    };
    // The sides are digits that run clockwise from 1 at the top, with 4 at the bottom. Even
    // columns sit half a hex lower, so in a 3 by 3 map side 3 of hex 1,3 and side 5 of hex 3,3
    // both face hex 2,3.
    struct Mark {
        int X, Y;
        std::string Sides;
    };
    struct Case {
        const char* Name;
        int W, H;
        std::vector<Raise> Raised;
        std::vector<Mark> Marks;
    };
    // A side is marked on the higher hex when the neighbour across it is lower, and sides at the
    // map's edge get no mark. A hex at zero gets none beside a hollow, while one at -1 does get
    // one beside -2. The size of the drop makes no difference.
    const std::vector<Case> cases = {
        {"interior odd column", 5, 5, {{3, 3, 1}}, {{3, 3, "123456"}}},
        {"interior even column", 5, 5, {{2, 3, 1}}, {{2, 3, "123456"}}},
        {"zero beside a hollow gets none", 3, 3, {{2, 2, -1}}, {}},
        {"lower beside lower still", 3, 3, {{2, 2, -1}, {2, 3, -2}, {1, 1, -1}, {1, 2, -1}, {1, 3, -1}, {2, 1, -1}, {3, 1, -1}, {3, 2, -1}, {3, 3, -1}},
         {{2, 2, "4"}, {1, 3, "3"}, {3, 3, "5"}}},
        {"equal neighbours give none", 2, 1, {{1, 1, 1}, {2, 1, 1}}, {}},
        {"the higher of two", 2, 2, {{1, 1, 2}, {2, 1, 1}}, {{1, 1, "34"}, {2, 1, "45"}}},
        {"first row odd column: no 1, 2, 6", 3, 2, {{1, 1, 1}, {3, 1, 1}}, {{1, 1, "34"}, {3, 1, "45"}}},
        {"first row even column", 3, 2, {{2, 1, 1}}, {{2, 1, "23456"}}},
        {"last column odd", 3, 3, {{3, 2, 1}}, {{3, 2, "1456"}}},
        {"last column even", 4, 3, {{4, 2, 1}}, {{4, 2, "1456"}}},
        {"last row even column", 4, 3, {{2, 3, 1}}, {{2, 3, "126"}}},
        {"one column", 1, 3, {{1, 2, 3}}, {{1, 2, "14"}}},
    };
    Battlefield m = TestBattlefield();
    for (const Case& c : cases) {
        // The battlefield is reused for all cases, so it is made level again here. Otherwise
        // heights and markers of the case before would remain.
        Flat(m, c.W, c.H);
        for (const Raise& r : c.Raised) m.Hexes[static_cast<std::size_t>(m.HexIndex(r.X, r.Y))].Elevation = static_cast<std::int16_t>(r.E);
        FindElevationChanges(m, ui);
        std::map<std::pair<int, int>, std::string> found;
        for (int k = 1; k <= m.TerrainPictureCount(); ++k) {
            const TerrainPicture& p = m.TerrainPictures[static_cast<std::size_t>(k)];
            EXPECT_EQ(p.Layer, ElevationChange) << c.Name;
            const HexPosition& hex = m.TerrainImageHexes[static_cast<std::size_t>(k)];
            // The stored column and row count from 0 and the cases count from 1, hence the + 1.
            // The picture's tag is the set of sides it draws, which makes it comparable with the
            // expected digits.
            found[{hex.Column + 1, hex.Row + 1}] = GroupInfo(TerrainGroup::Elevation).Pictures[static_cast<std::size_t>(p.Index)].Tag;
        }
        std::map<std::pair<int, int>, std::string> expected;
        for (const Mark& mark : c.Marks) expected[{mark.X, mark.Y}] = mark.Sides;
        // Comparing the whole maps also catches a marker on a hex where none is expected.
        EXPECT_EQ(found, expected) << c.Name;
    }
    // Each search reports its text exactly once, even for a map that ends up with no marker.
    EXPECT_EQ(ui.Statuses, std::vector<std::string>(cases.size(), "Finding Elevation Changes..."));
}

TEST(ViewElevationChanges, EverySetOfSidesHasItsPicture) {
    // Each bit stands for one side, so 1 to 63 covers every set except the empty one, which needs
    // no picture. The digits are added in rising order, as in the tags: 5 has bits 0 and 2 set and
    // gives "13".
    for (int bits = 1; bits < 64; ++bits) {
        std::string set;
        for (int side = 0; side < 6; ++side)
            if (bits & (1 << side)) set += static_cast<char>('1' + side);
        EXPECT_GE(FindPictureByTag(TerrainGroup::Elevation, set), 0) << set;
    }
}
