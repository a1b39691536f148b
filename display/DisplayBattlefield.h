#pragma once
// The last step of every load: finds elevation changes, stacks the layers
// and has the window show the battlefield.
void DisplayBattlefield();
