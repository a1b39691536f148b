// File > Save Scenario and Save Scenario As.
#include "frmMap.h"

void frmMap::mnuFileSave_Click() {}

bool frmMap::mnuFileSaveAs_Click() { return false; }
