/*
 * Shows the battlefield in a scrollable, zoomable canvas and turns mouse, wheel and key input into
 * map positions and bar movements. Map positions are in twips: the bars' values times their scales
 * give the view's corner, and the renderer converts twips to device pixels. A paint brings a kept
 * picture of the terrain up to date, shifting it after a scroll and redrawing it when its
 * signature changes, then lays the move plan, overlays, selection, rubber band, measurement and
 * hex cursor over it. A zoom changes the battlefield's ZoomLevel first, then refits the bars
 * through ResizeBattlefield and ResizeWindow, and sets the scroll values last.
 */
#include "MapView.h"

#include "DisplayBattlefield.h"
#include "TerrainCatalogue.h"
#include "UserInterface.h"
#include "basMap.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QAccessible>
#include <QtGui/QAction>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// Hands out a reference to the pointer, so the constructor and destructor can assign through it.
// With several views the one constructed last is the active one.
MapView*& ActiveView() {
    static MapView* view = nullptr;
    return view;
}

// Scroll bars are 252 twips thick.
constexpr int kBarTwips = 252;

// MapCanvas passes these to MapView::Mouse as a plain int, so one method serves the three kinds of
// event and picks the handler by kind.
enum MouseKind { Press, Move, Release };

// The map's own pointer, a magnifying glass with its hot spot at the lens's centre.
const QPixmap& MapPointerCursor() {
    // Loaded on the first call, not at program start, because a QPixmap needs the application
    // object to exist. A missing asset gives a null pixmap, which the callers test for.
    static const QPixmap pointer(QStringLiteral(":/assets/") + QString::fromLatin1(MapPointerAsset));
    return pointer;
}

}  // namespace

// The map picture (picMap): paints the battlefield and passes the mouse on.
class MapCanvas : public QWidget {
public:
    explicit MapCanvas(MapView* view) : QWidget(view), view_(view) {
        setObjectName(QStringLiteral("picMap"));
        // Qt does not erase the background of an opaque widget, so PaintCanvas has to cover the
        // whole exposed area itself, also while no map is shown.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Without tracking, moves would arrive only while a button is down, and the pointer's
        // shape could not follow what lies under it.
        setMouseTracking(true);
        // Tab and a click give the map the keyboard (its hex cursor keys).
        setFocusPolicy(Qt::StrongFocus);
    }
    MapView* View() const { return view_; }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        // PaintCanvas restores the painter before it returns, so the focus frame below is drawn in
        // widget coordinates and without the map's clip.
        view_->PaintCanvas(painter, event->rect());
        // The keyboard's place shows: a frame in the highlight colour along the map's edges.
        if (hasFocus()) {
            QPen pen(palette().color(QPalette::Highlight), 2);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            // A pen 2 wide reaches 1 to either side of its line, so insetting the rectangle by 1
            // keeps the whole frame inside the widget.
            painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        }
    }
    void focusInEvent(QFocusEvent* event) override {
        QWidget::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QWidget::focusOutEvent(event);
        update();
    }
    void mousePressEvent(QMouseEvent* event) override { view_->Mouse(event, Press); }
    void mouseMoveEvent(QMouseEvent* event) override { view_->Mouse(event, Move); }
    void mouseReleaseEvent(QMouseEvent* event) override { view_->Mouse(event, Release); }
    void wheelEvent(QWheelEvent* event) override { view_->Wheel(event); }
    bool event(QEvent* event) override {
        // Tooltip requests are answered by the view, which knows the objects; other events must
        // still reach QWidget, which dispatches them to the handlers above.
        if (event->type() == QEvent::ToolTip) return view_->ToolTip(static_cast<QHelpEvent*>(event));
        return QWidget::event(event);
    }

private:
    MapView* view_;
};

namespace {

// What assistive technology learns of the map: a picture named
// "Battlefield map" whose value and description are the hex under the
// keyboard's cursor (its label, terrain and units).
class MapCanvasAccessible : public QAccessibleWidget {
public:
    explicit MapCanvasAccessible(MapCanvas* canvas) : QAccessibleWidget(canvas, QAccessible::Canvas), canvas_(canvas) {}
    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: return QCoreApplication::translate("MapView", "Battlefield map");
        case QAccessible::Description:
        // Value and description share one text, which is why SetAccessibleHex announces a change
        // of both.
        case QAccessible::Value: return canvas_->View()->AccessibleHex();
        default: return QAccessibleWidget::text(t);
        }
    }

private:
    MapCanvas* canvas_;
};

// Goes by the object's real type and ignores the class name it is given: MapCanvas declares no
// Q_OBJECT, so its meta-object reports QWidget. Returning null for other widgets lets Qt go on to
// its other factories.
QAccessibleInterface* MapCanvasFactory(const QString&, QObject* object) {
    if (auto* canvas = dynamic_cast<MapCanvas*>(object)) return new MapCanvasAccessible(canvas);
    return nullptr;
}

}  // namespace

// Null before a view is constructed and after the active one is destroyed, so callers have to
// check.
MapView* ActiveMapView() { return ActiveView(); }

