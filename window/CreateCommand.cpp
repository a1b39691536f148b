// File > Create Battlefield: the wizard, modal and owned by the main window.
#include "LoadStages.h"
#include "frmCreateBattlefield.h"
#include "frmMap.h"

void frmMap::mnuFileCreate_Click() {
    frmCreateBattlefield wizard(Map(), *this, LoadSettings{DisplayLoadStages(view_), {}}, this);
    wizard.exec();
}
