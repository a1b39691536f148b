#pragma once
// The user interface of the program's window, for the window's commands
// that are not its members: the window installs itself while it is shown.
// Everything below the window is handed the interface it reports to.
#include "UserInterface.h"

// The installed interface. Never null: without a window, reports go to
// NullUserInterface().
UserInterface& MainWindow();
void SetMainWindow(UserInterface* ui);