MapView::MapView(QWidget* frame, Battlefield& map, UserInterface& ui)
    : QWidget(frame), frame_(frame), map_(map), ui_(ui), renderer_(map) {
    setObjectName(QStringLiteral("MapView"));
    // A static initialiser runs once per process, so a second MapView does not install the factory
    // again.
    static const bool accessibleCanvas = [] {
        QAccessible::installFactory(MapCanvasFactory);
        return true;
    }();
    (void)accessibleCanvas;
    canvas_ = new MapCanvas(this);
    // The canvas stays hidden and disabled until ShowMap.
    canvas_->hide();
    canvas_->setEnabled(false);
    hsbMap_ = new QScrollBar(Qt::Horizontal, this);
    hsbMap_->setObjectName(QStringLiteral("hsbMap"));
    vsbMap_ = new QScrollBar(Qt::Vertical, this);
    vsbMap_->setObjectName(QStringLiteral("vsbMap"));
    // Only completed changes move the map: a dragged thumb moves it when released.
    hsbMap_->setTracking(false);
    vsbMap_->setTracking(false);
    hsbMap_->hide();
    vsbMap_->hide();
    picMapCornerFiller_ = new QWidget(this);
    picMapCornerFiller_->setObjectName(QStringLiteral("picMapCornerFiller"));
    picMapCornerFiller_->setAutoFillBackground(true);
    picMapCornerFiller_->setEnabled(false);
    picMapCornerFiller_->hide();
    // The canvas is the context object, so the connection ends with it and the lambda cannot reach
    // a deleted canvas. A new bar value needs no more than a repaint: PaintCanvas notices that the
    // origin has moved.
    connect(hsbMap_, &QScrollBar::valueChanged, canvas_, [this] { canvas_->update(); });
    connect(vsbMap_, &QScrollBar::valueChanged, canvas_, [this] { canvas_->update(); });
    // What the user does to a bar (not the values the view sets itself).
    for (QScrollBar* bar : {hsbMap_, vsbMap_}) {
        connect(bar, &QScrollBar::actionTriggered, this, [this] { NoteUserScroll(); });
        connect(bar, &QScrollBar::sliderReleased, this, [this] { NoteUserScroll(); });
    }
    if (frame_) {
        setGeometry(frame_->rect());
        // The view is not in a layout; it follows the frame's size by watching the frame's resize
        // events in eventFilter.
        frame_->installEventFilter(this);
    }
    ActiveView() = this;
}

MapView::~MapView() {
    // A view constructed later may have taken the place already, and its entry must survive this
    // one's end.
    if (ActiveView() == this) ActiveView() = nullptr;
}

// Follows the frame's size without consuming the event, so the frame still handles its own resize.
// The new geometry has to be set before ResizeWindow, which fits the bars to this widget's width
// and height.
bool MapView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frame_ && event->type() == QEvent::Resize) {
        setGeometry(frame_->rect());
        // A change of the frame's size refits the scroll bars while the window shows.
        if (window()->isVisible()) ResizeWindow();
    }
    return QWidget::eventFilter(watched, event);
}

// Either action may be null. ZoomBy enables and disables them as the level reaches or leaves its
// limits.
void MapView::SetZoomItems(QAction* zoomIn, QAction* zoomOut) {
    zoomIn_ = zoomIn;
    zoomOut_ = zoomOut;
}

// Gathers a fresh snapshot for each call, so painting and hit testing work from the same zoom
// level, layers and device pixel ratio. PixelsPerTwip counts device pixels: at a ratio of 2 and 15
// twips to a pixel it is 2/15.
RenderSettings MapView::Settings() const {
    RenderSettings settings;
    settings.ZoomLevel = map_.ZoomLevel;
    settings.PixelsPerTwip = canvas_->devicePixelRatioF() / TwipsPerPixel;
    settings.Layers = ShownLayers();
    settings.CursorVisible = cursorVisible_;
    settings.CursorLeft = cursorLeft_;
    settings.CursorTop = cursorTop_;
    settings.Measurement = measurement_;
    settings.MeasurementBlockedAt = measurementBlockedAt_;
    settings.Reachable = reachable_;
    settings.PlannedPath = plannedPath_;
    settings.Outside = frame_ ? frame_->palette().color(QPalette::Window) : QColor(128, 128, 128);
    return settings;
}

// The view's left edge on the map, in twips. isHidden() asks whether the bar itself was hidden,
// not whether it is on screen, so the offset holds while the window is not showing. A hidden bar
// means the map fits, and the view starts at 0.
double MapView::MapLeft() const {
    return !hsbMap_->isHidden() ? hsbMap_->value() * static_cast<double>(horizontalScrollScale_) : 0.0;
}

double MapView::MapTop() const {
    return !vsbMap_->isHidden() ? vsbMap_->value() * static_cast<double>(verticalScrollScale_) : 0.0;
}

// From canvas pixels to map twips. With 15 twips to a pixel, a bar at 200 with scale 2 and a point
// at x = 10 give 400 + 150 = 550.
QPointF MapView::MapPoint(QPointF canvasPoint) const {
    return QPointF(MapLeft() + canvasPoint.x() * TwipsPerPixel, MapTop() + canvasPoint.y() * TwipsPerPixel);
}

// Moves each bar no further than needed to bring the part into view with a margin, and leaves it
// alone if the part already shows. The lambda treats both axes alike, in twips.
void MapView::ScrollToShow(const TwipRect& part) {
    const auto show = [](QScrollBar* bar, float scale, double start, double length, double room) {
        if (bar->isHidden() || scale <= 0) return;
        // Half the part's length, but no more than the room left on either side; a part longer
        // than the room gets no margin. A part of 200 in a room of 1000 gets min(100, 400) = 100.
        const double margin = std::max(0.0, std::min(length / 2, (room - length) / 2));
        const double first = bar->value() * static_cast<double>(scale);
        if (start - margin < first) {
            // Rounding down here and up in the other branch keeps the part's edge from being cut
            // off by a fraction of a step. With scale 1, room 1000 and a part from 1000 to 1200, a
            // bar at 950 goes back to 900, while a bar at 0 goes on to 1300 - 1000 = 300.
            bar->setValue(static_cast<int>(std::floor((start - margin) / static_cast<double>(scale))));
        } else if (start + length + margin > first + room) {
            bar->setValue(static_cast<int>(std::ceil((start + length + margin - room) / static_cast<double>(scale))));
        }
    };
    show(hsbMap_, horizontalScrollScale_, static_cast<double>(part.Left), static_cast<double>(part.Width),
         canvas_->width() * static_cast<double>(TwipsPerPixel));
    show(vsbMap_, verticalScrollScale_, static_cast<double>(part.Top), static_cast<double>(part.Height),
         canvas_->height() * static_cast<double>(TwipsPerPixel));
}

