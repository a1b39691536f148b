// Battlefield > Add Object.
#include "basMap.h"
#include "frmMap.h"
#include "frmObject.h"

void frmMap::mnuBattlefieldAddObject_Click() {
    map_.EditingObject = false;
    frmObject dialog(map_);  // modal, without owner
    dialog.exec();
    AfterObjectCommand();
}
