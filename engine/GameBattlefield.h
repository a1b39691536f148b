#pragma once
// A game's battlefield in and out of the scenario text: the starting
// battlefield of a game file is kept as that text, and a replay begins by
// loading it. Both work on the battlefield handed to them.
#include <string>
#include <vector>

struct Battlefield;

// The scenario text of m (lines ending in CR LF), reporting nothing.
std::string BattlefieldText(const Battlefield& m);

// Loads scenario text into `into` as a one-area battlefield, reporting nothing
// to the user: the messages the load showed go to `messages`. False when the
// text gives no battlefield (the load stopped); `into` is then empty.
bool LoadBattlefieldText(const std::string& text, Battlefield& into, std::vector<std::string>& messages);