// The view's corner in device pixels, through the same ToDevice conversion that HexesChanged uses
// for the hex squares. Rounding both in one way keeps the two aligned when one is subtracted from
// the other.
QPoint MapView::DeviceOrigin(double dpr) const {
    const double k = dpr / TwipsPerPixel;
    return QPoint(static_cast<int>(BattlefieldRenderer::ToDevice(static_cast<std::int64_t>(std::llround(MapLeft())), k)),
                  static_cast<int>(BattlefieldRenderer::ToDevice(static_cast<std::int64_t>(std::llround(MapTop())), k)));
}

// An empty signature matches none that PaintCanvas builds, so the next paint renders the whole
// picture again instead of reusing or shifting it.
void MapView::ClearTiles() {
    shownSignature_.clear();
    canvas_->update();
}

// Refits bars and picture to the current ZoomLevel, which the caller must have set. With
// ShowWhenDone the map stays on screen and is repainted once at the end; without it the map is
// taken off the screen and stays away until ShowMap.
void MapView::ResizeBattlefield(bool ShowWhenDone) {
    const ZoomGeometry g = GeometryForLevel(map_, map_.ZoomLevel);
    UserInterface& ui = ui_;
    if (ShowWhenDone) {
        ui.SetPointer(PointerShape::Busy);
        // The map keeps its picture while the stages run, and is painted once at the end.
        canvas_->setUpdatesEnabled(false);
    } else {
        mapShown_ = false;
        renderer_.Invalidate();
        canvas_->hide();
    }
    // A page is eight single steps. Wheel multiplies the single step by the notches turned, and
    // ScrollForKey triggers both kinds, so wheel and keys follow the zoom level through these
    // values.
    hsbMap_->setSingleStep(g.c);
    hsbMap_->setPageStep(8 * g.c);
    vsbMap_->setSingleStep(g.d);
    vsbMap_->setPageStep(8 * g.d);
    ReportResizeStages(map_, ui_);
    ResizeWindow();
    ClearTiles();
    if (ShowWhenDone) {
        // update() does nothing while updates are off, so the requests made by ResizeWindow and
        // ClearTiles were dropped. Updates must be back on before the one that counts.
        canvas_->setUpdatesEnabled(true);
        canvas_->update();
        ui.SetPointer(PointerShape::Map);
    }
}

void MapView::ZoomIn() { ZoomBy(1); }

void MapView::ZoomOut() { ZoomBy(-1); }

// Moves one level in the direction of step's sign, within 1 to 11. At a limit it returns with
// nothing changed, which ZoomAround detects by comparing levels.
void MapView::ZoomBy(int step) {
    const bool in = step > 0;
    if (in ? map_.ZoomLevel >= 11 : map_.ZoomLevel <= 1) return;
    // Read before ResizeBattlefield, which gives the bars new ranges and may clamp their values;
    // the old position could not be recovered afterwards.
    const int hMax = hsbMap_->maximum(), hValue = hsbMap_->value();
    const int vMax = vsbMap_->maximum(), vValue = vsbMap_->value();
    // The hex the cursor frames, to frame it again at the new size (a cursor
    // put out of sight, left of the map, stays out of sight).
    const ZoomGeometry before = GeometryForLevel(map_, map_.ZoomLevel);
    // Half the cursor's size leads from its corner to its middle, so the lookup lands well inside
    // the framed hex and not on a border shared with a neighbour.
    const std::int64_t half = CursorSize(before) / 2;
    const HexUnderPointer framed = HexAtMapPoint(before, static_cast<double>(cursorLeft_ + half),
                                                 static_cast<double>(cursorTop_ + half), map_.TotalWidth, map_.TotalHeight);
    map_.ZoomLevel += in ? 1 : -1;
    if (framed.OverBattlefield) {
        const TwipPoint place = CursorPlace(GeometryForLevel(map_, map_.ZoomLevel), framed.ShownColumn, framed.ShownRow);
        cursorLeft_ = place.Left;
        cursorTop_ = place.Top;
    }
    // The step back is possible again; the step further not at the limit.
    QAction* back = in ? zoomOut_ : zoomIn_;
    QAction* further = in ? zoomIn_ : zoomOut_;
    if (back) back->setEnabled(true);
    // Going in from level 10 reaches 11: zoomOut_ is enabled and zoomIn_ disabled. Going out from
    // 2 reaches 1 and does the reverse.
    if (map_.ZoomLevel == (in ? 11 : 1) && further) further->setEnabled(false);
    ResizeBattlefield(true);
    // Set after the refit, because setValue clamps to the bar's current range and the old,
    // possibly shorter one would cut the new value off.
    hsbMap_->setValue(ZoomedScrollValue(hValue, hMax, hsbMap_->maximum()));
    vsbMap_->setValue(ZoomedScrollValue(vValue, vMax, vsbMap_->maximum()));
}

