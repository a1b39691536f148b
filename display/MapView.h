#pragma once
// The map view of the main window: the frame that shows part of the
// battlefield, its two scroll bars and the corner filler between them. The map
// is painted by the battlefield painter, only the part in view, and kept in
// tiles until the zoom, the layers or the battlefield change.
//
// Positions on the map are twips from its top-left corner; the view converts
// them with 15 twips per logical pixel and paints in device pixels.

#include "BattlefieldPainter.h"
#include "HexSides.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QScrollBar;
class QHelpEvent;
class QMouseEvent;
class QWheelEvent;
class UserInterface;

// A mouse press, move or release over the map.
struct MapMouseEvent {
    Qt::MouseButton Button = Qt::NoButton;    // the button pressed or released (none for a move)
    Qt::MouseButtons Buttons = Qt::NoButton;  // the buttons held
    Qt::KeyboardModifiers Modifiers;
    double X = 0;  // map coordinates, twips
    double Y = 0;
    // The topmost shown object under the pointer (0 when none), and the pointer
    // relative to that object's top-left corner in logical pixels.
    std::int32_t Object = 0;
    double ObjectX = 0;
    double ObjectY = 0;
};

class MapView : public QWidget {
    Q_OBJECT

public:
    // Shows map in frame (picMapFrame) and follows the frame's size,
    // reporting its placement stages to ui. The battlefield and ui must
    // outlive the view; zooming changes the battlefield's zoom level.
    MapView(QWidget* frame, Battlefield& map, UserInterface& ui);
    ~MapView() override;

    // Places everything for the current zoom level, reporting each stage, and
    // fits the scroll bars. ShowWhenDone: called from zooming (the map stays
    // shown, the pointer shows the hourglass meanwhile); otherwise the map stays
    // hidden until ShowMap.
    void ResizeBattlefield(bool ShowWhenDone);
    // One zoom level in or out, keeping the same part of the map in view.
    void ZoomIn();
    void ZoomOut();
    // One zoom level in (step 1) or out (step -1) keeping the map point under
    // canvas point anchor (logical pixels) in its place, as far as the scroll
    // bars allow. Every zoom keeps the hex cursor on its hex.
    void ZoomAround(int step, QPointF anchor);
    // Where a zoom from the keyboard stays put: the pointer when it rests on
    // the battlefield in view, else the centre of the view (canvas pixels).
    QPointF KeyboardZoomAnchor() const;
    // Scrolls the map for a key, as map programs do: the arrows by small
    // steps, Page Up and Page Down by a page (sideways with Shift), Home and
    // End to the top and the bottom (with Ctrl also to the left or right
    // edge). False when the key is not one of these or nothing can scroll.
    bool ScrollForKey(int key, Qt::KeyboardModifiers modifiers);
    // Fits the scroll bars, the corner filler and the map's place to the sizes
    // of the map and the frame.
    void ResizeWindow();

    // The menu items Zoom In and Zoom Out, disabled at the zoom limits.
    void SetZoomItems(QAction* zoomIn, QAction* zoomOut);

    // The battlefield is shown (after a display) or emptied (a reset).
    void ShowMap();
    void HideMap();
    bool MapShown() const { return mapShown_; }

    // Repaints after a change of the layer check marks (ShownLayers()).
    void LayersChanged();
    // Repaints the objects after they were moved, turned, recoloured, restacked,
    // added or deleted.
    void ObjectsChanged();
    // The terrain of these hexes changed (the map-sheet editor painted them):
    // only the squares of the hexes and their neighbours are drawn again.
    void HexesChanged(const std::vector<HexCoord>& hexes);

    // The hex cursor: its top-left corner in map twips, and whether it shows
    // (it shows only while "Display Cursor?" is ticked as well).
    void SetHexCursor(std::int64_t left, std::int64_t top);
    void SetHexCursorVisible(bool visible);
    bool HexCursorVisible() const { return cursorVisible_; }
    std::int64_t HexCursorLeft() const { return cursorLeft_; }
    std::int64_t HexCursorTop() const { return cursorTop_; }

    // The hexes of a measurement being taken, first to last, drawn above the
    // map and below the cursor; empty for none. Only a picture on the map:
    // the battlefield does not change.
    void SetMeasurement(std::vector<HexCoord> hexes);
    const std::vector<HexCoord>& Measurement() const { return measurement_; }
    // Where the game's rules block sight along the measurement (an index into
    // its hexes), marked on it; none when sight is clear or not judged.
    void SetMeasurementBlockedAt(std::optional<std::size_t> blockedAt);
    // A move being planned: the hexes within reach, shaded, and the path to
    // the hex under the pointer; both empty for none. Only a picture on the map.
    void SetMovePlan(std::vector<HexCoord> reachable, std::vector<HexCoord> path);
    const std::vector<HexCoord>& Reachable() const { return reachable_; }
    const std::vector<HexCoord>& PlannedPath() const { return plannedPath_; }

