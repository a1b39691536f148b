#pragma once
// The map-sheet editor of the main window: the terrain palette in a dock
// beside the map (Battlefield > Edit Terrain shows and hides it), painting
// with the chosen tool from press to release, one undo step per stroke, the
// tool's one-key shortcuts while the palette is shown. The sheet it paints
// is the shown document's.
#include "MapSheet.h"
#include "SheetEdits.h"
#include "Underlay.h"
#include "SheetTools.h"

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <map>
#include <optional>
#include <utility>
#include <vector>

class frmMap;
class QDockWidget;
class QScrollArea;
class QPainter;
class TerrainPalette;
struct Battlefield;
struct MapMouseEvent;
struct RenderSettings;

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

    // The tools over many hexes (SheetEditorTools.cpp). The Edit menu's
    // commands work while the palette is shown: copies go through the system
    // clipboard as map records; a paste follows the pointer until a click
    // places it (Esc or the right button drops it); Flip and Mirror turn the
    // paste while it follows the pointer, else the selection in place.
    const HexSelection& Selection() const { return selection_; }
    bool Pasting() const { return paste_.has_value(); }
    void SelectAll();
    void Copy();
    void Cut();
    void Paste();
    void DeleteSelection();
    void FlipSelection();
    void MirrorSelection();
    // Starts a paste of map-record text, as Paste does with the clipboard's;
    // false (after saying why) when the text holds no hexes.
    bool StartPaste(const QString& text);
    // The hex's terrain becomes the tool (Pick, or Alt+click with any tool).
    void PickAt(HexCoord hex);
    // A Shift+click that the chosen tool takes (fill everywhere, add to the
    // selection, place a paste) rather than a measurement.
    bool TakesShiftClick(const MapMouseEvent& event) const;

    // Battlefield > Underlay Image...: the picture traced under the map,
    // kept in the settings by the sheet's file (UnderlayCommands.cpp).
    void ChooseUnderlay();
    // Shows the picture of setting (none: no picture) and keeps it with the
    // sheet's file; false (after saying why) when the picture cannot be read.
    bool SetUnderlay(const std::optional<UnderlaySetting>& setting);
    const std::optional<UnderlaySetting>& Underlay() const { return underlay_; }
    // The sheet was saved under a file: a picture chosen before is kept with it.
    void SheetFileChanged();
    // The file the sheet's settings are kept by; empty when it has none yet.
    QString SheetFile() const;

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

    void ConnectEditCommands();
    void UpdateEditItems();
    bool SheetFits() const;
    void ResetSelection();
    void OverlayChanged();
    void PushEdit(const QString& name, std::vector<HexChange> changes);
    std::optional<HexCoord> HexAt(const MapMouseEvent& event) const;
    // Fill, selection, pick and paste: true when the press was theirs.
    bool ToolMouseDown(const MapMouseEvent& event);
    void ToolMouseMove(const MapMouseEvent& event);
    bool ToolMouseUp(const MapMouseEvent& event);
    void CancelPaste();
    void TurnSelection(bool flip, bool mirror);
    void PaintOverlay(QPainter& painter, QPoint origin, const RenderSettings& settings);
    const QImage& PreviewPicture(TerrainGroup group, int index);
    void LoadUnderlay();
    void PaintUnderlay(QPainter& painter, QPoint origin, const RenderSettings& settings);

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
    HexSelection selection_;
    bool selecting_ = false;  // a rectangle is being dragged
    HexCoord selectFrom_, selectTo_;
    Qt::KeyboardModifiers selectModifiers_;
    std::optional<HexClip> paste_;
    QString pasteNote_;  // what reading the pasted text skipped
    std::optional<HexCoord> pointerHex_;
    std::map<std::pair<int, int>, QImage> previewPictures_;
    std::optional<UnderlaySetting> underlay_;
    QImage underlayImage_;
};
