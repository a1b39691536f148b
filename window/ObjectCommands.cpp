// Battlefield > Add Object.
#include "MapGeometry.h"
#include "MapView.h"
#include "ObjectSteps.h"
#include "PlaceBeside.h"
#include "ScenarioDocument.h"
#include "UnitPalette.h"
#include "basMap.h"
#include "frmMap.h"
#include "frmObject.h"

#include <QtGui/QCursor>

std::optional<HexCoord> frmMap::ProposedObjectHex() const {
    const Battlefield& m = Map();
    if (m.TotalWidth < 1 || m.TotalHeight < 1) return std::nullopt;
    if (view_ && view_->MapShown()) {
        const QWidget* canvas = view_->Canvas();
        const QPoint pointer = canvas->mapFromGlobal(QCursor::pos());
        if (canvas->isVisible() && canvas->rect().contains(pointer)) {
            const QPointF at = view_->MapPoint(QPointF(pointer));
            const HexUnderPointer hex =
                HexAtMapPoint(GeometryForLevel(m, m.ZoomLevel), at.x(), at.y(), m.TotalWidth, m.TotalHeight);
            if (hex.OverBattlefield) return HexCoord{hex.Column + 1, hex.Row + 1};
        }
    }
    if (clickedHex_.X >= 1 && clickedHex_.X <= m.TotalWidth && clickedHex_.Y >= 1 && clickedHex_.Y <= m.TotalHeight)
        return clickedHex_;
    return std::nullopt;
}

void frmMap::mnuBattlefieldAddObject_Click() {
    Battlefield& m = Map();
    if (ChangesLocked()) return;
    // After a load that failed the item stays enabled, but there is no hex to
    // stand on: an object there would be saved at 0,0, off any battlefield.
    if (m.TotalWidth < 1 || m.TotalHeight < 1) {
        ShowMessage(tr("Add Object").toStdString(), tr("There is no battlefield to place an object on.").toStdString(),
                    MessageIcon::Exclamation, MessageButtons::Ok);
        return;
    }
    Document().KeepChangesOutsideSteps();
    const std::int32_t count = m.ObjectCount;
    const std::optional<HexCoord> proposed = ProposedObjectHex();
    m.EditingObject = false;
    {
        frmObject dialog(m);  // modal, without owner
        if (proposed) dialog.ProposeLocation(proposed->X, proposed->Y);
        PlaceBesideWindow(dialog, *this);
        dialog.exec();
    }
    // Ok put the new object on top: it is taken off again and put there by
    // the step, which takes it off on undo.
    if (m.ObjectCount == count + 1) {
        const ObjectInSlot added = RemoveObjectAt(m, count + 1);
        PushStep(new InsertObjectStep(Document(), tr("Add Object"), InsertObjectStep::Kind::Insert, count + 1, added));
    }
    AfterObjectCommand();
}

bool frmMap::PlaceUnit(std::size_t picture, HexCoord hex) {
    Battlefield& m = Map();
    if (InTheMiddleOfWork()) return false;
    if (hex.X < 1 || hex.Y < 1 || hex.X > m.TotalWidth || hex.Y > m.TotalHeight) return false;
    if (ChangesLocked()) return false;
    Document().KeepChangesOutsideSteps();
    ObjectInSlot unit;
    unit.Object = NewObjectOfPicture(picture, hex.X, hex.Y);
    unit.Control.UniqueId = NextUniqueId();
    unit.Control.Source = unit.Object.ImageNumber();
    unit.Control.Facing = unit.Object.Facing;
    unit.Control.ToolTipText = unit.Object.Name;
    unit.Control.MaskColor = unit.Object.Color;
    // On top of the others, as the dialog puts a new object.
    PushStep(new InsertObjectStep(Document(), tr("Add Object"), InsertObjectStep::Kind::Insert, m.ObjectCount + 1,
                                  unit));
    clickedHex_ = hex;
    AfterObjectCommand();
    return true;
}
