// File > Create Battlefield.
#include "frmMap.h"

void frmMap::mnuFileCreate_Click() {}
