#pragma once
// The map-sheet editor of the main window: the terrain palette in a dock
// beside the map (Battlefield > Edit Terrain shows and hides it), painting
// with the chosen tool from press to release, one undo step per stroke, the
// tool's one-key shortcuts while the palette is shown. The sheet it paints
// is the shown document's.
#include "MapSheet.h"
#include "SheetTools.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <optional>
#include <vector>

class frmMap;
class QDockWidget;
class QScrollArea;
class TerrainPalette;
struct Battlefield;
struct MapMouseEvent;

class SheetEditor : public QObject {
    Q_OBJECT

public:
    SheetEditor(frmMap& window, Battlefield& battlefield);

    // The palette is shown (and the tools work on the map) or hidden.
    void SetShown(bool shown);
    bool Shown() const { return shown_; }
    // A tool other than the pointer is chosen and the palette is shown.
    bool Painting() const;

    // The battlefield was loaded or made: its terrain becomes the sheet.
    void BattlefieldDisplayed();
    void BattlefieldReset();

    // Map mouse events; true when the editor took the event.
    bool MouseDown(const MapMouseEvent& event);
    void MouseMove(const MapMouseEvent& event);
    bool MouseUp(const MapMouseEvent& event);
    // Ends a stroke still being painted: what it painted so far becomes its
    // step (Undo and Redo do this first, so they never reach past it).
    void EndStroke();
    // A key on the map while the palette is shown: a tool's key, or Esc for
    // the pointer. True when it chose a tool.
    bool Key(int key, Qt::KeyboardModifiers modifiers);

    // What the status line adds after the hex under the pointer: the current
    // tool, or why the last road or creek step was refused.
    QString StatusSuffix() const;

    // The sheet as it will be saved: the terrain records, and the battlefield's objects.
    MapSheet SheetToSave() const;

    // Sets the records of changed hexes (undo: as they were) and redraws them.
    void Apply(const std::vector<HexChange>& changes, bool undo);

    SheetTool Tool() const;
    TerrainPalette* Palette() const { return palette_; }
    QDockWidget* Dock() const { return dock_; }
    // The dock's width for the palette's buttons in this many columns.
    int DockWidthForColumns(int columns) const;
    const MapSheet& Sheet() const { return CurrentSheet(); }

protected:
    // Lays the palette's buttons out again when its room changes width.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Reach(const MapMouseEvent& event);
    void Redraw(const std::vector<HexCoord>& hexes);
    void ShowStatus();
    QString StepName() const;
    // The document's sheet, made from the battlefield first if it is still to be made.
    MapSheet& CurrentSheet() const;

    frmMap& window_;
    Battlefield& map_;
    QDockWidget* dock_ = nullptr;
    TerrainPalette* palette_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    bool dockSized_ = false;
    bool shown_ = false;
    std::optional<SheetStroke> stroke_;
    QString strokeName_;
    QString hint_;
};
