#include "SheetEditor.h"

#include "MapGeometry.h"
#include "MapView.h"
#include "HexChangesStep.h"
#include "ScenarioDocument.h"
#include "TerrainPalette.h"
#include "basMap.h"
#include "frmMap.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QUndoCommand>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>

SheetEditor::SheetEditor(frmMap& window, Battlefield& battlefield)
    : QObject(&window), window_(window), map_(battlefield) {
    palette_ = new TerrainPalette(map_);
    scroll_ = new QScrollArea;
    QScrollArea* scroll = scroll_;
    scroll->setWidget(palette_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The buttons flow into as many columns as the dock's width holds, and the
    // palette scrolls up and down: the dock can be made as narrow as one column.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->installEventFilter(this);
    dock_ = new QDockWidget(tr("Terrain"), &window);
    dock_->setObjectName(QStringLiteral("dckTerrainPalette"));
    dock_->setWidget(scroll);
    dock_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                       QDockWidget::DockWidgetFloatable);
    dock_->setMinimumWidth(DockWidthForColumns(1));
    window.addDockWidget(Qt::RightDockWidgetArea, dock_);
    dock_->hide();

    QAction* item = window.MenuItem(QStringLiteral("mnuBattlefieldEditTerrain"));
    item->setChecked(false);
    connect(item, &QAction::toggled, this, [this](bool checked) { SetShown(checked); });
    // Closing the dock from its own button hides the palette as the menu item does.
    connect(dock_, &QDockWidget::visibilityChanged, this, [this, item](bool visible) {
        if (!visible && !dock_->isVisible() && item->isChecked() && !window_.isHidden()) item->setChecked(false);
    });
    connect(palette_, &TerrainPalette::ToolChosen, this, [this] {
        hint_.clear();
        ShowStatus();
        OverlayChanged();
    });
    ConnectEditCommands();
}

void SheetEditor::SetShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    if (shown) CurrentSheet();
    dock_->setVisible(shown);
    if (shown && !dockSized_ && !dock_->isFloating()) {
        // The first time, the palette takes at most two fifths of the window
        // (three columns at most, one at least); later it keeps the width the
        // user gave it.
        dockSized_ = true;
        int columns = 3;
        while (columns > 1 && DockWidthForColumns(columns) > window_.width() * 2 / 5) --columns;
        window_.resizeDocks({dock_}, {DockWidthForColumns(columns)}, Qt::Horizontal);
        // The map frame's new size clears the status line when the layout
        // settles: the tool is shown again after it.
        QTimer::singleShot(0, this, [this] {
            if (shown_) ShowStatus();
        });
    }
    if (!shown) EndStroke();  // what a stroke painted so far stays one step
    if (!shown) paste_.reset();
    UpdateEditItems();
    OverlayChanged();
    // The tools' keys are read on the map: it takes the keyboard when shown or clicked.
    if (MapView* view = window_.View(); view && shown) {
        if (view->Canvas()->focusPolicy() == Qt::NoFocus) view->Canvas()->setFocusPolicy(Qt::ClickFocus);
        view->Canvas()->setFocus();
    }
    ShowStatus();
}

int SheetEditor::DockWidthForColumns(int columns) const {
    // The palette, its scroll bar and the dock's frame.
    return palette_->WidthForColumns(columns) + scroll_->verticalScrollBar()->sizeHint().width() +
           2 * dock_->style()->pixelMetric(QStyle::PM_DockWidgetFrameWidth) + 4;
}

bool SheetEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize)
        palette_->FitWidth(scroll_->viewport()->width());
    return QObject::eventFilter(watched, event);
}

bool SheetEditor::Painting() const { return shown_ && palette_->Tool().Kind != ToolKind::Pointer; }

SheetTool SheetEditor::Tool() const { return palette_->Tool(); }

void SheetEditor::BattlefieldDisplayed() {
    stroke_.reset();
    window_.Document().SheetFollowsBattlefield();
    palette_->BoardChanged();
    if (shown_) CurrentSheet();
    ResetSelection();
    LoadUnderlay();
}

void SheetEditor::BattlefieldReset() {
    stroke_.reset();
    window_.Document().ForgetSheet();
    ResetSelection();
    underlay_.reset();
    underlayImage_ = QImage();
}

MapSheet& SheetEditor::CurrentSheet() const { return window_.Document().Sheet(); }

MapSheet SheetEditor::SheetToSave() const {
    const MapSheet& current = CurrentSheet();
    if (current.Width != map_.TotalWidth || current.Height != map_.TotalHeight) return SheetFromBattlefield(map_);
    MapSheet sheet = current;
    sheet.Objects.clear();
    for (std::int32_t k = 1; k <= map_.ObjectCount && k < static_cast<std::int32_t>(map_.Objects.size()); ++k)
        sheet.Objects.push_back(map_.Objects[static_cast<std::size_t>(k)]);
    return sheet;
}