// Zooms so that the map point under anchor, given in canvas pixels, stays under it. The point has
// to be taken before ZoomBy, whose own choice of scroll values is then replaced.
void MapView::ZoomAround(int step, QPointF anchor) {
    const std::int32_t level = map_.ZoomLevel;
    const QPointF point = MapPoint(anchor);
    ZoomBy(step);
    // Already at the limit: the view must not move either.
    if (map_.ZoomLevel == level) return;
    // Every length of the geometry is a multiple of the scale s: a point
    // keeps its place in its hex when its coordinates scale with s.
    const double ratio = static_cast<double>(GeometryForLevel(map_, map_.ZoomLevel).s) /
                         static_cast<double>(GeometryForLevel(map_, level).s);
    // The point's new place less the anchor's distance from the canvas edge gives the new view
    // edge. If s grows from 2 to 3, the ratio is 1.5: a point at 1000 moves to 1500, and with the
    // anchor 600 twips in, the view starts at 900. Below, max() stops a negative edge at 0, and
    // setValue clamps at the far end.
    const double left = point.x() * ratio - anchor.x() * TwipsPerPixel;
    const double top = point.y() * ratio - anchor.y() * TwipsPerPixel;
    if (!hsbMap_->isHidden() && horizontalScrollScale_ > 0)
        hsbMap_->setValue(static_cast<int>(std::lround(std::max(0.0, left) / static_cast<double>(horizontalScrollScale_))));
    if (!vsbMap_->isHidden() && verticalScrollScale_ > 0)
        vsbMap_->setValue(static_cast<int>(std::lround(std::max(0.0, top) / static_cast<double>(verticalScrollScale_))));
}

// The pointer's place in canvas pixels if it is over the map itself, else the canvas's middle. The
// workspace beyond the map's edges does not count, since there is no map point there to hold
// still.
QPointF MapView::KeyboardZoomAnchor() const {
    const QPoint pointer = canvas_->mapFromGlobal(QCursor::pos());
    if (canvas_->isVisible() && canvas_->rect().contains(pointer)) {
        const ZoomGeometry g = GeometryForLevel(map_, map_.ZoomLevel);
        const QPointF at = MapPoint(QPointF(pointer));
        if (at.x() >= 0 && at.y() >= 0 && at.x() < static_cast<double>(MapWidth(g, map_.TotalWidth)) &&
            at.y() < static_cast<double>(MapHeight(g, map_.TotalHeight)))
            return QPointF(pointer);
    }
    return QPointF(canvas_->width() / 2.0, canvas_->height() / 2.0);
}

// Fits bars, corner filler and canvas to the widget's size and the map's size at the current zoom.
// FitScrollBars works in twips, and Px turns its lengths back into pixels. It does not decide
// whether the map shows; ShowMap and HideMap do.
void MapView::ResizeWindow() {
    ui_.SetStatus("");
    const Battlefield& m = map_;
    const ZoomGeometry g = GeometryForLevel(m, m.ZoomLevel);
    ScrollFitInput in;
    in.FrameWidth = width() * static_cast<double>(TwipsPerPixel);
    in.FrameHeight = height() * static_cast<double>(TwipsPerPixel);
    in.FrameOuterHeight = in.FrameHeight;
    in.MapWidth = static_cast<double>(MapWidth(g, m.TotalWidth));
    in.MapHeight = static_cast<double>(MapHeight(g, m.TotalHeight));
    const ScrollFit fit = FitScrollBars(in);

    // Kept as members because MapLeft, MapTop, ScrollToShow and ZoomAround convert between bar
    // values and twips with them. They belong to the ranges set below and must change together
    // with these.
    horizontalScrollScale_ = fit.HorizontalScale;
    verticalScrollScale_ = fit.VerticalScale;
    const int bar = Px(kBarTwips);
    if (fit.HorizontalShown) {
        // Narrowing the range clamps the current value, so a view beyond the new end is pulled
        // back onto the map.
        hsbMap_->setRange(0, fit.HorizontalMaximum);
        hsbMap_->setGeometry(0, Px(fit.HorizontalTop), Px(fit.HorizontalWidth), bar);
        hsbMap_->setEnabled(true);
        hsbMap_->show();
        // Bars and canvas are siblings; raising the bar keeps the canvas from covering it.
        hsbMap_->raise();
    } else {
        // A map that fits has nothing to scroll: the next zoom starts from its corner.
        hsbMap_->setEnabled(false);
        hsbMap_->hide();
        hsbMap_->setRange(0, 0);
    }
    if (fit.VerticalShown) {
        vsbMap_->setRange(0, fit.VerticalMaximum);
        vsbMap_->setGeometry(Px(fit.VerticalLeft), 0, bar, Px(fit.VerticalHeight));
        vsbMap_->setEnabled(true);
        vsbMap_->show();
        vsbMap_->raise();
    } else {
        vsbMap_->setEnabled(false);
        vsbMap_->hide();
        vsbMap_->setRange(0, 0);
    }
    if (fit.CornerShown) {
        // Fills the square where the two bars meet, which neither bar nor the canvas covers.
        picMapCornerFiller_->setGeometry(Px(fit.CornerLeft), Px(fit.CornerTop), bar, bar);
        picMapCornerFiller_->show();
        picMapCornerFiller_->raise();
    } else {
        picMapCornerFiller_->hide();
    }
    // The canvas fills the frame but for the bars that are shown.
    canvas_->setGeometry(0, 0, std::max(0, width() - (fit.VerticalShown ? bar : 0)),
                         std::max(0, height() - (fit.HorizontalShown ? bar : 0)));
    canvas_->update();
}

// Puts the canvas on screen and forces a full redraw. HideMap also hides the bars, and these come
// back through ResizeWindow, not here.
void MapView::ShowMap() {
    mapShown_ = true;
    canvas_->setEnabled(true);
    canvas_->show();
    // Below its siblings, so the bars and the corner filler stay on top.
    canvas_->lower();
    if (!MapPointerCursor().isNull()) canvas_->setCursor(QCursor(MapPointerCursor(), 9, 8));
    ClearTiles();
}

