// Help > Dice Roller and About.
#include "frmMap.h"

void frmMap::mnuHelpDiceRoller_Click() {}

void frmMap::mnuHelpAbout_Click() {}