QString SheetEditor::StepName() const {
    const SheetTool tool = palette_->Tool();
    switch (tool.Kind) {
        case ToolKind::Road: return tr("Draw Road");
        case ToolKind::Creek: return tr("Draw Creek");
        case ToolKind::Elevation: return tr("Change Elevation");
        case ToolKind::Eraser: return tr("Erase Terrain");
        default: return tr("Paint %1").arg(palette_->ToolName());
    }
}

bool SheetEditor::MouseDown(const MapMouseEvent& event) {
    // Alt+click picks a hex's terrain with any tool, the pointer's too.
    const bool picking = shown_ && event.Button == Qt::LeftButton && (event.Modifiers & Qt::AltModifier);
    if (!Painting() && !picking && !(shown_ && paste_)) return false;
    MapSheet& sheet = CurrentSheet();
    if (sheet.Width != map_.TotalWidth || sheet.Height != map_.TotalHeight) return false;
    if (ToolMouseDown(event)) return true;
    if (event.Button != Qt::LeftButton && event.Button != Qt::RightButton) return true;
    const SheetTool tool = palette_->Tool();
    // The right button lowers with the elevation tool; other tools paint with the left one only.
    if (event.Button == Qt::RightButton && tool.Kind != ToolKind::Elevation) return true;
    stroke_.emplace(sheet, map_, tool, event.Button == Qt::RightButton ? -1 : 1,
                    TerrainPalette::UsesBrush(tool.Kind) ? palette_->BrushSize() : 1);
    strokeName_ = StepName();
    Reach(event);
    return true;
}

void SheetEditor::MouseMove(const MapMouseEvent& event) {
    if (shown_) ToolMouseMove(event);
    if (stroke_) Reach(event);
}

bool SheetEditor::MouseUp(const MapMouseEvent& event) {
    if (ToolMouseUp(event)) return true;
    if (!stroke_) return false;
    Reach(event);
    EndStroke();
    return true;
}

void SheetEditor::EndStroke() {
    if (!stroke_) return;
    std::vector<HexChange> changes = stroke_->Changes();
    stroke_.reset();
    // The stroke showed its work as it went; its step sets the same records.
    if (!changes.empty()) window_.PushStep(new HexChangesStep(window_.Document(), strokeName_, std::move(changes)));
}

void SheetEditor::Reach(const MapMouseEvent& event) {
    const ZoomGeometry g = GeometryForLevel(map_, map_.ZoomLevel);
    const HexUnderPointer hex = HexAtMapPoint(g, event.X, event.Y, map_.TotalWidth, map_.TotalHeight);
    if (!hex.OverBattlefield) {
        stroke_->Leave();
        return;
    }
    const std::vector<HexCoord> changed = stroke_->Reach(HexCoord{hex.Column + 1, hex.Row + 1});
    hint_ = QString::fromStdString(stroke_->Hint());
    if (!changed.empty()) Redraw(changed);
}

void SheetEditor::Apply(const std::vector<HexChange>& changes, bool undo) {
    window_.Document().ApplyHexChanges(changes, undo);
}

void SheetEditor::Redraw(const std::vector<HexCoord>& hexes) {
    if (MapView* view = window_.View()) view->HexesChanged(hexes);
}

bool SheetEditor::Key(int key, Qt::KeyboardModifiers modifiers) {
    if (!shown_ || (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return false;
    if (key == Qt::Key_Escape) {
        // Esc drops a paste first, then a selection drag, then chooses the pointer.
        if (paste_) {
            CancelPaste();
        } else if (selecting_) {
            selecting_ = false;
            OverlayChanged();
        } else {
            palette_->ChoosePointer();
        }
        return true;
    }
    if (key == Qt::Key_BracketLeft || key == Qt::Key_BracketRight) {
        palette_->ChangeBrushSize(key == Qt::Key_BracketLeft ? -1 : 1);
        return true;
    }
    if (key < Qt::Key_A || key > Qt::Key_Z) return false;
    return palette_->ChooseByKey(key);
}

QString SheetEditor::StatusSuffix() const {
    if (!shown_) return {};
    if (paste_) {
        const qsizetype count = static_cast<qsizetype>(paste_->Hexes.size());
        QString text = (count == 1 ? tr("    Paste: click to place 1 hex, Esc drops it")
                                   : tr("    Paste: click to place %1 hexes, Esc drops them").arg(count));
        if (!pasteNote_.isEmpty()) text += QStringLiteral(" (") + pasteNote_ + QLatin1Char(')');
        return text;
    }
    if (!hint_.isEmpty()) return QStringLiteral("    ") + hint_;
    return tr("    Tool: %1").arg(palette_->ToolName());
}

void SheetEditor::ShowStatus() {
    // The tool alone, until the pointer names a hex again.
    window_.SetStatus(StatusSuffix().trimmed().toStdString());
    window_.FollowPointer();
}
