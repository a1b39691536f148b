// Mouse events on the map: pointer tracking with the blinking hex cursor,
// click zoom, object drags and the object popup menu.
#include "DisplayLayers.h"
#include "HexSides.h"
#include "MapGeometry.h"
#include "MapView.h"
#include "ObjectInteractions.h"
#include "PlaceBeside.h"
#include "RulesTools.h"
#include "ScenarioDocument.h"
#include "SheetEditor.h"
#include "PointerTracking.h"
#include "TerrainCatalogue.h"
#include "basMap.h"
#include "frmMap.h"
#include "frmObject.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QGuiApplication>
#include <QtGui/QCursor>
#include <QtGui/QPixmap>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <cmath>

namespace {

// The map's own pointer: a magnifying glass with its hot spot in the lens.
QCursor MapPointer() {
    static const QCursor pointer = [] {
        const QPixmap glass(QStringLiteral(":/assets/") + QString::fromLatin1(MapPointerAsset));
        return glass.isNull() ? QCursor(Qt::CrossCursor) : QCursor(glass, 9, 8);
    }();
    return pointer;
}

// One row of the object popup: "-" is a separator, "<" opens the Rotate
// submenu and ">" closes it.
struct PopupRow {
    const char* Name;
    const char* Caption;
};
constexpr PopupRow kPopupRows[] = {
    {"mnuPopupEdit", QT_TRANSLATE_NOOP("frmMap", "&Edit...")},
    {"mnuPopupSeperator1", "-"},
    {"mnuPopupRotate", QT_TRANSLATE_NOOP("frmMap", "<&Rotate")},
    {"mnuPopupRotateLeft", QT_TRANSLATE_NOOP("frmMap", "&Left")},
    {"mnuPopupRotateRight", QT_TRANSLATE_NOOP("frmMap", "&Right")},
    {"mnuPopupRotateSeperator", "-"},
    {"mnuPopupRotateFacing6", QT_TRANSLATE_NOOP("frmMap", "Facing 6")},
    {"mnuPopupRotateFacing5", QT_TRANSLATE_NOOP("frmMap", "Facing 5")},
    {"mnuPopupRotateFacing1", QT_TRANSLATE_NOOP("frmMap", "Facing 1")},
    {"mnuPopupRotateFacing4", QT_TRANSLATE_NOOP("frmMap", "Facing 4")},
    {"mnuPopupRotateFacing2", QT_TRANSLATE_NOOP("frmMap", "Facing 2")},
    {"mnuPopupRotateFacing3", QT_TRANSLATE_NOOP("frmMap", "Facing 3")},
    {"", ">"},
    {"mnuPopupSeperator2", "-"},
    {"mnuPopupBringToFront", QT_TRANSLATE_NOOP("frmMap", "&Bring To Front")},
    {"mnuPopupSendToBack", QT_TRANSLATE_NOOP("frmMap", "&Send to Back")},
    {"mnuPopupSeperator3", "-"},
    {"mnuPopupDelete", QT_TRANSLATE_NOOP("frmMap", "&Delete")},
};

}  // namespace

void frmMap::ConnectMapMouse() {
    tmrCursor_ = new QTimer(this);
    tmrCursor_->setObjectName(QStringLiteral("tmrCursor"));
    tmrCursor_->setInterval(250);
    connect(tmrCursor_, &QTimer::timeout, this, [this] { tmrCursor_Timer(); });
    BuildPopupMenu();
    if (!view_) return;
    view_->Canvas()->setCursor(MapPointer());
    view_->SetMouseHandlers([this](const MapMouseEvent& e) { picMap_MouseDown(e); },
                            [this](const MapMouseEvent& e) { NotePointerMove(e); },
                            [this](const MapMouseEvent& e) { picMap_MouseUp(e); });
    // "Display Cursor?": the blink runs and the cursor shows exactly when ticked.
    connect(MenuItem(QStringLiteral("mnuBattlefieldDisplayCursor")), &QAction::triggered, this, [this](bool checked) {
        if (checked) {
            tmrCursor_->start();
            view_->SetHexCursorVisible(true);
        } else {
            HideHexCursor();
        }
    });
}

void frmMap::HideHexCursor() {
    if (tmrCursor_) tmrCursor_->stop();
    if (view_) view_->SetHexCursorVisible(false);
}

void frmMap::StartHexCursorBlink() {
    // Starting a running timer would restart its interval and stop the blink
    // while the pointer moves; it keeps running instead.
    if (tmrCursor_ && !tmrCursor_->isActive()) tmrCursor_->start();
}