// Takes the map off the screen and drops what belonged to it: cursor, measurement, move plan and
// the kept picture. With mapShown_ false, painting fills the canvas with the workspace colour, and
// mouse, wheel and scroll keys are ignored.
void MapView::HideMap() {
    mapShown_ = false;
    renderer_.Invalidate();
    canvas_->setEnabled(false);
    canvas_->hide();
    hsbMap_->setEnabled(false);
    hsbMap_->hide();
    vsbMap_->setEnabled(false);
    vsbMap_->hide();
    picMapCornerFiller_->hide();
    cursorVisible_ = false;
    measurement_.clear();
    measurementBlockedAt_.reset();
    reachable_.clear();
    plannedPath_.clear();
    shown_ = QImage();
}

void MapView::LayersChanged() { ClearTiles(); }

// The signature records whether objects are shown, not where they are or how they look. Without
// clearing it, a changed object would stay in the kept picture as it was.
void MapView::ObjectsChanged() { ClearTiles(); }

// Redraws just the changed hexes in the kept picture, without rendering the rest. The renderer is
// invalidated before the early returns, so a change made while the map is hidden counts too.
void MapView::HexesChanged(const std::vector<HexCoord>& hexes) {
    renderer_.Invalidate();
    if (hexes.empty() || !mapShown_) return;
    // There is no valid picture to patch, and the coming paint renders a whole one anyway.
    if (shownSignature_.isEmpty() || shown_.isNull()) {
        canvas_->update();
        return;
    }
    // The squares of the hexes and of their neighbours (whose elevation
    // changes may have changed too), in device pixels of the kept picture.
    const RenderSettings settings = Settings();
    const ZoomGeometry g = GeometryForLevel(map_, map_.ZoomLevel);
    // Grows into one rectangle around all the squares, so two hexes at opposite corners of the
    // view redraw everything between them.
    QRect changed;
    for (const HexCoord& hex : hexes) {
        std::vector<HexCoord> around{hex};
        for (Side side : AllSides) {
            if (const auto next = Neighbour(map_, hex.X, hex.Y, side)) around.push_back(*next);
        }
        for (const HexCoord& at : around) {
            const TwipRect square = HexSquare(g, at.X, at.Y);
            // Measured from shownOrigin_, where the picture was rendered, not from the bars'
            // present position: they may have moved since the last paint. PaintCanvas then shifts
            // the patched picture to the new origin.
            const auto left = BattlefieldRenderer::ToDevice(square.Left, settings.PixelsPerTwip) - shownOrigin_.x();
            const auto top = BattlefieldRenderer::ToDevice(square.Top, settings.PixelsPerTwip) - shownOrigin_.y();
            const auto right = BattlefieldRenderer::ToDevice(square.Left + square.Width, settings.PixelsPerTwip) - shownOrigin_.x();
            const auto bottom = BattlefieldRenderer::ToDevice(square.Top + square.Height, settings.PixelsPerTwip) - shownOrigin_.y();
            // Two extra device pixels on each side take in lines and rounding that reach past a
            // square's edge.
            changed |= QRect(QPoint(static_cast<int>(left) - 2, static_cast<int>(top) - 2),
                             QPoint(static_cast<int>(right) + 2, static_cast<int>(bottom) + 2));
        }
    }
    // Hexes out of view leave nothing to redraw; they are rendered when scrolling uncovers them.
    changed &= shown_.rect();
    if (changed.isEmpty()) return;
    RenderInto(shown_, changed, shownOrigin_, settings);
    const double dpr = canvas_->devicePixelRatioF();
    // Back from device pixels to widget pixels, rounded outwards. At a ratio of 1.5, left 100 and
    // width 50 become 66 and 34 + 2 = 36, which covers the exact span from 66.7 to 100.
    canvas_->update(QRect(static_cast<int>(std::floor(changed.left() / dpr)), static_cast<int>(std::floor(changed.top() / dpr)),
                          static_cast<int>(std::ceil(changed.width() / dpr)) + 2,
                          static_cast<int>(std::ceil(changed.height() / dpr)) + 2));
}

// Takes the cursor's corner in map twips. A hidden cursor is moved too, so it appears in the right
// place later. The repaint is cheap, since the cursor is drawn over the kept picture and not into
// it.
void MapView::SetHexCursor(std::int64_t left, std::int64_t top) {
    if (left == cursorLeft_ && top == cursorTop_) return;
    cursorLeft_ = left;
    cursorTop_ = top;
    if (cursorVisible_) canvas_->update();
}

void MapView::SetHexCursorVisible(bool visible) {
    if (visible == cursorVisible_) return;
    cursorVisible_ = visible;
    canvas_->update();
}

// One painter per owner: an empty one removes the entry, a new one for a known owner keeps its
// place in the order, and a new owner is added at the end and so painted above the others.
void MapView::SetOverlay(const QString& owner, OverlayPainter paint) {
    const auto found = std::find_if(overlays_.begin(), overlays_.end(), [&](const auto& o) { return o.first == owner; });
    if (!paint) {
        if (found != overlays_.end()) overlays_.erase(found);
    } else if (found != overlays_.end()) {
        found->second = std::move(paint);
    } else {
        overlays_.emplace_back(owner, std::move(paint));
    }
    OverlayChanged();
}

void MapView::OverlayChanged() {
    if (mapShown_) canvas_->update();
}

// An unchanged list returns before the repaint, so callers may pass the same measurement again on
// every pointer move at little cost.
void MapView::SetMeasurement(std::vector<HexCoord> hexes) {
    if (hexes == measurement_) return;
    measurement_ = std::move(hexes);
    canvas_->update();
}

