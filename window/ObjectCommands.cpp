// Battlefield > Add Object.
#include "ObjectSteps.h"
#include "ScenarioDocument.h"
#include "basMap.h"
#include "frmMap.h"
#include "frmObject.h"

void frmMap::mnuBattlefieldAddObject_Click() {
    Battlefield& m = Map();
    if (ChangesLocked()) return;
    // After a load that failed the item stays enabled, but there is no hex to
    // stand on: an object there would be saved at 0,0, off any battlefield.
    if (m.TotalWidth < 1 || m.TotalHeight < 1) {
        ShowMessage("Add Object", "There is no battlefield to place an object on.", MessageIcon::Exclamation,
                    MessageButtons::Ok);
        return;
    }
    Document().KeepChangesOutsideSteps();
    const std::int32_t count = m.ObjectCount;
    m.EditingObject = false;
    {
        frmObject dialog(m);  // modal, without owner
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