void frmMap::tmrCursor_Timer() {
    if (view_) view_->SetHexCursorVisible(!view_->HexCursorVisible());
}

void frmMap::picMap_MouseDown(const MapMouseEvent& event) {
    // Add Object proposes the hex last clicked, when the pointer is off the map.
    if (const Battlefield& m = Map(); m.TotalWidth >= 1 && m.TotalHeight >= 1) {
        const HexUnderPointer hex =
            HexAtMapPoint(GeometryForLevel(m, m.ZoomLevel), event.X, event.Y, m.TotalWidth, m.TotalHeight);
        if (hex.OverBattlefield) clickedHex_ = HexCoord{hex.Column + 1, hex.Row + 1};
    }
    // Shift+click measures, unless the editor's tool takes it (fill everywhere, add to a selection).
    if (!(editor_ && editor_->TakesShiftClick(event) && !Measure().Measuring) && MeasureMouseDown(event)) return;
    // An earlier step of a game is shown: zooming works, changing does not.
    if ((event.Object > 0 || (editor_ && editor_->Painting())) && ChangesLocked()) return;
    // While a move is planned, a click chooses where the unit goes.
    if (rulesTools_ && rulesTools_->MouseDown(event)) return;
    // With a terrain tool the map is painted, objects and all.
    if (editor_ && editor_->MouseDown(event)) {
        FollowPointer();
        return;
    }
    if (event.Object > 0) {
        ObjectMouseDown(event.Object, event);
        return;
    }
    if (!view_) return;
    if (BeginUnitBand(event)) return;
    if (event.Button != Qt::LeftButton && event.Button != Qt::RightButton) return;
    if (event.Button == Qt::LeftButton) {
        // A click beside the units lets go of those selected together.
        if (!Document().SelectedUnits().empty()) {
            Document().SelectUnits({});
            ShowUnitSelection();
        }
        view_->ZoomIn();
    }
    if (event.Button == Qt::RightButton) view_->ZoomOut();
    FollowPointer();
}

void frmMap::FollowPointer() {
    // The map moved under the pointer: the cursor and the status follow at once
    // (not from inside other work, whose status texts are showing).
    if (!view_ || InTheMiddleOfWork()) return;
    QWidget* canvas = view_->Canvas();
    const QPoint pointer = canvas->mapFromGlobal(QCursor::pos());
    if (canvas->isVisible() && canvas->rect().contains(pointer)) {
        MapMouseEvent moved;
        const QPointF at = view_->MapPoint(QPointF(pointer));
        moved.X = at.x();
        moved.Y = at.y();
        moved.Buttons = QGuiApplication::mouseButtons();
        moved.Object = view_->ObjectAt(moved.X, moved.Y);
        picMap_MouseMove(moved);
    }
}

void frmMap::picMap_MouseMove(const MapMouseEvent& event) {
    Battlefield& m = Map();
    if (m.TotalWidth < 1 || m.TotalHeight < 1) return;
    const ZoomGeometry g = GeometryForLevel(m, m.ZoomLevel);
    const HexUnderPointer hex = HexAtMapPoint(g, event.X, event.Y, m.TotalWidth, m.TotalHeight);
    cursorHex_ = HexCoord{hex.ShownColumn + 1, hex.ShownRow + 1};
    if (view_) {
        view_->Canvas()->setCursor(event.Object > 0 ? QCursor(Qt::ArrowCursor) : MapPointer());
        if (ShownLayers().Cursor) {
            const TwipPoint place = CursorPlace(g, hex.ShownColumn, hex.ShownRow);
            view_->SetHexCursor(place.Left, place.Top);
            StartHexCursorBlink();
        } else {
            // Out of sight, 1000 screen pixels beyond the map's corner; the timer is left alone.
            view_->SetHexCursor(-1000LL * TwipsPerPixel, -1000LL * TwipsPerPixel);
        }
    }
    if (MeasureMouseMove(event)) return;
    if (rulesTools_ && rulesTools_->MouseMove(event)) return;
    if (editor_) editor_->MouseMove(event);
    SetStatus(HexStatusText(m, hex.ShownColumn, hex.ShownRow) +
              (editor_ ? editor_->StatusSuffix().toStdString() : std::string{}));
    if (FollowUnitBand(event)) return;
    if (Document().GroupDragging()) {
        if (Document().TrackGroupDrag(hex) && view_) view_->ObjectsChanged();
        return;
    }
    DragState& drag = Drag();
    const bool wasDragging = drag.Dragging;
    if (TrackDrag(m, drag, hex) || (wasDragging && !drag.Dragging)) {
        if (view_) view_->ObjectsChanged();
    }
    // A drag cancelled off the battlefield put the object back.
    if (wasDragging && !drag.Dragging) EndObjectDrag();
}