void MapView::SetMeasurementBlockedAt(std::optional<std::size_t> blockedAt) {
    if (blockedAt == measurementBlockedAt_) return;
    measurementBlockedAt_ = blockedAt;
    canvas_->update();
}

void MapView::SetMovePlan(std::vector<HexCoord> reachable, std::vector<HexCoord> path) {
    if (reachable == reachable_ && path == plannedPath_) return;
    reachable_ = std::move(reachable);
    plannedPath_ = std::move(path);
    canvas_->update();
}

// Any of the three may be empty; Mouse checks before it calls.
void MapView::SetMouseHandlers(MouseHandler press, MouseHandler move, MouseHandler release) {
    press_ = std::move(press);
    move_ = std::move(move);
    release_ = std::move(release);
}

// Takes map twips, as MapPoint gives them. 0 stands for no object, which is also the answer while
// the map is hidden.
std::int32_t MapView::ObjectAt(double X, double Y) {
    if (!mapShown_) return 0;
    return renderer_.ObjectAt(X, Y, Settings());
}

// Renders one rectangle of the picture in place. The image must have 4 bytes to a pixel and part
// must lie inside it, because the start address is computed from both: in rows of 400 bytes, a
// part at (10, 2) starts at 2 * 400 + 10 * 4 = 840.
void MapView::RenderInto(QImage& image, const QRect& part, QPoint origin, const RenderSettings& settings) {
    // PaintCanvas relies on this: a scroll along one axis leaves one of its two strips empty.
    if (part.isEmpty()) return;
    // A view onto the rows and columns of part, sharing the image's pixels.
    QImage view(image.bits() + part.top() * image.bytesPerLine() + part.left() * 4, part.width(), part.height(),
                image.bytesPerLine(), QImage::Format_RGB32);
    renderer_.Render(view, origin + part.topLeft(), settings);
}

// Brings the kept picture up to the current settings and origin, copies the exposed part to the
// canvas and paints the changing things on top. Moving the cursor or a rubber band therefore does
// not render the terrain again.
void MapView::PaintCanvas(QPainter& painter, const QRect& exposed) {
    const QColor outside = frame_ ? frame_->palette().color(QPalette::Window) : QColor(128, 128, 128);
    if (!mapShown_) {
        painter.fillRect(exposed, outside);
        return;
    }
    const RenderSettings settings = Settings();
    const double dpr = canvas_->devicePixelRatioF();
    // Names what alters the picture's pixels apart from scrolling, which is handled by shifting. A
    // new setting that changes the rendered picture has to be added here, or its owner has to call
    // ClearTiles.
    const QString signature = QStringLiteral("%1/%2/%3%4%5%6%7/%8")
                                  .arg(settings.ZoomLevel)
                                  .arg(settings.PixelsPerTwip, 0, 'g', 12)
                                  .arg(settings.Layers.Terrain)
                                  .arg(settings.Layers.HexBorders)
                                  .arg(settings.Layers.MapAreaBorders)
                                  .arg(settings.Layers.Numbers)
                                  .arg(settings.Layers.Objects)
                                  .arg(outside.rgb());
    const QPoint origin = DeviceOrigin(dpr);
    // Rounded up so that a fractional last pixel is covered: 333 pixels at a ratio of 1.5 are
    // 499.5 and need 500.
    const QSize size(static_cast<int>(std::ceil(canvas_->width() * dpr)), static_cast<int>(std::ceil(canvas_->height() * dpr)));
    if (shown_.size() != size || signature != shownSignature_) {
        // The painter covers every pixel, so a picture of the right size is reused as it is.
        if (shown_.size() != size || shown_.format() != QImage::Format_RGB32) shown_ = QImage(size, QImage::Format_RGB32);
        RenderInto(shown_, shown_.rect(), origin, settings);
    } else if (origin != shownOrigin_) {
        const QPoint shift = shownOrigin_ - origin;  // where the old picture lands in the new
        // If the view moves 100 pixels right over an 800 by 600 picture, shift is (-100, 0) and
        // the kept part is columns 0 to 699. The band below it has height 0 and is skipped, and
        // the side strip is columns 700 to 799.
        const QRect kept = shown_.rect().translated(shift).intersected(shown_.rect());
        // Scrolled by a full view or more: nothing of the old picture can be used.
        if (kept.isEmpty()) {
            RenderInto(shown_, shown_.rect(), origin, settings);
        } else {
            // The kept part moves into the spare picture, which then becomes the shown one.
            if (spare_.size() != size || spare_.format() != QImage::Format_RGB32) spare_ = QImage(size, QImage::Format_RGB32);
            {
                QPainter copy(&spare_);
                // Copies the pixels as they are, with no blending against what the spare picture
                // still holds from earlier.
                copy.setCompositionMode(QPainter::CompositionMode_Source);
                copy.drawImage(kept.topLeft(), shown_, kept.translated(-shift));
            }
            // Swapping keeps both pictures allocated, so the next scroll needs no new memory
            // unless the size changes.
            std::swap(shown_, spare_);
            // The uncovered band across the top or bottom, then the one at the left or right.
            const QRect all = shown_.rect();
            // Old and new picture have the same size, so a shift uncovers the top or the bottom,
            // not both. The band takes the full width and the side strip just the kept rows, so
            // the corner where they meet is rendered once.
            const QRect band = kept.top() > 0 ? QRect(0, 0, all.width(), kept.top())
                                              : QRect(0, kept.bottom() + 1, all.width(), all.height() - kept.height());
            RenderInto(shown_, band.intersected(all), origin, settings);
            const QRect side = kept.left() > 0 ? QRect(0, kept.top(), kept.left(), kept.height())
                                               : QRect(kept.right() + 1, kept.top(), all.width() - kept.width(), kept.height());
            RenderInto(shown_, side.intersected(all), origin, settings);
        }
    }
    // Recorded once the picture matches them; the next paint and HexesChanged measure against
    // these values.
    shownOrigin_ = origin;
    shownSignature_ = signature;
    painter.save();
    // The picture is kept in device pixels; at a ratio of 1 nothing needs transforming.
    if (dpr != 1.0) painter.scale(1.0 / dpr, 1.0 / dpr);
    // The exposed area in device pixels, rounded outwards. The painter now works in device pixels
    // too, so everything from here to the restore has to be given in them.
    const QRect device(static_cast<int>(std::floor(exposed.left() * dpr)), static_cast<int>(std::floor(exposed.top() * dpr)),
                       static_cast<int>(std::ceil(exposed.width() * dpr)) + 1,
                       static_cast<int>(std::ceil(exposed.height() * dpr)) + 1);
    painter.drawImage(device.topLeft(), shown_, device.intersected(shown_.rect()));
    // The cursor lies on the map and is cut off at its edges like everything on it.
    painter.setClipRect(QRect(-origin, renderer_.MapDeviceSize(settings)));
    // The order sets what covers what: the move plan lies lowest, and the hex cursor comes last so
    // that nothing hides it.
    renderer_.PaintMovePlan(painter, origin, device, settings);
    for (const auto& overlay : overlays_) {
        // Pen, brush, clip or transform set by one overlay must not carry over to the next.
        painter.save();
        overlay.second(painter, origin, settings);
        painter.restore();
    }
    renderer_.PaintObjectSelection(painter, origin, selected_, raised_, settings);
    if (rubberBand_) {
        const double k = settings.PixelsPerTwip;
        // The band is kept in map twips, so it stays with the map as it scrolls. At 1/15 pixel per
        // twip, an edge at 3000 lies at 200 on the map, and at 150 on the canvas when the origin
        // is 50.
        const QRectF band(QPointF(rubberBand_->left() * k - origin.x(), rubberBand_->top() * k - origin.y()),
                          QPointF(rubberBand_->right() * k - origin.x(), rubberBand_->bottom() * k - origin.y()));
        QColor fill = canvas_->palette().color(QPalette::Highlight);
        fill.setAlpha(48);
        painter.setBrush(fill);
        // A width of dpr device pixels makes the line one widget pixel thick on any screen.
        painter.setPen(QPen(canvas_->palette().color(QPalette::Highlight), dpr, Qt::DashLine));
        painter.drawRect(band.normalized());
    }
    renderer_.PaintMeasurement(painter, origin, settings);
    renderer_.PaintCursor(painter, origin, settings);
    painter.restore();
}

