// Battlefield > Add Object.
#include "basMap.h"
#include "frmMap.h"
#include "frmObject.h"

void frmMap::mnuBattlefieldAddObject_Click() {
    basMap().EditingObject = false;
    frmObject dialog;  // modal, without owner
    dialog.exec();
    AfterObjectCommand();
}