void frmMap::picMap_MouseUp(const MapMouseEvent& event) {
    if (MeasureMouseUp(event)) return;
    if (editor_ && editor_->MouseUp(event)) return;
    if (EndUnitBand(event)) return;
    EndObjectDrag();
}

void frmMap::ObjectMouseDown(std::int32_t object, const MapMouseEvent& event) {
    Battlefield& m = Map();
    if (object < 1 || object > m.ObjectCount) return;
    // The unit of a stack brought up to be seen is the one a press on its hex takes.
    if (raisedUnit_ >= 1 && raisedUnit_ <= m.ObjectCount) {
        const clsMapObject& raised = m.Objects[static_cast<std::size_t>(raisedUnit_)];
        const clsMapObject& pressed = m.Objects[static_cast<std::size_t>(object)];
        if (raised.X == pressed.X && raised.Y == pressed.Y) object = raisedUnit_;
    }
    SelectObjectByControlId(m, m.ObjectControls[static_cast<std::size_t>(object)].UniqueId);
    if (event.Button == Qt::LeftButton) {
        if (event.Modifiers & Qt::ControlModifier) {
            ToggleUnitInSelection(m.SelectedObject);
            return;
        }
        const std::vector<std::int32_t>& group = Document().SelectedUnits();
        if (group.size() >= 2 && std::find(group.begin(), group.end(), m.SelectedObject) != group.end()) {
            // One of the units selected together: they all go with the pointer.
            const HexUnderPointer hex =
                HexAtMapPoint(GeometryForLevel(m, m.ZoomLevel), event.X, event.Y, m.TotalWidth, m.TotalHeight);
            Document().BeginGroupDrag(HexCoord{hex.ShownColumn + 1, hex.ShownRow + 1});
        } else {
            if (!group.empty()) Document().SelectUnits({});
            Document().BeginObjectDrag();
        }
        ShowUnitSelection();
    } else if (event.Button == Qt::RightButton) {
        // The popup takes the pointer: the release that would end a running
        // drag never reaches the map, and its commands may put another object
        // in the selected slot. The drag ends here, where the object stands.
        EndObjectDrag();
        ShowObjectPopup();
    }
}

// ---- The object popup menu ----

void frmMap::BuildPopupMenu() {
    mnuPopup_ = new QMenu(tr("Popup"), this);
    mnuPopup_->setObjectName(QStringLiteral("mnuPopup"));
    QMenu* current = mnuPopup_;
    for (const PopupRow& row : kPopupRows) {
        // The markers ("<" opens a submenu, ">" closes it, "-" is a line) stay
        // in the translated caption too.
        const QString caption = QString::fromLatin1(row.Caption);
        const QString shown = tr(row.Caption);
        QAction* action = nullptr;
        if (caption == QLatin1String(">")) {
            current = mnuPopup_;
            continue;
        }
        if (caption == QLatin1String("-")) {
            action = current->addSeparator();
        } else if (caption.startsWith(QLatin1Char('<'))) {
            QMenu* sub = current->addMenu(shown.mid(1));
            sub->setObjectName(QString::fromLatin1(row.Name));
            action = sub->menuAction();
            current = sub;
        } else {
            action = current->addAction(shown);
        }
        action->setObjectName(QString::fromLatin1(row.Name));
        popupItems_[action->objectName()] = action;
    }
    // Each command is one step of the undo stack, named after what it did.
    auto on = [this](const char* name, auto command) {
        connect(PopupItem(QString::fromLatin1(name)), &QAction::triggered, this, [this, command] {
            if (ChangesLocked()) return;  // an earlier step of a game is shown
            SetPointer(PointerShape::Busy);
            command();
            SetPointer(PointerShape::Map);
            AfterObjectCommand();
        });
    };
    auto change = [this](const char* text, auto command) {
        return [this, text, command] { RecordObjectChange(tr(text), command); };
    };
    on("mnuPopupRotateLeft", change(QT_TR_NOOP("Rotate Object Left"), [this] { RotateSelectedLeft(Map()); }));
    on("mnuPopupRotateRight", change(QT_TR_NOOP("Rotate Object Right"), [this] { RotateSelectedRight(Map()); }));
    for (Side facing : AllSides) {
        const int side = SideDigit(facing);
        connect(PopupItem(QStringLiteral("mnuPopupRotateFacing%1").arg(side)), &QAction::triggered, this, [this, side] {
            if (ChangesLocked()) return;
            SetPointer(PointerShape::Busy);
            RecordObjectChange(tr("Turn Object"),
                               [this, side] { SetSelectedFacing(Map(), static_cast<std::int16_t>(side)); });
            SetPointer(PointerShape::Map);
            AfterObjectCommand();
        });
    }
    on("mnuPopupBringToFront", [this] { RecordRestack(tr("Bring Object To Front"), true); });
    on("mnuPopupSendToBack", [this] { RecordRestack(tr("Send Object to Back"), false); });
    on("mnuPopupDelete", [this] { RecordDelete(); });
    connect(PopupItem(QStringLiteral("mnuPopupEdit")), &QAction::triggered, this, [this] {
        if (ChangesLocked()) return;
        RecordObjectChange(tr("Edit Object"), [this] {
            Map().EditingObject = true;
            frmObject dialog(Map());  // modal, without owner
            PlaceBesideWindow(dialog, *this);
            dialog.exec();
        });
        AfterObjectCommand();
    });
    for (Side facing : AllSides)
        PopupItem(QStringLiteral("mnuPopupRotateFacing%1").arg(SideDigit(facing)))->setCheckable(true);
}