void MapView::SetSelectedObjects(std::vector<std::int32_t> units, std::int32_t raised) {
    if (units == selected_ && raised == raised_) return;
    selected_ = std::move(units);
    raised_ = raised;
    canvas_->update();
}

// The band is in map twips and no value removes it. Its corners may come in any order, since
// PaintCanvas normalises them.
void MapView::SetRubberBand(std::optional<QRectF> band) {
    if (band == rubberBand_) return;
    rubberBand_ = band;
    canvas_->update();
}

// Turns a canvas event into map twips with the object under the pointer, decides whether it
// concerns the map and passes it to the handler for its kind.
void MapView::Mouse(QMouseEvent* event, int kind) {
    const MouseHandler& handler = kind == Press ? press_ : kind == Move ? move_ : release_;
    if (!mapShown_) return;
    MapMouseEvent e;
    e.Button = event->button();
    e.Buttons = event->buttons();
    e.Modifiers = event->modifiers();
    const QPointF point = MapPoint(event->position());
    e.X = point.x();
    e.Y = point.y();
    // Beyond the map's right or bottom edge the frame's workspace shows: a
    // press there does nothing, and neither do its moves and release nor a
    // pointer passing over it. A press on the map keeps the pointer's moves
    // and release coming wherever it goes, so a drag can end off the map.
    const ZoomGeometry g = GeometryForLevel(map_, map_.ZoomLevel);
    const bool onMap = e.X >= 0 && e.Y >= 0 && e.X < static_cast<double>(MapWidth(g, map_.TotalWidth)) &&
                       e.Y < static_cast<double>(MapHeight(g, map_.TotalHeight));
    // The two are equal when no other button was down already. A second button pressed during a
    // drag therefore does not change where the drag is said to have started.
    if (kind == Press && event->buttons() == event->button()) pressedOnMap_ = onMap;
    // In a release event buttons() no longer contains the button let go, so a release has to count
    // as held by its kind.
    const bool held = kind == Release || event->buttons() != Qt::NoButton;
    if (!onMap && (!held || !pressedOnMap_)) {
        if (kind == Move) canvas_->setCursor(Qt::ArrowCursor);
        return;
    }
    // Reached when a second button goes down over the map while the first was pressed off it.
    if (kind == Press && !pressedOnMap_) return;
    e.Object = renderer_.ObjectAt(e.X, e.Y, Settings());
    if (e.Object > 0) {
        const QRect rect = renderer_.ObjectDeviceRect(e.Object, Settings());
        const double dpr = canvas_->devicePixelRatioF();
        const QPoint origin = DeviceOrigin(dpr);
        // The pointer's distance from the object's corner, in widget pixels. At a ratio of 2, a
        // rectangle starting at 500 with the origin at 200 lies at 150 on the canvas, so a pointer
        // at 160 gives 10.
        e.ObjectX = event->position().x() - (rect.left() - origin.x()) / dpr;
        e.ObjectY = event->position().y() - (rect.top() - origin.y()) / dpr;
    }
    // The map's own pointer over the map, the arrow over objects.
    if (kind == Move) {
        if (e.Object > 0)
            canvas_->setCursor(Qt::ArrowCursor);
        else if (!MapPointerCursor().isNull())
            canvas_->setCursor(QCursor(MapPointerCursor(), 9, 8));
        else
            canvas_->unsetCursor();
    }
    if (handler) handler(e);
}

