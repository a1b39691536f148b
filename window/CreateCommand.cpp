// File > Create Battlefield: the wizard, modal and owned by the main window.
#include "LoadStages.h"
#include "frmCreateBattlefield.h"
#include "PendingLoad.h"
#include "frmMap.h"

void frmMap::mnuFileCreate_Click() {
    // The wizard builds into a new document; the shown battlefield goes only
    // when the new one has been built. A build that fails leaves it shown,
    // and the wizard opens again with its choices.
    PendingLoad load(*this);
    frmCreateBattlefield wizard(load.Map(), load.Ui(), load.Settings(), this);
    for (;;) {
        if (wizard.exec() != QDialog::Accepted || load.Shown() || !load.Ran()) return;
        load.Begin();
        wizard.ReturnToLastStep();
    }
}