QAction* frmMap::PopupItem(const QString& name) const {
    auto it = popupItems_.find(name);
    return it == popupItems_.end() ? nullptr : it->second;
}

void frmMap::ShowObjectPopup(std::optional<QPoint> at) {
    // A right click from the keyboard: the menu opens at the unit's hex.
    if (!at && popupAtCursor_ && ShowObjectPopupFromKeyboard()) return;
    const PopupMenuState state = PreparePopupMenu(Map());
    PopupItem(QStringLiteral("mnuPopupRotate"))->setEnabled(state.RotateEnabled);
    if (state.FacingItemsUpdated) {
        for (Side facing : AllSides) {
            const int side = SideDigit(facing);
            QAction* item = PopupItem(QStringLiteral("mnuPopupRotateFacing%1").arg(side));
            // A side without a neighbour hides its item and leaves its caption.
            const bool visible = state.FacingVisible[static_cast<std::size_t>(side)];
            if (visible) item->setText(QString::fromStdString(state.FacingCaption[static_cast<std::size_t>(side)]));
            item->setVisible(visible);
            item->setChecked(state.FacingChecked[static_cast<std::size_t>(side)]);
            item->setEnabled(state.FacingEnabled[static_cast<std::size_t>(side)]);
        }
    }
    PopupItem(QStringLiteral("mnuPopupBringToFront"))->setEnabled(state.BringToFrontEnabled);
    PopupItem(QStringLiteral("mnuPopupSendToBack"))->setEnabled(state.SendToBackEnabled);
    mnuPopup_->popup(at ? *at : QCursor::pos());
}

bool frmMap::ShowObjectPopupFromKeyboard() {
    if (ChangesLocked()) return false;
    // The menu key (or Shift+F10) opens the popup menu of the selected object
    // (the one last clicked or added) at its place on the map, so that every
    // object command can be reached without the mouse.
    const Battlefield& m = Map();
    if (!view_ || !view_->MapShown() || !ShownLayers().Objects) return false;
    if (m.SelectedObject < 1 || m.SelectedObject > m.ObjectCount ||
        m.SelectedObject >= static_cast<std::int32_t>(m.Objects.size()))
        return false;
    const clsMapObject& object = m.Objects[static_cast<std::size_t>(m.SelectedObject)];
    const ZoomGeometry g = GeometryForLevel(m, m.ZoomLevel);
    const TwipRect square = HexSquare(g, object.X, object.Y);
    QWidget* canvas = view_->Canvas();
    QPoint centre(static_cast<int>(std::lround((static_cast<double>(square.Left + square.Width / 2) - view_->MapLeft()) /
                                               static_cast<double>(TwipsPerPixel))),
                  static_cast<int>(std::lround((static_cast<double>(square.Top + square.Height / 2) - view_->MapTop()) /
                                               static_cast<double>(TwipsPerPixel))));
    // An object scrolled out of view gets its menu at the nearest edge of the map.
    centre.setX(std::clamp(centre.x(), 0, std::max(0, canvas->width() - 1)));
    centre.setY(std::clamp(centre.y(), 0, std::max(0, canvas->height() - 1)));
    ShowObjectPopup(canvas->mapToGlobal(centre));
    return true;
}

void frmMap::AfterObjectCommand() {
    // A step may have put other objects in the slots: the stack shows as it lies.
    raisedUnit_ = 0;
    if (view_) view_->ObjectsChanged();
    ShowUnitSelection();
}
