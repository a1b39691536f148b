// File > Create Battlefield: the wizard, modal and owned by the main window.
#include "frmCreateBattlefield.h"
#include "frmMap.h"

void frmMap::mnuFileCreate_Click() {
    frmCreateBattlefield wizard(Map(), this);
    wizard.exec();
}
