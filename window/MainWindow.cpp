/*
 * Keeps the current interface in a function-local static that starts as, and null resets to,
 * NullUserInterface().
 */
#include "MainWindow.h"

namespace {

UserInterface*& Installed() {
    static UserInterface* current = &NullUserInterface();
    return current;
}

}  // namespace

UserInterface& MainWindow() { return *Installed(); }

void SetMainWindow(UserInterface* ui) { Installed() = ui ? ui : &NullUserInterface(); }
