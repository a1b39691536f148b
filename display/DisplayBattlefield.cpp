#include "DisplayBattlefield.h"

#include "UserInterface.h"

void DisplayBattlefield() { MainWindow().BattlefieldDisplayed(); }