// Ctrl zooms; otherwise the wheel scrolls vertically, or horizontally with Shift or a purely
// sideways turn.
void MapView::Wheel(QWheelEvent* event) {
    if (!mapShown_) return;
    const QPoint delta = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl+wheel zooms, one level per notch.
        wheelRemainder_ += delta.y();
        // Fine-grained wheels and touchpads report less than a notch of 120 at a time, so the
        // parts are added up. Three events of 50 make 150: one zoom, with 30 carried over.
        while (wheelRemainder_ >= 120) {
            wheelRemainder_ -= 120;
            ZoomIn();
        }
        while (wheelRemainder_ <= -120) {
            wheelRemainder_ += 120;
            ZoomOut();
        }
        event->accept();
        // ZoomBy and setValue change the bars without an actionTriggered signal, so the wheel has
        // to report the user's scroll itself, here and at the end.
        NoteUserScroll();
        return;
    }
    // A part of a notch left from zooming must not count towards a later zoom.
    wheelRemainder_ = 0;
    const bool sideways = (event->modifiers() & Qt::ShiftModifier) || (delta.y() == 0 && delta.x() != 0);
    QScrollBar* bar = sideways ? hsbMap_ : vsbMap_;
    // Shift with an ordinary wheel still delivers its turn in y, so y is used when x is 0.
    const int amount = sideways && delta.x() != 0 ? delta.x() : delta.y();
    if (bar->isHidden()) return;
    // A notch scrolls as many small steps as the desktop's wheel setting asks.
    const double steps = amount / 120.0 * QApplication::wheelScrollLines();
    // A turn away from the user is positive and lowers the value, moving the view up or left. One
    // notch of 120 at 3 lines and a single step of 40 takes off 3 * 40 = 120.
    bar->setValue(bar->value() - static_cast<int>(std::lround(steps * bar->singleStep())));
    event->accept();
    NoteUserScroll();
}

// The text is stored before the events go out, because a screen reader may answer them by reading
// it back through AccessibleHex. An unchanged text is not announced again.
void MapView::SetAccessibleHex(const QString& text) {
    if (text == accessibleHex_) return;
    accessibleHex_ = text;
    QAccessibleEvent described(canvas_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    QAccessibleValueChangeEvent valued(canvas_, text);
    QAccessible::updateAccessibility(&valued);
}

// Emits Scrolled from the event loop, not at once: a bar sends actionTriggered before it takes on
// its new value, so a listener called directly would read the old position. Several calls before
// the timer fires make one signal.
void MapView::NoteUserScroll() {
    if (followPending_) return;
    followPending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the signal, so a scroll made by a listener can queue the next one.
        followPending_ = false;
        emit Scrolled();
    });
}

// Returns true if the key was used. False, for an unknown key, a hidden map or a hidden bar,
// leaves the key to the caller. triggerAction raises actionTriggered, so Scrolled follows without
// a call here.
bool MapView::ScrollForKey(int key, Qt::KeyboardModifiers modifiers) {
    if (!mapShown_) return false;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    QScrollBar* bar = nullptr;
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (key) {
    case Qt::Key_Left: bar = hsbMap_; action = QAbstractSlider::SliderSingleStepSub; break;
    case Qt::Key_Right: bar = hsbMap_; action = QAbstractSlider::SliderSingleStepAdd; break;
    case Qt::Key_Up: bar = vsbMap_; action = QAbstractSlider::SliderSingleStepSub; break;
    case Qt::Key_Down: bar = vsbMap_; action = QAbstractSlider::SliderSingleStepAdd; break;
    case Qt::Key_PageUp: bar = shift ? hsbMap_ : vsbMap_; action = QAbstractSlider::SliderPageStepSub; break;
    case Qt::Key_PageDown: bar = shift ? hsbMap_ : vsbMap_; action = QAbstractSlider::SliderPageStepAdd; break;
    case Qt::Key_Home:
    case Qt::Key_End: {
        const bool toEnd = key == Qt::Key_End;
        bool moved = false;
        // Home and End move the vertical bar, and with Ctrl the horizontal one too; the null entry
        // stands for a bar not asked for.
        for (QScrollBar* b : {vsbMap_, ctrl ? hsbMap_ : nullptr}) {
            if (!b || b->isHidden()) continue;
            b->triggerAction(toEnd ? QAbstractSlider::SliderToMaximum : QAbstractSlider::SliderToMinimum);
            moved = true;
        }
        return moved;
    }
    default: return false;
    }
    if (bar->isHidden()) return false;
    bar->triggerAction(action);
    return true;
}

// Shows the tooltip text of the object under the pointer, or its name if that text is empty.
// Returns true in either case, so QWidget's own tooltip handling does not run.
bool MapView::ToolTip(QHelpEvent* event) {
    const QPointF point = MapPoint(event->pos());
    const std::int32_t object = mapShown_ ? renderer_.ObjectAt(point.x(), point.y(), Settings()) : 0;
    const Battlefield& m = map_;
    QString text;
    if (object > 0) {
        if (object < static_cast<std::int32_t>(m.ObjectControls.size()))
            text = QString::fromStdString(m.ObjectControls[static_cast<std::size_t>(object)].ToolTipText);
        if (text.isEmpty()) text = QString::fromStdString(m.Objects[static_cast<std::size_t>(object)].Name);
    }
    if (text.isEmpty()) {
        // Off the objects, a tip still standing from the last one has to go.
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(event->globalPos(), text, canvas_);
    }
    return true;
}