    // The units selected together (slots), each hex framed, and the unit of
    // a stack brought up to be seen above the others (0: none). The rectangle
    // being dragged out to select units, in map twips (none for none). Only
    // pictures on the map: the battlefield does not change.
    void SetSelectedObjects(std::vector<std::int32_t> units, std::int32_t raised);
    const std::vector<std::int32_t>& SelectedObjects() const { return selected_; }
    std::int32_t RaisedObject() const { return raised_; }
    void SetRubberBand(std::optional<QRectF> band);
    const std::optional<QRectF>& RubberBand() const { return rubberBand_; }

    // What the window draws over the map, above the terrain and below the
    // measurement and the cursor (the map-sheet editor's traced picture and
    // outlines, the rulers other players show at a table). The painter draws
    // in device pixels, its (0, 0) the map device pixel origin, as the
    // measurement does. Each piece of the window has its own overlay, named
    // by owner and drawn in the order first set; an empty painter removes
    // it. Repaint after OverlayChanged.
    using OverlayPainter = std::function<void(QPainter& painter, QPoint origin, const RenderSettings& settings)>;
    void SetOverlay(const QString& owner, OverlayPainter paint);
    void OverlayChanged();

    // Mouse presses, moves and releases over the map, in map coordinates with
    // the object under the pointer. Moves arrive without a button held too.
    using MouseHandler = std::function<void(const MapMouseEvent&)>;
    void SetMouseHandlers(MouseHandler press, MouseHandler move, MouseHandler release);
    // The topmost shown object whose picture covers map point (X, Y); 0 when none.
    std::int32_t ObjectAt(double X, double Y);
    // Map coordinates (twips) of a point of the canvas in logical pixels.
    QPointF MapPoint(QPointF canvasPoint) const;
    // Scrolls as little as it takes to show the part of the map (twips)
    // whole, with half its size around it where the view has the room.
    void ScrollToShow(const TwipRect& part);

    // The hex under the keyboard's cursor in words (label, terrain, units),
    // told to assistive technology as the map's value.
    void SetAccessibleHex(const QString& text);
    const QString& AccessibleHex() const { return accessibleHex_; }

    // The parts of the view.
    QWidget* Canvas() const { return canvas_; }
    QScrollBar* HorizontalBar() const { return hsbMap_; }
    QScrollBar* VerticalBar() const { return vsbMap_; }
    QWidget* CornerFiller() const { return picMapCornerFiller_; }
    float HorizontalScrollScale() const { return horizontalScrollScale_; }
    float VerticalScrollScale() const { return verticalScrollScale_; }
    // Map twips shown at the canvas's top-left corner.
    double MapLeft() const;
    double MapTop() const;

    // What the view paints with, for the image export and the tests.
    RenderSettings Settings() const;
    // The battlefield the view shows.
    Battlefield& Map() const { return map_; }

signals:
    // The user moved the map under the pointer (a scroll bar, the wheel, a
    // key or Ctrl+wheel zoom); sent once the move is done.
    void Scrolled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class MapCanvas;
    // One zoom level in (step 1) or out (step -1).
    void ZoomBy(int step);
    void PaintCanvas(QPainter& painter, const QRect& exposed);
    void Mouse(QMouseEvent* event, int kind);
    void Wheel(QWheelEvent* event);
    // Sends Scrolled once the events now being handled are done.
    void NoteUserScroll();
    bool ToolTip(QHelpEvent* event);
    void ClearTiles();
    QPoint DeviceOrigin(double dpr) const;

    QWidget* frame_ = nullptr;
    Battlefield& map_;
    UserInterface& ui_;
    QWidget* canvas_ = nullptr;
    QScrollBar* hsbMap_ = nullptr;
    QScrollBar* vsbMap_ = nullptr;
    QWidget* picMapCornerFiller_ = nullptr;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    float horizontalScrollScale_ = 1;
    float verticalScrollScale_ = 1;
    bool mapShown_ = false;
    bool cursorVisible_ = false;
    std::int64_t cursorLeft_ = 0, cursorTop_ = 0;
    std::vector<HexCoord> measurement_;
    std::optional<std::size_t> measurementBlockedAt_;
    std::vector<HexCoord> reachable_;
    std::vector<HexCoord> plannedPath_;
    std::vector<std::int32_t> selected_;
    std::int32_t raised_ = 0;
    std::optional<QRectF> rubberBand_;
    int wheelRemainder_ = 0;
    bool followPending_ = false;
    bool pressedOnMap_ = false;  // the buttons now held were first pressed on the map
    MouseHandler press_, move_, release_;
    QString accessibleHex_;
    std::vector<std::pair<QString, OverlayPainter>> overlays_;

    void RenderInto(QImage& image, const QRect& part, QPoint origin, const RenderSettings& settings);

    BattlefieldRenderer renderer_;
    // The canvas as last painted, in device pixels, with the map pixel at its
    // top-left and the settings it was painted with. A repaint copies from it;
    // a scroll keeps the part still in view and paints only the strips uncovered.
    QImage shown_;
    QImage spare_;  // the previous picture, reused by the next scroll
    QPoint shownOrigin_;
    QString shownSignature_;
};

// The view made last and still there, when there is one (the main window's);
// null when the program runs headless.
MapView* ActiveMapView();

