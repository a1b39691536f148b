// Battlefield > Add Object.
#include "ObjectSteps.h"
#include "basMap.h"
#include "frmMap.h"
#include "frmObject.h"

void frmMap::mnuBattlefieldAddObject_Click() {
    Battlefield& m = map_;
    if (ChangesLocked()) return;
    // After a load that failed the item stays enabled, but there is no hex to
    // stand on: an object there would be saved at 0,0, off any battlefield.
    if (m.TotalWidth < 1 || m.TotalHeight < 1) {
        ShowMessage("Add Object", "There is no battlefield to place an object on.", MessageIcon::Exclamation,
                    MessageButtons::Ok);
        return;
    }
    KeepChangesOutsideSteps();
    const std::int32_t count = m.ObjectCount;
    m.EditingObject = false;
    {
        frmObject dialog(m);  // modal, without owner
        dialog.exec();
    }
    // Ok put the new object on top: one step that takes it off again.
    if (m.ObjectCount == count + 1) {
        PushStep(new InsertObjectStep(QStringLiteral("Add Object"), InsertObjectStep::Kind::Insert, count + 1,
                                      ObjectAt(count + 1), true, [this] { AfterObjectCommand(); }));
    }
    AfterObjectCommand();
}
