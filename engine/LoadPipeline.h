#pragma once
// The load pipeline: every battlefield the program shows is built here.
#include "MapReader.h"

#include <functional>
#include <string>

struct Battlefield;
class UserInterface;

// The stages after decoding, plugged in by the display: joining the sheets
// and showing the battlefield, each handed the battlefield being loaded and
// the user interface the load reports to. Either may be empty (then it is
// skipped).
struct LoadStages {
    std::function<void(Battlefield&, UserInterface&)> MergeMaps;
    std::function<void(Battlefield&, UserInterface&)> DisplayBattlefield;
};

// What a load is handed besides its battlefield and its user interface.
struct LoadSettings {
    LoadStages Stages;
    // Where the map files' contents come from; empty: the file system.
    MapFileSource Files;
};

// Loads one map or scenario file into m as a one-area battlefield.
void OpenScenario(Battlefield& m, UserInterface& ui, const std::string& Path, const LoadSettings& settings = {});
// Reads, checks, decodes, joins and displays the areas of m's MapFiles,
// reporting to ui. Returns true when the save prompt was passed (the load
// ran, whatever its outcome).
bool LoadBattlefield(Battlefield& m, UserInterface& ui, const LoadSettings& settings = {},
                     const std::string& NewScenarioFileName = {});
