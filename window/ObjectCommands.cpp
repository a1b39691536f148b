// Battlefield > Add Object.
#include "frmMap.h"

void frmMap::mnuBattlefieldAddObject_Click() {}
